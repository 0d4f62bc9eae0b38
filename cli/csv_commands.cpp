/*
 * The export and import commands. Each checks that its output path can be written before opening
 * anything, then opens the data file into a fresh state, and writes one output at the end: CSV
 * text for export, a whole document for import.
 */
#include "cli/csv_commands.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "model/channel_csv.h"

#include <cstdio>

namespace r4mxt::cli {

int RunExport(const QStringList& arguments) {
    QCommandLineParser parser;
    ParseCommand(parser, arguments, 2, "r4mxt export FILE.dat OUT.csv");
    const std::string out = Arg(parser, 1);
    // Checked before the document is read, so an unwritable target fails at once.
    RequireWritableTarget(out);

    ProgramState state = MakeState();
    OpenDocument(state, Arg(parser, 0));
    const std::string text = WriteChannelCsv(state);
    WriteOutputFile(out, std::vector<uint8_t>(text.begin(), text.end()));
    return 0;
}

int RunImport(const QStringList& arguments) {
    QCommandLineParser parser;
    QCommandLineOption replace("replace", "the file's channels become the whole list");
    QCommandLineOption strict("strict", "fail and write nothing when a row is refused");
    parser.addOption(replace);
    parser.addOption(strict);
    ParseCommand(parser, arguments, 3,
                 "r4mxt import FILE.dat IN.csv OUT.dat [--replace] [--strict]");
    const std::string csvPath = Arg(parser, 1);
    const std::string out = Arg(parser, 2);
    RequireWritableTarget(out);

    ProgramState state = MakeState();
    OpenDocument(state, Arg(parser, 0));
    const std::vector<uint8_t> bytes = ReadWholeFile(csvPath);
    // The string_view points into the file's bytes with no copy, so `bytes` must outlive the
    // parse.
    const CsvImport found = ReadChannelCsv(
        state, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (found.fileProblemId)
        throw CommandFailure(csvPath + ": " + TextFrom(ChannelCsvTexts(), found.fileProblemId, 1));
    // Refused rows are printed one per line before the --strict check, so even a strict run names
    // each row it refused.
    for (const RefusedRow& row : found.refused)
        std::fprintf(stderr, "r4mxt import: %s: refused %s\n", csvPath.c_str(),
                     RefusedRowText(row, 1).c_str());
    // Under --strict, any refused row throws before ApplyChannelCsv and SaveDocument, so nothing
    // is written.
    if (parser.isSet(strict) && !found.refused.empty())
        throw CommandFailure(std::to_string(found.refused.size()) +
                             " row(s) refused; nothing written (correct them, or import "
                             "without --strict to take the others)");

    ApplyChannelCsv(state, found.channels, parser.isSet(replace));
    // Saved as a full document with its side file; SaveDocument checks both paths again before
    // writing.
    SaveDocument(state, out);
    std::printf("%zu channel(s) imported, %zu row(s) refused\n", found.channels.size(),
                found.refused.size());
    return 0;
}

} // namespace r4mxt::cli
