#pragma once
// Trimming texts: every layer removes blanks and white space around a text through here.
#include <string>
#include <string_view>

namespace r4mxt {

// What a trim removes differs on purpose, by where the text comes from.
// The padding of fixed-width record fields.
inline constexpr std::string_view kBlanks = " ";
// Numbers as a dealer types them.
inline constexpr std::string_view kBlanksAndTabs = " \t";
// Lines of text files, which keep the carriage return of a CR LF line end.
inline constexpr std::string_view kLineBlanks = " \t\r";
// Every white-space character of the "C" locale: names given on the command line.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The text without the leading and trailing characters that `characters` holds.
std::string_view Trim(std::string_view text, std::string_view characters);

// Removes trailing blanks, then cuts the text before its first character of code 0.
std::string TrimNul(std::string_view text);

} // namespace r4mxt
