// `r4mxt log` lists the production log the group tool keeps in the user's data folder.
#include "setradio/log/sqlite_production_log.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace r4mxt::setradio {
namespace {

struct ToolRun {
    int exitCode;
    std::string out;
};

// Runs the built r4mxt with "log" and the given arguments. XDG_DATA_HOME points at the temporary
// folder, so the program reads the log written there. It waits up to 30 s, then returns the exit
// code and standard output.
ToolRun RunLogCommand(const testing::TempHome& dataHome, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(dataHome.str()));
    tool.setProcessEnvironment(environment);
    tool.start(QString::fromStdString((testing::BuiltProgramDir() / "r4mxt").string()),
               QStringList{"log"} + arguments);
    tool.waitForFinished(30000);
    return {tool.exitCode(), tool.readAllStandardOutput().toStdString()};
}

TEST(LogCommand, ListsTheRadiosAsATableOrAsCsv) {
    int argc = 1;
    char name[] = "test_setradio";
    char* argv[] = {name, nullptr};
    // The Qt application object is created once per process and is never deleted.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    testing::TempHome dataHome(false);
    std::vector<ProductionRecord> written(2);
    written[0] = {
        "2026-12-13T05:00:00Z", "bench-1",          3,        1, "R4MXT", 3, "SIMRADIO00000001",
        "every field",          "2026121300000009", "written"};
    written[1] = written[0];
    written[1].radioNumber = 2;
    written[1].radioSerial = "SIMRADIO00000002";
    written[1].result = "check failed";
    {
        SqliteProductionLog log(QString::fromStdString(dataHome.str()) +
                                "/r4mxt/production-log.sqlite");
        ASSERT_TRUE(log.isOpen()) << log.lastError();
        for (const ProductionRecord& record : written)
            ASSERT_TRUE(log.add(record));
    }
    const ToolRun csv = RunLogCommand(dataHome, {"--csv"});
    EXPECT_EQ(csv.exitCode, 0);
    // The CSV output must match ProductionLogCsv byte for byte.
    EXPECT_EQ(csv.out, ProductionLogCsv(written));

    const ToolRun table = RunLogCommand(dataHome, {});
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_NE(table.out.find("SIMRADIO00000002"), std::string::npos);
    EXPECT_NE(table.out.find("check failed"), std::string::npos);

    // An unknown format option has to end with a non-zero exit code.
    const ToolRun bad = RunLogCommand(dataHome, {"--tsv"});
    EXPECT_NE(bad.exitCode, 0);
}

} // namespace
} // namespace r4mxt::setradio
