/*
 * Builds one static, read-only table of feature rows and maps each window to its caption text id.
 * Each row names its window and a pointer to the record member that stores the setting. The
 * pointer is wrapped in the FeatureMember variant so that one array can span all six record types.
 * Rows also carry text ids that the feature texts table resolves. List rows turn stored numbers
 * into list entries through firstValue and valueStep, and the key rows add a second list for
 * stored values the main list leaves out. Nothing writes the table, so callers may keep the span
 * and any row pointers for the program's lifetime.
 */
#include "feature_fields.h"

namespace r4mxt {
namespace {

using W = FeatureWindow;
using S = FieldShown;

// Every check box row, inverted or not, shares this two-entry list, so entry 0 is the unchecked
// text and entry 1 the checked one.
constexpr const char* kCheck = "feature.list.CheckBox";
// Shared by the four scan timing rows, each of which pairs it with kScanTimeFirst and
// kScanTimeStep.
constexpr const char* kScanTime = "feature.list.ScanTime";
constexpr const char* kKeyFunction = "feature.list.KeyFunction";
// Names the stored key function values from kFirstHeldKeyFunction on; a key row shows one of these
// names only when a radio holds such a value, since the ten-entry key list covers just 0 to 9.
constexpr const char* kKeyFunctionHeld = "feature.list.KeyFunctionHeld";
// A stored 10 falls in neither list, so it shows as the first entry followed by its number, None
// (10) in English.
constexpr int kFirstHeldKeyFunction = 11;
constexpr int kScanTimeFirst = 10; // 1.0 s in 0.1 s units
// Entry i stands for 10 + 5 * i: entry 3 stores 25 and shows 2.5, and entry 8 stores 50, the last
// of the nine; a stored 12 or 55 matches no entry.
constexpr int kScanTimeStep = 5;   // 0.5 s

// Rows left at the defaults map stored 0 to the first entry in steps of 1, so a check box stores 0
// and 1 for entries 0 and 1. TOTWarning starts at 5 and VoxLevel at 1, so a stored 5 or 1 shows
// their first text. The key rows spell out 0 and 1 only because aggregate initialisation fills
// fields in order and the held list fields come after them.
const FeatureField kFeatureFields[] = {
    {W::FunctionSetup, &OptFeatures::TOT, "feature.TOT", S::List, "feature.list.TOT"},
    {W::FunctionSetup, &OptFeatures::TOTWarning, "feature.TOTWarning", S::List,
     "feature.list.TOTWarning", 5},
    {W::FunctionSetup, &OptFeatures::SquelchLevel, "feature.SquelchLevel", S::List,
     "feature.list.SquelchLevel"},
    {W::FunctionSetup, &OptFeatures::MicSensitivity, "feature.MicSensitivity", S::List,
     "feature.list.MicSensitivity"},
    {W::FunctionSetup, &OptFeatures::VoicePrompt, "feature.VoicePrompt", S::List,
     "feature.list.VoicePrompt"},
    {W::FunctionSetup, &OptFeatures::BatterySave, "feature.BatterySave", S::CheckBox, kCheck},
    {W::FunctionSetup, &OptFeatures::Beep, "feature.Beep", S::CheckBox, kCheck},
    {W::FunctionSetup, &OptFeatures::ScramblerActivation, "feature.ScramblerActivation",
     S::CheckBox, kCheck},
    {W::FunctionSetup, &OptFeatures::ScramblerBackup, "feature.ScramblerBackup", S::CheckBox,
     kCheck},
    {W::FunctionSetup, &OptFeatures::PttIdType, "feature.PttIdType", S::List,
     "feature.list.PttIdType"},
    {W::FunctionSetup, &OptFeatures::PttIdTiming, "feature.PttIdTiming", S::List,
     "feature.list.PttIdTiming"},
    {W::FunctionSetup, &OptFeatures::BotCode, "feature.BotCode", S::Text},
    {W::FunctionSetup, &OptFeatures::EotCode, "feature.EotCode", S::Text},
    {W::FunctionSetup, &OptFeatures::VoxFunction, "feature.VoxFunction", S::CheckBox, kCheck},
    {W::FunctionSetup, &OptFeatures::VoxLevel, "feature.VoxLevel", S::List, "feature.list.VoxLevel",
     1},
    {W::FunctionSetup, &OptFeatures::VoxDelay, "feature.VoxDelay", S::List,
     "feature.list.VoxDelay"},
    {W::FunctionSetup, &OptFeatures::CancelOperation, "feature.CancelOperation", S::CheckBox,
     kCheck},
    {W::FunctionSetup, &OptFeatures::VoxProceedTone, "feature.VoxProceedTone", S::CheckBox, kCheck},
    {W::FunctionSetup, &OptFeatures::VfoMode, "feature.VfoMode", S::CheckBox, kCheck},
    {W::FunctionSetup, &OptFeatures::TxPowerAll, "feature.TxPowerAll", S::List,
     "feature.list.TxPowerAll"},
    {W::FunctionSetup, &OptFeatures::SteNoSignalling, "feature.SteNoSignalling", S::CheckBox,
     kCheck},
    {W::FunctionSetup, &OptFeatures::CallResponse, "feature.CallResponse", S::List,
     "feature.list.CallResponse"},
    {W::FunctionSetup, &OptFeatures::Compander, "feature.Compander", S::CheckBox, kCheck},
    {W::FunctionSetup, &SideSettings::AlertLock, "feature.AlertLock", S::InvertedCheckBox, kCheck},
    {W::FunctionSetup, &SideSettings::FunctionLock, "feature.FunctionLock", S::InvertedCheckBox,
     kCheck},
    {W::FunctionSetup, &SideSettings::VfoStep, "feature.VfoStep", S::List, "feature.list.VfoStep"},
    {W::FunctionSetup, &SideSettings::VfoLock, "feature.VfoLock", S::InvertedCheckBox, kCheck},
    {W::FunctionSetup, &SideSettings::ResetAllowed, "feature.ResetAllowed", S::CheckBox, kCheck},
    {W::FunctionSetup, &SideSettings::BandExtension, "feature.BandExtension", S::CheckBox, kCheck},
    {W::FunctionSetup, &SideSettings::SteType, "feature.SteType", S::List, "feature.list.SteType"},

    {W::KeySetting, &KeyAssignment::KeyPf1, "feature.KeyPf1", S::List, kKeyFunction, 0, 1,
     kKeyFunctionHeld, kFirstHeldKeyFunction},
    {W::KeySetting, &KeyAssignment::KeyPf2, "feature.KeyPf2", S::List, kKeyFunction, 0, 1,
     kKeyFunctionHeld, kFirstHeldKeyFunction},
    {W::KeySetting, &KeyAssignment::KeyPf1Long, "feature.KeyPf1Long", S::List, kKeyFunction, 0, 1,
     kKeyFunctionHeld, kFirstHeldKeyFunction},
    {W::KeySetting, &KeyAssignment::KeyPf2Long, "feature.KeyPf2Long", S::List, kKeyFunction, 0, 1,
     kKeyFunctionHeld, kFirstHeldKeyFunction},

    {W::ScanInformation, &ScanSettings::PriorityMode, "feature.PriorityMode", S::List,
     "feature.list.PriorityMode"},
    {W::ScanInformation, &ScanSettings::PriorityChannel, "feature.PriorityChannel", S::Number},
    {W::ScanInformation, &ScanSettings::LookBackA, "feature.LookBackA", S::List, kScanTime,
     kScanTimeFirst, kScanTimeStep},
    {W::ScanInformation, &ScanSettings::LookBackB, "feature.LookBackB", S::List, kScanTime,
     kScanTimeFirst, kScanTimeStep},
    {W::ScanInformation, &ScanSettings::RevertChannel, "feature.RevertChannel", S::List,
     "feature.list.RevertChannel"},
    {W::ScanInformation, &ScanSettings::DropoutDelay, "feature.DropoutDelay", S::List, kScanTime,
     kScanTimeFirst, kScanTimeStep},
    {W::ScanInformation, &ScanSettings::TxDwell, "feature.TxDwell", S::List, kScanTime,
     kScanTimeFirst, kScanTimeStep},

    {W::EmbeddedMessage, &MessageLines::Line1, "feature.Line1", S::Text},
    {W::EmbeddedMessage, &MessageLines::Line2, "feature.Line2", S::Text},

    {W::RadioInformation, &RadioInfo::AreaCode, "feature.AreaCode", S::Text},
    {W::RadioInformation, &RadioInfo::ManufactureCode, "feature.ManufactureCode", S::Text},
    {W::RadioInformation, &RadioInfo::UserCode, "feature.UserCode", S::Text},
    {W::RadioInformation, &RadioInfo::RadioType, "feature.RadioType", S::Text},
    {W::RadioInformation, &RadioInfo::InfoBand, "feature.InfoBand", S::List, "feature.list.Band"},
    {W::RadioInformation, &RadioInfo::SerialNumber, "feature.SerialNumber", S::Text},
    {W::RadioInformation, &RadioInfo::ProductionDate, "feature.ProductionDate", S::Text},
    {W::RadioInformation, &RadioInfo::ServiceDate, "feature.ServiceDate", S::Text},
    {W::RadioInformation, &RadioInfo::ServiceNote, "feature.ServiceNote", S::Text},
    {W::RadioInformation, &RadioInfo::VersionText, "feature.VersionText", S::Text},
    {W::RadioInformation, &RadioInfo::DealerCode, "feature.DealerCode", S::Text},
    {W::RadioInformation, &RadioInfo::StockDate, "feature.StockDate", S::Text},
    {W::RadioInformation, &RadioInfo::SellDate, "feature.SellDate", S::Text},
    {W::RadioInformation, &RadioInfo::Seller, "feature.Seller", S::Text},
};

} // namespace

// The span takes its extent from the array, so adding a row needs no count updated anywhere.
std::span<const FeatureField> FeatureFields() {
    return kFeatureFields;
}

// With no default label, an enum value that no case names also reaches the final return and gets
// the embedded message caption.
const char* FeatureWindowCaptionId(FeatureWindow window) {
    switch (window) {
    case FeatureWindow::FunctionSetup:
        return "feature.window.FunctionSetup";
    case FeatureWindow::KeySetting:
        return "feature.window.KeySetting";
    case FeatureWindow::ScanInformation:
        return "feature.window.ScanInformation";
    case FeatureWindow::EmbeddedMessage:
    case FeatureWindow::RadioInformation: // both windows carry the same caption
        break;
    }
    // The feature texts table holds no radio information caption id, so this is the one id that
    // both of the last two windows resolve to.
    return "feature.window.EmbeddedMessage";
}

} // namespace r4mxt
