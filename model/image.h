#pragma once
// The 4096-byte radio memory image: the map, packing the document into it and unpacking it.
#include "program_state.h"

#include <cstdint>

namespace r4mxt {

namespace image {
inline constexpr int kSize = 0x1000;
inline constexpr int kChannelRecordSize = 16;
inline constexpr int kPresentBitmap = 0x890;
inline constexpr int kScanBitmap = 0x8A0;
inline constexpr int kOptionBytes = 0x8B0;  // 16 OptFeatures bytes
inline constexpr int kScanBytes = 0x8C0;    // 7 ScanSettings bytes
inline constexpr int kSideBytes = 0x8C7;    // ResetAllowed .. BandExtension
inline constexpr int kSteType = 0x8CF;
inline constexpr int kKeyBytes = 0x8D0;     // 4 KeyAssignment bytes
inline constexpr int kVfoRecord = 0x9E0;
inline constexpr int kMessageLine1 = 0xA10;
inline constexpr int kMessageLine2 = 0xA30;
inline constexpr int kMessageLength = 32;
inline constexpr int kIdentity = 0xA50;     // 14-byte identity block
inline constexpr int kIdentityModel = 0xA51;
inline constexpr int kIdentityBand = 0xA56;
inline constexpr int kRadioInfo = 0xA80;    // radio information block
inline constexpr int kRadioInfoEnd = 0xB80;
inline constexpr int kPasswordBlock = 0xAB0;
inline constexpr int kTestBlock = 0xC10;
} // namespace image

// Sets all 4096 bytes to 0xFF.
void ClearImage(RadioImage& image);
// Offset of channel n (1..128); 0 gives the VFO record.
int ChannelImageOffset(int number);
void PackChannel(RadioImage& image, const ChannelRecord& channel);
// Builds the image from the document (after ClearImage).
void PackImage(ProgramState& state);
// The range check of an option byte: group 1 OptFeatures (item 0..15 = 0x8B0..0x8BF),
// group 2 ScanSettings (item 0..6), group 3 the side bytes (item 0..5 = 0x8C7..0x8CC, 8 = 0x8CF),
// group 4 KeyAssignment (item 0..3).
int CheckImageValue(int group, int item, uint8_t value);
// Rebuilds channels, VFO, model record, option bytes and messages after a read.
void UnpackImage(ProgramState& state);
// Channel n into the next slot (or the VFO for 0); used by UnpackImage.
void UnpackChannel(ProgramState& state, int number);
// Fills RadioInfo from the radio information block, and the feature flags from 0xA80.
void UnpackRadioInfo(ProgramState& state);
// Raises FeatureFlags from byte 0xA80 and takes the test-data flag from bit 0.
void UpdateFeatureFlags(ProgramState& state);

} // namespace r4mxt
