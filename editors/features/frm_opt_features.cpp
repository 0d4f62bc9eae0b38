/*
 * Function setup form. It lays out extra grids before Build: a check box column, a VOX frame and a
 * hidden PTT ID frame. PlaceOf then sends each table row to one of these grids through kPlaces.
 * The other overrides add this window's rules. Choices trims the call response list, and IsHidden
 * follows FeatureShown. AfterShow applies all the enabling rules together. AfterStore applies only
 * the rule of the field that changed, and a band extension change also re-clamps the channel
 * transmit frequencies and refreshes the channel views.
 */
#include "editors/features/frm_opt_features.h"

#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "model/channels.h"
#include "model/feature_values.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace r4mxt::ui {
namespace {

using O = OptFeatures;
using S = SideSettings;

// Where each shown row goes: the lists, the check boxes and the VOX frame, in the order the
// radio's manual lists them.
struct RowPlace {
    // The field this place is for, compared against FeatureField::member.
    FeatureMember member;
    int column; // 0 lists, 1 check boxes, 2 the VOX frame, 3 the PTT ID frame
    // The row inside the chosen grid.
    int gridRow;
};

// A field missing from this list gets an empty Place from PlaceOf.
const RowPlace kPlaces[] = {
    {&O::TOT, 0, 0},
    {&O::TOTWarning, 0, 1},
    {&O::SquelchLevel, 0, 2},
    {&O::MicSensitivity, 0, 3},
    {&O::VoicePrompt, 0, 4},
    {&S::VfoStep, 0, 5},
    {&S::SteType, 0, 6},
    {&O::TxPowerAll, 0, 7},
    {&O::CallResponse, 0, 8},
    {&O::BatterySave, 1, 0},
    {&O::Beep, 1, 1},
    {&O::ScramblerActivation, 1, 2},
    {&O::ScramblerBackup, 1, 3},
    {&S::AlertLock, 1, 4},
    {&S::FunctionLock, 1, 5},
    {&S::VfoLock, 1, 6},
    {&S::ResetAllowed, 1, 7},
    {&O::VfoMode, 1, 8},
    {&O::SteNoSignalling, 1, 9},
    {&O::Compander, 1, 10},
    {&S::BandExtension, 1, 11},
    {&O::VoxFunction, 2, 0},
    {&O::VoxLevel, 2, 1},
    {&O::VoxDelay, 2, 2},
    {&O::CancelOperation, 2, 3},
    {&O::VoxProceedTone, 2, 4},
    {&O::PttIdType, 3, 0},
    {&O::PttIdTiming, 3, 1},
    {&O::BotCode, 3, 2},
    {&O::EotCode, 3, 3},
};

// The call response entries without the vibration motor: "Off", "Chord1", "Chord2".
constexpr int kWithoutVibration[] = {0, 2, 3};

// PTT ID timing: which code boxes a timing enables.
enum PttIdTiming { kBot = 0, kEot = 1 };

// A PTT ID code takes the DTMF characters only: digits, "#", "*" and "A" to "D" ("a" to "d"
// become capitals).
class PttIdCodeValidator : public QValidator {
  public:
    using QValidator::QValidator;
    // Converts the input to capitals in place, so a typed "1a#" becomes "1A#" and is accepted. Any
    // other character, as in "1E", rejects the whole input. An empty input is accepted.
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        for (const QChar c : input)
            if ((c < u'0' || c > u'9') && c != u'#' && c != u'*' && (c < u'A' || c > u'D'))
                return Invalid;
        return Acceptable;
    }
};

bool Is(const FeatureField& field, FeatureMember member) {
    return field.member == member;
}

} // namespace

