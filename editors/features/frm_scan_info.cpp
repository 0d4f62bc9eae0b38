#include "editors/features/frm_scan_info.h"

#include "editors/channels/commit_cell.h"
#include "model/channels.h"
#include "model/feature_values.h"
#include "shell/app_state.h"

#include <QComboBox>

namespace r4mxt::ui {
namespace {

enum PriorityMode { kNone = 0, kFixed = 1, kSelected = 2 };

// The revert channels each priority mode offers, as positions in the full list
// "Selected", "Selected+Talk Back", "Priority", "Priority+Talk Back".
std::vector<int> RevertChoices(int mode) {
    switch (mode) {
    case kNone:
        return {0, 1};
    case kSelected:
        return {2, 3};
    default:
        return {0, 1, 2, 3};
    }
}

} // namespace

FrmScanInfo::FrmScanInfo(QWidget* parent) : FeatureForm(FeatureWindow::ScanInformation, parent) {
    ChannelWindows().scanWindow = this;
    Build();
}

void FrmScanInfo::ReshowByCh() {
    // Showing the record rebuilds the list the same way; the other lists show what they
    // showed already.
    ShowRecord();
}

FieldShown FrmScanInfo::ShownAs(const FeatureField& field) const {
    // The priority channel is chosen among the channels of the document.
    return field.shown == FieldShown::Number ? FieldShown::List : field.shown;
}

std::vector<FeatureChoice> FrmScanInfo::Choices(const FeatureField& field) const {
    if (field.member == FeatureMember(&ScanSettings::PriorityChannel)) {
        std::vector<FeatureChoice> choices;
        for (const int number : FillChannelNumberList(State()))
            choices.push_back({QString::number(number), number});
        return choices;
    }
    std::vector<FeatureChoice> all = FeatureForm::Choices(field);
    if (field.member != FeatureMember(&ScanSettings::RevertChannel))
        return all;
    std::vector<FeatureChoice> offered;
    for (const int position : RevertChoices(State().Doc.Scan.PriorityMode))
        offered.push_back(all[static_cast<std::size_t>(position)]);
    return offered;
}

int FrmScanInfo::ShownIndex(const FeatureField& field, const std::vector<FeatureChoice>& choices,
                            int value) const {
    const int index = FeatureForm::ShownIndex(field, choices, value);
    // A revert channel the mode does not offer keeps its "Talk Back" choice in a two-entry
    // list ("Priority+Talk Back" becomes "Selected+Talk Back" when the mode becomes "None").
    if (field.member == FeatureMember(&ScanSettings::RevertChannel) && choices.size() == 2 &&
        choices[static_cast<std::size_t>(index)].value != value)
        return value & 1;
    return index;
}

void FrmScanInfo::AfterStore(const FeatureField& field) {
    if (field.member != FeatureMember(&ScanSettings::PriorityMode) || IsShowing())
        return;
    RefillList(row(&ScanSettings::RevertChannel));
    EnableByMode();
}

void FrmScanInfo::AfterShow() {
    EnableByMode();
}

void FrmScanInfo::EnableByMode() {
    const int mode = State().Doc.Scan.PriorityMode;
    QComboBox* priority = list(&ScanSettings::PriorityChannel);
    SetEntryEnabled(priority, mode == kFixed && priority->currentIndex() >= 0);
    for (auto member : {&ScanSettings::LookBackA, &ScanSettings::LookBackB})
        SetEntryEnabled(list(member), mode != kNone);
}

} // namespace r4mxt::ui
