/*
 * Converts between the radio's 288-byte information block and the InfoRecord the window edits. A
 * table gives each text's offset and size. Decoding reads each text up to a 0x00 or 0xFF byte, and
 * encoding pads each text with 0xFF while keeping flag bits and bytes that belong to no field.
 * Version has no place in the block and lives only in the record. The file also builds the record
 * shown before any read, advances the serial number after a write, and maps band numbers to texts
 * and back.
 */
#include "setradio/info_block.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace r4mxt::setradio {

namespace {

constexpr std::array<const char*, 4> kBandTexts{"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz",
                                                "446 - 447 MHz"};

// The entries are indexed by the InfoText value, so their order must follow the enum.
constexpr std::array<InfoField, kTextCount> kTextFields{{
    {8, 4},     // Area Code
    {16, 16},   // Serial Number
    {32, 16},   // Producted Date
    {64, 16},   // Maintained Date
    {144, 144}, // Maintained Description
    {-1, 0},    // Version: the window's only
    {48, 8},    // Manufacture Code
    {56, 4},    // User Code
    {80, 16},   // Dealer Code
    {96, 16},   // Stock Date
    {112, 16},  // Sell Date
    {128, 16},  // Seller
    {60, 4},    // Program PassWord
}};

bool IsDigits(const std::string& text) {
    // An empty text counts as not numeric, so an empty serial number never advances.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number in `digits` plus one, at least eight digits long. Works digit by digit so that
// any length counts on without overflow.
std::string PlusOne(std::string digits) {
    // Trace: "00000009" carries once to "00000010". "99999999" turns into all zeros, gets a
    // leading "1", and becomes "100000000", nine digits.
    int at = static_cast<int>(digits.size()) - 1;
    while (at >= 0 && digits[at] == '9')
        digits[at--] = '0';
    if (at >= 0)
        ++digits[at];
    else
        digits.insert(digits.begin(), '1');
    const auto firstNonZero = digits.find_first_not_of('0');
    // Leading zeros are stripped but at least one digit is kept, and the text is then padded back
    // to 8. For example, "0123" becomes "0124", then "124", then "00000124". The min keeps npos
    // out of erase.
    digits.erase(0, std::min(firstNonZero, digits.size() - 1));
    if (digits.size() < 8)
        digits.insert(0, 8 - digits.size(), '0');
    return digits;
}

std::string TwoDigits(int value) {
    char text[8];
    // Only the last two digits are kept, so 3 gives "03".
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

} // namespace

InfoField TextField(InfoText text) {
    return kTextFields[static_cast<int>(text)];
}

InfoRecord DefaultInfoRecord(const CalendarDay& today, const std::string& shortDate) {
    InfoRecord record;
    char year[8];
    // Four digits fit the 8-byte buffer; year % 10000 keeps a longer year to four.
    std::snprintf(year, sizeof year, "%04d", today.year % 10000);
    record.Text(InfoText::SerialNumber) =
        year + TwoDigits(today.month) + TwoDigits(today.day) + "00000001";
    record.Text(InfoText::ProductedDate) = shortDate;
    record.Text(InfoText::ManufactureCode) = TwoDigits(today.month) + "-1-E-1";
    record.Text(InfoText::UserCode) = "001A";
    record.Text(InfoText::Version) = "V2.00";
    return record;
}

std::string BlockText(const InfoBlock& block, InfoField field) {
    std::string text;
    for (int i = 0; i < field.size; ++i) {
        const uint8_t byte = block[static_cast<std::size_t>(field.offset + i)];
        // Both 0x00 and 0xFF end a text, so a field that PutText padded, or an erased field of all
        // 0xFF, reads back as an empty text.
        if (byte == 0x00 || byte == 0xFF)
            break;
        text.push_back(static_cast<char>(byte));
    }
    return text;
}

void DecodeInfoBlock(const InfoBlock& block, InfoRecord& record) {
    for (int flag = 0; flag < kFlagCount; ++flag)
        record.flags[flag] = (block[0] >> kFlagBits[flag]) & 1;
    record.model = BlockText(block, kModelField);
    // The band byte is kept raw, 0 to 255, and GetFreStr decides how the window shows it.
    record.band = block[kBandOffset];
    for (int text = 0; text < kTextCount; ++text) {
        const InfoField field = kTextFields[text];
        if (field.offset >= 0)
            record.texts[text] = BlockText(block, field);
    }
}

namespace {

void PutText(InfoBlock& block, InfoField field, const std::string& text) {
    // A longer text is cut at the field's size, and a shorter one is padded with 0xFF to the end
    // of the field.
    for (int i = 0; i < field.size; ++i)
        block[static_cast<std::size_t>(field.offset + i)] =
            i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0xFF;
}

} // namespace

void EncodeInfoBlock(const InfoRecord& record, InfoBlock& block) {
    // Starting from the block's own byte keeps bits 6 and 7, which no flag uses.
    uint8_t flags = block[0];
    for (int flag = 0; flag < kFlagCount; ++flag) {
        const uint8_t bit = static_cast<uint8_t>(1u << kFlagBits[flag]);
        flags = record.flags[flag] ? (flags | bit) : (flags & ~bit);
    }
    block[0] = flags;
    PutText(block, kModelField, record.model);
    block[kBandOffset] = static_cast<uint8_t>(record.band);
    for (int text = 0; text < kTextCount; ++text) {
        const InfoField field = kTextFields[text];
        if (field.offset >= 0)
            PutText(block, field, record.texts[text]);
    }
}

std::string AdvanceSerialNumber(const std::string& serial) {
    // Only the part after the first 8 characters advances. For example, "ABCD123400000009" becomes
    // "ABCD1234" plus "00000010". A tail of "99999999" grows to 9 digits, which EncodeInfoBlock
    // then cuts to the field's 16 characters.
    if (serial.size() > 8) {
        const std::string tail = serial.substr(8);
        return IsDigits(tail) ? serial.substr(0, 8) + PlusOne(tail) : serial;
    }
    // A serial of 8 characters or fewer advances as a whole, so "123" gives "00000124".
    return IsDigits(serial) ? PlusOne(serial) : serial;
}

std::string GetFreStr(int band) {
    // Any band other than 0, 1 or 3, including 2 and any negative number, shows index 2's text.
    return band == 0 || band == 1 || band == 3 ? kBandTexts[band] : kBandTexts[2];
}

int GetFreIndex(const std::string& text) {
    const auto found = std::find(kBandTexts.begin(), kBandTexts.end(), text);
    // Only an exact match counts; any other text gives 0.
    return found == kBandTexts.end() ? 0 : static_cast<int>(found - kBandTexts.begin());
}

} // namespace r4mxt::setradio
