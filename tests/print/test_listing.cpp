// The print listing painted into PDF files and read back as text: pages, order, sections,
// page numbers, both languages and the fonts the PDF carries.
#include "support/pdf_text.h"
#include "support/temp_home.h"

#include "model/band.h"
#include "model/channels.h"
#include "model/feature_values.h"
#include "model/initial_values.h"
#include "print/listing.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <sstream>

using namespace r4mxt;
using namespace r4mxt::print;
using r4mxt::testing::PdfFonts;
using r4mxt::testing::PdfPages;
using r4mxt::testing::TempHome;

namespace {

// A fixed print time, so the header's date and time can be matched exactly.
const QDateTime kPrintedAt(QDate(2026, 3, 14), QTime(9, 26, 53));

// Letter paper with inch margins, to check that pagination does not depend on the paper.
const QPageLayout kLetter(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                          QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);

PrintSelection Only(PrintSection section) {
    PrintSelection selection;
    selection[section] = true;
    return selection;
}

bool Has(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

// A text as a regular expression that matches it alone.
std::string Literal(const std::string& text) {
    // Puts a backslash before each regex metacharacter ("$&" is the whole match), so "Time Out
    // Timer(TOT)[s]" becomes "Time Out Timer\(TOT\)\[s\]".
    return std::regex_replace(text, std::regex(R"([\[\]().+*?^$|{}\\])"), R"(\$&)");
}

// The last line of a page that holds anything, without blanks (pdftotext drops the narrow
// ones of the footer "- 1 -"): "-1-".
std::string LastLine(const std::string& page) {
    std::istringstream lines(page);
    std::string line, last;
    while (std::getline(lines, line)) {
        // Removes every space, so a footer printed as "- 1 -" compares as "-1-".
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
        if (!line.empty())
            last = line;
    }
    return last;
}

// The channel blocks of a page, by their label ("1", "VFO"), top to bottom.
std::vector<std::string> Blocks(const std::string& page, const std::string& caption) {
    std::vector<std::string> labels;
    // The caption is used as regex text as it stands; each match captures the number or "VFO" that
    // follows it.
    const std::regex block(caption + " (\\d+|VFO)");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), block);
         it != std::sregex_iterator(); ++it)
        labels.push_back((*it)[1]);
    return labels;
}

class Listing : public ::testing::Test {
  protected:
    TempHome home;
    ProgramState state;

    void SetUp() override {
        state.ProgramDir = home.str();
        state.SetBand(BandTextFromIndex(3));
        // NewDocument returns an error only on failure. Channels and the VFO are then cleared so
        // that each test adds exactly the blocks it expects.
        ASSERT_FALSE(NewDocument(state).has_value());
        state.Doc.ChannelCount = 0;
        state.Side.VfoRecord.InUse = 0;
        // A fixed path for the header check to find.
        state.DocumentPath = "/data/dealer/site-a.dat";
    }

    void AddChannels(std::initializer_list<int> numbers) {
        for (int number : numbers)
            AddChannel(state, number, "446.10000");
    }

    std::vector<std::string>
    Pages(const PrintSelection& selection,
          const QPageLayout& layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                  QMarginsF(10, 10, 10, 10),
                                                  QPageLayout::Millimeter)) {
        // Paints the listing and reads the PDF back as text, one string per page.
        return PdfPages(ListingPdf(state, selection, kPrintedAt, layout), home.path());
    }
};

