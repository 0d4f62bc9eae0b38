// The band template "R4MXT_3.dat" and its side file as the build makes them, against a copy
// kept in the repository: a change of the file layout (or of the template's contents) shows
// as a changed file. A deliberate change of the template is taken over by copying the new
// files from the build's Init folder into tests/fixtures.
#include "model/datafile.h"
#include "model/file_io.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace r4mxt {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = R4MXT_TEST_FIXTURES;

// The first differing byte, to say where a layout moved.
std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    return i;
}

TEST(BandTemplateFile, BuiltFilesMatchTheKeptCopies) {
    const struct {
        const char* name;
        std::size_t size;
    } files[] = {{"R4MXT_3.dat", kDataFileSize}, {"R4MXT_3.NVD", kSideFileSize}};
    for (const auto& f : files) {
        const auto kept = ReadFileBytes(kFixtures / f.name);
        const auto built = ReadFileBytes(testing::BuiltProgramDir() / "Init" / f.name);
        ASSERT_TRUE(kept) << f.name;
        ASSERT_TRUE(built) << f.name;
        EXPECT_EQ(kept->size(), f.size) << f.name;
        EXPECT_TRUE(*built == *kept)
            << f.name << " differs first at byte " << FirstDifference(*built, *kept);
    }
}

} // namespace
} // namespace r4mxt
