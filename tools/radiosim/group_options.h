#pragma once
// The options of the simulated radio for the group tool: a group of radios on a schedule, and
// the information-block protocol's misbehaviour. Taken out of the command line before the
// other options are read.
#include "radio_group.h"

#include <string>
#include <vector>

namespace r4mxt::radiosim {

struct GroupOptions {
    int radios = 0; // 0: one radio, no group
    GroupSchedule schedule;
    int notAcceptedReply = 0;
};

extern const char* const kGroupUsage;

// Removes the group options from `arguments`. Throws std::invalid_argument.
GroupOptions TakeGroupOptions(std::vector<std::string>& arguments);

// Where radio `number` (from 1) of a group is saved: the --save path with ".<number>" added.
std::string GroupSavePath(const std::string& savePath, int number);

} // namespace r4mxt::radiosim
