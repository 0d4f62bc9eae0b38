/*
 * Prints the production log that the group tool keeps in an SQLite file at its default path. The
 * log is shown either as a fixed-width table on stdout or, with --csv, as the CSV text the log
 * library builds. A missing file gets a note and exit code 0, and a log that cannot be read is a
 * command failure.
 */
#include "cli/log_command.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "setradio/log/sqlite_production_log.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace r4mxt::cli {

int RunLog(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption({"csv", "comma-separated values for a spreadsheet"});
    ParseCommand(parser, arguments, 0, "r4mxt log [--csv]");
    const QString path = setradio::SqliteProductionLog::DefaultPath();
    // Checked before the log is opened, so a machine where the group tool never ran gets an
    // explanation instead of a table.
    if (!QFileInfo::exists(path)) {
        std::fprintf(stderr, "No radio has been written with the group tool yet (%s).\n",
                     qPrintable(path));
        return 0;
    }
    setradio::SqliteProductionLog log(path);
    const auto records = log.records();
    // An empty result means the read failed; lastError() gives the reason, which main prints with
    // the command name before exiting with code 1.
    if (!records)
        throw CommandFailure(log.lastError());
    if (parser.isSet("csv")) {
        std::fputs(setradio::ProductionLogCsv(*records).c_str(), stdout);
        return 0;
    }
    // The header's widths match the row format below, so changing a column means changing both
    // strings.
    std::printf("%-20s %-12s %5s %5s %-5s %4s %-16s %-11s %-16s %s\n", "Time", "Bench", "Group",
                "Radio", "Type", "Band", "Radio serial", "Written", "Serial written", "Result");
    for (const setradio::ProductionRecord& r : *records)
        std::printf("%-20s %-12s %5d %5d %-5s %4d %-16s %-11s %-16s %s\n", r.time.c_str(),
                    r.bench.c_str(), r.group, r.radioNumber, r.model.c_str(), r.band,
                    r.radioSerial.c_str(), r.written.c_str(), r.serialWritten.c_str(),
                    r.result.c_str());
    return 0;
}

} // namespace r4mxt::cli
