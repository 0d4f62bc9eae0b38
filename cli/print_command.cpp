/*
 * Turns a data file into its print listing as a PDF. RunPrint parses the language and the
 * --sections list, checks that the output can be written, and opens the document under its
 * absolute path. It then hands the state and the selection to the listing builder and writes the
 * bytes that come back. PrintSectionNames fixes the order of the ticked flags, so a name's
 * position in that list is the index SelectionFrom sets.
 */
#include "cli/print_command.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "print/listing.h"
#include "print/print_texts.h"

#include <QFileInfo>

namespace r4mxt::cli {
namespace {

const char* kPrintUsage = "r4mxt print FILE.dat OUT.pdf [--lang en|zh] [--sections LIST]";

// "channels,scan" to the ticked sections; every section when the option is not given.
print::PrintSelection SelectionFrom(const QString& list, int languageIndex) {
    const QStringList names = PrintSectionNames();
    print::PrintSelection selection;
    // Empty items are skipped and spaces are trimmed, so "channels, ,scan" ticks two sections. A
    // name given twice ticks the same flag again.
    for (const QString& name : list.split(',', Qt::SkipEmptyParts)) {
        const qsizetype index = names.indexOf(name.trimmed());
        if (index < 0)
            throw CommandFailure("--sections takes a comma-separated list of " +
                                 names.join(',').toStdString() + ", not \"" + name.toStdString() +
                                 "\"");
        selection.ticked[static_cast<std::size_t>(index)] = true;
    }
    // Reached with a list that has no names in it, such as "," or an empty string, since every
    // item is skipped.
    if (!selection.Any())
        throw CommandFailure(print::PrintText("print.NoSelection", languageIndex) +
                             " (--sections " + names.join(',').toStdString() + ")");
    return selection;
}

} // namespace

QStringList PrintSectionNames() {
    return {"channels", "functions", "keys", "scan", "message", "local"};
}

int RunPrint(const QStringList& arguments) {
    QCommandLineParser parser;
    QCommandLineOption lang("lang", "en or zh", "LANG", "en");
    // The default is the full list, so leaving the option out ticks every section.
    QCommandLineOption sections("sections", "sections to print", "LIST",
                                PrintSectionNames().join(','));
    parser.addOption(lang);
    parser.addOption(sections);
    ParseCommand(parser, arguments, 2, kPrintUsage);
    const std::string in = parser.positionalArguments().at(0).toStdString();
    const std::string out = parser.positionalArguments().at(1).toStdString();

    ProgramState state = MakeState();
    state.LanguageIndex = LanguageFromOption(parser.value(lang));
    const print::PrintSelection selection =
        SelectionFrom(parser.value(sections), state.LanguageIndex);
    // Checked before the document is opened and the PDF is built, so a target that cannot be
    // written stops the command before that work.
    RequireWritableTarget(out, state.LanguageIndex);
    // The page header names the document by its full path.
    OpenDocument(state, QFileInfo(QString::fromStdString(in)).absoluteFilePath().toStdString());

    const QByteArray pdf = print::ListingPdf(state, selection, QDateTime::currentDateTime());
    WriteOutputFile(out, std::vector<uint8_t>(pdf.begin(), pdf.end()), state.LanguageIndex);
    return 0;
}

} // namespace r4mxt::cli
