// Where the tool writes its output: through symbolic links, never over a device, a pipe or a
// read-only file, and into a read-only folder only over files that may be written.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/file_io.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// A file that cannot be read gives empty Bytes, so a missing file makes a comparison below fail
// instead of stopping the test with an error.
Bytes Read(const fs::path& path) {
    return ReadFileBytes(path).value_or(Bytes{});
}

// Walks the whole folder tree and collects every file name that contains ".r4mxt-save-"; each case
// expects the list to be empty after the command.
std::vector<std::string> TemporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().filename().string().find(".r4mxt-save-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    }
    return names;
}

// Read for owner, group and others, and no write bit for anyone, the owner included.
constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// The execute bits let the folder be entered and its files opened, while the missing write bits
// forbid creating, renaming or removing entries in it.
constexpr fs::perms kReadOnlyFolder =
    kReadOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
// Write for owner, group and others, so the file stays writable when the tool runs as another
// user.
constexpr fs::perms kAnyoneWrites =
    kReadOnly | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// One scenario: its name, the setup that returns the command line, whether RunTool runs the
// command as another user, the expected error text and the final checks.
struct TargetCase {
    const char* name;
    // Prepares the folder (which holds good.dat, its side file and x.img) and gives the
    // arguments of the command.
    std::function<std::vector<std::string>(const fs::path& home)> arrange;
    bool asOtherUser;
    const char* error; // part of the one line on stderr; nullptr: the command succeeds
    // Runs after the owner has full rights on the folder again, whatever the command did.
    std::function<void(const fs::path& home)> verify;
};

// Lets gtest show the scenario's name for the parameter in its output.
void PrintTo(const TargetCase& test, std::ostream* os) {
    *os << test.name;
}

class SaveTargets : public ::testing::TestWithParam<TargetCase> {
  protected:
    // Each case starts from good.dat and its side file good.NVD, made by "new", and from x.img
    // packed from them. Both commands must succeed before any arrange step runs.
    void SetUp() override {
        ASSERT_EQ(RunTool(home.path(), {"new", (home / "good.dat").string()}).exitCode, 0);
        ASSERT_EQ(
            RunTool(home.path(), {"pack", (home / "good.dat").string(), (home / "x.img").string()})
                .exitCode,
            0);
    }
    // Gives the owner full rights on the folder again, which undoes kReadOnlyFolder even when an
    // expectation failed first.
    void TearDown() override { fs::permissions(home.path(), fs::perms::owner_all); }
    TempHome home;
};