FrmOptFeatures::FrmOptFeatures(QWidget* parent)
    : FeatureForm(FeatureWindow::FunctionSetup, parent) {
    // The stretch below the check grid keeps the check boxes at the top of their column.
    auto* checkColumn = new QVBoxLayout;
    checks_ = new QGridLayout;
    checkColumn->addLayout(checks_);
    checkColumn->addStretch();
    contents()->addLayout(checkColumn);

    auto* frameColumn = new QVBoxLayout;
    voxFrame_ = new QGroupBox(this);
    vox_ = new QGridLayout(voxFrame_);
    frameColumn->addWidget(voxFrame_);
    pttIdFrame_ = new QGroupBox(this);
    pttId_ = new QGridLayout(pttIdFrame_);
    // The PTT ID frame starts hidden, and nothing in this file shows it.
    pttIdFrame_->hide();
    frameColumn->addWidget(pttIdFrame_);
    frameColumn->addStretch();
    contents()->addLayout(frameColumn);
    // Build comes after the grids exist, because PlaceOf hands out checks_, vox_ and pttId_, which
    // are null before this point.
    Build();
    // The code boxes exist only once Build has made them, so their validators are set afterwards.
    for (auto member : {&O::BotCode, &O::EotCode}) {
        textBox(member)->setValidator(new PttIdCodeValidator(textBox(member)));
        textBox(member)->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

bool FrmOptFeatures::IsHidden(const FeatureField& field) const {
    return !FeatureShown(State(), field);
}

FeatureForm::Place FrmOptFeatures::PlaceOf(const FeatureField& field) const {
    for (const RowPlace& place : kPlaces) {
        if (!Is(field, place.member))
            continue;
        // The column picks the grid: VoxLevel {2, 1}, for example, goes to row 1 of vox_.
        QGridLayout* const grids[] = {mainGrid(), checks_, vox_, pttId_};
        return {grids[place.column], place.gridRow};
    }
    return {};
}

std::vector<FeatureChoice> FrmOptFeatures::Choices(const FeatureField& field) const {
    std::vector<FeatureChoice> all = FeatureForm::Choices(field);
    // With the fourth flag at 1 or more, the full list stays. Otherwise entries are picked by
    // position, so the full list must have at least four entries.
    if (!Is(field, &O::CallResponse) || State().Flags[3] >= 1)
        return all;
    std::vector<FeatureChoice> offered;
    for (const int position : kWithoutVibration)
        offered.push_back(all[static_cast<std::size_t>(position)]);
    return offered;
}

void FrmOptFeatures::AfterStore(const FeatureField& field) {
    if (Is(field, &O::VoxFunction)) {
        EnableVOX(State().Doc.Opt.VoxFunction > 0);
    } else if (Is(field, &S::VfoLock)) {
        FollowVfoLock();
    } else if (Is(field, &O::PttIdTiming)) {
        EnablePttIdCodes();
    } else if (Is(field, &S::BandExtension) && !IsShowing()) {
        // The transmit limit of the band "400 - 480 MHz" depends on the extension.
        ReclampTxFrequencies(State());
        // The channel grid window may not be open, so it is refreshed only when it exists.
        if (ChannelWindows().grid)
            ChannelWindows().grid->SetGridData();
        RefreshEditDialog();
    }
}

void FrmOptFeatures::AfterShow() {
    EnableVOX(State().Doc.Opt.VoxFunction > 0);
    FollowVfoLock();
    EnablePttIdCodes();
}

void FrmOptFeatures::AfterLabel() {
    voxFrame_->setTitle(Text("feature.frame.Vox"));
    pttIdFrame_->setTitle(Text("feature.frame.PttId"));
}

// List entries go through SetEntryEnabled, while check boxes are enabled directly.
void FrmOptFeatures::EnableVOX(bool enable) {
    SetEntryEnabled(list(&O::VoxLevel), enable);
    SetEntryEnabled(list(&O::VoxDelay), enable);
    checkBox(&O::CancelOperation)->setEnabled(enable);
    checkBox(&O::VoxProceedTone)->setEnabled(enable);
}

// Reads the check boxes rather than the document. When VFO Lock is checked, a checked VFO Mode is
// first cleared through SetChecked on its row and then disabled.
void FrmOptFeatures::FollowVfoLock() {
    QCheckBox* vfoMode = checkBox(&O::VfoMode);
    const bool locked = checkBox(&S::VfoLock)->isChecked();
    if (locked && vfoMode->isChecked())
        SetChecked(row(&O::VfoMode), false);
    vfoMode->setEnabled(!locked);
}

// Timing 0 enables only the BOT box, and 1 enables only the EOT box. Any other index, such as 2 or
// -1 for no selection, enables both.
void FrmOptFeatures::EnablePttIdCodes() {
    const int timing = list(&O::PttIdTiming)->currentIndex();
    SetEntryEnabled(textBox(&O::BotCode), timing != kEot);
    SetEntryEnabled(textBox(&O::EotCode), timing != kBot);
}

} // namespace r4mxt::ui
