// Saving a document whose files meet a fault: a full or read-only disk, a kill between the
// files, names that are links, pipes or devices, read-only files and folders. After each save
// the data file, side file and test data file are either all new or all as before.
#include "model/datafile.h"
#include "model/file_commit.h"
#include "model/file_io.h"
#include "support/model_printers.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt {
namespace {

using testing::TempHome;

// User and group id that the AsOtherUser child switches to when it runs as root, so permission
// bits apply to it.
constexpr uid_t kNobody = 65534;
// The three files a single save writes for the fixture's document path. Every check compares all
// three together.
const char* const kFiles[] = {"radio1.dat", "radio1.NVD", "radio1.ted"};

// What the three names hold, read through links; nullopt where no regular file is found.
using FileContents = std::vector<std::optional<Bytes>>;

// Gives one slot per kFiles name, in that order. Two results compare equal only when all three
// slots match.
FileContents ContentsIn(const fs::path& folder) {
    FileContents contents;
    for (const char* name : kFiles)
        contents.push_back(ReadFileBytes(folder / name));
    return contents;
}

// Searches every depth, including any subfolder an arrange step made, for names carrying the
// save's temporary marker. A non-empty result means a save left something behind.
std::vector<std::string> TemporaryFilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".r4mxt-save-") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

// A hook failing one step of one file (matched by the end of its name) with `error`.
WriteStepHook FailStep(WriteStep step, std::string fileEnd, int error) {
    // Returns the error to inject, or 0 to let the step run. The lambda copies its arguments, so
    // it stays valid after FailStep returns; e.g. FailStep(WriteTemporary, ".NVD", ENOSPC) fails
    // only the write of radio1.NVD's temporary.
    return [=](WriteStep at, const fs::path& target) {
        return at == step && target.string().ends_with(fileEnd) ? error : 0;
    };
}

// Picks how the save runs. The two child modes keep a kill or a change of user out of the test
// process.
enum class Run {
    InProcess,   // the save under test, in this process
    KilledAt,    // in a child process killed by SIGKILL where the hook fails
    AsOtherUser, // in a child process without root's bypass of permission bits
};

// One row of the parameterised test below, with its arrange step, the hook, the run mode, the
// expected result and an extra check.
struct SaveFaultCase {
    const char* name;
    std::function<void(const fs::path& home)> arrange; // after the first save
    WriteStepHook hook;                                // for Run::KilledAt: where to die
    Run run;
    std::optional<Failure> expected; // nullopt: the save succeeds and all files are new
    // By default there is no extra check.
    std::function<void(const fs::path& home)> verify = [](const fs::path&) {};
};

