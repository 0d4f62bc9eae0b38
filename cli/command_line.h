#pragma once
// Parsing the options of one command, with failures as one clear line.
#include <QCommandLineParser>
#include <QStringList>
#include <string>

namespace r4mxt::cli {

// Parses `arguments` (the command word first) and checks the number of positional
// arguments; throws CommandFailure with the usage line on any mistake.
void ParseCommand(QCommandLineParser& parser, const QStringList& arguments, int positionalCount,
                  const QString& usage);

// The positional argument at `index` (after ParseCommand has checked their number).
inline std::string Arg(const QCommandLineParser& parser, int index) {
    return parser.positionalArguments().at(index).toStdString();
}

} // namespace r4mxt::cli
