#pragma once
// The radio's information block as the group tool sees it: 288 bytes at 0x0A80-0x0B9F with the
// factory and dealer data of one radio, and the typed record the window edits.
#include <array>
#include <cstdint>
#include <string>

namespace r4mxt::setradio {

inline constexpr int kInfoBlockStart = 0x0A80;
inline constexpr int kInfoBlockSize = 288;
inline constexpr int kInfoBlockEnd = kInfoBlockStart + kInfoBlockSize; // one past the last byte
inline constexpr int kBlockLength = 16;
// The last block the tool reads: 18 blocks from 0x0A80.
inline constexpr int kLastBlockAddress = 0x0B90;

using InfoBlock = std::array<uint8_t, kInfoBlockSize>;

// The six feature flags of the block's first byte, in the order of the window's check boxes.
enum class InfoFlag { Radio, Upend, Factory, Squelch2, Shock, Compander };
inline constexpr int kFlagCount = 6;
// The bit of each flag in the first byte (Squelch 2 and Shock are not in bit order).
inline constexpr std::array<int, kFlagCount> kFlagBits{0, 1, 2, 4, 3, 5};

// The text fields of the record, in the order of the window's text boxes Text1(0)..Text1(12).
enum class InfoText {
    AreaCode,
    SerialNumber,
    ProductedDate,
    MaintainedDate,
    MaintainedDescription,
    Version,
    ManufactureCode,
    UserCode,
    DealerCode,
    StockDate,
    SellDate,
    Seller,
    ProgramPassword,
};
inline constexpr int kTextCount = 13;

struct InfoField {
    int offset; // from 0x0A80; -1: not in the block
    int size;
};
// Where each text of InfoText lives in the block ("Version" lives only in the window).
InfoField TextField(InfoText text);
inline constexpr InfoField kModelField{1, 5};
inline constexpr int kBandOffset = 6;

struct InfoRecord {
    std::array<bool, kFlagCount> flags{};
    std::string model = "R4MXT";
    int band = 3;
    std::array<std::string, kTextCount> texts{};

    std::string& Text(InfoText text) { return texts[static_cast<int>(text)]; }
    const std::string& Text(InfoText text) const { return texts[static_cast<int>(text)]; }
    bool Flag(InfoFlag flag) const { return flags[static_cast<int>(flag)]; }
    bool operator==(const InfoRecord&) const = default;
};

struct CalendarDay {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// The record before any read: serial number of today's date and "00000001", the given short
// date as "Producted Date", the month and "-1-E-1" as "Manufacture Code", "001A" as "User
// Code", "V2.00" as "Version", band 3, model "R4MXT".
InfoRecord DefaultInfoRecord(const CalendarDay& today, const std::string& shortDate);

// A text of the block: its bytes up to the first 0x00 or 0xFF.
std::string BlockText(const InfoBlock& block, InfoField field);
// Every field of the record from the block ("Version" is left as it is).
void DecodeInfoBlock(const InfoBlock& block, InfoRecord& record);
// Every field of the record into the block: flags into their bits (the two unused bits kept),
// texts cut to their size and padded with 0xFF. Bytes that belong to no field are kept.
void EncodeInfoBlock(const InfoRecord& record, InfoBlock& block);

// "Serial Number" after a write: the part after the first 8 characters (or the whole text when
// it has at most 8) plus one, with at least 8 digits; a text that is not numeric there stays.
std::string AdvanceSerialNumber(const std::string& serial);

// The band texts: GetFreStr maps any number other than 0, 1 and 3 to "400 - 480 MHz";
// GetFreIndex gives 0 for a text that is none of the four.
std::string GetFreStr(int band);
int GetFreIndex(const std::string& text);

} // namespace r4mxt::setradio
