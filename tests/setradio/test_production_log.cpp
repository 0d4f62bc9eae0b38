// The production log in its SQLite file, and its CSV form.
#include "setradio/log/sqlite_production_log.h"
#include "setradio/outcome_record.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>

namespace r4mxt::setradio {
namespace {

// Qt SQL finds its drivers through the application object.
class ProductionLogTest : public ::testing::Test {
  protected:
    // Creates the application object only when none exists yet, so several suites in one process
    // share one instance, and keeps it in app_ for the rest of the run.
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance())
            app_ = new QCoreApplication(argc_, argv_);
    }
    testing::TempHome home_{false};
    // Each test has its own temporary home, so the SQLite file starts absent and tests do not see
    // each other's records.
    QString logPath() const {
        return QString::fromStdString((home_ / "log/production.sqlite").string());
    }

  private:
    // QCoreApplication keeps references to argc and argv, so both are static and outlive the
    // application object created from them.
    static inline int argc_ = 1;
    static inline char name_[] = "test_setradio";
    static inline char* argv_[] = {name_, nullptr};
    static inline QCoreApplication* app_ = nullptr;
};

// Builds the record through RecordOfOutcome with a fixed bench and time, so a comparison checks
// exactly what the production code makes of an outcome; group 0 gives inGroup false.
ProductionRecord Written(int group, int number, const std::string& serial) {
    RadioOutcome outcome;
    outcome.radioNumber = number;
    outcome.inGroup = group != 0;
    outcome.model = "R4MXT";
    outcome.band = 3;
    outcome.radioSerial = serial;
    outcome.everyField = true;
    outcome.serialWritten = "2026121300000010";
    return RecordOfOutcome(outcome, group, "bench-1", "2026-12-13T05:00:00Z");
}

// The first log object is destroyed at the closing brace, so the second must find the three
// records in the file itself, in the order they were added.
TEST_F(ProductionLogTest, KeepsEveryRadioAcrossOpenings) {
    {
        SqliteProductionLog log(logPath());
        ASSERT_TRUE(log.isOpen()) << log.lastError();
        EXPECT_EQ(log.newGroup(), 1);
        ASSERT_TRUE(log.add(Written(1, 1, "A1")));
        ASSERT_TRUE(log.add(Written(1, 2, "A2")));
        // newGroup gives 1 and then 2 within one file.
        EXPECT_EQ(log.newGroup(), 2);
    }
    SqliteProductionLog again(logPath());
    ASSERT_TRUE(again.add(Written(0, 1, "B1")));
    const auto records = again.records();
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0], Written(1, 1, "A1"));
    EXPECT_EQ((*records)[1].radioNumber, 2);
    EXPECT_EQ((*records)[2].group, 0);
    // everyField set to true is stored as the text "every field".
    EXPECT_EQ((*records)[2].written, "every field");
    EXPECT_EQ((*records)[2].result, "written");
}

TEST_F(ProductionLogTest, ALogThatCannotBeMadeSaysWhy) {
    std::filesystem::create_directories(home_ / "log");
    // A folder at the log's path makes opening fail; add and records must then fail too rather
    // than write somewhere else.
    std::filesystem::create_directories(home_ / "log/production.sqlite"); // a folder in the way
    SqliteProductionLog log(logPath());
    EXPECT_FALSE(log.isOpen());
    EXPECT_FALSE(log.lastError().empty());
    EXPECT_FALSE(log.add(Written(0, 1, "C1")));
    EXPECT_FALSE(log.records());
}

// A comma puts a field in quotes and doubles any quote inside it, a leading '=' gets an apostrophe
// in front so no formula runs, and every row ends in CRLF.
TEST(ProductionLogCsv, QuotesWhatASpreadsheetWouldSplit) {
    ProductionRecord record = Written(4, 2, "SN,1");
    record.bench = "bench \"east\"";
    record.serialWritten = "=1+1";
    const std::string csv = ProductionLogCsv({record});
    EXPECT_EQ(csv, "Time,Bench,Group,Radio No.,Radio Type,Frequency,Radio Serial Number,Written,"
                   "Serial Number Written,Result\r\n"
                   "2026-12-13T05:00:00Z,\"bench \"\"east\"\"\",4,2,R4MXT,3,\"SN,1\",every field,"
                   "'=1+1,written\r\n");
}

} // namespace
} // namespace r4mxt::setradio
