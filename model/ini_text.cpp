/*
 * Reads and edits initialisation text without building any structure. Lines splits the text into
 * views, and SectionName and IsKeyLine classify each line. IniValue and WithIniValue then walk the
 * lines, tracking whether they are inside the wanted section. IniValue looks in every section with
 * the wanted name, while WithIniValue edits only the first one. WithIniValue drops each line's
 * trailing carriage return and rejoins the lines with the ending the content already used.
 */
#include "ini_text.h"

#include "trim.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace r4mxt {

namespace {

// Compares byte by byte without regard to case; the cast to unsigned char keeps tolower defined
// for bytes above 127.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits at '\n' only, so a '\r' stays at the end of each line for the caller to trim. A final
// newline gives no empty last line: "a\n" yields just "a", while "a\n\nb" yields "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view content) {
    std::vector<std::string_view> lines;
    while (!content.empty()) {
        const auto end = content.find('\n');
        lines.push_back(content.substr(0, end));
        if (end == std::string_view::npos)
            break;
        content.remove_prefix(end + 1);
    }
    return lines;
}

// The name of a "[section]" line, or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line, kLineBlanks);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    // A line such as "[abc" with no ']' is not a section, and any text after the first ']' is
    // ignored.
    const auto close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(line.substr(1, close - 1), kLineBlanks);
}

bool IsKeyLine(std::string_view line, std::string_view key) {
    // Only the first '=' separates the key, so a value may itself hold '='.
    const auto eq = line.find('=');
    return eq != std::string_view::npos && SameName(Trim(line.substr(0, eq), kLineBlanks), key);
}

std::string Joined(const std::vector<std::string>& lines, const std::string& newline) {
    std::string out;
    for (const auto& line : lines)
        out += line + newline;
    return out;
}

} // namespace

std::optional<std::string> IniValue(std::string_view content, std::string_view section,
                                    std::string_view key) {
    bool inSection = false;
    for (const std::string_view line : Lines(content)) {
        if (const auto name = SectionName(line)) {
            inSection = SameName(*name, section);
        } else if (inSection && IsKeyLine(line, key)) {
            return std::string(Trim(line.substr(line.find('=') + 1), kLineBlanks));
        }
    }
    return std::nullopt;
}

std::string WithIniValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value) {
    // A single "\r\n" anywhere in the content makes every line of the result end in "\r\n".
    const std::string newline = content.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = std::string(key) + "=" + std::string(value);
    std::vector<std::string> lines;
    for (const std::string_view line : Lines(content))
        lines.emplace_back(line.size() && line.back() == '\r' ? line.substr(0, line.size() - 1)
                                                              : line);

    // insertAt also marks being inside the section. The matching header sets it, each non-blank
    // line moves it past that line, and the next header ends the search. Blank lines that close a
    // section therefore stay after an added key.
    std::optional<std::size_t> insertAt; // after the last non-blank line of the section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i])) {
            if (insertAt)
                break;
            if (SameName(*name, section))
                insertAt = i + 1;
        } else if (insertAt && IsKeyLine(lines[i], key)) {
            lines[i] = entry;
            return Joined(lines, newline);
        } else if (insertAt && !Trim(lines[i], kLineBlanks).empty()) {
            insertAt = i + 1;
        }
    }
    // When no matching section exists, the section and its key are appended at the end.
    if (insertAt) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), entry);
    } else {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }
    // Joined puts a newline after every line, so the result ends in a newline even when the
    // content did not.
    return Joined(lines, newline);
}

} // namespace r4mxt