// The save in a child process; its exit code carries the result.
std::optional<Failure> SaveInChild(ProgramState& state, const SaveFaultCase& test, int& signal) {
    // Flushes buffered output before the fork so it is not written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Only root needs to drop privileges. Supplementary groups go first, then the group, then
        // the user, because once the user id changes the group can no longer be changed. Exit code
        // 99 reports that the switch failed.
        if (test.run == Run::AsOtherUser && geteuid() == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(99);
        }
        if (test.run == Run::KilledAt) {
            // In the child, a nonzero answer from the case's hook becomes a SIGKILL at that exact
            // step, so the save dies with no clean-up.
            SetWriteStepHook([hook = test.hook](WriteStep step, const fs::path& target) {
                if (hook(step, target) != 0)
                    std::raise(SIGKILL);
                return 0;
            });
        }
        const auto failure = SaveDataFile(state);
        // Exit code 0 means success, 10 plus the cause means a failure with a cause, and 1 means
        // one without; e.g. cause 3 exits with 13. _exit skips the child's atexit handlers.
        _exit(!failure ? 0 : failure->cause ? 10 + static_cast<int>(*failure->cause) : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A killed child has no exit status, so its code becomes -1 and it falls through to the plain
    // FileError. The KilledAt check looks at the signal instead.
    signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_NE(code, 99) << "could not become another user";
    if (code == 0)
        return std::nullopt;
    if (code >= 10)
        return Failure(Msg::FileError, static_cast<Msg>(code - 10));
    return Failure(Msg::FileError);
}

class SaveFaults : public ::testing::TestWithParam<SaveFaultCase> {
  protected:
    // The first save, with no channels and test data of 1s, gives `before`. A copy of the changed
    // state saved into a scratch folder gives `after`, which is what a successful save here must
    // produce. The scratch folder is removed so it adds no files, and `before` and `after` must
    // differ, or an untouched file could pass as new.
    void SetUp() override {
        state.ProgramDir = home.str();
        state.DocumentPath = (home / "radio1.dat").string();
        state.Test.TestDataMode = true;
        state.Test.TestData.fill(1);
        state.Doc.ChannelCount = 0;
        ASSERT_EQ(SaveDataFile(state), std::nullopt);
        before = ContentsIn(home.path());

        // The second save changes every file.
        state.Doc.ChannelCount = 1;
        state.Side.VfoStep += 1;
        state.Test.TestData.fill(2);
        ProgramState reference = state;
        reference.DocumentPath = (home / "ref" / "radio1.dat").string();
        fs::create_directory(home / "ref");
        ASSERT_EQ(SaveDataFile(reference), std::nullopt);
        after = ContentsIn(home / "ref");
        fs::remove_all(home / "ref");
        ASSERT_NE(before, after);
    }
    void TearDown() override {
        // Clears the hook and gives the owner full rights on the home again, so a failing case
        // leaves no hook behind and a locked folder can still be removed.
        SetWriteStepHook({});
        fs::permissions(home.path(), fs::perms::owner_all); // for the clean-up of the folder
    }

    TempHome home{false};
    ProgramState state;
    FileContents before;
    FileContents after;
};

// The files are compared with their state after `arrange`, not with `before`, because arranging
// moves, removes or replaces some of them.
TEST_P(SaveFaults, LeaveAllFilesNewOrAllAsBefore) {
    const SaveFaultCase& test = GetParam();
    test.arrange(home.path());
    const FileContents arranged = ContentsIn(home.path());

    std::optional<Failure> result;
    int signal = 0;
    if (test.run == Run::InProcess) {
        SetWriteStepHook(test.hook);
        result = SaveDataFile(state);
        SetWriteStepHook({});
    } else {
        result = SaveInChild(state, test, signal);
    }
    // Gives the owner write rights again, so the follow-up save in the killed case can write to
    // the folder.
    fs::permissions(home.path(), fs::perms::owner_all);

    if (test.run == Run::KilledAt) {
        EXPECT_EQ(signal, SIGKILL);
        EXPECT_EQ(ContentsIn(home.path()), arranged);
        EXPECT_FALSE(TemporaryFilesIn(home.path()).empty()) << "the kill came too late";
        // The next save of the same file clears what the killed one left.
        ASSERT_EQ(SaveDataFile(state), std::nullopt);
        EXPECT_EQ(ContentsIn(home.path()), after);
    } else {
        EXPECT_EQ(result, test.expected);
        // A failed save must leave every file as arranged. A successful one must leave all three
        // equal to the reference save.
        EXPECT_EQ(ContentsIn(home.path()), test.expected ? arranged : after);
        if (test.run == Run::InProcess) {
            // This runs only in process, because a child's save cannot change this process's
            // state. The document stays modified exactly when the save failed.
            EXPECT_EQ(IsDocumentModified(state), test.expected.has_value());
        }
    }
    // No case, not even the killed one after its follow-up save, may leave a temporary file
    // behind.
    EXPECT_EQ(TemporaryFilesIn(home.path()), std::vector<std::string>{});
    test.verify(home.path());
}

// Lets gtest name a failing case instead of dumping its bytes.
void PrintTo(const SaveFaultCase& test, std::ostream* os) {
    *os << test.name;
}

void MakeReadOnly(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Files anyone may write in a folder where only reading and entering are allowed.
void LockFolderKeepFiles(const fs::path& home) {
    // The existing files get read and write rights for everyone, and the folder gets only read and
    // enter rights. The other user can therefore rewrite the files but cannot create any new name
    // in the folder.
    for (const char* name : kFiles) {
        if (fs::exists(home / name))
            fs::permissions(home / name, fs::perms::all & ~fs::perms::owner_exec &
                                             ~fs::perms::group_exec & ~fs::perms::others_exec);
    }
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec);
}

// An arrange step that keeps the files from the first save as they are.
void Nothing(const fs::path&) {}

// The injected errors map to causes: ENOSPC and EDQUOT both give DiskFull, EIO at the sync gives
// DiskWriteError, and EROFS at the open gives DiskIsReadOnly. In the killed case the 1 only marks
// where to die.
INSTANTIATE_TEST_SUITE_P(
    Save, SaveFaults,
    ::testing::Values(
        SaveFaultCase{"DiskFullOnTheSecondFile", Nothing,
                      FailStep(WriteStep::WriteTemporary, ".NVD", ENOSPC), Run::InProcess,
                      Failure(Msg::FileError, Msg::DiskFull)},
        SaveFaultCase{"QuotaUsedUpOnTheTestData", Nothing,
                      FailStep(WriteStep::WriteTemporary, ".ted", EDQUOT), Run::InProcess,
                      Failure(Msg::FileError, Msg::DiskFull)},
        SaveFaultCase{"SyncFailsOnTheLastFile", Nothing,
                      FailStep(WriteStep::SyncTemporary, ".ted", EIO), Run::InProcess,
                      Failure(Msg::FileError, Msg::DiskWriteError)},
        SaveFaultCase{"ReadOnlyDisk", Nothing, FailStep(WriteStep::OpenTemporary, ".dat", EROFS),
                      Run::InProcess, Failure(Msg::FileError, Msg::DiskIsReadOnly)},
        SaveFaultCase{"KilledBetweenTheFiles", Nothing,
                      FailStep(WriteStep::WriteTemporary, ".NVD", 1), Run::KilledAt, std::nullopt},
        SaveFaultCase{"DataFileIsASymbolicLink",
                      [](const fs::path& home) {
                          // The data file moves into a subfolder and its name becomes a relative
                          // link. The save must write through the link and leave the link itself
                          // in place.
                          fs::create_directory(home / "real");
                          fs::rename(home / "radio1.dat", home / "real" / "kept.dat");
                          fs::create_symlink("real/kept.dat", home / "radio1.dat");
                      },
                      {},
                      Run::InProcess,
                      std::nullopt,
                      [](const fs::path& home) {
                          EXPECT_TRUE(fs::is_symlink(home / "radio1.dat"));
                          EXPECT_EQ(fs::read_symlink(home / "radio1.dat"), "real/kept.dat");
                      }},
        SaveFaultCase{"SideFileIsAPipe",
                      [](const fs::path& home) {
                          // A pipe takes the side file's name. The save must refuse it, and the
                          // pipe must still exist afterwards.
                          fs::remove(home / "radio1.NVD");
                          ASSERT_EQ(mkfifo((home / "radio1.NVD").c_str(), 0666), 0);
                      },
                      {},
                      Run::InProcess,
                      Failure(Msg::FileError, Msg::NotARegularFile),
                      [](const fs::path& home) { EXPECT_TRUE(fs::is_fifo(home / "radio1.NVD")); }},
        SaveFaultCase{"DataFileLinksToADevice",
                      [](const fs::path& home) {
                          // The data name becomes a link to a device. The save is refused and the
                          // device stays a character device.
                          fs::remove(home / "radio1.dat");
                          fs::create_symlink("/dev/null", home / "radio1.dat");
                      },
                      {},
                      Run::InProcess,
                      Failure(Msg::FileError, Msg::NotARegularFile),
                      [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
        SaveFaultCase{"TestDataNameIsAFolder",
                      [](const fs::path& home) {
                          // A folder takes the test data file's name, which is refused like the
                          // other names that are not regular files.
                          fs::remove(home / "radio1.ted");
                          fs::create_directory(home / "radio1.ted");
                      },
                      {},
                      Run::InProcess,
                      Failure(Msg::FileError, Msg::NotARegularFile)},
        SaveFaultCase{"ReadOnlyDataFile",
                      [](const fs::path& home) { MakeReadOnly(home / "radio1.dat"); },
                      {},
                      Run::InProcess,
                      Failure(Msg::FileError, Msg::FileIsReadOnly),
                      [](const fs::path& home) {
                          // A refused save must not change the file's permission bits.
                          EXPECT_EQ(fs::status(home / "radio1.dat").permissions() & fs::perms::all,
                                    fs::perms::owner_read | fs::perms::group_read |
                                        fs::perms::others_read);
                      }},
        SaveFaultCase{"ReadOnlySideFile",
                      [](const fs::path& home) { MakeReadOnly(home / "radio1.NVD"); },
                      {},
                      Run::InProcess,
                      Failure(Msg::FileError, Msg::FileIsReadOnly)},
        SaveFaultCase{"ReadOnlyFolderWithWritableFiles",
                      LockFolderKeepFiles,
                      {},
                      Run::AsOtherUser,
                      std::nullopt},
        SaveFaultCase{"ReadOnlyFolderWithoutTheSideFile",
                      [](const fs::path& home) {
                          // With the side file gone, the save would have to create a new name in
                          // the locked folder, which is refused. With all three files present, the
                          // same locked folder lets the save succeed.
                          fs::remove(home / "radio1.NVD");
                          LockFolderKeepFiles(home);
                      },
                      {},
                      Run::AsOtherUser,
                      Failure(Msg::FileError, Msg::FolderNotWritable)}),
    [](const auto& info) { return std::string(info.param.name); });

// Another writer's temporary file is locked while it lives and is left alone; one nobody holds
// was left by a killed process and goes.
TEST(SaveLeftovers, OnlyUnheldTemporaryFilesOfTheSameTargetAreRemoved) {
    // Three temporary files: one locked by a holder, one for the same target that nobody holds,
    // and one for another target. A save of the target may remove only the unheld one.
    TempHome home(false);
    const fs::path target = home / "radio1.dat";
    const fs::path held = home / ".radio1.dat.r4mxt-save-1-0.tmp";
    const fs::path left = home / ".radio1.dat.r4mxt-save-2-0.tmp";
    const fs::path otherTarget = home / ".radio2.dat.r4mxt-save-2-0.tmp";
    for (const fs::path& path : {held, left, otherTarget})
        ASSERT_TRUE(WriteFileAtomically(path, Bytes{1}));
    // flock takes an exclusive lock even on a descriptor opened read-only. LOCK_NB makes the test
    // fail instead of hanging if the file is already locked.
    const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

    // Writing the target is what clears its leftover temporary files.
    ASSERT_TRUE(WriteFileAtomically(target, Bytes{2}));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(otherTarget));
    // Closing the descriptor releases the lock.
    close(holder);
}

// Every fault must give a FileError with a cause, and that cause's text in languages 1 and 2 must
// differ. The shared set also rules out any text repeating across causes.
TEST(SaveMessages, EveryCauseIsFileErrorWithItsOwnAdviceInBothLanguages) {
    std::set<std::string> seen;
    for (const WriteFault fault :
         {WriteFault::ReadOnlyFile, WriteFault::ReadOnlyFileSystem, WriteFault::DiskFull,
          WriteFault::FolderNotWritable, WriteFault::NotARegularFile, WriteFault::FolderMissing,
          WriteFault::DiskWriteError}) {
        const Failure failure = WriteFailure(fault);
        EXPECT_EQ(failure.headline, Msg::FileError);
        ASSERT_TRUE(failure.cause.has_value());
        const std::string english = MessageText(*failure.cause, 1);
        const std::string chinese = MessageText(*failure.cause, 2);
        EXPECT_NE(english, chinese);
        EXPECT_TRUE(seen.insert(english).second) << english;
        EXPECT_TRUE(seen.insert(chinese).second) << chinese;
    }
    // rfind at position 0 checks for a prefix: the English read-only text has to start with that
    // sentence.
    EXPECT_EQ(MessageText(*WriteFailure(WriteFault::ReadOnlyFile).cause, 1)
                  .rfind("The file is read-only.", 0),
              0u);
    // errno values map to causes: EROFS to DiskIsReadOnly and ENOSPC to DiskFull.
    EXPECT_EQ(WriteFailure(WriteFaultFromErrno(EROFS)),
              Failure(Msg::FileError, Msg::DiskIsReadOnly));
    EXPECT_EQ(WriteFailure(WriteFaultFromErrno(ENOSPC)), Failure(Msg::FileError, Msg::DiskFull));
}

} // namespace
} // namespace r4mxt