TEST_P(SaveTargets, WriteThroughLinksAndRefuseWhatIsNoWritableFile) {
    const TargetCase& test = GetParam();
    const auto result = RunTool(home.path(), test.arrange(home.path()), test.asOtherUser);
    // Restored right after the run and before any check, so the temporary-file scan and the verify
    // step work on a folder the owner can write again.
    fs::permissions(home.path(), fs::perms::owner_all);
    if (test.error) {
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.err.find(test.error), std::string::npos) << result.err;
        // Every refusal carries "file error." and fits on a single line: stderr holds exactly one
        // newline.
        EXPECT_NE(result.err.find("file error."), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    } else {
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
    // Neither a success nor a refusal may leave a temporary save file anywhere under the folder.
    EXPECT_EQ(TemporaryFilesIn(home.path()), std::vector<std::string>{});
    test.verify(home.path());
}

INSTANTIATE_TEST_SUITE_P(
    Tool, SaveTargets,
    ::testing::Values(
        TargetCase{
            "UnpackOntoTheNullDevice",
            [](const fs::path& home) {
                // A character device can be written, but it is not a file to save into, so the
                // unpack is refused.
                return std::vector<std::string>{"unpack", (home / "x.img").string(), "/dev/null"};
            },
            false, "not to a file",
            [](const fs::path&) {
                EXPECT_TRUE(fs::is_character_file("/dev/null"));
                // By the same naming that turns good.dat into good.NVD, the side file for
                // /dev/null would be /dev/nNVD, and it must not have been made.
                EXPECT_FALSE(fs::exists("/dev/nNVD"));
            }},
        TargetCase{"PackOntoAPipe",
                   [](const fs::path& home) {
                       // A named pipe takes the place of the image; after the refused pack,
                       // out.img must still be a pipe.
                       EXPECT_EQ(mkfifo((home / "out.img").c_str(), 0666), 0);
                       return std::vector<std::string>{"pack", (home / "good.dat").string(),
                                                       (home / "out.img").string()};
                   },
                   false, "not to a file",
                   [](const fs::path& home) { EXPECT_TRUE(fs::is_fifo(home / "out.img")); }},
        TargetCase{"NewThroughALinkToAFileNotYetThere",
                   [](const fs::path& home) {
                       fs::create_directory(home / "real");
                       // The link's target is relative, so it resolves against the folder that
                       // holds the link, and real/kept.dat does not exist yet.
                       fs::create_symlink("real/kept.dat", home / "link.dat");
                       return std::vector<std::string>{"new", (home / "link.dat").string()};
                   },
                   false, nullptr,
                   [](const fs::path& home) {
                       // The link stays a link and the data lands in its target, while the side
                       // file takes the link's name, link.NVD, not the target's.
                       EXPECT_TRUE(fs::is_symlink(home / "link.dat"));
                       EXPECT_EQ(Read(home / "real" / "kept.dat"), Read(home / "good.dat"));
                       EXPECT_EQ(Read(home / "link.NVD"), Read(home / "good.NVD"));
                   }},
        TargetCase{"PackThroughALinkToAnOldImage",
                   [](const fs::path& home) {
                       EXPECT_TRUE(WriteFileAtomically(home / "old.img", Bytes{1, 2, 3}));
                       // An absolute link to an existing three-byte image.
                       fs::create_symlink(home / "old.img", home / "link.img");
                       return std::vector<std::string>{"pack", (home / "good.dat").string(),
                                                       (home / "link.img").string()};
                   },
                   false, nullptr,
                   [](const fs::path& home) {
                       // Packing the same good.dat again must give x.img's bytes, written through
                       // the link into old.img.
                       EXPECT_TRUE(fs::is_symlink(home / "link.img"));
                       EXPECT_EQ(Read(home / "old.img"), Read(home / "x.img"));
                   }},
        TargetCase{"PackOverAReadOnlyFile",
                   [](const fs::path& home) {
                       EXPECT_TRUE(WriteFileAtomically(home / "ro.img", Bytes{1, 2, 3}));
                       // Read-only for everyone, including the owner who runs the tool.
                       fs::permissions(home / "ro.img", kReadOnly);
                       return std::vector<std::string>{"pack", (home / "good.dat").string(),
                                                       (home / "ro.img").string()};
                   },
                   false, "The file is read-only.",
                   [](const fs::path& home) {
                       // The refused target keeps its three bytes.
                       EXPECT_EQ(Read(home / "ro.img"), (Bytes{1, 2, 3}));
                   }},
        TargetCase{"UnpackBesideAReadOnlySideFile",
                   [](const fs::path& home) {
                       fs::copy_file(home / "good.NVD", home / "out.NVD");
                       // Only the side file beside out.dat is read-only. The unpack must refuse
                       // before it writes out.dat, so out.dat is never created.
                       fs::permissions(home / "out.NVD", kReadOnly);
                       return std::vector<std::string>{"unpack", (home / "x.img").string(),
                                                       (home / "out.dat").string()};
                   },
                   false, "The file is read-only.",
                   [](const fs::path& home) { EXPECT_FALSE(fs::exists(home / "out.dat")); }},
        TargetCase{
            "NewOverWritableFilesInAReadOnlyFolder",
            [](const fs::path& home) {
                fs::permissions(home / "good.dat", kAnyoneWrites);
                fs::permissions(home / "good.NVD", kAnyoneWrites);
                fs::permissions(home, kReadOnlyFolder);
                // The folder forbids new entries, but both files may be written by anyone, so
                // writing over the existing files as the other user is expected to succeed.
                return std::vector<std::string>{"new", (home / "good.dat").string(), "--band", "0"};
            },
            true, nullptr,
            [](const fs::path& home) {
                // The band index sits at 7175 of the data file.
                EXPECT_EQ(Read(home / "good.dat").at(7175), 0);
                // The side file written beside it is 70 bytes long.
                EXPECT_EQ(fs::file_size(home / "good.NVD"), 70u);
            }},
        TargetCase{
            "NewBesideAMissingSideFileInAReadOnlyFolder",
            [](const fs::path& home) {
                // Without good.NVD, the save would have to create a new file in the read-only
                // folder, which the system refuses.
                fs::remove(home / "good.NVD");
                fs::permissions(home / "good.dat", kAnyoneWrites);
                fs::permissions(home, kReadOnlyFolder);
                return std::vector<std::string>{"new", (home / "good.dat").string(), "--band", "0"};
            },
            true, "Permission denied",
            [](const fs::path& home) {
                // good.dat keeps the band index 3 from SetUp's plain "new", so nothing was written
                // before the refusal.
                EXPECT_EQ(Read(home / "good.dat").at(7175), 3);
                EXPECT_FALSE(fs::exists(home / "good.NVD"));
            }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
