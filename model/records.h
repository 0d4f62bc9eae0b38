/*
 * Plain value records that mirror the data file: Document holds the channel table and the setting
 * groups in file order, SideSettings holds the values kept in the side file, and RadioInfo holds
 * the text read from a radio. Every number defaults to 0, and every record compares member by
 * member through a defaulted operator==, reserved fields included. Lists are a Count beside a
 * fixed-size array, and the array keeps its full length whatever Count says.
 */
#pragma once
// The document: fixed records shared by every part of the program. Field order is the order
// of the data file; widths are those of the file (16-bit unless stated).
#include "fixed_text.h"

#include <array>
#include <cstdint>

namespace r4mxt {

// Fixes the length of Document::ChannelList, which is always full size; ChannelCount is stored
// beside it rather than derived from the array.
constexpr int kMaxChannels = 128;

// The defaulted == compares all twenty fields, so two slots that differ only in a reserved field
// are unequal.
struct ChannelRecord {
    int16_t Number = 0; // 1..128; 0 = the VFO
    int16_t InUse = 0;
    FixedText<8> RxFreq;  // FreqDigits
    FixedText<8> TxFreq;  // FreqDigits, "FFFFFFFF" = no transmit frequency
    int16_t Reserved1 = 0;
    int16_t TxFlag = 0;
    FixedText<4> RxTone; // ToneCode, "FFFF" = off
    FixedText<4> TxTone;
    int16_t OptSignal = 0;
    int16_t SpUnmute = 0;
    int16_t TxPower = 0;
    int16_t Spacing = 0;
    int16_t BusyLockout = 0;
    int16_t PttId = 0;
    int16_t AutodialIndex = 0;
    int16_t Reserved2 = 0;
    int16_t ScanAdd = 0;
    int16_t Reserved3 = 0;
    int16_t Reverse = 0;
    int16_t TalkAround = 0;

