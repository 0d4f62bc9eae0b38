/*
 * Garbles one stored byte once: a block written at blockAddress flips bit 0 of the target byte
 * when the target's offset falls inside the stored span.
 */
#include "corrupt_write.h"

namespace r4mxt::radiosim {

void CorruptWrittenByte(WriteCorruption& corruption, int blockAddress, std::span<uint8_t> stored) {
    // For example, a block at 0x0100 with the target address 0x0105 gives offset 5.
    const int offset = corruption.address - blockAddress;
    if (corruption.done || offset < 0 || offset >= static_cast<int>(stored.size()))
        return;
    stored[static_cast<std::size_t>(offset)] ^= 0x01;
    corruption.done = true;
}

} // namespace r4mxt::radiosim
