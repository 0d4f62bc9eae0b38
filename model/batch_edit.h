#pragma once
// The batch channel edit: fills or changes the chosen fields of a range of channels in one
// step. Every value goes into the document through the channel list operations and
// SetChannelField, in the language of state.LanguageIndex, so the grid's rules hold here too.
#include "channels.h"
#include "program_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace r4mxt {

enum class StepDirection { Increase, Decrease };

// A frequency for channel k of the range: start ± k × step.
struct FrequencySteps {
    double startMHz = 0;
    double stepKHz = 0;
    StepDirection direction = StepDirection::Increase;
};

struct TransmitChoice {
    enum class Mode { SameAsReceive, Offset, OwnSteps } mode = Mode::SameAsReceive;
    double offsetMHz = 0;
    bool subtractOffset = false;
    FrequencySteps steps; // Mode::OwnSteps
};

// A tone for channel k of the range: a random entry of the tone list, the decode tone (encode
// only), or start ± k × interval list positions, wrapping round the list.
struct ToneChoice {
    enum class Mode { Step, Random, SameAsDecode } mode = Mode::Step;
    int startPosition = 0;      // 0 is "None"
    std::string interval = "0"; // list positions as typed; any number of digits
    StepDirection direction = StepDirection::Increase;
};

// An unset field is left as it is.
struct BatchEdit {
    int first = 1; // the range; swapped when last is smaller
    int last = 128;
    bool deleteOutside = false; // delete the channels outside the range first
    std::optional<FrequencySteps> receive;
    std::optional<TransmitChoice> transmit;
    std::optional<ToneChoice> decode;
    std::optional<ToneChoice> encode;
    std::optional<int> txPower;     // list position: 0 low, 1 high
    std::optional<int> spacing;     // 0 12.5 kHz, 1 25 kHz
    std::optional<int> busyLockout; // 0 off, 1 carrier, 2 repeater
    std::optional<bool> scanAdd;
    std::optional<bool> talkAround;
    std::optional<bool> reverse;
};

// A number in [0, 1); the window seeds it from the clock, tests give fixed values.
using UnitRandom = std::function<double()>;

// Applies the edit to the document. Channels missing in the range are created only when the
// receive frequency is set; computed frequencies outside the band become the band edge.
void ApplyBatchEdit(ProgramState& state, const BatchEdit& edit, const UnitRandom& random,
                    PriorityCheck check = PriorityCheck::ByListOperation);

// start ± k × interval brought into 0..count − 1, the same as with unbounded integers however
// long `interval` is; a text that is no number counts as 0.
int ToneStepPosition(int start, std::string_view interval, int k, StepDirection direction,
                     int count);

} // namespace r4mxt
