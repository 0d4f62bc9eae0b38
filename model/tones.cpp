/*
 * Converts between tone texts and four-hex-digit tone codes, with one 283-entry list serving both
 * directions. The list is built on first use: "OFF", then the CTCSS texts, then every DCS code
 * twice, first with the suffix "N" and then with "I". Text to code searches the list from the
 * start of the group that the text's last letter picks. Code to text indexes the list directly
 * from the group's first entry.
 */
#include "tones.h"

#include "channel_texts.h"
#include "numbers.h"

#include <cstdio>

namespace r4mxt {

namespace {

constexpr std::array<const char*, kCtcssCount> kCtcssTones = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

constexpr std::array<int, kDcsCount> kDcsCodes = {
    17,  23,  25,  26,  31,  32,  36,  43,  47,  50,  51,  53,  54,  55,  65,  71,  72,
    73,  74,  114, 115, 116, 122, 125, 131, 132, 134, 135, 143, 145, 152, 155, 156, 162,
    165, 172, 174, 205, 212, 217, 223, 225, 226, 243, 244, 245, 246, 251, 252, 254, 255,
    261, 263, 265, 266, 271, 274, 305, 306, 311, 315, 325, 331, 332, 343, 345, 346, 351,
    356, 364, 365, 371, 411, 412, 413, 423, 425, 431, 432, 445, 446, 452, 454, 455, 462,
    464, 465, 466, 503, 506, 516, 523, 526, 532, 534, 546, 565, 606, 612, 624, 627, 631,
    632, 645, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754, 765};

// List index of the first entry of each tone group (01 CTCSS, 02 DCS normal, 03 inverted).
constexpr int kCtcssFirst = 1;
// These come to 51 and 167: "OFF" takes index 0, and each group pushes the next one along by its
// size.
constexpr int kDcsNormalFirst = kCtcssFirst + kCtcssCount;
constexpr int kDcsInvertedFirst = kDcsNormalFirst + kDcsCount;
// The tone search looks at most this many entries past its base.
constexpr int kMaxToneComparisons = 117;

std::array<std::string, kToneCount> BuildToneList() {
    std::array<std::string, kToneCount> list;
    list[0] = "OFF";
    for (int i = 0; i < kCtcssCount; ++i) {
        list[kCtcssFirst + i] = kCtcssTones[i];
    }
    for (int i = 0; i < kDcsCount; ++i) {
        char code[8];
        // Three digits with leading zeros: 23 becomes "D023" and 17 becomes "D017".
        std::snprintf(code, sizeof code, "D%03d", kDcsCodes[i]);
        list[kDcsNormalFirst + i] = std::string(code) + "N";
        list[kDcsInvertedFirst + i] = std::string(code) + "I";
    }
    return list;
}

} // namespace

const std::array<std::string, kToneCount>& ToneList() {
    // A function-local static, so the list is built once, on the first call.
    static const std::array<std::string, kToneCount> list = BuildToneList();
    return list;
}

const std::array<int, kDcsCount>& DcsCodes() {
    return kDcsCodes;
}

std::string ToneTextToCode(std::string_view text, int languageIndex) {
    if (text.empty()) {
        return {};
    }
    if (text == NoneText(languageIndex)) {
        return kToneOff;
    }
    // With no "N" or "I" suffix, the text is taken as CTCSS and the search starts at index 1.
    int group = 1;
    int base = 0;
    if (text.back() == 'N') {
        group = 2;
        base = kDcsNormalFirst - 1;
    } else if (text.back() == 'I') {
        group = 3;
        base = kDcsInvertedFirst - 1;
    }
    const auto& list = ToneList();
    int comparisons = 0;
    // For an unknown inverted code the last comparison falls one past the list: no match.
    while (comparisons < kMaxToneComparisons) {
        ++comparisons;
        const int at = base + comparisons;
        if (at < kToneCount && list[at] == text) {
            break;
        }
    }
    char code[8];
    // The low byte is the 0-based position within the group. "D023N" matches list[52] on the
    // second comparison, giving 2*256+1, which is "0201"; "67.0" gives "0100". Without a match the
    // count ends at 117, so an unknown "...N" text gives "0274".
    std::snprintf(code, sizeof code, "%04X", group * 256 + comparisons - 1);
    return code;
}

std::string ToneCodeToText(std::string_view code, int languageIndex) {
    if (code == kToneOff) {
        return NoneText(languageIndex);
    }
    if (code.size() != 4) {
        return {};
    }
    // The first two hex digits pick the group and the last two the position within it.
    const auto group = HexByteAt(code, 0);
    const auto index = HexByteAt(code, 2);
    if (!group || !index) {
        return {};
    }
    int first = 0;
    switch (*group) {
    case 1:
        first = kCtcssFirst;
        break;
    case 2:
        first = kDcsNormalFirst;
        break;
    case 3:
        first = kDcsInvertedFirst;
        break;
    default:
        return {};
    }
    // Codes past the end of the list come from foreign images; they name no tone.
    if (first + *index >= kToneCount) {
        return {};
    }
    // "0201" gives list[51 + 1], which is "D023N".
    return ToneList()[first + *index];
}

} // namespace r4mxt
