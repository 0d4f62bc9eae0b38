/*
 * Builds the values of a new document. SetInitialValues resets the document's options, keys, scan,
 * signalling and messages, then radio information and side settings; NewDocument follows it with
 * LoadTemplate. The radio information takes its serial number and manufacture code from the local
 * date. The side settings are worked out from the state's current band, which SetInitialValues
 * leaves as it was.
 */
#include "initial_values.h"

#include "channels.h"
#include "datafile.h"
#include "numbers.h"

#include <cstdio>
#include <ctime>

namespace r4mxt {

namespace {

// SteNoSignalling and CallResponse carry over from the previous document.
void InitialOptFeatures(OptFeatures& o) {
    o.TOT = 4;
    o.TOTWarning = 5;
    o.SquelchLevel = 4;
    o.MicSensitivity = 0;
    o.VoicePrompt = 0;
    o.BatterySave = 0;
    o.Beep = 1;
    o.ScramblerActivation = 0;
    o.ScramblerBackup = 0;
    o.PttIdType = 0;
    o.PttIdTiming = 0;
    o.BotCode = WithNul("12345");
    o.EotCode = WithNul("");
    o.VoxFunction = 0;
    o.VoxLevel = 3;
    o.VoxDelay = 17;
    o.CancelOperation = 0;
    o.VoxProceedTone = 0;
    o.VfoMode = 0;
    o.TxPowerAll = 0;
    o.Compander = 0;
}

void InitialSignalling(Document& d) {
    d.Dtmf = DtmfSettings{};
    d.Dtmf.FirstDigitDelay = 10;
    d.Dtmf.DtmfSideTone = 1;
    d.Dtmf.IdCode = "000";
    d.Dtmf.AutoResetTimer = 10;
    d.Dtmf.StunCode = WithNul("");
    d.Autodial.Count = 0;

    d.FleetSync = FleetSyncSettings{255, 0, 0, 400, 10, 1};
    d.FleetSyncs.Count = 0;
}

// Zero-pads to at least two digits: month 3 gives "03".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

RadioInfo InitialRadioInfo(int year, int month, int day) {
    const std::string none = WithNul("");
    RadioInfo info;
    info.InfoBand = 3;
    // The serial number is the four-digit year, two-digit month and day, then a fixed suffix; the
    // manufacture code starts with the month.
    info.SerialNumber = std::to_string(year) + TwoDigits(month) + TwoDigits(day) + "00000001";
    info.ManufactureCode = TwoDigits(month) + "-1-E-1";
    info.UserCode = "001A";
    info.RadioType = kModelWord;
    info.VersionText = "V2.01";
    info.AreaCode = "";
    info.ProductionDate = none;
    info.ServiceDate = none;
    info.DealerCode = none;
    info.StockDate = none;
    info.SellDate = none;
    info.Seller = none;
    info.ServiceNote = none;
    return info;
}

SideSettings InitialSideSettings(const ProgramState& state) {
    // SetVfo works on a whole state; a scratch copy keeps this one untouched.
    ProgramState scratch = state;
    // The VFO goes to the middle of the band: for the default 446 to 447 MHz band,
    // FormatMHz(446.5) gives "446.50000".
    SetVfo(scratch, FormatMHz((state.BandLowMHz + state.BandHighMHz) / 2));
    SideSettings side;
    // Only VfoRecord is taken from the scratch state; every other side setting keeps the defaults
    // of SideSettings.
    side.VfoRecord = scratch.Side.VfoRecord;
    return side;
}

void SetInitialValues(ProgramState& state) {
    state.DocumentPath = kUntitledPath;
    state.DocumentIsUntitled = true;
    state.Doc.ChannelCount = 0;
    InitialOptFeatures(state.Doc.Opt);
    // 255 is the value the image check treats as "no function".
    state.Doc.Keys = KeyAssignment{255, 1, 255, 255};
    state.Doc.Scan = ScanSettings{0, 0, 20, 20, 1, 30, 30};
    InitialSignalling(state.Doc);
    state.Doc.Messages.Line1 = WithNul("");
    state.Doc.Messages.Line2 = WithNul("");

    // The serial number carries the local date, as the dealer's calendar shows it.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections before InitialRadioInfo.
    localtime_r(&now, &local);
    state.Info = InitialRadioInfo(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    // Set last: InitialSideSettings copies the state as it stands, with the document already reset
    // above.
    state.Side = InitialSideSettings(state);
}

std::optional<Msg> NewDocument(ProgramState& state) {
    // The initial values go in before the template, so a template rejected for its size still
    // leaves a complete new document.
    SetInitialValues(state);
    return LoadTemplate(state);
}

} // namespace r4mxt
