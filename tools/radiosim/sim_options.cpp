/*
 * Parses the simulator's arguments into SimOptions. Flags without a value and flags with one are
 * looked up in two maps of lambdas that write straight into the options being built. A value comes
 * either after '=' in the same argument or as the next argument, and numbers go through
 * ParseCount, which rejects anything that is not wholly a number in range. Any error throws
 * std::invalid_argument with a text meant for the user.
 */
#include "sim_options.h"

#include <charconv>
#include <functional>
#include <map>
#include <stdexcept>

namespace r4mxt::radiosim {

const char* const kUsage = R"(Usage: r4mxt-radiosim [options]

A simulated radio on a pseudo-terminal. The first line printed is the terminal's device path;
open it as the serial port (for example through R4MXT_EXTRA_PORTS). The radio runs until
SIGINT or SIGTERM (or as --exit-after-end and --hangup-after-blocks say), and keeps its end of
the line open until the program has read its last reply.

Radio:
  --model TEXT           model word in the identity reply (default R4MXT)
  --band N               band byte in the identity reply, 0..255 (default 3)
  --password TEXT        programming password, up to 4 characters (default: the memory's)
  --image FILE           start from 4096 bytes of radio memory
  --data FILE.dat        start from a data file (and its side file), packed as a write sends it
                         (default: all bytes 0xFF)
  --save FILE            save the 4096 bytes of memory to FILE when the radio ends
  --link PATH            make PATH a symbolic link to the terminal while the radio runs

Line:
  --no-pacing            send replies at once instead of at 9600 baud (1.04 ms a byte)
  --exit-after-end       end once the end frame has been answered

Misbehaviour (N counts from 1 since the radio started):
  --silent               never answer
  --drop-reply N         do not send the Nth reply
  --garble-reply N       send the Nth reply with its first byte inverted
  --noise-before-reply N send three garbage bytes ahead of the Nth reply
  --wrong-address N      answer the Nth block read with the block that follows it
  --no-end-ack           do not acknowledge the end frame
  --hangup-after-blocks N  close the terminal once N blocks were read or written, then end
  --hangup-at-end        close the terminal instead of acknowledging the end frame, then end
  --corrupt-write ADDR   store the byte at memory address ADDR (decimal) with its lowest bit
                         inverted the first time a write covers it, and acknowledge as usual
  --come-back-after MS   after a hang-up, wait MS milliseconds, then serve again on a new
                         terminal (the --link path is moved to it); the memory is kept

  --help                 show this text
)";

int ParseCount(const std::string& flag, const std::string& text, int low, int high) {
    int value = 0;
    // from_chars takes no leading '+' or blanks, and gives an error for an empty text or a value
    // beyond int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text, so "12x" fails; "-1" parses but fails the low bound
    // wherever that bound is 1.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        throw std::invalid_argument(flag + " needs a number from " + std::to_string(low) + " to " +
                                    std::to_string(high));
    return value;
}

SimOptions ParseOptions(const std::vector<std::string>& arguments) {
    SimOptions options;
    Misbehaviour& bad = options.misbehaviour;
    // The lambdas capture options by reference and run only inside the loop below, while options
    // is alive.
    const std::map<std::string, std::function<void()>> switches{
        {"--help", [&] { options.help = true; }},
        {"--no-pacing", [&] { options.pacing = false; }},
        {"--exit-after-end", [&] { options.exitAfterEnd = true; }},
        {"--silent", [&] { bad.silent = true; }},
        {"--no-end-ack", [&] { bad.noEndAck = true; }},
        {"--hangup-at-end", [&] { bad.hangupAtEnd = true; }},
    };
    // The upper bound for reply and block counts.
    constexpr int kMany = 1'000'000;
    const std::map<std::string, std::function<void(const std::string&, const std::string&)>> valued{
        {"--model", [&](auto&, auto& v) { options.identity.model = v; }},
        {"--band",
         [&](auto& f, auto& v) {
             // The range 0..255 is checked first, so the cast loses nothing.
             options.identity.band = static_cast<uint8_t>(ParseCount(f, v, 0, 255));
         }},
        {"--password",
         [&](auto& f, auto& v) {
             // The size counts bytes, which match the four password bytes of the memory.
             if (v.size() > 4)
                 throw std::invalid_argument(f + " takes up to 4 characters");
             options.password = v;
         }},
        {"--image", [&](auto&, auto& v) { options.imageFile = v; }},
        {"--data", [&](auto&, auto& v) { options.dataFile = v; }},
        {"--save", [&](auto&, auto& v) { options.saveFile = v; }},
        {"--link", [&](auto&, auto& v) { options.linkPath = v; }},
        {"--drop-reply", [&](auto& f, auto& v) { bad.dropReply = ParseCount(f, v, 1, kMany); }},
        {"--garble-reply", [&](auto& f, auto& v) { bad.garbleReply = ParseCount(f, v, 1, kMany); }},
        {"--noise-before-reply",
         [&](auto& f, auto& v) { bad.noiseBeforeReply = ParseCount(f, v, 1, kMany); }},
        {"--wrong-address",
         [&](auto& f, auto& v) { bad.wrongAddress = ParseCount(f, v, 1, kMany); }},
        {"--hangup-after-blocks",
         [&](auto& f, auto& v) { bad.hangupAfterBlocks = ParseCount(f, v, 1, kMany); }},
        {"--corrupt-write",
         [&](auto& f, auto& v) { bad.corrupt.address = ParseCount(f, v, 0, 4095); }},
        {"--come-back-after",
         [&](auto& f, auto& v) { options.comeBackAfterMs = ParseCount(f, v, 0, 600'000); }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::optional<std::string> value;
        // "--band=7" splits into the flag "--band" and the value "7"; "--model=" gives an empty
        // value.
        if (const std::size_t equals = flag.find('='); equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag.resize(equals);
        }
        // A switch written with "=value" is not taken as a switch; valued does not know it either,
        // so it ends as an unknown option quoting the whole argument.
        if (const auto found = switches.find(flag); found != switches.end() && !value) {
            found->second();
            continue;
        }
        const auto found = valued.find(flag);
        if (found == valued.end())
            throw std::invalid_argument("unknown option " + arguments[i]);
        // The next argument is taken as the value even when it looks like a flag: "--model
        // --silent" sets the model to "--silent".
        if (!value) {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(flag + " needs a value");
            value = arguments[++i];
        }
        // A flag given twice keeps its last value: "--band 1 --band 2" gives band 2.
        found->second(flag, *value);
    }
    // Checked after the loop, so the order in which the two flags appear does not matter.
    if (!options.imageFile.empty() && !options.dataFile.empty())
        throw std::invalid_argument("--image and --data cannot be used together");
    return options;
}

} // namespace r4mxt::radiosim
