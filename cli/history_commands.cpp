/*
 * The history, restore and diff commands. Entries come from the radio history folder. history
 * lists them or saves one as a data file, restore writes an entry's image to a radio through a
 * RadioSession, and diff compares two documents, one of which may be read from a radio. A document
 * is rebuilt from an image as a read rebuilds it: start from a new document, then unpack the image
 * onto it.
 */
#include "cli/history_commands.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/radio_commands.h"
#include "cli/radio_parser.h"
#include "cli/radio_session.h"
#include "link/serial/history_folder.h"
#include "model/band.h"
#include "model/document_diff.h"
#include "model/image.h"
#include "model/initial_values.h"
#include "model/radio_history.h"

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace r4mxt::cli {
namespace {

std::string BandText(int band) {
    // Band indexes 0 to 3 get their text. Any other stored value is printed as its number, so the
    // listing does not fail on an odd entry.
    return band >= 0 && band <= 3 ? BandTextFromIndex(band) : std::to_string(band);
}

// Every command that takes an ID goes through here, so a missing entry gives the same failure
// pointing to the listing.
HistoryEntry RequireEntry(const std::string& id) {
    auto entry = LoadHistoryEntry(link::RadioHistoryFolder(), id);
    if (!entry)
        throw CommandFailure("no history entry " + id + " (r4mxt history lists them)");
    return *entry;
}

// A new document rebuilt from an image, as a read rebuilds it.
ProgramState DocumentFromImage(const RadioImage& image, int languageIndex) {
    ProgramState state = MakeState();
    NewDocument(state);
    state.LanguageIndex = languageIndex;
    // The loaded image replaces the new document's image, and UnpackImage then rebuilds the
    // document from it.
    state.Image = image;
    UnpackImage(state);
    return state;
}

void ListEntries(int languageIndex) {
    const auto entries = ListHistory(link::RadioHistoryFolder());
    // An empty history prints the folder it looked in and returns without the header row.
    if (entries.empty()) {
        std::printf("The radio history is empty (%s).\n",
                    link::RadioHistoryFolder().string().c_str());
        return;
    }
    std::printf("%-26s %-19s %-9s %-6s %-14s %s\n", "ID", "TIME", "OPERATION", "MODEL", "BAND",
                "CHANNELS");
    for (const HistoryEntry& entry : entries) {
        // Any operation other than Write is shown as a read; both keys are looked up through
        // CompareText in the chosen language.
        const char* operation = entry.operation == HistoryOperation::Write
                                    ? "compare.OperationWrite"
                                    : "compare.OperationRead";
        std::printf("%-26s %-19s %-9s %-6s %-14s %d\n", entry.id.c_str(),
                    HistoryTimeText(entry.time).c_str(),
                    CompareText(operation, languageIndex).c_str(), entry.model.c_str(),
                    BandText(entry.band).c_str(), ImageChannelCount(entry.image));
    }
}

} // namespace

int RunHistory(const QStringList& arguments) {
    const QString usage = "r4mxt history [--lang en|zh] | r4mxt history --open ID OUT.dat";
    QCommandLineParser parser;
    QCommandLineOption open{"open", "save the entry ID as a data file", "ID"};
    QCommandLineOption lang{"lang", "language of the listing: en or zh", "en|zh"};
    parser.addOption(open);
    parser.addOption(lang);
    // Whether --open is present must be known before parsing, since it sets the positional count:
    // one OUT path with --open, none without. The three spellings the parser accepts are checked:
    // --open, -open (single-dash long mode) and --open=ID.
    const bool opening = arguments.contains("--open") || arguments.contains("-open") ||
                         arguments.filter("--open=").size() > 0;
    ParseCommand(parser, arguments, opening ? 1 : 0, usage);
    // Without --lang, the listing is in English (1).
    const int language = parser.isSet(lang) ? LanguageFromOption(parser.value(lang)) : 1;
    if (!parser.isSet(open)) {
        ListEntries(language);
        return 0;
    }
    std::string out = parser.positionalArguments().at(0).toStdString();
    // A name with no extension gets .dat appended; a name with any other extension keeps it.
    if (fs::path(out).extension().empty())
        out += ".dat";
    const HistoryEntry entry = RequireEntry(parser.value(open).toStdString());
    ProgramState state = DocumentFromImage(entry.image, language);
    SaveDocument(state, out);
    return 0;
}

int RunRestore(const QStringList& arguments) {
    RadioParser radio(
        arguments, 1, true,
        "r4mxt restore --port P ID [--verify] [--password PW] [--lang en|zh] [--trace FILE]", true);
    const RadioOptions options = radio.options();
    const HistoryEntry entry = RequireEntry(radio.positional(0));
    ProgramState state = MakeState();
    NewDocument(state);
    RadioSession session(state, options);
    // The radio is written from entry.image. On failure, the exit code is whatever Failed returns
    // for the write outcome.
    if (!session.Run([&](link::RadioOperations& ops) { return ops.StartRestore(entry.image); }))
        return Failed(session, WriteOutcome(session, options.languageIndex));
    // The history is reported only after a successful run.
    session.ReportHistory(options.languageIndex);
    return 0;
}

namespace {

int Diff(const QStringList& arguments) {
    const QString usage = "r4mxt diff A.dat B.dat [--lang en|zh] | r4mxt diff --port P A.dat "
                          "[--password PW] [--lang en|zh] [--trace FILE]";
    // As with --open, --port is looked for in the raw arguments first, because it chooses which
    // parser and which positional count apply.
    const bool withRadio = arguments.contains("--port") || arguments.contains("-port") ||
                           arguments.filter("--port=").size() > 0;
    int language = 1;
    ProgramState left = MakeState();
    ProgramState right = MakeState();
    if (withRadio) {
        RadioParser radio(arguments, 1, true, usage);
        const RadioOptions options = radio.options();
        language = options.languageIndex;
        OpenDocument(left, radio.positional(0));
        // The right side starts as a new document and is filled by the read the session runs.
        NewDocument(right);
        RadioSession session(right, options);
        if (!session.Run([](link::RadioOperations& ops) { return ops.StartRead(); })) {
            Failed(session, "Nothing was compared.");
            // A failed read returns 2, diff's error code, rather than Failed's result, so 1 still
            // means only that the sides differ.
            return 2;
        }
        session.ReportHistory(language);
    } else {
        QCommandLineParser parser;
        QCommandLineOption lang{"lang", "language of the differences: en or zh", "en|zh"};
        parser.addOption(lang);
        ParseCommand(parser, arguments, 2, usage);
        if (parser.isSet(lang))
            language = LanguageFromOption(parser.value(lang));
        OpenDocument(left, parser.positionalArguments().at(0).toStdString());
        OpenDocument(right, parser.positionalArguments().at(1).toStdString());
    }
    // Both sides take the chosen language before comparing, including the radio side, whose state
    // came from MakeState with English.
    left.LanguageIndex = language;
    right.LanguageIndex = language;
    const auto differences = DiffDocuments(left, right, language);
    for (const Difference& difference : differences)
        std::printf("%s\n", DifferenceLine(difference).c_str());
    // 0 when DiffDocuments found nothing, 1 when it found any difference.
    return differences.empty() ? 0 : 1;
}

} // namespace

int RunDiff(const QStringList& arguments) {
    // Every std::exception, CommandFailure included, is printed here and gives exit code 2,
    // keeping 1 for a difference.
    try {
        return Diff(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "r4mxt diff: %s\n", error.what());
        return 2;
    }
}

} // namespace r4mxt::cli
