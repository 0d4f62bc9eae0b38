// Where a program finds its shipped files: beside it in a build, under the prefix installed.
#include "model/startup.h"
#include "support/temp_home.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using r4mxt::ShippedFilesDir;
using r4mxt::testing::TempHome;

namespace {

void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

} // namespace

TEST(ShippedFiles, BesideTheProgramThenUnderThePrefixElseTheProgramFolder) {
    TempHome scratch(false);
    const fs::path bin = scratch / "usr/bin";
    fs::create_directories(bin);
    EXPECT_EQ(ShippedFilesDir(bin), bin) << "nothing shipped anywhere";

    Touch(scratch / "usr/share/r4mxt/dec.tbl");
    EXPECT_EQ(ShippedFilesDir(bin), scratch / "usr/share/r4mxt") << "installed";

    Touch(bin / "dec.tbl");
    EXPECT_EQ(ShippedFilesDir(bin), bin) << "a build keeps them beside the programs";
}
