/*
 * Checks NewDocument, which resets the document and side settings to initial values in a temporary
 * program directory. When that directory's Init folder holds a template for the band, NewDocument
 * then reads the template's settings and channels over them. TempHome supplies the directory, and
 * constructed with false it gives NewDocument no template to read. Each test sets the band with
 * SetBand before the call, because the template, the VFO frequency and the band byte all depend on
 * it. The tests expect an untitled, unmodified new.dat, and a template that fails to read returns
 * a message and leaves the initial values.
 */
#include "model/datafile.h"
#include "model/file_io.h"
#include "model/initial_values.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <ctime>

namespace fs = std::filesystem;

namespace r4mxt {
namespace {

using testing::TempHome;

// The text followed by one NUL, the form the expected fixed-width texts start with.
std::string Nul(std::string_view text) {
    return std::string(text) + '\0';
}

// A state whose program directory is the temporary home, so NewDocument looks for templates there,
// in the given band.
ProgramState InBand(const TempHome& home, const std::string& bandText) {
    ProgramState state;
    state.ProgramDir = home.str();
    state.SetBand(bandText);
    return state;
}

TEST(NewDocument, InitialValuesWhenNoTemplateCanBeRead) {
    TempHome home(false);
    ProgramState state = InBand(home, "136 - 174 MHz");
    // Non-initial values in fields NewDocument may or may not reset, so the expectations below
    // show which ones it leaves.
    state.Doc.ChannelCount = 2;
    state.Doc.ChannelList[0].Number = 7;
    state.Doc.Opt.SteNoSignalling = 1;
    state.Doc.Opt.CallResponse = 3;
    state.Doc.Reserved.Count = 2;
    state.Doc.Autodial.Entries[0].Row = 4;
    state.DocumentPath = "/somewhere/radio.dat";
    state.DocumentIsUntitled = false;

    // std::nullopt means no message: no template was read and none failed.
    EXPECT_EQ(NewDocument(state), std::nullopt);

    const Document& d = state.Doc;
    EXPECT_EQ(state.DocumentPath, "new.dat");
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_EQ(d.ChannelCount, 0);
    EXPECT_EQ(d.ChannelList[0].Number, 7); // slots keep their contents
    const OptFeatures& o = d.Opt;
    const int16_t opt[] = {o.TOT,
                           o.TOTWarning,
                           o.SquelchLevel,
                           o.MicSensitivity,
                           o.VoicePrompt,
                           o.BatterySave,
                           o.Beep,
                           o.ScramblerActivation,
                           o.ScramblerBackup,
                           o.PttIdType,
                           o.PttIdTiming,
                           o.VoxFunction,
                           o.VoxLevel,
                           o.VoxDelay,
                           o.CancelOperation,
                           o.VoxProceedTone,
                           o.VfoMode,
                           o.TxPowerAll,
                           o.Compander};
    // Expected values in the order of opt above: TOT 4, TOTWarning 5, SquelchLevel 4, Beep 1,
    // VoxLevel 3, VoxDelay 17, the rest 0.
    const int16_t optExpected[] = {4, 5, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 3, 17, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(opt), std::end(opt), std::begin(optExpected)));
    // BOT code "12345" with its NUL, then blanks to 16 characters; the EOT code is empty in the
    // same form.
    EXPECT_EQ(o.BotCode.str(), Nul("12345") + std::string(10, ' '));
    EXPECT_EQ(o.EotCode.str(), Nul("") + std::string(15, ' '));
    // SteNoSignalling, CallResponse and the reserved count keep the values set above.
    EXPECT_EQ(o.SteNoSignalling, 1); // not reset
    EXPECT_EQ(o.CallResponse, 3);
    EXPECT_EQ(d.Reserved.Count, 2);
    EXPECT_EQ(d.Keys, (KeyAssignment{255, 1, 255, 255}));
    EXPECT_EQ(d.Scan, (ScanSettings{0, 0, 20, 20, 1, 30, 30}));

