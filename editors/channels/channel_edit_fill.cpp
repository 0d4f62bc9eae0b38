// Filling the channel edit dialog from the stored channel.
#include "editors/channels/channel_edit_impl.h"

#include "editors/channels/commit_cell.h"
#include "editors/channels/dependent_lists.h"
#include "model/channel_columns.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "shell/app_state.h"

#include <string>

namespace r4mxt::ui {
namespace {

// Refills a list only when its entries changed, so that refreshing after every move of the
// grid does not rebuild the 283 tones.
void FillList(QComboBox* list, const std::vector<std::string>& texts) {
    bool same = list->count() == static_cast<int>(texts.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->itemText(i) == QString::fromStdString(texts[static_cast<std::size_t>(i)]);
    if (same)
        return;
    list->clear();
    for (const std::string& text : texts)
        list->addItem(QString::fromStdString(text));
}

// Shows `text`, or the first entry when the list does not offer it.
void ShowText(QComboBox* list, const std::string& text) {
    list->setCurrentIndex(std::max(0, list->findText(QString::fromStdString(text))));
}

} // namespace

void FrmCHInfoEdit::Impl::SetAvailable(QWidget* control, bool available) {
    control->setEnabled(available);
    control->setPalette(available ? normalPalette : blankPalette);
}

void FrmCHInfoEdit::Impl::Fill(int row) {
    ready = false;
    shownRow = std::clamp(row, kVfoRow, kLastChannelRow);
    channels->setCurrentIndex(shownRow - 1);
    if (const ChannelRecord* channel = ChannelByNumber(State(), shownRow - 1))
        FillChannel(*channel);
    else
        FillEmpty();
    rxBox->setModified(false);
    txBox->setModified(false);
    ready = true;
}

// Nothing stored under this number: only the channel list and the receive box are usable.
void FrmCHInfoEdit::Impl::FillEmpty() {
    rxBox->clear();
    txBox->clear();
    SetAvailable(txBox, false);
    for (ListEditor* list : lists) {
        FillList(list, {kBlank.toStdString()});
        list->setCurrentIndex(0);
        SetAvailable(list, false);
    }
    for (QCheckBox* check : checks) {
        check->setChecked(false);
        check->setEnabled(false);
    }
}

void FrmCHInfoEdit::Impl::FillChannel(const ChannelRecord& channel) {
    const ProgramState& state = State();
    const int language = state.LanguageIndex;
    const auto shown = [&](ChannelField field) { return GridCellText(state, channel, field); };
    rxBox->setText(QString::fromStdString(shown(ChannelField::RxFreq)));
    txBox->setText(QString::fromStdString(shown(ChannelField::TxFreq)));
    SetAvailable(txBox, true);
    const bool transmits = !txBox->text().isEmpty();

    for (std::size_t i = 0; i < kListFields.size(); ++i) {
        const ChannelField field = kListFields[i];
        ListEditor* list = lists[i];
        if (field == ChannelField::TxTone && !transmits) {
            FillList(list, {kBlank.toStdString()});
            list->setCurrentIndex(0);
            SetAvailable(list, false);
            continue;
        }
        SetAvailable(list, true);
        if (field != ChannelField::SpUnmute && field != ChannelField::BusyLockout)
            FillList(list, ChoiceTexts(field, language));
        ShowText(list, shown(field));
        // The decode and optional signalling lists come first: what they show now decides
        // the squelch-unmute and busy-lock-out lists that follow.
        if (field == ChannelField::OptSignal)
            RebuildDependentLists();
    }
    QCheckBox* scan = Check(ChannelField::ScanAddNumber);
    const bool isVfo = channel.Number == 0;
    scan->setEnabled(!isVfo);
    scan->setChecked(!isVfo && channel.ScanAdd == 1);
    QCheckBox* reverse = Check(ChannelField::Reverse);
    reverse->setEnabled(transmits);
    reverse->setChecked(transmits && channel.Reverse == 1);
    QCheckBox* talkAround = Check(ChannelField::TalkAround);
    talkAround->setEnabled(true);
    talkAround->setChecked(channel.TalkAround == 1);
}

// The squelch-unmute and busy-lock-out lists follow what the decode and optional signalling
// lists show now; each keeps its shown entry when the new list offers it.
void FrmCHInfoEdit::Impl::RebuildDependentLists() {
    const int language = State().LanguageIndex;
    const QString none = QString::fromStdString(NoneText(language));
    const auto showsSomething = [&](ChannelField field) {
        const QString text = List(field)->currentText();
        return !text.isEmpty() && text != none && text != kBlank;
    };
    const bool hasDecodeTone = showsSomething(ChannelField::RxTone);
    const bool hasOptSignal = showsSomething(ChannelField::OptSignal);
    for (auto [field, texts] :
         {std::pair{ChannelField::SpUnmute, SpUnmuteChoices(language, hasDecodeTone, hasOptSignal)},
          std::pair{ChannelField::BusyLockout,
                    BusyLockoutChoices(language, hasDecodeTone, hasOptSignal)}}) {
        ListEditor* list = List(field);
        const std::string was = list->currentText().toStdString();
        FillList(list, texts);
        ShowText(list, was);
    }
}

} // namespace r4mxt::ui
