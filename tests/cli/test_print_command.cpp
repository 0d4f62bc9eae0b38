// "r4mxt print": the listing of a data file as a PDF file, without a display, and its refusals.
#include "run_tool.h"
#include "support/pdf_text.h"
#include "support/temp_home.h"

#include "model/band.h"
#include "model/channels.h"
#include "model/datafile.h"
#include "model/initial_values.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::PdfFilePages;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// True when text occurs anywhere in page; the tests use it on the text of PDF pages and on the
// tool's stderr alike.
bool Has(const std::string& page, const std::string& text) {
    return page.find(text) != std::string::npos;
}

// An environment variable set (or removed) for the life of the guard.
class EnvGuard {
  public:
    // The old value is copied into old_ before setenv or unsetenv runs, because the pointer getenv
    // returned may not survive a change to the variable. A null value removes the variable instead
    // of setting it.
    EnvGuard(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Puts back the value seen at construction, or removes the variable if it was not set then.
    ~EnvGuard() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Holds the caller's pointer, not a copy, so the name must outlive the guard; the string
    // literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

class PrintCommand : public ::testing::Test {
  protected:
    TempHome home;
    fs::path doc = home / "site-a.dat";
    fs::path pdf = home / "site-a.pdf";

    // Builds the document every test prints and saves it as site-a.dat in the temporary home: band
    // index 3, the channel count set to zero, then channels 1 to 9 added in scrambled order, all
    // on 446.10000.
    void SetUp() override {
        ProgramState state;
        state.ProgramDir = home.str();
        state.SetBand(BandTextFromIndex(3));
        ASSERT_FALSE(NewDocument(state).has_value());
        state.Doc.ChannelCount = 0;
        for (int number : {9, 4, 1, 8, 2, 7, 3, 6, 5})
            AddChannel(state, number, "446.10000");
        state.DocumentPath = doc.string();
        ASSERT_FALSE(SaveDataFile(state).has_value());
    }
};

TEST_F(PrintCommand, WritesTheChosenSectionsInTheChosenLanguageWithoutADisplay) {
    // No display and a platform that would need one: the tool paints offscreen all the same.
    const EnvGuard noDisplay("DISPLAY", nullptr);
    const EnvGuard noWayland("WAYLAND_DISPLAY", nullptr);
    const EnvGuard platform("QT_QPA_PLATFORM", "xcb");
    // Only the channels and scan sections are asked for, in Chinese.
    const auto printed = RunTool(home.path(), {"print", doc.string(), pdf.string(), "--lang", "zh",
                                               "--sections", "channels,scan"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const auto pages = PdfFilePages(pdf);
    // Three pages: channel 8 still fits on the first, channel 9 falls to the second, and the scan
    // section takes the third.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(Has(pages[0], "ZEB_R4MXT 对讲机编程信息"));
    EXPECT_TRUE(Has(pages[0], "信道 8"));
    EXPECT_TRUE(Has(pages[1], "信道 9"));
    EXPECT_TRUE(Has(pages[2], "扫描信息"));
    EXPECT_TRUE(Has(pages[0], doc.string())) << "the header names the document by its path";
}

TEST_F(PrintCommand, PrintsEverySectionWhenNoneAreNamed) {
    const auto printed = RunTool(home.path(), {"print", doc.string(), pdf.string()});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    const auto pages = PdfFilePages(pdf);
    ASSERT_EQ(pages.size(), 7u); // two channel pages and one for each of the other five
    EXPECT_TRUE(Has(pages[2], "Function Setup"));
    std::string last = pages[6];
    std::erase(last, ' '); // pdftotext drops the narrow blanks of the footer "- 7 -"
    EXPECT_TRUE(Has(last, "-7-"));
}

TEST_F(PrintCommand, RefusesWhatItCannotPrintAndWritesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const std::string missing = (home / "missing.dat").string();
    const std::string noFolder = (home / "no-such-folder" / "out.pdf").string();
    // Each case appends its options after the document and target paths of an otherwise valid
    // command. "," names no section at all, so it gets the request to choose items rather than the
    // --sections error.
    const Case cases[] = {
        {{"--sections", "channels,bogus"}, "--sections takes"},
        {{"--sections", ","}, "Please select printing items."},
        {{"--lang", "fr"}, "--lang takes en or zh"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"print", doc.string(), pdf.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto printed = RunTool(home.path(), arguments);
        EXPECT_EQ(printed.exitCode, 1) << c.error;
        EXPECT_TRUE(Has(printed.err, c.error)) << printed.err;
        // Each refusal comes before the target is created, so no partial PDF is left behind.
        EXPECT_FALSE(fs::exists(pdf)) << c.error;
    }
    // A missing data file is reported as "no such file", and again nothing is written.
    const auto noDocument = RunTool(home.path(), {"print", missing, pdf.string()});
    EXPECT_EQ(noDocument.exitCode, 1);
    EXPECT_TRUE(Has(noDocument.err, "no such file")) << noDocument.err;
    EXPECT_FALSE(fs::exists(pdf));
    // A target inside a folder that does not exist fails, and the message names the full target
    // path.
    const auto noTarget = RunTool(home.path(), {"print", doc.string(), noFolder});
    EXPECT_EQ(noTarget.exitCode, 1);
    EXPECT_TRUE(Has(noTarget.err, noFolder)) << noTarget.err;
}

} // namespace
