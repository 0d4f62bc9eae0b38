// r4mxt-radiosim: a simulated radio on a pseudo-terminal, for trying and testing the
// programming software without a radio.
#include "line_session.h"
#include "pty_line.h"
#include "sim_options.h"
#include "start_memory.h"

#include <iostream>
#include <stdexcept>

using namespace r4mxt::radiosim;

int main(int argc, char** argv) {
    SimOptions options;
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& error) {
        std::cerr << "r4mxt-radiosim: " << error.what() << "\n\n" << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    try {
        SimulatedRadio radio(options.identity, options.misbehaviour, LoadStartMemory(options));
        bool comeBack = true;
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
