#pragma once
// ToneCode "TTII" (01 CTCSS, 02 DCS normal, 03 DCS inverted; "FFFF" off) and the 283 tone texts.
#include <array>
#include <string>
#include <string_view>

namespace r4mxt {

inline constexpr const char* kToneOff = "FFFF";
inline constexpr int kToneCount = 283;
inline constexpr int kCtcssCount = 50;
inline constexpr int kDcsCount = 116;

// Index 0 "OFF", 1..50 CTCSS, 51..166 DCS "D023N", 167..282 DCS "D023I".
const std::array<std::string, kToneCount>& ToneList();
// The DCS code values (octal digits as written, e.g. 23 for "023"), in list order.
const std::array<int, kDcsCount>& DcsCodes();

// "" gives ""; the "None" text of the language gives "FFFF"; otherwise the code of the
// matching tone (an unknown text gives the last compared entry of its group).
std::string ToneTextToCode(std::string_view text, int languageIndex);
// "FFFF" gives the "None" text of the language; otherwise the ToneList text, or "" for a
// code that names no entry of the list.
std::string ToneCodeToText(std::string_view code, int languageIndex);

} // namespace r4mxt
