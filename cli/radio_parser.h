/*
 * Builds one QCommandLineParser per radio command with the shared options, parses it, and insists
 * on --port. options() then turns what was given into the RadioOptions a RadioSession takes. The
 * password and verify options are only added when the constructor's flags ask for them.
 */
#pragma once
// The options every radio command shares: the port, the password, the trace, the language and,
// for the commands that write, the verification.
#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/radio_session.h"

#include <QCommandLineParser>
#include <string>

namespace r4mxt::cli {

struct RadioParser {
    QCommandLineParser parser;
    QCommandLineOption port{"port", "device path or COMn", "P"};
    QCommandLineOption password{"password", "the radio's programming password", "PW"};
    QCommandLineOption trace{"trace", "write every byte both ways to FILE", "FILE"};
    QCommandLineOption lang{"lang", "language of the messages and the password: en or zh", "en|zh"};
    QCommandLineOption verify{"verify", "read the radio back after writing and compare"};

    RadioParser(const QStringList& arguments, int positionalCount, bool withPassword,
                const QString& usage, bool withVerify = false) {
        parser.addOption(port);
        if (withPassword)
            parser.addOption(password);
        if (withVerify)
            parser.addOption(verify);
        parser.addOption(trace);
        parser.addOption(lang);
        // Parsing comes first, so --port is only checked on a command line the parser accepted.
        ParseCommand(parser, arguments, positionalCount, usage);
        if (!parser.isSet(port))
            throw CommandFailure("--port is required; usage: " + usage.toStdString());
    }

    RadioOptions options() const {
        RadioOptions o;
        o.port = parser.value(port);
        // Looks among the option names found while parsing instead of calling isSet, so this also
        // works for commands that never added --password. In that case it reads as not given.
        o.passwordGiven = parser.optionNames().contains("password");
        if (o.passwordGiven)
            o.password = parser.value(password);
        if (parser.isSet(trace))
            o.traceFile = parser.value(trace);
        // Without --lang, the index keeps the RadioOptions default of 1.
        if (parser.isSet(lang))
            o.languageIndex = LanguageFromOption(parser.value(lang));
        // Same lookup as for the password, because only writing commands add --verify.
        o.verify = parser.optionNames().contains("verify");
        return o;
    }

    std::string positional(int index) const {
        return parser.positionalArguments().at(index).toStdString();
    }
};

} // namespace r4mxt::cli