// Blocks are sorted by channel number whatever the order they were added in, eight to a page, with
// the VFO after the last channel. With eight channels the VFO moves to a second page; three
// far-apart channels and the VFO share one page.
TEST_F(Listing, ChannelsGoEightAPageByNumberWithTheVfoLast) {
    using Labels = std::vector<std::string>;
    struct Case {
        const char* name;
        std::initializer_list<int> added; // in this order
        bool vfo;
        std::vector<Labels> pages;
    };
    const Case cases[] = {
        {"three", {3, 1, 2}, false, {{"1", "2", "3"}}},
        {"nine",
         {9, 4, 1, 8, 2, 7, 3, 6, 5},
         false,
         {{"1", "2", "3", "4", "5", "6", "7", "8"}, {"9"}}},
        {"eight and the VFO",
         {8, 7, 6, 5, 4, 3, 2, 1},
         true,
         {{"1", "2", "3", "4", "5", "6", "7", "8"}, {"VFO"}}},
        {"far apart", {128, 10, 64}, true, {{"10", "64", "128", "VFO"}}},
        {"sixteen",
         {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         false,
         {{"1", "2", "3", "4", "5", "6", "7", "8"},
          {"9", "10", "11", "12", "13", "14", "15", "16"}}},
        {"none", {}, false, {{}}}, // the section's page, with its header only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the count so that every case starts from no channels.
        state.Doc.ChannelCount = 0;
        AddChannels(c.added);
        state.Side.VfoRecord.InUse = c.vfo ? 1 : 0;
        for (const QPageLayout& paper :
             {QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
              kLetter}) {
            SCOPED_TRACE(paper.pageSize().name().toStdString());
            const auto pages = Pages(Only(PrintSection::Channels), paper);
            // The same number of pages on A4 and on Letter.
            ASSERT_EQ(pages.size(), c.pages.size());
            for (std::size_t i = 0; i < pages.size(); ++i) {
                EXPECT_EQ(Blocks(pages[i], "Channel"), c.pages[i]) << pages[i];
                // Every page ends with its own number, counted from 1 within the listing.
                EXPECT_EQ(LastLine(pages[i]), "-" + std::to_string(i + 1) + "-");
                // The title heads every page, including the header-only page printed when there
                // are no channels.
                EXPECT_TRUE(Has(pages[i], "ZEB_R4MXT Radio Programming Information"));
            }
        }
    }
}

TEST_F(Listing, ChannelBlocksShowTheEditDialogLabelsAndTheGridTexts) {
    AddChannels({1, 2});
    ChannelRecord& one = *ChannelByNumber(state, 1);
    SetChannelField(state, one, ChannelField::TxFreq, "446.20000");
    SetChannelField(state, one, ChannelField::RxTone, "67.0");
    SetChannelField(state, one, ChannelField::TxTone, "D023N");
    SetChannelField(state, one, ChannelField::TxPower, "Low");
    SetChannelField(state, one, ChannelField::BusyLockout, "Carrier");
    SetChannelField(state, one, ChannelField::Reverse, "1");
    // An empty transmit frequency makes channel 2 receive-only.
    SetChannelField(state, *ChannelByNumber(state, 2), ChannelField::TxFreq, "");
    const auto pages = Pages(Only(PrintSection::Channels));
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    for (const char* text :
         {"RX Frequency", "446.10000 MHz", "TX Frequency", "446.20000 MHz", "CTCSS/DCS Decode",
          "67.0", "CTCSS/DCS Encode", "D023N", "TX Power", "Low", "Channel Spacing", "25K(Wide)",
          "Busy Channel Lock-out", "Carrier", "Scan Add", "Reverse", "Talk Around", "On", "Off"})
        EXPECT_TRUE(Has(page, text)) << text;
    // Channel 2 does not transmit: its transmit frequency is left empty, not " MHz".
    const std::string second = page.substr(page.find("Channel 2"));
    // The label must be followed only by blanks up to the end of the line.
    EXPECT_TRUE(std::regex_search(second, std::regex("TX Frequency *\n")));
}

TEST_F(Listing, EverySectionStartsOnItsOwnPageWithItsPageNumber) {
    AddChannels({9, 4, 1, 8, 2, 7, 3, 6, 5});
    // The line is 18 bytes and ends in a NUL; the page must still show its text.
    state.Doc.Messages.Line1 = std::string("WELCOME TO SITE A\0", 18);
    state.Info.SerialNumber = "SN-000417";
    struct Expected {
        const char* caption;
        const char* content;
    };
    // Nine channels fill two pages. Each further section starts a page, and the embedded message
    // takes two: one for the message and one for the serial number.
    const Expected expected[] = {
        {"Channel 1", "Channel 8"},
        {"Channel 9", "RX Frequency"},
        {"Function Setup", "Time Out Timer(TOT)[s]"},
        {"Key Setting", "PF2_1s"},
        {"Scan Information", "Look Back Time A[s]"},
        {"Embedded Message", "WELCOME TO SITE A"},
        {"Embedded Message", "SN-000417"},
    };
    const auto pages = Pages(PrintSelection::All());
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_TRUE(Has(pages[i], "ZEB_R4MXT Radio Programming Information"));
        EXPECT_TRUE(Has(pages[i], expected[i].caption)) << pages[i];
        EXPECT_TRUE(Has(pages[i], expected[i].content)) << pages[i];
        EXPECT_EQ(LastLine(pages[i]), "-" + std::to_string(i + 1) + "-");
    }

    // Page numbers start again with every listing.
    for (PrintSection section : kPrintSections) {
        // Each section printed alone starts again at page 1.
        const auto alone = Pages(Only(section));
        ASSERT_FALSE(alone.empty());
        EXPECT_EQ(LastLine(alone[0]), "-1-");
    }
}

TEST_F(Listing, TheHeaderNamesModelBandFileAndTime) {
    const auto pages = Pages(Only(PrintSection::KeySetting));
    ASSERT_EQ(pages.size(), 1u);
    // " +" allows any run of spaces between a label and its value, as the column layout of the
    // extracted text varies.
    for (const char* line : {"Model +R4MXT", "Frequency +3", "File Name +/data/dealer/site-a.dat",
                             "2026-03-14 +09:26:53"})
        EXPECT_TRUE(std::regex_search(pages[0], std::regex(line))) << line << "\n" << pages[0];
}

