#pragma once
// The frames of the programming line: what the PC sends and how the radio's replies are told
// apart. Addresses and lengths go high byte first.
#include "link/engine/link_host.h"

#include <cstdint>
#include <optional>
#include <span>

namespace r4mxt::link {

inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kIdentityRequest = 0x02;
inline constexpr uint8_t kEndCommand = 0x45;     // 'E'
inline constexpr uint8_t kReadCommand = 0x52;    // 'R'
inline constexpr uint8_t kBlockCommand = 0x57;   // 'W': a block, either way
inline constexpr uint8_t kIdentityMarker = 0x50; // 'P'
inline constexpr std::size_t kIdentityReplyLength = 14;
inline constexpr std::size_t kBlockHeaderLength = 4;    // command, address high, low, length
inline constexpr std::size_t kMinimumSpecialFrame = 20; // password, test and information blocks

Frame HandshakeFrame(); // "PROGRAM"
Frame ReadRequestFrame(int address, int length);
Frame WriteBlockFrame(int address, std::span<const uint8_t> data);

bool IsAck(const Frame& reply);
bool IsIdentityReply(const Frame& reply);

// A block frame as the radio sends it: 'W', address, length n, then exactly n data bytes.
struct BlockFrame {
    int address = 0;
    int length = 0;
    std::span<const uint8_t> data;
};
std::optional<BlockFrame> ParseBlockFrame(const Frame& reply);

} // namespace r4mxt::link
