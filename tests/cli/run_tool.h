#pragma once
// Runs the r4mxt tool as a script would, with its own program directory.
#include <filesystem>
#include <string>
#include <vector>

namespace r4mxt::testing {

struct ToolResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolResult RunTool(const std::filesystem::path& home, const std::vector<std::string>& arguments);

} // namespace r4mxt::testing