TEST_F(Listing, FeatureSectionsPrintWhatTheirWindowsShow) {
    // Every setting of the key, scan and radio information windows, by caption and text.
    state.Info.AreaCode = "0755";
    // Gives the radio information fields non-empty values to find.
    state.Info.Seller = "Harbour Radio";
    for (const auto& [section, window] :
         {std::pair{PrintSection::KeySetting, FeatureWindow::KeySetting},
          {PrintSection::ScanInformation, FeatureWindow::ScanInformation},
          {PrintSection::LocalMessage, FeatureWindow::RadioInformation}}) {
        const auto pages = Pages(Only(section));
        ASSERT_EQ(pages.size(), 1u);
        // Only the fields of the window that matches the section are checked.
        for (const FeatureField& field : FeatureFields()) {
            if (field.window != window)
                continue;
            const std::string caption = FeatureCaption(field, 1);
            const std::string text = FeatureValueText(state, field, 1);
            // A caption must be followed by its value text, or by the end of the line when that
            // text is empty.
            EXPECT_TRUE(std::regex_search(
                pages[0],
                std::regex(Literal(caption) + (text.empty() ? "\n" : " +" + Literal(text)))))
                << caption << " = " << text << "\n"
                << pages[0];
        }
    }
}

TEST_F(Listing, FunctionSetupLeavesOutWhatItsWindowHides) {
    struct Case {
        int band;
        int16_t companderFlag;
        bool compander;
        bool bandExtension;
    };
    // The two cases change the band and Flags[4] together, so the checks show only that the
    // compander and band lines appear in the second case and in neither in the first.
    for (const Case c : {Case{3, 0, false, false}, Case{2, 1, true, true}}) {
        state.SetBand(BandTextFromIndex(c.band));
        state.Flags[4] = c.companderFlag;
        const auto pages = Pages(Only(PrintSection::FunctionSetup));
        ASSERT_EQ(pages.size(), 1u);
        const std::string& page = pages[0];
        for (const char* shown : {"Squelch Level", "Voice Prompt", "Battery Save", "VOX Level",
                                  "Call Response", "VFO Step", "Reset Allowed"})
            EXPECT_TRUE(Has(page, shown)) << shown;
        for (const char* hidden :
             {"Mic Sensitivity", "Scrambler", "PTT ID", "Begin of TX", "End of TX", "Beep"})
            EXPECT_FALSE(Has(page, hidden)) << hidden;
        EXPECT_EQ(Has(page, "Compander"), c.compander);
        EXPECT_EQ(Has(page, "Freqency Band"), c.bandExtension);
    }
}

TEST_F(Listing, ChineseListingIsChineseThroughoutWithItsFontEmbedded) {
    state.LanguageIndex = 2;
    AddChannels({2, 1});
    state.Side.VfoRecord.InUse = 1;
    // No layout is passed here, so ListingPdf uses its own default.
    const QByteArray pdf = ListingPdf(state, PrintSelection::All(), kPrintedAt);
    const auto pages = PdfPages(pdf, home.path());
    // One channel page plus one page for each following section, with the embedded message again
    // taking two.
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(Blocks(pages[0], "信道"), (std::vector<std::string>{"1", "2", "VFO"}));
    for (const char* text : {"ZEB_R4MXT 对讲机编程信息", "型号", "频段", "文件名", "接收频率",
                             "发射频率", "CTCSS/DCS 解码", "发射功率", "宽/窄带", "遇忙锁定",
                             "扫描添加", "倒频", "脱网", "开", "关"})
        EXPECT_TRUE(Has(pages[0], text)) << text << "\n" << pages[0];
    // No English label may show on the Chinese channel page.
    for (const char* english : {"Radio Programming", "Model", "File Name", "Channel", "Frequency",
                                "Reverse", "On", "Off"})
        EXPECT_FALSE(Has(pages[0], english)) << english;
    EXPECT_TRUE(Has(pages[1], "功能设定"));
    EXPECT_TRUE(Has(pages[2], "键设置"));
    EXPECT_TRUE(Has(pages[3], "扫描信息"));
    EXPECT_TRUE(Has(pages[4], "嵌入信息"));
    EXPECT_TRUE(Has(pages[5], "序列号"));

    // The Chinese font is in the file, so the listing reads the same on any computer.
    bool embedded = false;
    std::istringstream fonts(PdfFonts(pdf, home.path()));
    for (std::string line; std::getline(fonts, line);) {
        // Only the lines of the WenQuanYi font are looked at; the result comes from the last of
        // them.
        if (line.find("WenQuanYi") == std::string::npos)
            continue;
        std::istringstream words(line);
        std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
        ASSERT_GE(columns.size(), 6u) << line;
        // pdffonts prints the object ID as two words, number and generation, so "emb" is the fifth
        // word from the end. Counting from the end also holds when the name or type contains
        // spaces.
        embedded = columns[columns.size() - 5] == "yes"; // name type encoding emb sub uni id
    }
    EXPECT_TRUE(embedded) << PdfFonts(pdf, home.path());
}

} // namespace
