#pragma once
// The inside of the channel edit dialog, shared by its filling and its storing halves.
#include "editors/channels/channel_edit.h"
#include "editors/channels/commit_cell.h"
#include "editors/channels/window_guard.h"
#include "editors/common/entry_boxes.h"
#include "model/records.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace r4mxt::ui {

// The lists in the order the dialog shows them: the first three in the left column under the
// channel and the two frequencies, the rest in the right one.
inline constexpr std::array kListFields = {
    ChannelField::RxTone,      ChannelField::TxTone,  ChannelField::OptSignal,
    ChannelField::SpUnmute,    ChannelField::TxPower, ChannelField::Spacing,
    ChannelField::BusyLockout, ChannelField::PttId,   ChannelField::AutodialIndex,
};
inline constexpr std::array kCheckFields = {ChannelField::ScanAddNumber, ChannelField::Reverse,
                                            ChannelField::TalkAround};
// What an unavailable list shows.
inline const QString kBlank = QStringLiteral(" ");

template <class Fields> int IndexIn(const Fields& fields, ChannelField field) {
    const auto found = std::find(fields.begin(), fields.end(), field);
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

struct FrmCHInfoEdit::Impl {
    explicit Impl(FrmCHInfoEdit* owner) : q(owner) {}

    FrmCHInfoEdit* q;
    ListEditor* channels = nullptr;
    FreqLineEdit* rxBox = nullptr;
    FreqLineEdit* txBox = nullptr;
    std::array<ListEditor*, kListFields.size()> lists{};
    std::array<QCheckBox*, kCheckFields.size()> checks{};
    std::vector<std::pair<ChannelField, QLabel*>> labels;
    QPushButton* closeButton = nullptr;
    QPalette normalPalette;
    QPalette blankPalette; // an unavailable control takes the window's background

    int shownRow = kVfoRow; // the row whose channel the controls show
    bool ready = true;      // false while the controls are filled
    bool storing = false;   // a store of this dialog is under way: it refills itself after
    QMetaObject::Connection refreshConnection;

    template <class Operation> void Guard(const char* name, Operation&& operation) {
        RunGuarded(q, "FrmCHInfoEdit", name, std::forward<Operation>(operation));
    }

    ListEditor* List(ChannelField field) const {
        const int index = IndexIn(kListFields, field);
        return index < 0 ? nullptr : lists[static_cast<std::size_t>(index)];
    }
    QCheckBox* Check(ChannelField field) const {
        const int index = IndexIn(kCheckFields, field);
        return index < 0 ? nullptr : checks[static_cast<std::size_t>(index)];
    }

    void Build();
    void Connect();
    void Label();
    void Fill(int row);
    void FillEmpty();
    void FillChannel(const ChannelRecord& channel);
    void SetAvailable(QWidget* control, bool available);
    void RebuildDependentLists();
    void Store(ChannelField field, const QString& text);
    void StoreBox(FreqLineEdit* box, ChannelField field);
    void StorePending();
    void ChooseChannel(int index);
    void ListChosen(ChannelField field, int index);
    void CheckClicked(ChannelField field, bool checked);
    void Refresh();
};

} // namespace r4mxt::ui
