#pragma once
// The text of an initialisation file: "[section]" lines followed by "key=value" lines.
// Section and key names match without regard to case; values are trimmed of blanks.
#include <optional>
#include <string>
#include <string_view>

namespace r4mxt {

std::optional<std::string> IniValue(std::string_view content, std::string_view section,
                                    std::string_view key);
// The content with the key set, every other line kept as it was; a missing key is added at
// the end of its section, a missing section at the end of the text.
std::string WithIniValue(std::string_view content, std::string_view section, std::string_view key,
                         std::string_view value);

} // namespace r4mxt
