#pragma once
// A temporary program directory for one test: a copy of the shipped files of the build
// (templates, dec.tbl, language files), removed again when the test ends.
#include <filesystem>
#include <string>

namespace r4mxt::testing {

class TempHome {
  public:
    // withShippedFiles: copy dec.tbl, Init/, language/ and the pictures of the build.
    explicit TempHome(bool withShippedFiles = true);
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::string str() const { return dir_.string(); }
    std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

  private:
    std::filesystem::path dir_;
};

// The folder that holds the built programs and the shipped files.
std::filesystem::path BuiltProgramDir();

} // namespace r4mxt::testing
