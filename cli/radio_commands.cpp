#include "cli/radio_commands.h"

#include "cli/cli_support.h"
#include "cli/command_line.h"
#include "cli/radio_session.h"
#include "link/serial/port_list.h"
#include "model/initial_values.h"

#include <cstdio>

namespace r4mxt::cli {
namespace {

struct RadioParser {
    QCommandLineParser parser;
    QCommandLineOption port{"port", "device path or COMn", "P"};
    QCommandLineOption password{"password", "the radio's programming password", "PW"};
    QCommandLineOption trace{"trace", "write every byte both ways to FILE", "FILE"};

    RadioParser(const QStringList& arguments, int positionalCount, bool withPassword,
                const QString& usage) {
        parser.addOption(port);
        if (withPassword)
            parser.addOption(password);
        parser.addOption(trace);
        ParseCommand(parser, arguments, positionalCount, usage);
        if (!parser.isSet(port))
            throw CommandFailure("--port is required; usage: " + usage.toStdString());
    }

    RadioOptions options() const {
        RadioOptions o;
        o.port = parser.value(port);
        o.passwordGiven = parser.optionNames().contains("password");
        if (o.passwordGiven)
            o.password = parser.value(password);
        if (parser.isSet(trace))
            o.traceFile = parser.value(trace);
        return o;
    }

    std::string positional(int index) const {
        return parser.positionalArguments().at(index).toStdString();
    }
};

// The transfer's own messages have been printed; say what that means for the files.
int Failed(const TerminalDialogs& dialogs, const std::string& consequence) {
    if (!dialogs.failureShown())
        std::fprintf(stderr, "The transfer did not complete. %s\n", consequence.c_str());
    else
        std::fprintf(stderr, "%s\n", consequence.c_str());
    return 1;
}

void PrintField(const char* name, const std::string& value) {
    std::printf("%-16s %s\n", name, value.c_str());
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
                      "r4mxt read --port P OUT.dat [--password PW] [--trace FILE]");
    const std::string out = radio.positional(0);
    RequireWritableFolder(out);

    ProgramState state = MakeState();
    NewDocument(state);
    RadioSession session(state, radio.options());
    if (!session.Run([](link::RadioOperations& ops) { return ops.StartRead(); }))
        return Failed(session.dialogs(), out + " is unchanged.");
    SaveDocument(state, out);
    return 0;
}

int RunWrite(const QStringList& arguments) {
    RadioParser radio(arguments, 1, true,
                      "r4mxt write --port P IN.dat [--password PW] [--trace FILE]");
    ProgramState state = MakeState();
    OpenDocument(state, radio.positional(0));
    RadioSession session(state, radio.options());
    if (!session.Run([](link::RadioOperations& ops) { return ops.StartWrite(); }))
        return Failed(session.dialogs(), "The radio was not (completely) written.");
    return 0;
}

int RunInfo(const QStringList& arguments) {
    RadioParser radio(arguments, 0, false, "r4mxt info --port P [--trace FILE]");
    ProgramState state = MakeState();
    NewDocument(state);
    RadioSession session(state, radio.options());
    if (!session.Run([](link::RadioOperations& ops) { return ops.StartRadioInfoRead(); }))
        return Failed(session.dialogs(), "No radio information was read.");

    const RadioInfo& info = state.Info;
    PrintField("Radio Type", info.RadioType);
    PrintField("Frequency",
               BandTextFromIndex(info.InfoBand < 0 || info.InfoBand > 3 ? 0 : info.InfoBand));
    PrintField("Area Code", info.AreaCode);
    PrintField("Serial Number", info.SerialNumber);
    PrintField("Producted Date", info.ProductionDate);
    PrintField("Manufacture Code", info.ManufactureCode);
    PrintField("User Code", info.UserCode);
    PrintField("Maintained Date", info.ServiceDate);
    PrintField("Maintained", info.ServiceNote);
    PrintField("Dealer Code", info.DealerCode);
    PrintField("Stock Date", info.StockDate);
    PrintField("Sell Date", info.SellDate);
    PrintField("Seller", info.Seller);
    return 0;
}

} // namespace r4mxt::cli
