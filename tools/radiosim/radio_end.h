#pragma once
// What the line session talks to: one simulated radio, or a group of them taking turns on the
// cable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace r4mxt::radiosim {

struct RadioAction;

class RadioEnd {
  public:
    virtual ~RadioEnd() = default;
    virtual std::vector<RadioAction> receive(const uint8_t* data, std::size_t length) = 0;
};

} // namespace r4mxt::radiosim
