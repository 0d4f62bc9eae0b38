/*
 * Tests loading and saving the batch selection record kept in BatchFun.ini inside a temporary home
 * directory. A missing file gives the defaults and is written out. A short file gives the defaults
 * and is left unchanged. SelectBatchField changes only the bytes of its own fields before
 * SaveBatchFun writes the whole record back.
 */
#include "model/batch_selection.h"
#include "model/file_io.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

namespace r4mxt {
namespace {

using testing::TempHome;

class BatchFunFile : public ::testing::Test {
  protected:
    // Returns an empty byte list when the file cannot be read, so a missing file never equals
    // expected content.
    Bytes FileBytes() const { return ReadFileBytes(home / "BatchFun.ini").value_or(Bytes{}); }
    void WriteFile(const Bytes& bytes) {
        ASSERT_TRUE(WriteFileAtomically(home / "BatchFun.ini", bytes));
    }
    TempHome home{false};
};

TEST_F(BatchFunFile, MissingFileGivesTheDefaultsAndIsCreated) {
    const BatchFunRecord record = LoadBatchFun(home.str());
    const Bytes expected = {1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0};
    EXPECT_EQ(Bytes(record.begin(), record.end()), expected);
    EXPECT_EQ(FileBytes(), expected);
    for (const BatchField& field : kBatchFields)
        EXPECT_TRUE(IsBatchFieldSelected(record, field.field));
}

TEST_F(BatchFunFile, ChangingASelectionKeepsTheUnusedBytes) {
    Bytes stored(kBatchFunSize);
    // Each byte gets a distinct nonzero value (0x40, 0x41, ...), so any byte the save rewrote
    // would show up in the comparison.
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<uint8_t>(0x40 + i);
    WriteFile(stored);
    BatchFunRecord record = LoadBatchFun(home.str());
    EXPECT_EQ(Bytes(record.begin(), record.end()), stored);

    SelectBatchField(record, ChannelField::TxTone, false);
    SelectBatchField(record, ChannelField::Reverse, true);
    ASSERT_TRUE(SaveBatchFun(home.str(), record));
    Bytes expected = stored;
    // The test pins TxTone to byte 3 and Reverse to byte 17; every other byte must keep its 0x40 +
    // i value.
    expected[3] = 0;
    expected[17] = 1;
    EXPECT_EQ(FileBytes(), expected);
    EXPECT_FALSE(IsBatchFieldSelected(LoadBatchFun(home.str()), ChannelField::TxTone));
}

TEST_F(BatchFunFile, AShortFileGivesTheDefaultsAndStaysAsItWas) {
    const Bytes shortFile = {0, 0, 0};
    WriteFile(shortFile);
    EXPECT_EQ(LoadBatchFun(home.str()), DefaultBatchFun());
    EXPECT_EQ(FileBytes(), shortFile);
}

} // namespace
} // namespace r4mxt
