// The batch editor's rules before Apply (which controls are enabled, how the boxes are
// normalised) and Apply itself.
#include "editors/channels/channel_grid.h"
#include "editors/channels/channel_history.h"
#include "editors/channels/commit_cell.h"
#include "editors/channels/frm_ch_batch.h"
#include "model/batch_selection.h"
#include "model/freq_codec.h"
#include "model/numbers.h"
#include "shell/app_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <chrono>
#include <cmath>

namespace r4mxt::ui {
namespace {

void Enable(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

// Empty or unparsable text counts as 0.
double NumberIn(const QLineEdit* box) {
    return ParseNumber(box->text().toStdString()).value_or(0);
}

// The second button of each pair is the decrease or subtract choice, so a pair reads as increase
// unless that button is checked.
StepDirection DirectionOf(const std::array<QRadioButton*, 2>& options) {
    return options[1]->isChecked() ? StepDirection::Decrease : StepDirection::Increase;
}

} // namespace

// With "same" (option3[0]) checked, both the offset and own-step controls are disabled. For the
// encode tone, "same as decode" disables the random box and all stepping controls, while random
// disables only the stepping controls.
void FrmCHBatch::updateEnables() {
    const bool range = c_.option1[1]->isChecked();
    Enable({c_.text1[0], c_.text1[1], c_.label2, c_.check4}, range);

    const bool offset = c_.option3[1]->isChecked();
    const bool ownSteps = c_.option3[2]->isChecked();
    Enable({c_.text2[2], c_.option4[0], c_.option4[1]}, offset);
    Enable({c_.text2[3], c_.text2[4], c_.label4[2], c_.option5[0], c_.option5[1]}, ownSteps);

    const bool decodeStepped = !c_.check3[0]->isChecked();
    Enable({c_.combo1[0], c_.text2[5], c_.label4[3], c_.label4[4], c_.option9[0], c_.option9[1]},
           decodeStepped);

    const bool sameAsDecode = c_.check3[2]->isChecked();
    c_.check3[1]->setEnabled(!sameAsDecode);
    const bool encodeStepped = !sameAsDecode && !c_.check3[1]->isChecked();
    Enable({c_.combo1[1], c_.text2[6], c_.label4[5], c_.label4[6], c_.option10[0], c_.option10[1]},
           encodeStepped);
}

// Empty or non-numeric text and 0.5 all give 1; 12.9 gives 12; anything above kMaxChannels gives
// kMaxChannels. setText is called only when the text changes, which ends the textChanged loop.
void FrmCHBatch::normaliseRangeBox(QLineEdit* box) {
    const std::optional<double> value = ParseNumber(box->text().toStdString());
    QString normal;
    if (!value || *value < 1)
        normal = QStringLiteral("1");
    else if (*value > kMaxChannels)
        normal = QString::number(kMaxChannels);
    else
        normal = QString::number(static_cast<int>(std::trunc(*value)));
    if (box->text() != normal)
        box->setText(normal);
}

// Boxes 0 and 3 are formatted as receive or transmit frequencies with no notices passed. Boxes 1,
// 2 and 4 go through ShortestDecimal, with unparsable text becoming "0". Boxes 5 and 6 keep
// numeric text or become "0".
void FrmCHBatch::normaliseValueBox(int box) {
    QLineEdit* edit = c_.text2[static_cast<std::size_t>(box)];
    const std::string text = edit->text().toStdString();
    std::string normal;
    switch (box) {
    case 0:
    case 3: // out-of-band values take the nearest edge, without a message
        normal =
            FormatFreqInput(State(), text, box == 0 ? ChannelField::RxFreq : ChannelField::TxFreq);
        break;
    case 1:
    case 2:
    case 4: {
        const auto value = ParseNumber(text);
        normal = value ? ShortestDecimal(*value) : "0";
        break;
    }
    default:
        normal = IsNumeric(text) ? text : "0";
        break;
    }
    if (text != normal)
        edit->setText(QString::fromStdString(normal));
}

// Normalises all seven value boxes, including those hidden by the selection.
void FrmCHBatch::CommitPendingEdit() {
    for (int box = 0; box < static_cast<int>(c_.text2.size()); ++box)
        normaliseValueBox(box);
}

// Only selected fields are written into the edit; the others keep their BatchEdit defaults. Each
// selected field's boxes are normalised again before reading, so text still being typed counts.
BatchEdit FrmCHBatch::readEdit() {
    const BatchFunRecord& selected = State().BatchFun;
    auto isSelected = [&](ChannelField field) { return IsBatchFieldSelected(selected, field); };
    BatchEdit edit;
    // With "all channels" checked, first, last and deleteOutside keep their defaults. The range
    // text is already normalised to a whole number, so toInt succeeds.
    if (c_.option1[1]->isChecked()) {
        edit.first = c_.text1[0]->text().toInt();
        edit.last = c_.text1[1]->text().toInt();
        edit.deleteOutside = c_.check4->isChecked();
    }
    if (isSelected(ChannelField::RxFreq)) {
        normaliseValueBox(0);
        normaliseValueBox(1);
        edit.receive =
            FrequencySteps{NumberIn(c_.text2[0]), NumberIn(c_.text2[1]), DirectionOf(c_.option2)};
    }
    if (isSelected(ChannelField::TxFreq)) {
        // With option3[0] ("same") checked, neither branch runs and the mode keeps
        // TransmitChoice's default.
        TransmitChoice transmit;
        if (c_.option3[1]->isChecked()) {
            normaliseValueBox(2);
            transmit.mode = TransmitChoice::Mode::Offset;
            transmit.offsetMHz = NumberIn(c_.text2[2]);
            transmit.subtractOffset = c_.option4[1]->isChecked();
        } else if (c_.option3[2]->isChecked()) {
            normaliseValueBox(3);
            normaliseValueBox(4);
            transmit.mode = TransmitChoice::Mode::OwnSteps;
            transmit.steps = FrequencySteps{NumberIn(c_.text2[3]), NumberIn(c_.text2[4]),
                                            DirectionOf(c_.option5)};
        }
        edit.transmit = transmit;
    }
    if (isSelected(ChannelField::RxTone)) {
        normaliseValueBox(5);
        edit.decode = ToneChoice{c_.check3[0]->isChecked() ? ToneChoice::Mode::Random
                                                           : ToneChoice::Mode::Step,
                                 c_.combo1[0]->currentIndex(), c_.text2[5]->text().toStdString(),
                                 DirectionOf(c_.option9)};
    }
    if (isSelected(ChannelField::TxTone)) {
        normaliseValueBox(6);
        // "Same" wins over random: check3[1] can stay ticked while disabled, and both ticked still
        // gives SameAsDecode.
        ToneChoice::Mode mode = ToneChoice::Mode::Step;
        if (c_.check3[2]->isChecked())
            mode = ToneChoice::Mode::SameAsDecode;
        else if (c_.check3[1]->isChecked())
            mode = ToneChoice::Mode::Random;
        edit.encode = ToneChoice{mode, c_.combo1[1]->currentIndex(),
                                 c_.text2[6]->text().toStdString(), DirectionOf(c_.option10)};
    }
    if (isSelected(ChannelField::TxPower))
        edit.txPower = c_.combo1[2]->currentIndex();
    if (isSelected(ChannelField::Spacing))
        edit.spacing = c_.combo1[5]->currentIndex();
    if (isSelected(ChannelField::BusyLockout))
        edit.busyLockout = c_.combo1[6]->currentIndex();
    if (isSelected(ChannelField::ScanAdd))
        edit.scanAdd = c_.check1[0]->isChecked();
    if (isSelected(ChannelField::TalkAround))
        edit.talkAround = c_.check1[3]->isChecked();
    if (isSelected(ChannelField::Reverse))
        edit.reverse = c_.check1[4]->isChecked();
    return edit;
}

void FrmCHBatch::applyBatch() {
    const BatchEdit edit = readEdit();
    // The reseed happens only when a tone is edited. Each draw from unit lies in [0, 1), one for
    // every random value ApplyBatchEdit asks for.
    if (edit.decode || edit.encode)
        random_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // One Apply is one step of the history, however many channels it changed.
    RecordChannelChange("undo.Batch", [&] {
        ApplyBatchEdit(
            State(), edit, [&] { return unit(random_); }, ChannelWindows().priorityCheck());
    });
    // The whole grid is refilled, since any number of rows may have changed or been deleted.
    if (ChannelWindows().grid)
        ChannelWindows().grid->SetGridData();
    RefreshEditDialog();
}

} // namespace r4mxt::ui
