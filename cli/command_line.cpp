/*
 * Sets single-dash words to parse as long options, so "-port" reads as "--port". A parse error or
 * a wrong positional count becomes a CommandFailure that carries the usage line.
 */
#include "cli/command_line.h"

#include "cli/cli_support.h"

namespace r4mxt::cli {

void ParseCommand(QCommandLineParser& parser, const QStringList& arguments, int positionalCount,
                  const QString& usage) {
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments))
        throw CommandFailure(parser.errorText().toStdString() + "; usage: " + usage.toStdString());
    if (parser.positionalArguments().size() != positionalCount)
        throw CommandFailure("usage: " + usage.toStdString());
}

} // namespace r4mxt::cli
