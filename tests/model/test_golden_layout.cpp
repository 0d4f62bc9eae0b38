// The data file and the side file against their byte layouts, written out by hand field by
// field (offset, bytes), apart from the code that encodes and decodes them: a field moved,
// widened or swapped shows here even when both directions moved with it.
#include "model/datafile.h"
#include "model/file_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace r4mxt {
namespace {

// One field of a file: where it is, the bytes it must hold, and where the document keeps it.
template <class Record> struct Golden {
    std::string name;
    // Byte offset from the file start; fields are packed and sit at odd offsets too, such as 7177.
    std::size_t offset;
    // The exact bytes expected there: little-endian for numbers, raw characters for texts.
    Bytes bytes;
    std::function<void(Record&)> store;       // puts the value into a record
    std::function<bool(const Record&)> holds; // the record holds the value
};

// Low byte first, width bytes long: 0x0A03 over two bytes gives 03 0A, and bits above the width
// are dropped.
Bytes LittleEndian(uint32_t value, int width) {
    Bytes out;
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return out;
}

// Raw characters with no terminator or padding, so each sample must be as long as its field for
// the coverage check to name every byte.
Bytes TextBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A 16-bit field, a 32-bit field, a text field; `at` gives the field in a record.
#define I16(name, offset, value, at)                                                               \
    Golden<Record> {                                                                               \
        name, offset, LittleEndian(value, 2),                                                      \
            [](Record& r) { r.at = static_cast<int16_t>(value); },                                 \
            [](const Record& r) { return r.at == static_cast<int16_t>(value); }                    \
    }
// Same as I16, with a four-byte value cast to int32_t.
#define I32(name, offset, value, at)                                                               \
    Golden<Record> {                                                                               \
        name, offset, LittleEndian(value, 4),                                                      \
            [](Record& r) { r.at = static_cast<int32_t>(value); },                                 \
            [](const Record& r) { return r.at == static_cast<int32_t>(value); }                    \
    }
// Reads the field back through str() and compares it with exactly the characters written.
#define TEXT(name, offset, value, at)                                                              \
    Golden<Record> {                                                                               \
        name, offset, TextBytes(value), [](Record& r) { r.at = std::string(value); },              \
            [](const Record& r) { return r.at.str() == std::string(value); }                       \
    }

// The 20 fields of a channel slot starting at `base`, with values told apart by `tag`.
#define CHANNEL_SLOT(base, tag, at)                                                                \
    I16("Number", base + 0, 0x0100 + tag, at.Number),                                              \
        I16("InUse", base + 2, 0x0200 + tag, at.InUse),                                            \
        TEXT("RxFreq", base + 4, "4460062" #tag, at.RxFreq),                                       \
        TEXT("TxFreq", base + 12, "4470187" #tag, at.TxFreq),                                      \
        I16("Reserved1", base + 20, 0x0300 + tag, at.Reserved1),                                   \
        I16("TxFlag", base + 22, 0x0400 + tag, at.TxFlag),                                         \
        TEXT("RxTone", base + 24, "020" #tag, at.RxTone),                                          \
        TEXT("TxTone", base + 28, "037" #tag, at.TxTone),                                          \
        I16("OptSignal", base + 32, 0x0500 + tag, at.OptSignal),                                   \
        I16("SpUnmute", base + 34, 0x0600 + tag, at.SpUnmute),                                     \
        I16("TxPower", base + 36, 0x0700 + tag, at.TxPower),                                       \
        I16("Spacing", base + 38, 0x0800 + tag, at.Spacing),                                       \
        I16("BusyLockout", base + 40, 0x0900 + tag, at.BusyLockout),                               \
        I16("PttId", base + 42, 0x0A00 + tag, at.PttId),                                           \
        I16("AutodialIndex", base + 44, 0x0B00 + tag, at.AutodialIndex),                           \
        I16("Reserved2", base + 46, 0x0C00 + tag, at.Reserved2),                                   \
        I16("ScanAdd", base + 48, 0x0D00 + tag, at.ScanAdd),                                       \
        I16("Reserved3", base + 50, 0x0E00 + tag, at.Reserved3),                                   \
        I16("Reverse", base + 52, 0x0F00 + tag, at.Reverse),                                       \
        I16("TalkAround", base + 54, 0x1000 + tag, at.TalkAround)

// Each channel slot takes 56 bytes: 2+2+8+8+2+2+4+4 plus twelve 2-byte numbers. Slot 1 starts at
// 2, so slot 128 starts at 2 + 127 × 56 = 7114 and ends at 7170, where the model text begins. List
// entries repeat at fixed strides: autodial 18 (7337 + 7 × 18 = 7463), reserved 22 (7483 + 15 × 22
// = 7813) and FleetSync 8 (7901 + 7 × 8 = 7957). The tag is stringized into texts, so slot 1 gets
// RxFreq 44600621.
std::vector<Golden<Document>> DataFileFields() {
    using Record = Document;
    // Sample values differ per field. The high byte marks the block (0x11 optional features, 0x12
    // keys, 0x13 scan, 0x14 DTMF, 0x15 FleetSync) and the low byte marks the field, so two swapped
    // fields show up in each other's bytes.
    return {
        I16("ChannelCount", 0, 0x007D, ChannelCount),
        CHANNEL_SLOT(2, 1, ChannelList[0]),
        CHANNEL_SLOT(7114, 8, ChannelList[127]),
        TEXT("ModelText", 7170, "R4MXT", Model.ModelText),
        I16("BandIndex", 7175, 0x0A03, Model.BandIndex),
        // Optional features: 11 numbers, two texts of 16, 10 numbers.
        I16("TOT", 7177, 0x1101, Opt.TOT),
        I16("TOTWarning", 7179, 0x1102, Opt.TOTWarning),
        I16("SquelchLevel", 7181, 0x1103, Opt.SquelchLevel),
        I16("MicSensitivity", 7183, 0x1104, Opt.MicSensitivity),
        I16("VoicePrompt", 7185, 0x1105, Opt.VoicePrompt),
        I16("BatterySave", 7187, 0x1106, Opt.BatterySave),
        I16("Beep", 7189, 0x1107, Opt.Beep),
        I16("ScramblerActivation", 7191, 0x1108, Opt.ScramblerActivation),
        I16("ScramblerBackup", 7193, 0x1109, Opt.ScramblerBackup),
        I16("PttIdType", 7195, 0x110A, Opt.PttIdType),
        I16("PttIdTiming", 7197, 0x110B, Opt.PttIdTiming),
        TEXT("BotCode", 7199, "BOT-0123456789AB", Opt.BotCode),
        TEXT("EotCode", 7215, "EOT-0123456789AB", Opt.EotCode),
        I16("VoxFunction", 7231, 0x110C, Opt.VoxFunction),
        I16("VoxLevel", 7233, 0x110D, Opt.VoxLevel),
        I16("VoxDelay", 7235, 0x110E, Opt.VoxDelay),
        I16("CancelOperation", 7237, 0x110F, Opt.CancelOperation),
        I16("VoxProceedTone", 7239, 0x1110, Opt.VoxProceedTone),
        I16("VfoMode", 7241, 0x1111, Opt.VfoMode),
        I16("TxPowerAll", 7243, 0x1112, Opt.TxPowerAll),
        I16("SteNoSignalling", 7245, 0x1113, Opt.SteNoSignalling),
        I16("CallResponse", 7247, 0x1114, Opt.CallResponse),
        I16("Compander", 7249, 0x1115, Opt.Compander),
        I16("KeyPf1", 7251, 0x1201, Keys.KeyPf1),
        I16("KeyPf2", 7253, 0x1202, Keys.KeyPf2),
        I16("KeyPf1Long", 7255, 0x1203, Keys.KeyPf1Long),
        I16("KeyPf2Long", 7257, 0x1204, Keys.KeyPf2Long),
        I16("PriorityMode", 7259, 0x1301, Scan.PriorityMode),
        I16("PriorityChannel", 7261, 0x1302, Scan.PriorityChannel),
        I16("LookBackA", 7263, 0x1303, Scan.LookBackA),
        I16("LookBackB", 7265, 0x1304, Scan.LookBackB),
        I16("RevertChannel", 7267, 0x1305, Scan.RevertChannel),
        I16("DropoutDelay", 7269, 0x1306, Scan.DropoutDelay),
        I16("TxDwell", 7271, 0x1307, Scan.TxDwell),
        // DTMF: 6 numbers, a text of 10, 5 numbers, a text of 10, 1 number.
        I16("DtmfSpeed", 7273, 0x1401, Dtmf.DtmfSpeed),
        I16("FirstDigitTime", 7275, 0x1402, Dtmf.FirstDigitTime),
        I16("FirstDigitDelay", 7277, 0x1403, Dtmf.FirstDigitDelay),
        I16("StarHashTone", 7279, 0x1404, Dtmf.StarHashTone),
        I16("DCodeAssignment", 7281, 0x1405, Dtmf.DCodeAssignment),
        I16("DtmfSideTone", 7283, 0x1406, Dtmf.DtmfSideTone),
        TEXT("IdCode", 7285, "0123456789", Dtmf.IdCode),
        I16("GroupCode", 7295, 0x1407, Dtmf.GroupCode),
        I16("AutoResetTimer", 7297, 0x1408, Dtmf.AutoResetTimer),
        I16("CallAlert", 7299, 0x1409, Dtmf.CallAlert),
        I16("Transpond", 7301, 0x140A, Dtmf.Transpond),
        I16("ClearToTranspond", 7303, 0x140B, Dtmf.ClearToTranspond),
        TEXT("StunCode", 7305, "AB*#CD9876", Dtmf.StunCode),
        I16("StunType", 7315, 0x140C, Dtmf.StunType),
        // FleetSync: 16, 32, 16, 32, 32, 16 bits.
        I16("OwnFleet", 7317, 0x1501, FleetSync.OwnFleet),
        I32("OwnId", 7319, 0x15020304, FleetSync.OwnId),
        I16("FleetBaudRate", 7323, 0x1505, FleetSync.FleetBaudRate),
        I32("DataTxDelay", 7325, 0x15060708, FleetSync.DataTxDelay),
        I32("MessageModeTimer", 7329, 0x1509100B, FleetSync.MessageModeTimer),
        I16("PttIdSideTone", 7333, 0x150C, FleetSync.PttIdSideTone),
        I16("Autodial count", 7335, 0x0007, Autodial.Count),
        I16("Autodial 1 row", 7337, 0x1602, Autodial.Entries[0].Row),
        TEXT("Autodial 1 code", 7339, "0123456789ABCD*#", Autodial.Entries[0].Code),
        I16("Autodial 8 row", 7463, 0x1603, Autodial.Entries[7].Row),
        TEXT("Autodial 8 code", 7465, "#*DCBA9876543210", Autodial.Entries[7].Code),
        I16("Reserved count", 7481, 0x000D, Reserved.Count),
        I16("Reserved 1 key", 7483, 0x1702, Reserved.Entries[0].Key),
        TEXT("Reserved 1 text A", 7485, "ra1-ra1-", Reserved.Entries[0].TextA),
        TEXT("Reserved 1 text B", 7493, "rb1-rb1-", Reserved.Entries[0].TextB),
        I16("Reserved 1 value A", 7501, 0x1703, Reserved.Entries[0].ValueA),
        I16("Reserved 1 value B", 7503, 0x1704, Reserved.Entries[0].ValueB),
        I16("Reserved 16 key", 7813, 0x1705, Reserved.Entries[15].Key),
        TEXT("Reserved 16 text A", 7815, "ra16-ra1", Reserved.Entries[15].TextA),
        TEXT("Reserved 16 text B", 7823, "rb16-rb1", Reserved.Entries[15].TextB),
        I16("Reserved 16 value A", 7831, 0x1706, Reserved.Entries[15].ValueA),
        I16("Reserved 16 value B", 7833, 0x1707, Reserved.Entries[15].ValueB),
        TEXT("Message line 1", 7835, "MESSAGE LINE ONE 0123456789abcd1", Messages.Line1),
        TEXT("Message line 2", 7867, "MESSAGE LINE TWO 0123456789abcd2", Messages.Line2),
        I16("FleetSync list count", 7899, 0x0006, FleetSyncs.Count),
        I16("FleetSync 1 row", 7901, 0x1802, FleetSyncs.Entries[0].Row),
        I16("FleetSync 1 fleet", 7903, 0x1803, FleetSyncs.Entries[0].Fleet),
        I32("FleetSync 1 ID", 7905, 0x18040506, FleetSyncs.Entries[0].Id),
        I16("FleetSync 8 row", 7957, 0x1807, FleetSyncs.Entries[7].Row),
        I16("FleetSync 8 fleet", 7959, 0x1808, FleetSyncs.Entries[7].Fleet),
        I32("FleetSync 8 ID", 7961, 0x1809100B, FleetSyncs.Entries[7].Id),
    };
}

// The VFO record is a full 56-byte channel slot from 8 to 64, and the three numbers after it end
// the named bytes at 70.
std::vector<Golden<SideSettings>> SideFileFields() {
    using Record = SideSettings;
    return {
        I16("AlertLock", 0, 0x2101, AlertLock),
        I16("FunctionLock", 2, 0x2102, FunctionLock),
        I16("VfoStep", 4, 0x2103, VfoStep),
        I16("VfoLock", 6, 0x2104, VfoLock),
        CHANNEL_SLOT(8, 0, VfoRecord),
        I16("BandExtension", 64, 0x2105, BandExtension),
        I16("ResetAllowed", 66, 0x2106, ResetAllowed),
        I16("SteType", 68, 0x2107, SteType),
    };
}

// The byte ranges the tables above must name completely: no byte of them left out, none twice.
template <class Record>
void ExpectRangesCovered(const std::vector<Golden<Record>>& fields,
                         const std::vector<std::pair<std::size_t, std::size_t>>& ranges,
                         std::size_t fileSize) {
    // Counts how many fields claim each byte; at() throws if a field runs past the file size,
    // which fails the test.
    std::vector<int> named(fileSize, 0);
    for (const auto& f : fields)
        for (std::size_t i = 0; i < f.bytes.size(); ++i)
            ++named.at(f.offset + i);
    // Inside each range, a count of 0 is a gap and 2 is an overlap; bytes outside the ranges, such
    // as the middle channel slots, are not checked.
    for (const auto& [begin, end] : ranges)
        for (std::size_t at = begin; at < end; ++at)
            EXPECT_EQ(named[at], 1) << "byte " << at;
}

// Checks the two directions apart. A record filled with every value must encode to the expected
// bytes at each offset, and a hand-built file of those bytes must decode to a record holding every
// value. Re-encoding the decoded record must then reproduce the built file, so bytes that no field
// names must come back as well.
template <class Record, class Encode, class Decode>
void CheckLayout(const std::vector<Golden<Record>>& fields, std::size_t fileSize, Encode encode,
                 Decode decode) {
    // Value-initialized, so fields the table leaves out stay at their defaults.
    Record record{};
    for (const auto& f : fields)
        f.store(record);
    const Bytes encoded = encode(record);
    // Stops here on a wrong size, since the comparisons below slice the output at the table's
    // offsets.
    ASSERT_EQ(encoded.size(), fileSize);
    // Comparing field by field at each offset makes the failure message name the field that moved.
    for (const auto& f : fields)
        EXPECT_EQ(Bytes(encoded.begin() + f.offset, encoded.begin() + f.offset + f.bytes.size()),
                  f.bytes)
            << "written: " << f.name << " at " << f.offset;

    // Every byte that no field names is zero.
    Bytes golden(fileSize, 0x00);
    for (const auto& f : fields)
        std::copy(f.bytes.begin(), f.bytes.end(), golden.begin() + f.offset);
    const Record decoded = decode(golden);
    for (const auto& f : fields)
        EXPECT_TRUE(f.holds(decoded)) << "read: " << f.name << " at " << f.offset;
    EXPECT_EQ(encode(decoded), golden) << "bytes no field names must come back as they were";
}

TEST(GoldenLayout, DataFile) {
    // Slot 1 spans 2 to 58 and slot 128 starts at 7114. The ranges skip the middle slots and the
    // list entries the table leaves out: autodial 2 to 7, reserved 2 to 15 and FleetSync 2 to 7.
    const auto fields = DataFileFields();
    // Slots 1 and 128 and everything after the slots but the middle list entries.
    ExpectRangesCovered(fields, {{0, 58}, {7114, 7355}, {7463, 7505}, {7813, 7909}, {7957, 7965}},
                        kDataFileSize);
    CheckLayout(
        fields, kDataFileSize, [](const Document& d) { return EncodeDocument(d); },
        [](const Bytes& b) { return DecodeDocument(b); });
}

TEST(GoldenLayout, SideFile) {
    const auto fields = SideFileFields();
    // The one range spans the whole side file, so every byte of it must belong to exactly one
    // field.
    ExpectRangesCovered(fields, {{0, kSideFileSize}}, kSideFileSize);
    CheckLayout(
        fields, kSideFileSize, [](const SideSettings& s) { return EncodeSideSettings(s); },
        [](const Bytes& b) { return DecodeSideSettings(b); });
}

} // namespace
} // namespace r4mxt
