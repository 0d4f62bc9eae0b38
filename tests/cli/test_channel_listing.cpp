// The channel listing of "r4mxt show": the cells the channel grid shows, under its headings,
// in both languages, for a document whose channels use every value the shown columns have.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/initial_values.h"

#include <gtest/gtest.h>

using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// The listing part of the report: everything before the first settings section.
std::string ListingPart(const std::string& report) {
    // When no "\n[" is found, find returns npos and substr keeps the whole report.
    return report.substr(0, report.find("\n["));
}

class ChannelListing : public ::testing::Test {
  protected:
    TempHome home;
    // doc is built from home, which is declared above it; moving doc above home would read an
    // unconstructed member.
    std::filesystem::path doc = home / "every_field.dat";

    // Fails with a crash rather than an assertion if the channel number does not exist, since the
    // pointer is dereferenced unchecked.
    void Set(int number, ChannelField item, const char* text) {
        SetChannelField(state, *ChannelByNumber(state, number), item, text);
    }

    // The band is chosen before NewDocument, and the expected listing shows 400 - 480 MHz.
    // ChannelCount is then set to 0, so only the channels added below are listed.
    void SetUp() override {
        state.ProgramDir = home.str();
        state.SetBand(BandTextFromIndex(2));
        NewDocument(state);
        state.Doc.ChannelCount = 0;
        SetVfo(state, "450.00000");
        Set(0, ChannelField::Spacing, "12.5K(Narrow)");
        Set(0, ChannelField::RxTone, "D023N");
        // Channel 7 is added first, yet the expected listing runs 1, 2, 3, 7, 128, so the test
        // also checks that the listing is ordered by number rather than by order of addition.
        for (const auto& [number, rx] : {std::pair{7, "400.00000"},
                                         {1, "446.00625"},
                                         {2, "479.99375"},
                                         {3, "510.00000"},
                                         {128, "420.12500"}})
            AddChannel(state, number, rx);
        // Tones both ways, low power, out of scan, narrow, and every field the grid hides.
        Set(1, ChannelField::RxTone, "67.0");
        // Fields from OptSignal through Reverse are not grid columns; the exact comparison below
        // fails if any of them leaks into the listing.
        Set(1, ChannelField::TxTone, "254.1");
        Set(1, ChannelField::TxPower, "Low");
        Set(1, ChannelField::ScanAdd, "Del");
        Set(1, ChannelField::OptSignal, "FleetSync");
        Set(1, ChannelField::PttId, "On");
        Set(1, ChannelField::SpUnmute, "QT/DQT or Opt.Sig");
        Set(1, ChannelField::BusyLockout, "Option Signalling");
        Set(1, ChannelField::AutodialIndex, "1");
        Set(1, ChannelField::Reserved2, "5");
        Set(1, ChannelField::Reserved3, "6");
        Set(1, ChannelField::Reverse, "1");
        // Inverted DCS, one direction only; then no transmit frequency at all.
        Set(2, ChannelField::TxTone, "D765I");
        Set(2, ChannelField::TalkAround, "1");
        // An empty transmit frequency shows as a blank TX cell, padded so that the following
        // columns stay aligned.
        Set(3, ChannelField::TxFreq, "");
        Set(3, ChannelField::RxTone, "D023N");
        Set(128, ChannelField::RxTone, "D023I");
        // A transmit frequency unlike the receive one (420.12500 against 430.00000) checks that
        // the two columns are read from separate fields.
        Set(128, ChannelField::TxFreq, "430.00000");
        state.DocumentPath = doc.string();
        // SaveDataFile returns an error only on failure, so an empty optional means success.
        ASSERT_FALSE(SaveDataFile(state).has_value());
    }

    ProgramState state;
};

TEST_F(ChannelListing, ShowsTheGridCellsInBothLanguages) {
    struct Case {
        const char* language;
        const char* listing;
    };
    // The comparison is exact, so column widths and padding count. In Chinese the padding follows
    // display width, with a CJK character taking two columns: "信道" takes 4 columns plus 2 spaces,
    // and "VFO" takes 3 plus 3, so both columns are 6 wide.
    const Case cases[] = {
        {"en", "Model: R4MXT\n"
               "Band: 400 - 480 MHz\n"
               "Channels: 5\n"
               "\n"
               "CH   RX Frequency  TX FreQuency  CTCSS/DCS Decode  CTCSS/DCS Encode  TX Power  "
               "Scan Add  Channel Spacing\n"
               "VFO  450.00000     450.00000     D023N             D023N             High      "
               "Del       12.5K(Narrow)\n"
               "1    446.00625     446.00625     67.0              254.1             Low       "
               "Del       25K(Wide)\n"
               "2    479.99375     479.99375     D765I             D765I             High      "
               "Add       25K(Wide)\n"
               "3    510.00000                   D023N                               High      "
               "Add       25K(Wide)\n"
               "7    400.00000     400.00000     None              None              High      "
               "Add       25K(Wide)\n"
               "128  420.12500     430.00000     D023I             D023I             High      "
               "Add       25K(Wide)\n"},
        {"zh", "Model: R4MXT\n"
               "Band: 400 - 480 MHz\n"
               "Channels: 5\n"
               "\n"
               "信道  接收频率   发射频率   CTCSS/DCS 解码  CTCSS/DCS 编码  发射功率  扫描添加  "
               "宽/窄带\n"
               "VFO   450.00000  450.00000  D023N           D023N           高        删除      "
               "12.5K(窄带)\n"
               "1     446.00625  446.00625  67.0            254.1           低        删除      "
               "25K(宽带)\n"
               "2     479.99375  479.99375  D765I           D765I           高        添加      "
               "25K(宽带)\n"
               "3     510.00000             D023N                           高        添加      "
               "25K(宽带)\n"
               "7     400.00000  400.00000  无              无              高        添加      "
               "25K(宽带)\n"
               "128   420.12500  430.00000  D023I           D023I           高        添加      "
               "25K(宽带)\n"},
    };
    for (const Case& c : cases) {
        // The tool runs once per language on the same saved document; on failure its stderr is
        // printed.
        const auto shown = RunTool(home.path(), {"show", doc.string(), "--lang", c.language});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(ListingPart(shown.out), c.listing) << c.language;
    }
}

} // namespace
