/*
 * Runs the built r4mxt program through the shell so that it sees only the test's folder.
 * R4MXT_HOME, HOME and XDG_DATA_HOME are pointed into the test's folder, and when the tests run as
 * root the program can be dropped to user and group 65534. Input comes from /dev/null, and output
 * and errors go to two files in the home folder; they are read back and deleted after the run.
 */
#include "run_tool.h"

#include "support/temp_home.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace r4mxt::testing {
namespace {

// Wraps text in single quotes and writes each embedded quote as '\'' so that the shell reads it
// literally; it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// An unreadable or missing file yields an empty string.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ToolResult RunTool(const std::filesystem::path& home, const std::vector<std::string>& arguments,
                   bool asOtherUser) {
    const std::string user =
        asOtherUser && geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // The user's data folder (the radio history) lies in the test's folder too.
    std::string command = "R4MXT_HOME=" + Quote(home.string()) + " HOME=" + Quote(home.string()) +
                          " XDG_DATA_HOME=" + Quote((home / "data").string()) + " " + user +
                          Quote((BuiltProgramDir() / "r4mxt").string());
    for (const auto& argument : arguments)
        command += " " + Quote(argument);
    const auto out = home / "tool.out";
    const auto err = home / "tool.err";
    command += " </dev/null >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int status = std::system(command.c_str());
    ToolResult result;
    // A program killed by a signal, or one that did not exit normally, reports -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = Slurp(out);
    result.err = Slurp(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return result;
}

} // namespace r4mxt::testing
