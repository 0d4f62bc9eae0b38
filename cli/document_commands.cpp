/*
 * The new, show, pack and unpack commands. Each builds a fresh state and fails through
 * CommandFailure. Those with an output check its path before any work. Pack and unpack move
 * between a document and its image: ClearImage then PackImage fill the image from the document,
 * while copying file bytes in and calling UnpackImage rebuild the document from an image.
 */
#include "cli/document_commands.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/document_report.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/initial_values.h"

#include <cstdio>

namespace r4mxt::cli {

int RunNew(const QStringList& arguments) {
    QCommandLineParser parser;
    QCommandLineOption band("band", "band 0..3", "N", "3");
    parser.addOption(band);
    ParseCommand(parser, arguments, 1, "r4mxt new OUT.dat [--band 0|1|2|3]");
    const std::string out = Arg(parser, 0);
    RequireWritableTarget(out);

    // A --band value that cannot be parsed throws here, before any file is made; the default is 3.
    ProgramState state = MakeState(BandFromOption(parser.value(band)));
    // A template of the wrong size would leave a document without the band's settings.
    if (const auto message = NewDocument(state))
        throw CommandFailure(MessageText(*message, state.LanguageIndex));
    SaveDocument(state, out);
    return 0;
}

int RunShow(const QStringList& arguments) {
    QCommandLineParser parser;
    QCommandLineOption lang("lang", "en or zh", "LANG", "en");
    parser.addOption(lang);
    ParseCommand(parser, arguments, 1, "r4mxt show FILE.dat [--lang en|zh]");

    ProgramState state = MakeState();
    // The language is set before OpenDocument, so messages from opening the file use it too.
    state.LanguageIndex = LanguageFromOption(parser.value(lang));
    OpenDocument(state, Arg(parser, 0));
    const QByteArray text = DocumentReport(state).toUtf8();
    // fwrite writes the whole UTF-8 buffer by its length to stdout.
    std::fwrite(text.constData(), 1, text.size(), stdout);
    return 0;
}

int RunPack(const QStringList& arguments) {
    QCommandLineParser parser;
    ParseCommand(parser, arguments, 2, "r4mxt pack FILE.dat OUT.img");
    const std::string out = Arg(parser, 1);
    RequireWritableTarget(out);

    ProgramState state = MakeState();
    OpenDocument(state, Arg(parser, 0));
    // ClearImage runs first, so PackImage starts from a cleared image.
    ClearImage(state.Image);
    PackImage(state);
    WriteOutputFile(out, Bytes(state.Image.begin(), state.Image.end()));
    return 0;
}

int RunUnpack(const QStringList& arguments) {
    QCommandLineParser parser;
    QCommandLineOption base("base", "document the image is unpacked onto", "BASE.dat");
    parser.addOption(base);
    ParseCommand(parser, arguments, 2, "r4mxt unpack IN.img OUT.dat [--base BASE.dat]");
    const std::string in = Arg(parser, 0);
    const std::string out = Arg(parser, 1);
    RequireWritableTarget(out);

    const std::vector<uint8_t> bytes = ReadWholeFile(in);
    // A wrongly sized file is refused before any state is built.
    if (bytes.size() != image::kSize)
        throw CommandFailure(in + ": an image must be exactly 4096 bytes, this one has " +
                             std::to_string(bytes.size()));

    ProgramState state = MakeState();
    // The image is unpacked onto the --base document when one is given, otherwise onto a new
    // document.
    if (parser.isSet(base))
        OpenDocument(state, parser.value(base).toStdString());
    else
        NewDocument(state);
    // This runs only after the size check, so bytes.size() equals image::kSize here.
    std::copy(bytes.begin(), bytes.end(), state.Image.begin());
    UnpackImage(state);
    SaveDocument(state, out);
    return 0;
}

} // namespace r4mxt::cli
