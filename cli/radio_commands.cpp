#include "cli/radio_commands.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/radio_parser.h"
#include "cli/radio_session.h"
#include "link/engine/link_messages.h"
#include "link/serial/port_list.h"
#include "model/datafile.h"
#include "model/document_diff.h"
#include "model/feature_values.h"
#include "model/initial_values.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt::cli {

// The transfer's own messages have been printed; say what that means for the files. An
// interrupted command exits as the signal asks (128 + its number).
int Failed(const RadioSession& session, const std::string& consequence) {
    if (session.interruptedBy() != 0) {
        std::fprintf(stderr, "The transfer was interrupted. %s\n", consequence.c_str());
        return 128 + session.interruptedBy();
    }
    if (!session.dialogs().failureShown())
        std::fprintf(stderr, "The transfer did not complete. %s\n", consequence.c_str());
    else
        std::fprintf(stderr, "%s\n", consequence.c_str());
    return 1;
}

// How far a write that did not end well got, in the radio's words.
std::string WriteOutcome(RadioSession& session, int languageIndex) {
    const link::TransferEngine& engine = session.operations().Engine();
    if (engine.MismatchAddress())
        return CompareText("compare.NotAsWrittenEnd", languageIndex);
    if (engine.WrittenBlocks() == 0)
        return link::LinkMessageText(link::LinkMessage::NothingWritten, languageIndex);
    return link::PartlyWrittenText(engine.WrittenBlocks(), engine.WriteBlockCount(), languageIndex);
}

namespace {

// As Save As does: the side file takes the place of the last three characters of the name,
// so a name without an extension gets ".dat".
std::string WithDataExtension(const std::string& path) {
    if (fs::path(path).extension().empty())
        return path + ".dat";
    return path;
}

} // namespace

int RunPorts(const QStringList& arguments) {
    QCommandLineParser parser;
    ParseCommand(parser, arguments, 0, "r4mxt ports");
    const link::PortList list = link::FillPortList();
    if (list.ports.empty())
        std::printf("No serial ports. Devices the system does not list can be added with %s.\n",
                    link::kExtraPortsVariable);
    for (const auto& port : list.ports)
        std::printf("%-7s %s\n", port.label.c_str(), port.device.c_str());
    return 0;
}

int RunRead(const QStringList& arguments) {
    RadioParser radio(arguments, 1, true,
                      "r4mxt read --port P OUT.dat [--password PW] [--lang en|zh] [--trace FILE]");
    const std::string out = WithDataExtension(radio.positional(0));
    // A read is only started when its result can be kept.
    RequireWritableTarget(out);
    RequireWritableTarget(SideFilePath(out));

    ProgramState state = MakeState();
    NewDocument(state);
    RadioSession session(state, radio.options());
    if (!session.Run([](link::RadioOperations& ops) { return ops.StartRead(); }))
        return Failed(session, out + " is unchanged.");
    session.ReportHistory(radio.options().languageIndex);
    SaveDocument(state, out);
    return 0;
}

int RunWrite(const QStringList& arguments) {
    RadioParser radio(
        arguments, 1, true,
        "r4mxt write --port P IN.dat [--verify] [--password PW] [--lang en|zh] [--trace FILE]",
        true);
    const RadioOptions options = radio.options();
    ProgramState state = MakeState();
    OpenDocument(state, radio.positional(0));
    RadioSession session(state, options);
    if (!session.Run([](link::RadioOperations& ops) { return ops.StartWrite(); }))
        return Failed(session, WriteOutcome(session, options.languageIndex));
    session.ReportHistory(options.languageIndex);
    return 0;
}

int RunInfo(const QStringList& arguments) {
    RadioParser radio(arguments, 0, false, "r4mxt info --port P [--lang en|zh] [--trace FILE]");
    ProgramState state = MakeState();
    NewDocument(state);
    RadioSession session(state, radio.options());
    if (!session.Run([](link::RadioOperations& ops) { return ops.StartRadioInfoRead(); }))
        return Failed(session, "No radio information was read.");

    // The radio information window's rows, as that window shows them.
    const int language = radio.options().languageIndex;
    for (const FeatureField& field : FeatureFields())
        if (field.window == FeatureWindow::RadioInformation)
            std::printf("%s = %s\n", FeatureCaption(field, language).c_str(),
                        FeatureValueText(state, field, language).c_str());
    return 0;
}

} // namespace r4mxt::cli