    DtmfSettings dtmf;
    dtmf.FirstDigitDelay = 10;
    dtmf.DtmfSideTone = 1;
    dtmf.IdCode = "000";
    dtmf.AutoResetTimer = 10;
    dtmf.StunCode = Nul("");
    EXPECT_EQ(d.Dtmf, dtmf);
    EXPECT_EQ(d.FleetSync, (FleetSyncSettings{255, 0, 0, 400, 10, 1}));
    EXPECT_EQ(d.Autodial.Count, 0);
    // The autodial count is reset, but its entries, like the channel slots, keep their contents.
    EXPECT_EQ(d.Autodial.Entries[0].Row, 4);
    EXPECT_EQ(d.FleetSyncs.Count, 0);
    EXPECT_EQ(d.Messages.Line1.str(), Nul("") + std::string(31, ' '));
    EXPECT_EQ(d.Messages.Line2, d.Messages.Line1);

    const SideSettings& side = state.Side;
    const struct {
        const char* name;
        int16_t value;
    } sideValues[] = {{"AlertLock", side.AlertLock},
                      {"FunctionLock", side.FunctionLock},
                      {"VfoStep", side.VfoStep},
                      {"VfoLock", side.VfoLock},
                      {"BandExtension", side.BandExtension},
                      {"ResetAllowed", side.ResetAllowed},
                      {"SteType", side.SteType}};
    for (const auto& v : sideValues)
        EXPECT_EQ(v.value, 0) << v.name;
    // The VFO is channel number 0, in use, at the middle of the band: (136 + 174) / 2 = 155 MHz,
    // written as "15500000".
    EXPECT_EQ(side.VfoRecord.Number, 0);
    EXPECT_EQ(side.VfoRecord.InUse, 1);
    EXPECT_EQ(side.VfoRecord.RxFreq.str(), "15500000");
    EXPECT_EQ(side.VfoRecord.ScanAdd, 0);
    // A fresh document counts as unmodified.
    EXPECT_FALSE(IsDocumentModified(state));
}

TEST(NewDocument, VfoAtTheMiddleOfTheBand) {
    TempHome home(false);
    // Band middles: (400 + 480) / 2 = 440 MHz and (446 + 447) / 2 = 446.5 MHz.
    const std::pair<const char*, const char*> cases[] = {
        {"136 - 174 MHz", "15500000"},
        {"400 - 480 MHz", "44000000"},
        {"446 - 447 MHz", "44650000"},
    };
    for (const auto& [band, vfo] : cases) {
        ProgramState state = InBand(home, band);
        NewDocument(state);
        EXPECT_EQ(state.Side.VfoRecord.RxFreq.str(), vfo) << band;
    }
}

TEST(NewDocument, RadioInformationOfToday) {
    // A fixed date makes the derived texts checkable: the serial number is the date as eight
    // digits followed by 00000001.
    const RadioInfo info = InitialRadioInfo(2024, 3, 7);
    EXPECT_EQ(info.SerialNumber, "2024030700000001");
    EXPECT_EQ(info.ManufactureCode, "03-1-E-1");
    EXPECT_EQ(info.UserCode, "001A");
    EXPECT_EQ(info.RadioType, "R4MXT");
    EXPECT_EQ(info.VersionText, "V2.01");
    EXPECT_EQ(info.InfoBand, 3);
    EXPECT_EQ(info.AreaCode, "");
    EXPECT_EQ(info.DealerCode, Nul(""));
    EXPECT_EQ(info.ServiceNote, Nul(""));

    TempHome home(false);
    ProgramState state = InBand(home, "446 - 447 MHz");
    // Expected info for the local date at the moment of the call.
    const auto today = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return InitialRadioInfo(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    };
    const RadioInfo before = today();
    NewDocument(state);
    // Computed before and after NewDocument, so a change of date during the call still matches one
    // of them.
    EXPECT_TRUE(state.Info == before || state.Info == today());
}

TEST(NewDocument, BandTemplateBringsItsChannels) {
    TempHome home;
    ProgramState state = InBand(home, "446 - 447 MHz");
    state.DocumentPath = "/somewhere/radio.dat";
    ASSERT_EQ(NewDocument(state), std::nullopt);
    // The 446 - 447 MHz template holds 16 channels numbered 1..16.
    ASSERT_EQ(state.Doc.ChannelCount, 16);
    // The licence-free channels: 446.00625 MHz upwards, 12.5 kHz apart.
    EXPECT_EQ(state.Doc.ChannelList[0].RxFreq.str(), "44600625");
    EXPECT_EQ(state.Doc.ChannelList[1].RxFreq.str(), "44601875");
    // 446.00625 + 15 × 0.0125 = 446.19375 MHz for the last channel.
    EXPECT_EQ(state.Doc.ChannelList[15].RxFreq.str(), "44619375");
    for (int slot = 0; slot < 16; ++slot) {
        const ChannelRecord& channel = state.Doc.ChannelList[static_cast<std::size_t>(slot)];
        EXPECT_EQ(channel.Number, slot + 1);
        EXPECT_EQ(channel.TxFreq, channel.RxFreq);
        EXPECT_EQ(channel.Spacing, 0) << "narrow";
        EXPECT_EQ(channel.ScanAdd, 1);
    }
    // The template still leaves the VFO at the band's middle.
    EXPECT_EQ(state.Side.VfoRecord.RxFreq.str(), "44650000");
    // A template opens as a new document, not under its own path.
    EXPECT_EQ(state.DocumentPath, "new.dat");
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_FALSE(IsDocumentModified(state));
}

TEST(NewDocument, EveryBandTemplateStaysInItsBand) {
    TempHome home;
    // Each of these bands has its own template of eight channels lying strictly within the band's
    // limits.
    for (const char* band : {"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz"}) {
        ProgramState state = InBand(home, band);
        ASSERT_EQ(NewDocument(state), std::nullopt) << band;
        EXPECT_EQ(state.BandText, band);
        ASSERT_EQ(state.Doc.ChannelCount, 8) << band;
        for (int slot = 0; slot < 8; ++slot) {
            const ChannelRecord& channel = state.Doc.ChannelList[static_cast<std::size_t>(slot)];
            // Frequencies are eight digits of MHz with five decimals, so "15500000" / 100000 is
            // 155.
            const double mhz = std::stod(channel.RxFreq.str()) / 100000;
            EXPECT_GT(mhz, state.BandLowMHz) << band;
            EXPECT_LT(mhz, state.BandHighMHz) << band;
            EXPECT_EQ(channel.Spacing, 0) << band;
        }
    }
}

TEST(NewDocument, FallbackTemplateGivesItsSettingsWithoutChannels) {
    TempHome home;
    // Without the 136 - 174 MHz band's template R4MXT_0.dat, NewDocument falls back to
    // R4MXT_3.dat.
    fs::remove(home / "Init/R4MXT_0.dat");
    // A fallback whose settings can be told apart from the initial values.
    ProgramState maker = InBand(home, "446 - 447 MHz");
    ASSERT_EQ(NewDocument(maker), std::nullopt);
    // TOT 9 differs from the initial 4, so reading it back proves the fallback was read.
    maker.Doc.Opt.TOT = 9;
    maker.DocumentPath = (home / "Init/R4MXT_3.dat").string();
    ASSERT_EQ(SaveDataFile(maker), std::nullopt);

    ProgramState state = InBand(home, "136 - 174 MHz");
    ASSERT_EQ(NewDocument(state), std::nullopt);
    EXPECT_EQ(state.Doc.Opt.TOT, 9);
    // From the fallback come only settings: no channels, and the model text, band index 0 and band
    // text all follow the requested band.
    EXPECT_EQ(state.Doc.ChannelCount, 0);
    EXPECT_EQ(state.Doc.Model.ModelText.str(), "R4MXT");
    EXPECT_EQ(state.Doc.Model.BandIndex, 0);
    EXPECT_EQ(state.BandText, "136 - 174 MHz");
    EXPECT_FALSE(IsDocumentModified(state));
}

TEST(NewDocument, TemplateOfTheWrongSizeKeepsTheInitialValues) {
    TempHome home;
    // 7966 zero bytes, which NewDocument rejects as a wrong size.
    ASSERT_TRUE(WriteFileAtomically(home / "Init/R4MXT_3.dat", Bytes(7966, 0)));
    ProgramState state = InBand(home, "446 - 447 MHz");
    state.Doc.Opt.TOT = 1;
    EXPECT_EQ(NewDocument(state), Msg::FileVersionError);
    EXPECT_EQ(state.Doc.ChannelCount, 0);
    // TOT is back at its initial 4 rather than the 1 set before the call, so the initial values
    // stand.
    EXPECT_EQ(state.Doc.Opt.TOT, 4);
    EXPECT_EQ(state.Side.VfoRecord.RxFreq.str(), "44650000");
    EXPECT_FALSE(IsDocumentModified(state));
}

} // namespace
} // namespace r4mxt
