#pragma once
// The 4096-byte radio memory image: the map, packing the document into it and unpacking it.
// Multi-byte numbers in the image are big-endian.
#include "program_state.h"

#include <cstdint>
#include <string>

namespace r4mxt {

namespace image {
inline constexpr int kSize = 0x1000;

// 128 channel records of 16 bytes in 512-byte blocks of 32 records; records 1..30 of a
// block hold channels, records 0 and 31 do not.
inline constexpr int kChannelArea = 0x000;
inline constexpr int kChannelAreaLength = 0x890;
inline constexpr int kChannelRecordSize = 16;
inline constexpr int kRecordsPerBlock = 32;
inline constexpr int kChannelsPerBlock = 30;

inline constexpr int kPresentBitmap = 0x890; // bit (n-1) mod 8 of byte (n-1) div 8: channel n
inline constexpr int kScanBitmap = 0x8A0;    // same bits: channel n is scanned
inline constexpr int kBitmapLength = 16;
inline constexpr int kOptionBytes = 0x8B0;       // 16 OptFeatures bytes
inline constexpr int kScanBytes = 0x8C0;         // 7 ScanSettings bytes
inline constexpr int kSideBytes = 0x8C7;         // ResetAllowed .. BandExtension (6 bytes)
inline constexpr int kUnusedOptionBytes = 0x8CD; // 2 bytes, left 0xFF
inline constexpr int kSteType = 0x8CF;
inline constexpr int kKeyBytes = 0x8D0; // 4 KeyAssignment bytes
inline constexpr int kVfoRecord = 0x9E0;
inline constexpr int kMessageLine1 = 0xA10;
inline constexpr int kMessageLine2 = 0xA30;
inline constexpr int kMessageLength = 32;
inline constexpr int kIdentity = 0xA50; // 14-byte identity block
inline constexpr int kIdentityLength = 14;
inline constexpr int kIdentityModel = 0xA51; // 5 model characters, 0x00 after the text
inline constexpr int kIdentityModelLength = 5;
inline constexpr int kIdentityBand = 0xA56;
inline constexpr int kWriteEnd = 0xA60;  // a write sends 0x000 up to here
inline constexpr int kRadioInfo = 0xA80; // radio information block; its first byte: capabilities
inline constexpr int kRadioInfoEnd = 0xB80;
inline constexpr int kPasswordBlock = 0xAB0;
inline constexpr int kTestBlock = 0xC10;

// Byte positions inside a 16-byte channel record.
inline constexpr int kRecordRxFreq = 0; // Hz, FF FF FF FF = empty record
inline constexpr int kRecordTxFreq = 4; // Hz, FF FF FF FF = no transmit frequency
inline constexpr int kRecordRxTone = 8; // tone type, then index
inline constexpr int kRecordTxTone = 10;
inline constexpr int kRecordFlags = 12;
inline constexpr int kFlagSpacingBit = 6;
inline constexpr int kFlagTalkAroundBit = 5;
inline constexpr int kFlagReverseBit = 4;
inline constexpr int kFlagTxPowerBit = 2;
inline constexpr uint8_t kFlagBusyLockoutMask = 0x03;
} // namespace image

// The text of the bytes from `at` up to the first 0x00 or 0xFF, at most `length` of them.
std::string ImageText(const RadioImage& image, int at, int length);

// Sets all 4096 bytes to 0xFF.
void ClearImage(RadioImage& image);
// Offset of channel n (1..128); 0 gives the VFO record; any other number gives -1.
int ChannelImageOffset(int number);
// Writes one channel (or the VFO) and, for a channel, its present and scan bits.
// A channel number outside 0..128 writes nothing.
void PackChannel(RadioImage& image, const ChannelRecord& channel);
// Builds the image from the document (after ClearImage). Also sets Doc.Model from
// ModelName and BandText. A slot numbered outside 1..128, or repeating a number packed
// before it, is not packed.
void PackImage(ProgramState& state);

// The range check of the option byte at `offset` (0x8B0..0x8CC, 0x8CF, 0x8D0..0x8D3): the
// value itself when it is valid, else the byte's fixed default. Other offsets pass unchanged.
int CheckImageValue(int offset, uint8_t value);
// Every option byte, key byte and scan byte, each through its one description.
void PackOptionBytes(ProgramState& state);
void UnpackOptionBytes(ProgramState& state);

// Rebuilds channels, VFO, model record, option bytes and messages after a read.
// Never fails: every byte pattern gives a valid document.
void UnpackImage(ProgramState& state);
// Channel n into the next slot (or the VFO for 0); used by UnpackImage.
void UnpackChannel(ProgramState& state, int number);
// Fills RadioInfo from the radio information block, and the feature flags from 0xA80.
void UnpackRadioInfo(ProgramState& state);
// Raises FeatureFlags from byte 0xA80 and takes the test-data flag from bit 0.
void UpdateFeatureFlags(ProgramState& state);

} // namespace r4mxt
