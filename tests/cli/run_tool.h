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

// asOtherUser: run without root's bypass of permission bits (as "nobody" when the tests run
// as root, as the current user otherwise).
ToolResult RunTool(const std::filesystem::path& home, const std::vector<std::string>& arguments,
                   bool asOtherUser = false);

} // namespace r4mxt::testing
