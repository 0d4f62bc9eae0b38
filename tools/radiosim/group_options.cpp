/*
 * Pulls the group-tool flags out of the argument list and leaves the other arguments, in their
 * order, for the main option parser. Each flag takes its value either after '=' or as the next
 * argument, and numbers go through ParseCount with a range set per flag. The order list becomes
 * zero-based radio indices. It is checked against the radio count only after all flags are read,
 * so the flags may come in any order. GroupSavePath builds the per-radio file names used with
 * --save.
 */
#include "group_options.h"

#include "sim_options.h"

#include <charconv>
#include <stdexcept>

namespace r4mxt::radiosim {

const char* const kGroupUsage = R"(
Group tool (information-block protocol):
  --group N              N radios take turns on the cable, each with the start memory and a
                         serial number of its own ("SIMRADIO" and 8 digits); with --save FILE
                         radio k is saved to FILE.k
  --group-order LIST     the order the radios are connected, e.g. 1,2,2,3 (a number twice in a
                         row: the radio switched off and on again); default 1..N
  --linger MS            a radio stays on the cable MS ms after its session ended (default 300)
  --swap MS              then the cable is empty for MS ms before the next (default 1500)
  --not-accept-reply N   answer the Nth frame of the group tool with 0x0A instead
)";

namespace {

// Splits the text on commas, so "1,2,2,3" gives 0,1,1,2. The loop runs once more after the last
// comma, so a trailing comma or an empty text yields an empty piece, which goes to ParseCount like
// any other.
std::vector<int> ToOrder(const std::string& text) {
    std::vector<int> order;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing comma is clamped to the text's end, so the last piece runs to the end and
        // start then passes the size, which ends the loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        order.push_back(ParseCount("--group-order", text.substr(start, comma - start), 1, 10000) -
                        1);
        start = comma + 1;
    }
    return order;
}

} // namespace

GroupOptions TakeGroupOptions(std::vector<std::string>& arguments) {
    GroupOptions options;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::string value;
        bool hasValue = false;
        // Only the part before '=' is compared with the flag names, so "--swap=200" and "--swap
        // 200" are handled alike.
        if (const std::size_t equals = flag.find('='); equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag.resize(equals);
            hasValue = true;
        }
        const bool ours = flag == "--group" || flag == "--group-order" || flag == "--linger" ||
                          flag == "--swap" || flag == "--not-accept-reply";
        // Unknown arguments are kept whole, including any '=' part, for the main option parser.
        if (!ours) {
            rest.push_back(arguments[i]);
            continue;
        }
        // Without '=', the next argument is taken as the value even if it starts with "--". A
        // value-less flag at the very end throws.
        if (!hasValue) {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(flag + " needs a value");
            value = arguments[++i];
        }
        if (flag == "--group")
            options.radios = ParseCount(flag, value, 1, 10000);
        else if (flag == "--group-order")
            options.schedule.order = ToOrder(value);
        else if (flag == "--linger")
            options.schedule.linger =
                std::chrono::milliseconds(ParseCount(flag, value, 0, 3'600'000));
        else if (flag == "--swap")
            options.schedule.swap =
                std::chrono::milliseconds(ParseCount(flag, value, 0, 3'600'000));
        else
            options.notAcceptedReply = ParseCount(flag, value, 1, 1'000'000);
    }
    if (!options.schedule.order.empty() && options.radios == 0)
        throw std::invalid_argument("--group-order needs --group");
    // Indices are zero-based here, so with --group 3 the highest number the list may name is 3,
    // stored as index 2.
    for (int index : options.schedule.order)
        if (index >= options.radios)
            throw std::invalid_argument("--group-order names a radio beyond --group");
    // The argument list is replaced only on success, so a throw above leaves it unchanged.
    arguments = std::move(rest);
    return options;
}

std::string GroupSavePath(const std::string& savePath, int number) {
    return savePath + "." + std::to_string(number);
}

} // namespace r4mxt::radiosim
