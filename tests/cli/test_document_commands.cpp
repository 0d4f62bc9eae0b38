// The document commands of the r4mxt tool, run as a script would run them.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/initial_values.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// Counts newline characters only, so a final line without one is not counted.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Builds a state rooted in the temporary home with the band chosen by index (3 unless given) and a
// fresh document; tests use it both to build documents and to receive opened ones.
ProgramState StateIn(const TempHome& home, int band = 3) {
    ProgramState state;
    state.ProgramDir = home.str();
    state.SetBand(BandTextFromIndex(band));
    NewDocument(state);
    return state;
}

// A missing or unreadable file reads as empty bytes, so a comparison fails instead of the test
// stopping on an empty optional.
Bytes Read(const fs::path& path) {
    return ReadFileBytes(path).value_or(Bytes{});
}

} // namespace

// "new" writes the data file and a side file with the same stem and the .NVD extension, each of a
// fixed size; "show" then prints the band, the channel count, the channels and each settings
// section.
TEST(NewAndShow, NewDocumentHoldsTheBandTemplateAndShowsItsChannels) {
    TempHome home;
    const auto out = home / "radio1.dat";
    auto made = RunTool(home.path(), {"new", out.string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(fs::file_size(out), 7965u);
    EXPECT_EQ(fs::file_size(home / "radio1.NVD"), 70u);

    auto shown = RunTool(home.path(), {"show", out.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("446 - 447 MHz"), std::string::npos);
    EXPECT_NE(shown.out.find("Channels: 16"), std::string::npos);
    // The template's lowest and highest channel frequencies; finding the first before the last
    // shows the listing is ordered.
    const auto first = shown.out.find("446.00625");
    const auto last = shown.out.find("446.19375");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    EXPECT_LT(first, last) << "channels come in channel-number order";
    EXPECT_NE(shown.out.find("12.5K(Narrow)"), std::string::npos);
    // A section header in brackets stands on its own line and is followed directly by the
    // section's first setting.
    EXPECT_NE(shown.out.find("\n[Function Setup]\nTime Out Timer(TOT)[s] = "), std::string::npos);
    EXPECT_NE(shown.out.find("\nPriority Channel = "), std::string::npos);
    EXPECT_NE(shown.out.find("\nPF2_1s = "), std::string::npos);

    // --lang zh translates value texts such as the spacing as well as the labels.
    auto chinese = RunTool(home.path(), {"show", out.string(), "--lang", "zh"});
    ASSERT_EQ(chinese.exitCode, 0) << chinese.err;
    EXPECT_NE(chinese.out.find("接收频率"), std::string::npos);
    EXPECT_NE(chinese.out.find("12.5K(窄带)"), std::string::npos);
    EXPECT_NE(chinese.out.find("\n[功能设定]\n发射限时(TOT)[秒] = "), std::string::npos);
    EXPECT_NE(chinese.out.find("\n[扫描信息]\n优先 = "), std::string::npos);
}

// The band-3 template is cut or padded by one byte; "new" must then fail with "file version
// error." and create neither the data file nor its side file. Each size gets a fresh home, so the
// first run cannot leave anything behind for the second.
TEST(NewAndShow, TemplateOfTheWrongSizeFailsWithoutOutput) {
    for (std::size_t size : {kDataFileSize - 1, kDataFileSize + 1}) {
        TempHome home;
        const auto tpl = home / "Init/R4MXT_3.dat";
        Bytes bytes = Read(tpl);
        // Growing pads with zeros and shrinking truncates, so both sizes keep the template's
        // leading bytes.
        bytes.resize(size, 0);
        ASSERT_TRUE(WriteFileAtomically(tpl, bytes));
        const auto out = home / "radio1.dat";
        const auto made = RunTool(home.path(), {"new", out.string()});
        EXPECT_NE(made.exitCode, 0) << size;
        EXPECT_NE(made.err.find("file version error."), std::string::npos) << made.err;
        EXPECT_FALSE(fs::exists(out)) << size;
        EXPECT_FALSE(fs::exists(home / "radio1.NVD")) << size;
    }
}

TEST(NewAndShow, BandOptionChoosesTheBandAndItsVfo) {
    TempHome home;
    const auto out = home / "vhf.dat";
    ASSERT_EQ(RunTool(home.path(), {"new", out.string(), "--band", "0"}).exitCode, 0);
    // StateIn defaults to band 3, so reading "136 - 174 MHz" back shows that the band comes from
    // the file, not from the state.
    ProgramState state = StateIn(home);
    state.DocumentPath = out.string();
    ASSERT_FALSE(OpenDataFile(state).error.has_value());
    EXPECT_EQ(state.BandText, "136 - 174 MHz");
    auto shown = RunTool(home.path(), {"show", out.string()});
    EXPECT_NE(shown.out.find("136 - 174 MHz"), std::string::npos);
}

// A document with channels far apart in the image, unusual option values and a VFO.
class PackUnpack : public ::testing::Test {
  protected:
    // Declared first so that `state`, `doc` and `img`, which are built from it, see an initialised
    // home.
    TempHome home;
    ProgramState state = StateIn(home);
    fs::path doc = home / "doc.dat";
    fs::path img = home / "doc.img";

    // Clearing ChannelCount empties the template's list; the channels are then added as 31, 1,
    // 128, so slot 0 holds channel 31. UnpackChecksWhatTheRadioHolds depends on that order. Fields
    // are set through their display texts, as the grid would set them.
    void SetUp() override {
        state.Doc.ChannelCount = 0;
        AddChannel(state, 31, "446.10000");
        AddChannel(state, 1, "446.00625");
        AddChannel(state, 128, "446.90000");
        ChannelRecord& c31 = *ChannelByNumber(state, 31);
        SetChannelField(state, c31, ChannelField::RxTone, "D023N");
        SetChannelField(state, c31, ChannelField::TxTone, "254.1");
        SetChannelField(state, c31, ChannelField::OptSignal, "DTMF");
        SetChannelField(state, c31, ChannelField::BusyLockout, "Option Signalling");
        SetChannelField(state, c31, ChannelField::TxPower, "Low");
        SetChannelField(state, c31, ChannelField::Spacing, "12.5K(Narrow)");
        SetChannelField(state, c31, ChannelField::Reverse, "1");
        ChannelRecord& c128 = *ChannelByNumber(state, 128);
        // An empty transmit frequency text is expected to pack as four 0xFF bytes and read back as
        // "FFFFFFFF".
        SetChannelField(state, c128, ChannelField::TxFreq, "");
        SetChannelField(state, c128, ChannelField::ScanAdd, "Del");
        SetChannelField(state, c128, ChannelField::TalkAround, "1");
        // Stored as 2; the pack test expects the image byte to be 3, and the show test expects the
        // text "High".
        state.Doc.Opt.TxPowerAll = 2;
        // Shown as 180 seconds, according to the show test.
        state.Doc.Opt.TOT = 12;
        // 255 is the key code that "show" prints as "None (255)".
        state.Doc.Keys = {3, 16, 255, 9};
        // Shown as 3.5 s, matching 10 -> 1.0 and 25 -> 2.5 in the diff tests.
        state.Doc.Scan.LookBackA = 35;
        state.Doc.Messages.Line1 = WithNul("HELLO");
        // Shown as "12.5K", according to the show test.
        state.Side.VfoStep = 3;
        state.DocumentPath = doc.string();
        ASSERT_FALSE(SaveDataFile(state).has_value());
    }
};

// Each expected line is searched between two newlines, so it must be a whole line; a label that
// only prefixes a longer line does not pass.
TEST_F(PackUnpack, ShowListsEachSettingAsItsWindowShowsIt) {
    struct Case {
        const char* language;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"en",
         {"Time Out Timer(TOT)[s] = 180", "Tx Power Of All Channel = High", "VFO Step = 12.5K",
          "PF1 = Switch Between High And Low Power", "PF2 = Scan+Temporary Delete", "PF1_1s = None (255)",
          "PF2_1s = Interference Channel Momentarily Delete", "Look Back Time A[s] = 3.5",
          "Line 1 = \"HELLO\""}},
        {"zh",
         {"发射限时(TOT)[秒] = 180", "全部信道发射功率 = 高", "VFO 步进 = 12.5K",
          "PF1 = 高低功率切换", "PF2 = 扫描+临时删除", "回看时间 A[秒] = 3.5", "第1行 = \"HELLO\""}},
    };
    for (const Case& c : cases) {
        auto shown = RunTool(home.path(), {"show", doc.string(), "--lang", c.language});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        for (const std::string& line : c.lines)
            EXPECT_NE(shown.out.find("\n" + line + "\n"), std::string::npos)
                << c.language << ": " << line << "\n"
                << shown.out;
    }
}

// Pack writes a 4096-byte image. Channel N's record starts at 16 * (N - 1) plus 0x10 for each full
// 512-byte block before it, so channel 31 is at 0x210 and channel 128 is at 0x880.
TEST_F(PackUnpack, PackWritesTheImageMap) {
    auto packed = RunTool(home.path(), {"pack", doc.string(), img.string()});
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    const Bytes image = Read(img);
    ASSERT_EQ(image.size(), 4096u);
    // Channel 31 opens the second 512-byte block: 446.10000 MHz = 446100000 Hz.
    EXPECT_EQ((Bytes{image.begin() + 0x210, image.begin() + 0x214}),
              (Bytes{0x1A, 0x96, 0xF2, 0x20}));
    EXPECT_EQ(image[0x1F0], 0xFF) << "record 31 of the first block is not a channel";
    EXPECT_EQ(image[0x218], 0x02);        // DCS normal
    EXPECT_EQ(image[0x219], 0x01);        // D023 is the second code
    EXPECT_EQ(image[0x21A], 0x01);        // CTCSS
    EXPECT_EQ(image[0x21B], 0x31);        // 254.1 Hz
    EXPECT_EQ(image[0x21C], 0x10 | 0x03); // reverse, narrow, low, option signalling
    EXPECT_EQ((Bytes{image.begin() + 0x884, image.begin() + 0x888}),
              (Bytes{0xFF, 0xFF, 0xFF, 0xFF})) // channel 128 has no transmit frequency
        << "channel 128 sits at 0x880";
    // Present bits: byte (N - 1) / 8 from 0x890, bit (N - 1) % 8. Channel 1 gives byte 0, bit 0
    // (0x01); channel 31 gives byte 3, bit 6 (0x40); channel 128 gives byte 15, bit 7 (0x80).
    EXPECT_EQ(image[0x890], 0x01); // channel 1 present
    EXPECT_EQ(image[0x893], 0x40); // channel 31 present
    EXPECT_EQ(image[0x89F], 0x80); // channel 128 present
    // Byte 15 of this bitmap covers channels 121 to 128, and channel 128 was set to "Del", so the
    // byte is zero.
    EXPECT_EQ(image[0x8AF], 0x00) << "channel 128 is not in the scan list";
    EXPECT_EQ(image[0x8BE], 3) << "TxPowerAll 2 packs as 3";
    // Key codes are copied as they are, including the 255 for none.
    EXPECT_EQ((Bytes{image.begin() + 0x8D0, image.begin() + 0x8D4}), (Bytes{3, 16, 255, 9}));
    EXPECT_EQ(image[0xA10], 'H');
    // The five letters of "HELLO" take 0xA10 to 0xA14; the byte after them packs as 0xFF.
    EXPECT_EQ(image[0xA15], 0xFF);
    EXPECT_EQ(image[0xA56], 3);
    EXPECT_EQ(image[0xA57], 0xFF) << "identity bytes of the radio are not the document's";
}

// Packs the fixture and unpacks the image into a new document with its own side file; every field
// the image carries must come back. OptSignal is not compared: the next test shows it comes from
// the receiving slot.
TEST_F(PackUnpack, UnpackOfThePackedImageGivesBackEveryCarriedField) {
    ASSERT_EQ(RunTool(home.path(), {"pack", doc.string(), img.string()}).exitCode, 0);
    const auto back = home / "back.dat";
    auto unpacked = RunTool(home.path(), {"unpack", img.string(), back.string()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    ASSERT_TRUE(fs::exists(home / "back.NVD"));

    ProgramState read = StateIn(home);
    read.DocumentPath = back.string();
    ASSERT_FALSE(OpenDataFile(read).error.has_value());
    ASSERT_EQ(read.Doc.ChannelCount, 3);
    const std::vector<int> numbers = {read.Doc.ChannelList[0].Number,
                                      read.Doc.ChannelList[1].Number,
                                      read.Doc.ChannelList[2].Number};
    EXPECT_EQ(numbers, (std::vector<int>{1, 31, 128})) << "a read comes out in number order";
    for (int number : {1, 31, 128}) {
        // `state` still holds the fixture in slot order 31, 1, 128, so channels are matched by
        // number, not by slot.
        const ChannelRecord& a = *ChannelByNumber(state, number);
        const ChannelRecord& b = *ChannelByNumber(read, number);
        EXPECT_EQ(a.RxFreq, b.RxFreq) << number;
        EXPECT_EQ(a.TxFreq, b.TxFreq) << number;
        EXPECT_EQ(a.RxTone, b.RxTone) << number;
        EXPECT_EQ(a.TxTone, b.TxTone) << number;
        EXPECT_EQ(a.TxPower, b.TxPower) << number;
        EXPECT_EQ(a.Spacing, b.Spacing) << number;
        EXPECT_EQ(a.ScanAdd, b.ScanAdd) << number;
        EXPECT_EQ(a.Reverse, b.Reverse) << number;
        EXPECT_EQ(a.TalkAround, b.TalkAround) << number;
        // Channel 31's busy lockout was set by text, which reads back as the code 2, checked
        // below.
        if (number != 31) {
            EXPECT_EQ(a.BusyLockout, b.BusyLockout) << number;
        }
    }
    EXPECT_EQ(ChannelByNumber(read, 31)->BusyLockout, 2) << "option signalling reads as 2";
    EXPECT_EQ(ChannelByNumber(read, 128)->TxFreq.str(), "FFFFFFFF");
    EXPECT_EQ(read.Doc.Opt.TxPowerAll, 2);
    EXPECT_EQ(read.Doc.Opt.TOT, 12);
    EXPECT_EQ(read.Doc.Keys, state.Doc.Keys);
    EXPECT_EQ(read.Doc.Scan, state.Doc.Scan);
    EXPECT_EQ(read.Doc.Messages.Line1, state.Doc.Messages.Line1);
    EXPECT_EQ(read.Side.VfoStep, 3);
    // Compares only the VFO's receive frequency; the VFO step is checked above.
    EXPECT_EQ(read.Side.VfoRecord.RxFreq, state.Side.VfoRecord.RxFreq);
}

// Corrupts the packed image: key PF1 gets a code with no function, and channel 31's first four
// bytes become 0xFF while its present bit stays set. Unpack with --base must still succeed,
// resetting the key to 255 and dropping channel 31, which leaves two channels.
TEST_F(PackUnpack, UnpackChecksWhatTheRadioHolds) {
    ASSERT_EQ(RunTool(home.path(), {"pack", doc.string(), img.string()}).exitCode, 0);
    Bytes image = Read(img);
    image[0x8D0] = 10;                           // no such key function
    std::fill_n(image.begin() + 0x210, 4, 0xFF); // channel 31 present but empty
    ASSERT_TRUE(WriteFileAtomically(img, image));

    const auto back = home / "back.dat";
    ASSERT_EQ(RunTool(home.path(), {"unpack", img.string(), back.string(), "--base", doc.string()})
                  .exitCode,
              0);
    ProgramState read = StateIn(home);
    read.DocumentPath = back.string();
    ASSERT_FALSE(OpenDataFile(read).error.has_value());
    EXPECT_EQ(read.Doc.Keys.KeyPf1, 255);
    EXPECT_EQ(read.Doc.ChannelCount, 2);
    EXPECT_EQ(FindChannel(read, 31), -1);
    // Fields the radio does not carry stay as the receiving slot held them: channel 1 lands
    // in the first slot, which held channel 31 with DTMF signalling in the base document.
    ASSERT_EQ(state.Doc.ChannelList[0].Number, 31);
    EXPECT_EQ(ChannelByNumber(read, 1)->OptSignal, 1);
}

struct FailureCase {
    const char* name;
    std::vector<std::string> arguments; // "@" stands for the temporary folder
    const char* output;                 // must not be created or changed ("" for none)
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

// Each case must exit non-zero with exactly one line on stderr, and leave its output untouched.
// good.dat is a valid input, short.img is one byte short of an image, and existing.dat holds three
// bytes; it is both a data file too short to pack and an output that must keep its bytes.
TEST_P(Failures, PrintOneLineExitNonZeroAndLeaveOutputsAlone) {
    TempHome home;
    ASSERT_EQ(RunTool(home.path(), {"new", (home / "good.dat").string()}).exitCode, 0);
    ASSERT_TRUE(WriteFileAtomically(home / "short.img", Bytes(4095, 0xFF)));
    ASSERT_TRUE(WriteFileAtomically(home / "existing.dat", Bytes{1, 2, 3}));

    std::vector<std::string> arguments;
    // Only a leading "@" is replaced, and a bare "@" becomes the folder itself, as OutputIsFolder
    // needs.
    for (std::string argument : GetParam().arguments) {
        if (argument.starts_with("@"))
            argument = home.str() + argument.substr(1);
        arguments.push_back(argument);
    }
    const auto result = RunTool(home.path(), arguments);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(Lines(result.err), 1) << result.err;
    const std::string output = GetParam().output;
    // existing.dat was there before the run, so it must keep its three bytes; any other named
    // output must not appear. An empty name checks nothing.
    if (output == "existing.dat") {
        EXPECT_EQ(Read(home / output), (Bytes{1, 2, 3}));
    } else if (!output.empty()) {
        EXPECT_FALSE(fs::exists(home / output));
    }
}

// The name generator gives each case its own name in test output; gtest only accepts names made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tool, Failures,
    ::testing::Values(
        FailureCase{"MissingDataFile", {"show", "@/missing.dat"}, ""},
        FailureCase{"MissingPackInput", {"pack", "@/missing.dat", "@/out.img"}, "out.img"},
        FailureCase{"ShortImage", {"unpack", "@/short.img", "@/existing.dat"}, "existing.dat"},
        FailureCase{
            "MissingBase", {"unpack", "@/short.img", "@/out.dat", "--base", "@/no.dat"}, "out.dat"},
        FailureCase{"FolderMissing", {"new", "@/no/such/folder/x.dat"}, ""},
        FailureCase{"OutputIsFolder", {"pack", "@/good.dat", "@"}, ""},
        FailureCase{"BadBand", {"new", "@/out.dat", "--band", "7"}, "out.dat"},
        FailureCase{"BadLanguage", {"show", "@/good.dat", "--lang", "fr"}, ""},
        FailureCase{"MissingArgument", {"pack", "@/good.dat"}, ""},
        FailureCase{"ExtraArgument", {"new", "@/out.dat", "@/other.dat"}, "out.dat"},
        FailureCase{"UnknownOption", {"new", "@/out.dat", "--colour", "red"}, "out.dat"},
        FailureCase{"ShortDataFile", {"pack", "@/existing.dat", "@/out.img"}, "out.img"}),
    [](const auto& info) { return std::string(info.param.name); });
