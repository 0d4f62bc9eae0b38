#pragma once
// Writing several files as one change (a data file with its side file and test data file).
// Every new content goes to a temporary file beside its target; all of them are written and
// synced before the first is renamed over its target, so a full disk, a refused name or a
// killed process before that point leaves every target as it was. Temporary files are named
// after their target (".radio1.dat.r4mxt-save-<pid>-<n>.tmp") and held locked while in use;
// the next write of the same target removes those a killed process left behind.
#include "file_io.h"
#include "write_target.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace r4mxt {

struct FileWrite {
    std::filesystem::path path; // symbolic links are followed; the file they name is written
    Bytes bytes;
};

// Nothing on success. A target that exists and is not a regular file, or has no write
// permission, is refused before anything is written. When no temporary file can be made in the
// folder but the target itself is writable, that target is written in its place (space for it
// is reserved first, so a full disk is found before it changes).
std::optional<WriteFault> CommitFiles(const std::vector<FileWrite>& files);

// The steps of CommitFiles a test may fail, as a full disk or a failing device would.
enum class WriteStep { OpenTemporary, WriteTemporary, SyncTemporary, Replace };
// Called before each step with the target being written; a non-zero result is taken as the
// errno of that step. An empty hook (the default) lets every step run.
using WriteStepHook = std::function<int(WriteStep step, const std::filesystem::path& target)>;
void SetWriteStepHook(WriteStepHook hook);

} // namespace r4mxt
