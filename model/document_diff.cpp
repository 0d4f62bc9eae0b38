/*
 * Lists the differences between two program states in the texts the windows show. Channels are
 * matched by number rather than by slot and compared field by field, with the VFO last, followed
 * by the feature settings. Empty texts are replaced by a placeholder once every line is built.
 * NotAsWrittenText feeds it two images that differ in one byte to name what a failed verification
 * byte belongs to. When that finds nothing, it falls back to the image layout and then to the bare
 * address.
 */
#include "document_diff.h"

#include "band.h"
#include "channel_columns.h"
#include "channel_labels.h"
#include "channel_texts.h"
#include "feature_values.h"
#include "image.h"
#include "radio_history.h"
#include "trim.h"

#include <algorithm>
#include <cstdio>

namespace r4mxt {
namespace {

const ChannelRecord* FindChannel(const Document& doc, int number) {
    // Only the first ChannelCount slots are searched, clamped to 0..kMaxChannels; with a repeated
    // number the first slot wins, and nullptr means the document has no such channel.
    const int count = std::clamp<int>(doc.ChannelCount, 0, kMaxChannels);
    const auto end = doc.ChannelList.begin() + count;
    const auto found = std::find_if(doc.ChannelList.begin(), end,
                                    [&](const ChannelRecord& c) { return c.Number == number; });
    return found == end ? nullptr : &*found;
}

// A channel's fields as the windows show them: the grid's columns (without the number and
// the button), then the fields only the edit dialog shows.
struct ShownField {
    // The column heading or the dialog label, in the requested language.
    std::string heading;
    std::string text;
};

std::vector<ShownField> ShownFields(const ProgramState& state, const ChannelRecord& channel,
                                    int language) {
    // The order comes from the two tables alone, so two calls give lists of equal length in the
    // same order, which DiffChannel relies on when pairing fields by index.
    std::vector<ShownField> fields;
    for (const ChannelColumn& column : ChannelColumns())
        if (column.field != ChannelField::None && column.field != ChannelField::Number)
            fields.push_back(
                {ColumnHeading(column, language), GridCellText(state, channel, column.field)});
    for (const DialogOnlyField& field : kDialogOnlyFields)
        fields.push_back({TextFrom(ChannelEditTexts(), field.labelId, language),
                          DialogFieldText(channel, field.field, language)});
    return fields;
}

// One channel (number 0: the VFO) on each side, either missing.
void DiffChannel(int number, const ProgramState& left, const ChannelRecord* a,
                 const ProgramState& right, const ChannelRecord* b, int language,
                 std::vector<Difference>& out) {
    if (!a && !b)
        return;
    const std::string where =
        FillIn(CompareText("compare.Channel", language), {ChannelNumberText(number)});
    // With one side missing there is a single line with an empty what: the present side shows its
    // non-empty field texts joined by ", ", the other side the NoChannel text.
    if (!a || !b) {
        const std::string none = CompareText("compare.NoChannel", language);
        std::string summary;
        // Texts are built from the state of the side that has the channel, since cell texts depend
        // on that state as well as on the record.
        for (const ShownField& field : ShownFields(a ? left : right, a ? *a : *b, language))
            if (!field.text.empty())
                summary += (summary.empty() ? "" : ", ") + field.text;
        out.push_back({number, where, "", a ? summary : none, b ? summary : none});
        return;
    }
    const auto fieldsA = ShownFields(left, *a, language);
    const auto fieldsB = ShownFields(right, *b, language);
    for (std::size_t i = 0; i < fieldsA.size(); ++i)
        if (fieldsA[i].text != fieldsB[i].text)
            out.push_back({number, where, fieldsA[i].heading, fieldsA[i].text, fieldsB[i].text});
}

const ChannelRecord* Vfo(const ProgramState& state) {
    // The VFO counts as present only when its InUse is 1.
    return state.Side.VfoRecord.InUse == 1 ? &state.Side.VfoRecord : nullptr;
}

void DiffChannels(const ProgramState& left, const ProgramState& right, int language,
                  std::vector<Difference>& out) {
    // Numbers outside 1..kMaxChannels are never looked up, so slots holding them take part in no
    // comparison.
    for (int number = 1; number <= kMaxChannels; ++number)
        DiffChannel(number, left, FindChannel(left.Doc, number), right,
                    FindChannel(right.Doc, number), language, out);
    DiffChannel(0, left, Vfo(left), right, Vfo(right), language, out);
}

void DiffSettings(const ProgramState& left, const ProgramState& right, int language,
                  std::vector<Difference>& out) {
    for (const FeatureField& field : FeatureFields()) {
        // Setting lines carry channel 0 and the window caption as where.
        if (field.window == FeatureWindow::RadioInformation)
            continue;
        const std::string a = FeatureValueText(left, field, language);
        const std::string b = FeatureValueText(right, field, language);
        if (a != b)
            out.push_back({0, FeatureWindowCaption(field.window, language),
                           FeatureCaption(field, language), a, b});
    }
}

std::string Shown(const std::string& text, int language) {
    // Applied after all lines are built, so a missing channel whose every field is empty also
    // reads as the Empty text.
    return text.empty() ? CompareText("compare.Empty", language) : text;
}

} // namespace

std::vector<Difference> DiffDocuments(const ProgramState& left, const ProgramState& right,
                                      int languageIndex) {
    std::vector<Difference> out;
    // Names are compared without NUL padding but shown as stored.
    if (TrimNul(left.ModelName) != TrimNul(right.ModelName))
        out.push_back(
            {0, CompareText("compare.Model", languageIndex), "", left.ModelName, right.ModelName});
    if (left.BandText != right.BandText)
        out.push_back(
            {0, CompareText("compare.Band", languageIndex), "", left.BandText, right.BandText});
    DiffChannels(left, right, languageIndex, out);
    DiffSettings(left, right, languageIndex, out);
    for (Difference& d : out) {
        d.left = Shown(d.left, languageIndex);
        d.right = Shown(d.right, languageIndex);
    }
    return out;
}

std::string DifferenceLine(const Difference& difference) {
    std::string line = difference.where;
    if (!difference.what.empty())
        line += " / " + difference.what;
    return line + ": " + difference.left + " -> " + difference.right;
}

int ImageChannelAt(int address, uint8_t changedBits) {
    // bitOf takes the lowest set bit among bits 0..6, or 7 when none of them is set; byte 2 of a
    // bitmap with changedBits 0x10 gives 2 × 8 + 4 + 1 = 21.
    const auto bitOf = [&](int bitmap, int at) {
        int bit = 0;
        while (bit < 7 && !((changedBits >> bit) & 1))
            ++bit;
        return (at - bitmap) * 8 + bit + 1;
    };
    if (address >= image::kPresentBitmap && address < image::kPresentBitmap + image::kBitmapLength)
        return bitOf(image::kPresentBitmap, address);
    if (address >= image::kScanBitmap && address < image::kScanBitmap + image::kBitmapLength)
        return bitOf(image::kScanBitmap, address);
    if (address < image::kChannelArea || address >= image::kChannelArea + image::kChannelAreaLength)
        return 0;
    const int record = (address - image::kChannelArea) / image::kChannelRecordSize;
    const int inBlock = record % image::kRecordsPerBlock;
    // Record 0 of each block and records past kChannelsPerBlock hold no channel; the others number
    // on from the previous block, so record kRecordsPerBlock + 1 gives channel kChannelsPerBlock +
    // 1.
    if (inBlock == 0 || inBlock > image::kChannelsPerBlock)
        return 0;
    return record / image::kRecordsPerBlock * image::kChannelsPerBlock + inBlock;
}

} // namespace r4mxt

namespace r4mxt {

std::string NotAsWrittenText(const ProgramState& base, const RadioImage& written,
                             const RadioImage& readBack, int address, int languageIndex) {
    // Only the first differing byte is taken over, so the names are those of that byte.
    RadioImage single = written;
    single[address] = readBack[address];
    // Both states start from base, so only what the images hold can differ between them.
    const auto differences =
        DiffDocuments(StateFromImage(base, written), StateFromImage(base, single), languageIndex);
    // "0x", four hex digits and the terminating NUL fit in 8 bytes.
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%04X", address);
    std::string place;
    // The first named difference wins; failing that, the bitmap or record layout names a channel,
    // with the XOR of the two bytes as the changed bits; failing that, only the address is shown.
    if (!differences.empty()) {
        place = DifferenceLine(differences.front());
    } else if (const int channel = ImageChannelAt(
                   address, static_cast<uint8_t>(written[address] ^ readBack[address]))) {
        place = FillIn(CompareText("compare.Channel", languageIndex), {std::to_string(channel)});
    } else {
        place = FillIn(CompareText("compare.Address", languageIndex), {hex});
    }
    return FillIn(CompareText("compare.NotAsWritten", languageIndex), {hex, place});
}

} // namespace r4mxt
