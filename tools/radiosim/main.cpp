// r4mxt-radiosim: a simulated radio on a pseudo-terminal, for trying and testing the
// programming software without a radio.
#include "group_options.h"
#include "line_session.h"
#include "pty_line.h"
#include "sim_options.h"
#include "start_memory.h"

#include <iostream>
#include <stdexcept>

using namespace r4mxt::radiosim;

namespace {

// A group of radios on one terminal, each saved to a file of its own at the end.
int RunGroup(const SimOptions& options, const GroupOptions& group) {
    // GroupMemories derives one memory per radio from the start memory. Each radio gets its own
    // InfoBlockProtocol, so the refused-reply count runs per radio.
    try {
        std::vector<SimulatedRadio> radios;
        for (const Memory& memory : GroupMemories(LoadStartMemory(options), group.radios)) {
            radios.emplace_back(options.identity, options.misbehaviour, memory);
            radios.back().setInfoProtocol(InfoBlockProtocol(group.notAcceptedReply));
        }
        RadioGroup bench(std::move(radios), group.schedule);
        PtyLine line;
        if (!options.linkPath.empty())
            line.link(options.linkPath);
        // End of programming does not stop the group session. It runs until a hang-up, a stop
        // signal or a line failure.
        LineSession session(line, bench, options.pacing, false);
        std::cout << line.path() << std::endl;
        session.run();
        // The line is closed before any save. Radio k is saved to FILE.k, counting from 1, and the
        // first save that fails stops the rest with exit code 1.
        line.close();
        for (std::size_t i = 0; i < bench.radios().size() && !options.saveFile.empty(); ++i) {
            const std::string path = GroupSavePath(options.saveFile, static_cast<int>(i) + 1);
            if (!SaveMemory(path, bench.radios()[i].memory())) {
                std::cerr << "r4mxt-radiosim: cannot save the memory to " << path << "\n";
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "r4mxt-radiosim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    SimOptions options;
    GroupOptions group;
    try {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        // The group flags are removed first, so ParseOptions never sees them. A bad value in
        // either stage prints both usage texts and exits with 2.
        group = TakeGroupOptions(arguments);
        options = ParseOptions(arguments);
    } catch (const std::invalid_argument& error) {
        std::cerr << "r4mxt-radiosim: " << error.what() << "\n\n" << kUsage << kGroupUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage << kGroupUsage;
        return 0;
    }
    // --group selects the group bench. Without it a single radio runs, still taking
    // --not-accept-reply for its protocol.
    if (group.radios > 0)
        return RunGroup(options, group);
    try {
        SimulatedRadio radio(options.identity, options.misbehaviour, LoadStartMemory(options));
        radio.setInfoProtocol(InfoBlockProtocol(group.notAcceptedReply));
        bool comeBack = true;
        // The radio and its memory outlive each line. After a hang-up, a new pseudo-terminal is
        // opened once comeBackAfterMs ms have passed. This does not happen if comeBackAfterMs is
        // negative or a stop signal comes during the wait. Only the first terminal's path is
        // printed, and later terminals are linked again when --link is given.
        for (bool first = true; comeBack; first = false) {
            PtyLine line;
            if (!options.linkPath.empty())
                line.link(options.linkPath);
            LineSession session(line, radio, options.pacing, options.exitAfterEnd);
            if (first)
                std::cout << line.path() << std::endl;
            session.run();
            line.close();
            comeBack = session.hungUp() && options.comeBackAfterMs >= 0 &&
                       !session.stopRequestedMeanwhile(options.comeBackAfterMs);
        }
        // Memory is saved once, after the last session, so it holds the changes of every
        // connection.
        if (!options.saveFile.empty() && !SaveMemory(options.saveFile, radio.memory())) {
            std::cerr << "r4mxt-radiosim: cannot save the memory to " << options.saveFile << "\n";
            return 1;
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "r4mxt-radiosim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
