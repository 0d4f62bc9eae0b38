// Channel records of the radio image and their present and scan bitmaps.
#include "freq_codec.h"
#include "image.h"
#include "numbers.h"

#include <cstdio>
#include <string>

namespace r4mxt {
namespace {

// The all-ones word marks an empty record, or a record with no transmit frequency.
constexpr uint32_t kEmptyFreq = 0xFFFFFFFF;

// FreqDigitsToImage gives 8 hex characters, stored as 4 bytes with the most significant first:
// "44600625" (446006250 Hz) becomes 1A 95 83 EA. Any result that is not 8 characters long, and any
// pair that does not parse, is stored as 0xFF.
void PutFreq(RadioImage& image, int at, const std::string& digits) {
    std::string hex = FreqDigitsToImage(TrimNul(digits));
    for (int i = 0; i < 4; ++i)
        image[at + i] = hex.size() == 8 ? HexByteAt(hex, 2 * i).value_or(0xFF) : 0xFF;
}

// Reassembles the big-endian word, so four 0xFF bytes give kEmptyFreq.
uint32_t GetFreq(const RadioImage& image, int at) {
    return uint32_t{image[at]} << 24 | uint32_t{image[at + 1]} << 16 |
           uint32_t{image[at + 2]} << 8 | uint32_t{image[at + 3]};
}

// A code that is no hexadecimal is stored as 0xFF, the radio's "none".
void PutTone(RadioImage& image, int at, const std::string& code) {
    // Characters 0-1 of the code give the tone type and characters 2-3 give the index.
    image[at] = HexByteAt(code, 0).value_or(0xFF);
    image[at + 1] = HexByteAt(code, 2).value_or(0xFF);
}

std::string ToneFromImage(const RadioImage& image, int at) {
    char text[5];
    // Two upper-case hex pairs plus the terminating NUL fill the 5-character buffer.
    std::snprintf(text, sizeof text, "%02X%02X", image[at], image[at + 1]);
    return text;
}

int Bit(int value, int bit) {
    return (value >> bit) & 1;
}

// Bits are only ever set here, never cleared. For channel 10, bit 1 of the bitmap's byte 1 is set.
void SetChannelBit(RadioImage& image, int bitmap, int number) {
    image[bitmap + (number - 1) / 8] |= static_cast<uint8_t>(1 << ((number - 1) % 8));
}

bool ChannelBit(const RadioImage& image, int bitmap, int number) {
    return (image[bitmap + (number - 1) / 8] >> ((number - 1) % 8)) & 1;
}

// The fields the image carries; the others keep what the record held.
void ReadCarriedFields(const RadioImage& image, int at, ChannelRecord& channel) {
    // Both callers first make sure the receive word is not empty. 446006250 Hz gives "44600625".
    channel.RxFreq = FreqDigitsFromImage(GetFreq(image, at + image::kRecordRxFreq));
    uint32_t tx = GetFreq(image, at + image::kRecordTxFreq);
    // An empty transmit word is kept as "FFFFFFFF" rather than converted to the digits of
    // 4294967295 Hz.
    channel.TxFreq = tx == kEmptyFreq ? std::string(kNoTxFreq) : FreqDigitsFromImage(tx);
    channel.RxTone = ToneFromImage(image, at + image::kRecordRxTone);
    channel.TxTone = ToneFromImage(image, at + image::kRecordTxTone);
    int flags = image[at + image::kRecordFlags];
    channel.Spacing = static_cast<int16_t>(Bit(flags, image::kFlagSpacingBit));
    channel.TalkAround = static_cast<int16_t>(Bit(flags, image::kFlagTalkAroundBit));
    channel.Reverse = static_cast<int16_t>(Bit(flags, image::kFlagReverseBit));
    channel.TxPower = static_cast<int16_t>(Bit(flags, image::kFlagTxPowerBit));
    int busy = flags & image::kFlagBusyLockoutMask;
    // "Option Signalling" (3) goes to the radio but comes back as "Repeater".
    channel.BusyLockout = static_cast<int16_t>(busy == 3 ? 2 : busy);
}

// The VFO has no present or scan bits, so its number and ScanAdd are fixed here. An empty receive
// word alone marks it unused, and its other fields then keep what they held.
void UnpackVfo(ProgramState& state) {
    ChannelRecord& vfo = state.Side.VfoRecord;
    vfo.Number = 0;
    vfo.ScanAdd = 0;
    if (GetFreq(state.Image, image::kVfoRecord + image::kRecordRxFreq) == kEmptyFreq) {
        vfo.InUse = 0;
        return;
    }
    vfo.InUse = 1;
    ReadCarriedFields(state.Image, image::kVfoRecord, vfo);
}

} // namespace

int ChannelImageOffset(int number) {
    if (number == 0)
        return image::kVfoRecord;
    if (number < 1 || number > kMaxChannels)
        return -1;
    // Skips record 0 of each 32-record block. Channel 1 maps to record 1 (0x010), channel 31 to
    // record 33 (0x210), and channel 128 to record 136 (0x880), the last record before the
    // bitmaps.
    int record = (number - 1) / image::kChannelsPerBlock * image::kRecordsPerBlock + 1 +
                 (number - 1) % image::kChannelsPerBlock;
    return image::kChannelArea + record * image::kChannelRecordSize;
}

void PackChannel(RadioImage& image, const ChannelRecord& channel) {
    int at = ChannelImageOffset(channel.Number);
    if (at < 0)
        return;
    PutFreq(image, at + image::kRecordRxFreq, channel.RxFreq.str());
    PutFreq(image, at + image::kRecordTxFreq, channel.TxFreq.str());
    PutTone(image, at + image::kRecordRxTone, channel.RxTone.str());
    PutTone(image, at + image::kRecordTxTone, channel.TxTone.str());
    // Only the low bit of each switch and the two low bits of BusyLockout reach the flag byte.
    image[at + image::kRecordFlags] =
        static_cast<uint8_t>((channel.Spacing & 1) << image::kFlagSpacingBit |
                             (channel.TalkAround & 1) << image::kFlagTalkAroundBit |
                             (channel.Reverse & 1) << image::kFlagReverseBit |
                             (channel.TxPower & 1) << image::kFlagTxPowerBit |
                             (channel.BusyLockout & image::kFlagBusyLockoutMask));
    // The VFO record ends here, without setting any bitmap bits.
    if (channel.Number == 0)
        return;
    SetChannelBit(image, image::kPresentBitmap, channel.Number);
    if (channel.ScanAdd == 1)
        SetChannelBit(image, image::kScanBitmap, channel.Number);
}

void UnpackChannel(ProgramState& state, int number) {
    if (number == 0) {
        UnpackVfo(state);
        return;
    }
    Document& doc = state.Doc;
    int at = ChannelImageOffset(number);
    // A channel without its present bit takes no slot.
    if (at < 0 || !ChannelBit(state.Image, image::kPresentBitmap, number))
        return;
    // Once 128 slots are filled, or if the count is negative, further channels are dropped.
    if (doc.ChannelCount < 0 || doc.ChannelCount >= kMaxChannels)
        return;
    // The next slot takes the channel's number and marks before the record is looked at; a
    // record marked present but without a receive frequency is no channel, so the slot goes
    // back to the unused ones, keeping those marks (a saved file holds them).
    ChannelRecord& slot = doc.ChannelList[doc.ChannelCount];
    ++doc.ChannelCount;
    slot.Number = static_cast<int16_t>(number);
    slot.InUse = 1;
    slot.ScanAdd = ChannelBit(state.Image, image::kScanBitmap, number) ? 1 : 0;
    if (GetFreq(state.Image, at + image::kRecordRxFreq) == kEmptyFreq) {
        --doc.ChannelCount;
        return;
    }
    // Fields the image does not carry keep whatever the slot already held.
    ReadCarriedFields(state.Image, at, slot);
}

} // namespace r4mxt
