// The one-byte settings of the radio image: one description per byte, used by both pack and
// unpack, so a byte's position, field and range check cannot drift apart.
#include "image.h"

#include <variant>

namespace r4mxt {
namespace {

using OptionField = std::variant<int16_t OptFeatures::*, int16_t ScanSettings::*,
                                 int16_t SideSettings::*, int16_t KeyAssignment::*>;

// Chooses the rule Checked applies to a byte read from the image. Only Range reads the entry's
// Valid numbers, which is why the other rows leave Valid at {}.
enum class Check {
    Range,      // low..high kept, anything else becomes the fallback
    TxPowerAll, // 0 and 1 kept, above 1 means "High" (2), which the radio holds as 3
    KeyFunction // 0..9, 11..16 and 255 kept, anything else means "no function" (255)
};

// An inclusive range and the value that replaces a byte outside it: with PriorityChannel's {0,
// 128, 255}, a byte of 200 unpacks as 255.
struct Valid {
    int low = 0;
    int high = 0;
    int fallback = 0;
};

// One byte of the image: its offset, the int16 field it fills, and how a raw byte is corrected
// before it reaches the field.
struct OptionByte {
    int offset;
    OptionField field;
    Valid valid;
    Check check = Check::Range;
};

// TxPowerAll High is 2 in the document and 3 in the image. ToImage packs 2 as 3, and Checked turns
// any byte above 1, including 3, back into 2.
constexpr int kTxPowerAllHigh = 2;
constexpr uint8_t kTxPowerAllHighInImage = 3;
constexpr int kNoKeyFunction = 255;

// Offsets 0x8CD and 0x8CE have no row, so packing leaves them untouched and CheckImageValue
// returns their bytes unchanged.
const OptionByte kOptionTable[] = {
    {0x8B0, &OptFeatures::TOT, {0, 40, 4}},
    {0x8B1, &OptFeatures::TOTWarning, {0, 10, 0}},
    {0x8B2, &OptFeatures::VoicePrompt, {0, 3, 0}},
    {0x8B3, &OptFeatures::CallResponse, {0, 4, 0}},
    {0x8B4, &OptFeatures::SquelchLevel, {0, 10, 4}},
    {0x8B5, &OptFeatures::BatterySave, {0, 1, 0}},
    {0x8B6, &OptFeatures::Beep, {0, 1, 1}},
    {0x8B7, &OptFeatures::CancelOperation, {0, 1, 0}},
    {0x8B8, &OptFeatures::VfoMode, {0, 1, 0}},
    {0x8B9, &OptFeatures::VoxFunction, {0, 1, 0}},
    {0x8BA, &OptFeatures::VoxLevel, {0, 9, 4}},
    {0x8BB, &OptFeatures::VoxDelay, {0, 27, 1}},
    {0x8BC, &OptFeatures::VoxProceedTone, {0, 1, 0}},
    {0x8BD, &OptFeatures::Compander, {0, 1, 0}},
    {0x8BE, &OptFeatures::TxPowerAll, {}, Check::TxPowerAll},
    {0x8BF, &OptFeatures::SteNoSignalling, {0, 1, 0}},
    {0x8C0, &ScanSettings::PriorityMode, {0, 2, 0}},
    {0x8C1, &ScanSettings::PriorityChannel, {0, 128, 255}},
    {0x8C2, &ScanSettings::LookBackA, {1, 50, 10}},
    {0x8C3, &ScanSettings::LookBackB, {1, 50, 10}},
    {0x8C4, &ScanSettings::RevertChannel, {0, 3, 1}},
    {0x8C5, &ScanSettings::DropoutDelay, {0, 50, 30}},
    {0x8C6, &ScanSettings::TxDwell, {0, 50, 30}},
    {0x8C7, &SideSettings::ResetAllowed, {0, 1, 1}},
    {0x8C8, &SideSettings::AlertLock, {0, 1, 0}},
    {0x8C9, &SideSettings::FunctionLock, {0, 1, 0}},
    {0x8CA, &SideSettings::VfoStep, {0, 4, 0}},
    {0x8CB, &SideSettings::VfoLock, {0, 1, 0}},
    {0x8CC, &SideSettings::BandExtension, {0, 1, 0}},
    {0x8CF, &SideSettings::SteType, {0, 3, 0}},
    {0x8D0, &KeyAssignment::KeyPf1, {}, Check::KeyFunction},
    {0x8D1, &KeyAssignment::KeyPf2, {}, Check::KeyFunction},
    {0x8D2, &KeyAssignment::KeyPf1Long, {}, Check::KeyFunction},
    {0x8D3, &KeyAssignment::KeyPf2Long, {}, Check::KeyFunction},
};

// Merges the lambdas into one visitor, so std::visit calls the one whose parameter matches the
// member pointer's class.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };

// Resolves a field to a reference into this state: SideSettings members live in state.Side, and
// every other kind lives inside state.Doc. Writing through the result therefore changes the state
// directly.
int16_t& FieldOf(ProgramState& state, const OptionField& field) {
    return std::visit(Overloaded{
                          [&](int16_t OptFeatures::*m) -> int16_t& { return state.Doc.Opt.*m; },
                          [&](int16_t ScanSettings::*m) -> int16_t& { return state.Doc.Scan.*m; },
                          [&](int16_t SideSettings::*m) -> int16_t& { return state.Side.*m; },
                          [&](int16_t KeyAssignment::*m) -> int16_t& { return state.Doc.Keys.*m; },
                      },
                      field);
}

// Corrects a raw image byte into a field value. For example, a KeyFunction byte of 10 becomes 255,
// and under Range TOT's {0, 40, 4} turns a byte of 50 into 4.
int Checked(const OptionByte& option, uint8_t value) {
    switch (option.check) {
    case Check::TxPowerAll:
        return value <= 1 ? value : kTxPowerAllHigh;
    case Check::KeyFunction:
        return value <= 9 || (value >= 11 && value <= 16) || value == kNoKeyFunction
                   ? value
                   : kNoKeyFunction;
    case Check::Range:
        // Range leaves the switch and takes the range test below.
        break;
    }
    return value >= option.valid.low && value <= option.valid.high ? value : option.valid.fallback;
}

uint8_t ToImage(const OptionByte& option, int16_t value) {
    if (option.check == Check::TxPowerAll && value == kTxPowerAllHigh)
        return kTxPowerAllHighInImage;
    // Keeps only the low 8 bits, so a field holding 300 packs as 44.
    return static_cast<uint8_t>(value & 0xFF);
}

} // namespace

int CheckImageValue(int offset, uint8_t value) {
    // A linear search by offset; an offset not in the table returns the byte unchanged, so a
    // caller may pass any image byte.
    for (const OptionByte& option : kOptionTable)
        if (option.offset == offset)
            return Checked(option, value);
    return value;
}

void PackOptionBytes(ProgramState& state) {
    // Writes each table field into its byte; every other image byte keeps its value.
    for (const OptionByte& option : kOptionTable)
        state.Image[option.offset] = ToImage(option, FieldOf(state, option.field));
}

void UnpackOptionBytes(ProgramState& state) {
    // Each field comes from its byte after correction, so a damaged byte unpacks as its fallback,
    // not as its raw value.
    for (const OptionByte& option : kOptionTable)
        FieldOf(state, option.field) =
            static_cast<int16_t>(Checked(option, state.Image[option.offset]));
}

} // namespace r4mxt
