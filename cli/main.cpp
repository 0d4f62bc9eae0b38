// r4mxt: the command-line tool for documents, radio images and radios.
#include "cli/cli_support.h"
#include "cli/csv_commands.h"
#include "cli/document_commands.h"
#include "cli/history_commands.h"
#include "cli/log_command.h"
#include "cli/print_command.h"
#include "cli/radio_commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace {

// Printed to stderr with exit code 2 when no command is given, and to stdout with exit code 0 for
// --help or -h.
const char* kUsage = "usage:\n"
                     "  r4mxt new OUT.dat [--band 0|1|2|3]\n"
                     "  r4mxt show FILE.dat [--lang en|zh]\n"
                     "  r4mxt pack FILE.dat OUT.img\n"
                     "  r4mxt unpack IN.img OUT.dat [--base BASE.dat]\n"
                     "  r4mxt export FILE.dat OUT.csv\n"
                     "  r4mxt import FILE.dat IN.csv OUT.dat [--replace] [--strict]\n"
                     "  r4mxt ports\n"
                     "  r4mxt read --port P OUT.dat [--password PW] [--lang en|zh] [--trace FILE]\n"
                     "  r4mxt write --port P IN.dat [--password PW] [--lang en|zh] [--trace FILE]\n"
                     "  r4mxt write --port P IN.dat --verify  (reads the radio back, compares)\n"
                     "  r4mxt info --port P [--lang en|zh] [--trace FILE]\n"
                     "  r4mxt print FILE.dat OUT.pdf [--lang en|zh] [--sections LIST]\n"
                     "LIST: channels,functions,keys,scan,message,local (all when not given).\n"
                     "  r4mxt log [--csv]      the group tool's production log\n"
                     "  r4mxt history [--lang en|zh]\n"
                     "  r4mxt history --open ID OUT.dat\n"
                     "  r4mxt restore --port P ID [--verify] [--password PW] [--lang en|zh]\n"
                     "  r4mxt diff A.dat B.dat [--lang en|zh]\n"
                     "  r4mxt diff --port P A.dat [--password PW] [--lang en|zh]\n"
                     "P is a device path such as /dev/ttyUSB0 or a port name such as COM3.\n";

// Painting the listing needs fonts, so "print" runs a GUI application, on the offscreen
// platform: it shows nothing and needs no display.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[]) {
    // Decided on the raw argv because the application object has to exist before Qt can give the
    // argument list, and its kind must be chosen before it is built.
    if (argc > 1 && std::string_view(argv[1]) == "print") {
        // Set before the QGuiApplication is constructed, because that is when the platform plugin
        // is chosen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QStringList arguments = app->arguments();
    if (arguments.size() < 2 || arguments[1] == "--help" || arguments[1] == "-h") {
        std::fputs(kUsage, arguments.size() < 2 ? stderr : stdout);
        return arguments.size() < 2 ? 2 : 0;
    }
    const QString command = arguments[1];
    // For example "r4mxt read --port COM3 out.dat" reaches RunRead as "r4mxt --port COM3 out.dat",
    // and each command's parser skips the first entry.
    arguments.removeAt(1); // the parser sees the program name, then the command's own words

    using namespace r4mxt::cli;
    // Each command word maps to its Run function, which takes the shortened argument list and
    // returns the process exit code.
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        {"new", RunNew},       {"show", RunShow},       {"pack", RunPack},
        {"unpack", RunUnpack}, {"ports", RunPorts},     {"read", RunRead},
        {"write", RunWrite},   {"info", RunInfo},       {"print", RunPrint},
        {"log", RunLog},       {"history", RunHistory}, {"restore", RunRestore},
        {"diff", RunDiff},     {"export", RunExport},   {"import", RunImport},
    };
    const auto found = commands.find(command);
    // An unknown command exits with 2, the same as a missing one.
    if (found == commands.end()) {
        std::fprintf(stderr, "r4mxt: unknown command \"%s\" (r4mxt --help lists them)\n",
                     qPrintable(command));
        return 2;
    }
    // A command that returns sets its own exit code. A CommandFailure or any other std::exception
    // prints the command name and the message on stderr, and then falls through to exit code 1.
    try {
        return found->second(arguments);
    } catch (const CommandFailure& failure) {
        std::fprintf(stderr, "r4mxt %s: %s\n", qPrintable(command), failure.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "r4mxt %s: %s\n", qPrintable(command), error.what());
    }
    return 1;
}
