/*
 * Creates a fresh directory under the system temp folder for each test, optionally fills it with
 * whatever shipped files exist in the built program folder, and deletes the whole tree on
 * destruction. BuiltProgramDir returns the folder fixed at compile time by the
 * R4MXT_BUILT_PROGRAM_DIR macro.
 */
#include "support/temp_home.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace r4mxt::testing {

fs::path BuiltProgramDir() {
    return fs::path(R4MXT_BUILT_PROGRAM_DIR);
}

TempHome::TempHome(bool withShippedFiles) {
    // mkdtemp replaces the six X characters in place, so afterwards pattern holds the path of the
    // directory it created.
    std::string pattern = (fs::temp_directory_path() / "r4mxt-home-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary program directory");
    dir_ = pattern;
    if (!withShippedFiles)
        return;
    const fs::path built = BuiltProgramDir();
    // Shipped files absent from the build are skipped without error, so a test sees only what the
    // build produced.
    for (const char* name : {"dec.tbl", "StartE.jpg", "StartC.jpg"}) {
        if (fs::exists(built / name))
            fs::copy_file(built / name, dir_ / name);
    }
    for (const char* folder : {"Init", "language"}) {
        if (fs::exists(built / folder))
            fs::copy(built / folder, dir_ / folder, fs::copy_options::recursive);
    }
}

TempHome::~TempHome() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

} // namespace r4mxt::testing
