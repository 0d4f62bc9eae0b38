// Packing the document into the radio image and rebuilding it from a read image.
#include "image.h"

#include "band.h"
#include "trim.h"

#include <algorithm>
#include <bitset>
#include <string>

namespace r4mxt {
namespace {

void PackIdentity(ProgramState& state) {
    ModelRecord& model = state.Doc.Model;
    model.ModelText = WithNul(state.ModelName);
    model.BandIndex = static_cast<int16_t>(state.BandNumber());
    std::string text = TrimNul(model.ModelText.str());
    for (int i = 0; i < image::kIdentityModelLength; ++i)
        state.Image[image::kIdentityModel + i] =
            i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0x00;
    state.Image[image::kIdentityBand] = static_cast<uint8_t>(model.BandIndex & 0xFF);
}

void UnpackIdentity(ProgramState& state) {
    ModelRecord& model = state.Doc.Model;
    std::string text;
    for (int i = 0; i < image::kIdentityModelLength; ++i) {
        uint8_t byte = state.Image[image::kIdentityModel + i];
        text.push_back(byte == 0xFF ? '\0' : static_cast<char>(byte));
    }
    model.ModelText = text;
    model.BandIndex = state.Image[image::kIdentityBand];
    // Blanks are trimmed, NULs kept, as when a data file is opened; the comparison with the
    // radio's identity cuts at the NUL itself.
    state.ModelName = Trim(text, kBlanks);
    state.SetBand(BandTextFromIndex(model.BandIndex));
}

void PackMessage(RadioImage& image, int at, const FixedText<32>& line) {
    std::string text = TrimNul(line.str());
    for (int i = 0; i < image::kMessageLength; ++i)
        image[at + i] = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0xFF;
}

void UnpackMessage(const RadioImage& image, int at, FixedText<32>& line) {
    std::string text = ImageText(image, at, image::kMessageLength);
    line = static_cast<int>(text.size()) < image::kMessageLength ? WithNul(text) : text;
}

} // namespace

std::string ImageText(const RadioImage& image, int at, int length) {
    std::string text;
    if (at < 0)
        return text;
    for (int i = at; i < at + length && i < image::kSize; ++i) {
        if (image[i] == 0x00 || image[i] == 0xFF)
            break;
        text.push_back(static_cast<char>(image[i]));
    }
    return text;
}

void ClearImage(RadioImage& image) {
    image.fill(0xFF);
}

void PackImage(ProgramState& state) {
    RadioImage& image = state.Image;
    std::fill_n(image.begin() + image::kPresentBitmap, 2 * image::kBitmapLength, 0x00);
    // An absent VFO goes out as an empty record, so a later read keeps it absent.
    if (state.Side.VfoRecord.InUse != 0) {
        ChannelRecord vfo = state.Side.VfoRecord;
        vfo.Number = 0;
        PackChannel(image, vfo);
    }
    // Only channel records: a slot numbered 0 would land on the VFO record, and a number
    // already packed would land on that channel's record.
    std::bitset<kMaxChannels + 1> packed;
    int count = std::clamp<int>(state.Doc.ChannelCount, 0, kMaxChannels);
    for (int slot = 0; slot < count; ++slot) {
        const ChannelRecord& channel = state.Doc.ChannelList[slot];
        if (channel.Number < 1 || channel.Number > kMaxChannels || packed[channel.Number])
            continue;
        packed[channel.Number] = true;
        PackChannel(image, channel);
    }
    PackIdentity(state);
    PackMessage(image, image::kMessageLine1, state.Doc.Messages.Line1);
    PackMessage(image, image::kMessageLine2, state.Doc.Messages.Line2);
    PackOptionBytes(state);
}

void UnpackImage(ProgramState& state) {
    UnpackChannel(state, 0);
    state.Doc.ChannelCount = 0;
    for (int number = 1; number <= kMaxChannels; ++number)
        UnpackChannel(state, number);
    UnpackIdentity(state);
    UnpackMessage(state.Image, image::kMessageLine1, state.Doc.Messages.Line1);
    UnpackMessage(state.Image, image::kMessageLine2, state.Doc.Messages.Line2);
    UnpackOptionBytes(state);
    UpdateFeatureFlags(state);
}

} // namespace r4mxt
