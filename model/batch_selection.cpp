/*
 * Keeps which batch-edit fields are selected in BatchFun.ini in the program directory. Each field
 * has one byte at the recordByte kBatchFields gives it, and a nonzero byte means selected.
 * LoadBatchFun creates the file with every listed field selected when it is confirmed absent. It
 * returns those defaults without writing when the file cannot be read or is short. SaveBatchFun
 * replaces the whole record atomically.
 */
#include "batch_selection.h"

#include "file_io.h"

#include <filesystem>

namespace r4mxt {
namespace {

std::filesystem::path BatchFunPath(const std::string& programDir) {
    return std::filesystem::path(programDir) / "BatchFun.ini";
}

// A field missing from kBatchFields gives null. IsBatchFieldSelected then reports false, and
// SelectBatchField leaves the record untouched.
const BatchField* FindBatchField(ChannelField field) {
    for (const BatchField& batch : kBatchFields)
        if (batch.field == field)
            return &batch;
    return nullptr;
}

} // namespace

BatchFunRecord DefaultBatchFun() {
    BatchFunRecord record{};
    for (const BatchField& batch : kBatchFields)
        record[batch.recordByte] = 1;
    return record;
}

BatchFunRecord LoadBatchFun(const std::string& programDir) {
    const auto path = BatchFunPath(programDir);
    std::error_code error;
    // The file is written only when its absence is confirmed. If the existence check itself fails,
    // nothing is written and the read below decides. The defaults are returned whether or not the
    // save succeeds.
    if (!std::filesystem::exists(path, error) && !error) {
        const BatchFunRecord defaults = DefaultBatchFun();
        SaveBatchFun(programDir, defaults);
        return defaults;
    }
    // A file shorter than the record gives the defaults rather than a partly filled record.
    const auto bytes = ReadFileHead(path, kBatchFunSize);
    if (!bytes || bytes->size() < kBatchFunSize)
        return DefaultBatchFun();
    BatchFunRecord record{};
    std::copy(bytes->begin(), bytes->end(), record.begin());
    return record;
}

bool SaveBatchFun(const std::string& programDir, const BatchFunRecord& record) {
    return WriteFileAtomically(BatchFunPath(programDir), Bytes(record.begin(), record.end()));
}

bool IsBatchFieldSelected(const BatchFunRecord& record, ChannelField field) {
    const BatchField* batch = FindBatchField(field);
    return batch && record[batch->recordByte] != 0;
}

void SelectBatchField(BatchFunRecord& record, ChannelField field, bool selected) {
    if (const BatchField* batch = FindBatchField(field))
        record[batch->recordByte] = selected ? 1 : 0;
}

} // namespace r4mxt
