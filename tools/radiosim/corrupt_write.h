#pragma once
// A byte garbled on the cable during a write: the protocol carries no checksum, so the radio
// stores it and acknowledges the block as if nothing had happened.
#include <cstdint>
#include <span>

namespace r4mxt::radiosim {

struct WriteCorruption {
    int address = -1;  // the memory address whose byte is stored wrong; -1: none
    bool done = false; // only the first write that covers the address is garbled
};

// Inverts the lowest bit of the byte at `corruption.address` when the block written at
// `blockAddress` (its bytes as stored in `stored`) covers it for the first time.
void CorruptWrittenByte(WriteCorruption& corruption, int blockAddress, std::span<uint8_t> stored);

} // namespace r4mxt::radiosim