    bool operator==(const ChannelRecord&) const = default;
};

struct ModelRecord {
    FixedText<5> ModelText;
    int16_t BandIndex = 0;
    bool operator==(const ModelRecord&) const = default;
};

struct OptFeatures {
    int16_t TOT = 0;
    int16_t TOTWarning = 0;
    int16_t SquelchLevel = 0;
    int16_t MicSensitivity = 0;
    int16_t VoicePrompt = 0;
    int16_t BatterySave = 0;
    int16_t Beep = 0;
    int16_t ScramblerActivation = 0;
    int16_t ScramblerBackup = 0;
    int16_t PttIdType = 0;
    int16_t PttIdTiming = 0;
    FixedText<16> BotCode;
    FixedText<16> EotCode;
    int16_t VoxFunction = 0;
    int16_t VoxLevel = 0;
    int16_t VoxDelay = 0;
    int16_t CancelOperation = 0;
    int16_t VoxProceedTone = 0;
    int16_t VfoMode = 0;
    int16_t TxPowerAll = 0;
    int16_t SteNoSignalling = 0;
    int16_t CallResponse = 0;
    int16_t Compander = 0;
    bool operator==(const OptFeatures&) const = default;
};

struct KeyAssignment {
    int16_t KeyPf1 = 0;
    int16_t KeyPf2 = 0;
    int16_t KeyPf1Long = 0;
    int16_t KeyPf2Long = 0;
    bool operator==(const KeyAssignment&) const = default;
};

struct ScanSettings {
    int16_t PriorityMode = 0;
    int16_t PriorityChannel = 0; // 255 = none
    int16_t LookBackA = 0;
    int16_t LookBackB = 0;
    int16_t RevertChannel = 0;
    int16_t DropoutDelay = 0;
    int16_t TxDwell = 0;
    bool operator==(const ScanSettings&) const = default;
};

struct DtmfSettings {
    int16_t DtmfSpeed = 0;
    int16_t FirstDigitTime = 0;
    int16_t FirstDigitDelay = 0;
    int16_t StarHashTone = 0;
    int16_t DCodeAssignment = 0;
    int16_t DtmfSideTone = 0;
    FixedText<10> IdCode;
    int16_t GroupCode = 0;
    int16_t AutoResetTimer = 0;
    int16_t CallAlert = 0;
    int16_t Transpond = 0;
    int16_t ClearToTranspond = 0;
    FixedText<10> StunCode;
    int16_t StunType = 0;
    bool operator==(const DtmfSettings&) const = default;
};

struct FleetSyncSettings {
    int16_t OwnFleet = 0;
    // OwnId, DataTxDelay and MessageModeTimer are the 32-bit fields of this group; the rest are
    // 16-bit.
    int32_t OwnId = 0;
    int16_t FleetBaudRate = 0;
    int32_t DataTxDelay = 0;
    int32_t MessageModeTimer = 0;
    int16_t PttIdSideTone = 0;
    bool operator==(const FleetSyncSettings&) const = default;
};

struct AutodialEntry {
    int16_t Row = 0;
    FixedText<16> Code;
    bool operator==(const AutodialEntry&) const = default;
};

// Nothing here ties Count to the 8 entries, so entries past Count keep whatever they hold and
// still take part in ==.
struct AutodialMemory {
    int16_t Count = 0;
    std::array<AutodialEntry, 8> Entries{};
    bool operator==(const AutodialMemory&) const = default;
};

struct ReservedEntry {
    int16_t Key = 0;
    FixedText<8> TextA;
    FixedText<8> TextB;
    int16_t ValueA = 0;
    int16_t ValueB = 0;
    bool operator==(const ReservedEntry&) const = default;
};

// The same count-plus-fixed-array shape, with 16 entries.
struct ReservedList {
    int16_t Count = 0;
    std::array<ReservedEntry, 16> Entries{};
    bool operator==(const ReservedList&) const = default;
};

struct MessageLines {
    FixedText<32> Line1;
    FixedText<32> Line2;
    bool operator==(const MessageLines&) const = default;
};

struct FleetSyncEntry {
    int16_t Row = 0;
    int16_t Fleet = 0;
    int32_t Id = 0;
    bool operator==(const FleetSyncEntry&) const = default;
};

// Count plus 8 fixed entries again; each Id is 32-bit, as FleetSyncSettings::OwnId is.
struct FleetSyncList {
    int16_t Count = 0;
    std::array<FleetSyncEntry, 8> Entries{};
    bool operator==(const FleetSyncList&) const = default;
};

// The document record, in data file order. ChannelList[i] is slot i + 1.
struct Document {
    // Stored as read; ChannelList itself always has kMaxChannels records whatever this says.
    int16_t ChannelCount = 0;
    std::array<ChannelRecord, kMaxChannels> ChannelList{};
    ModelRecord Model;
    OptFeatures Opt;
    KeyAssignment Keys;
    ScanSettings Scan;
    DtmfSettings Dtmf;
    FleetSyncSettings FleetSync;
    AutodialMemory Autodial;
    ReservedList Reserved;
    MessageLines Messages;
    FleetSyncList FleetSyncs;
    bool operator==(const Document&) const = default;
};

// Kept in the side file beside the data file.
struct SideSettings {
    int16_t AlertLock = 0;
    int16_t FunctionLock = 0;
    int16_t VfoStep = 0;
    int16_t VfoLock = 0;
    // A whole channel record for the VFO, the slot that ChannelRecord::Number marks with 0.
    ChannelRecord VfoRecord;
    int16_t BandExtension = 0;
    int16_t ResetAllowed = 0;
    int16_t SteType = 0;
    bool operator==(const SideSettings&) const = default;
};

// The radio information block as last read from a radio.
struct RadioInfo {
    // Unlike the document records, these are free-length strings with no fixed width.
    std::string RadioType;
    // The only member that does not start at 0 or empty: a block that was never read still reports
    // band 3.
    int InfoBand = 3;
    std::string AreaCode;
    std::string SerialNumber;
    std::string ProductionDate;
    std::string ManufactureCode;
    std::string UserCode;
    std::string ServiceDate;
    std::string DealerCode;
    std::string StockDate;
    std::string SellDate;
    std::string Seller;
    std::string ServiceNote;
    std::string VersionText;
    bool operator==(const RadioInfo&) const = default;
};

} // namespace r4mxt
