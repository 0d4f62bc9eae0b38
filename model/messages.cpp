/*
 * Holds the texts of the model's messages and turns write faults into messages. kMessageTexts
 * keeps one row per Msg in the enum's order, and MessageId and MessageText look a row up through
 * EntryOf. WriteFailure always gives "file error." as the headline, with a cause beneath it.
 * LeftOutSlotsText builds its sentence at run time because it carries a count.
 */
#include "messages.h"

#include <iterator>

namespace r4mxt {

namespace {

// In the order of Msg, one entry each.
constexpr TextEntry kMessageTexts[] = {
    {"msg.NotIsNumeric", "Not IsNumeric", "Not IsNumeric"},
    {"msg.FrequencyOutOfRange", "Frequency is out of range.", "频率超出范围。"},
    {"msg.FileError", "file error.", "文件错误。"},
    {"msg.FileVersionError", "file version error.", "文件版本错误。"},
    {"msg.ReadDecTblError", "Read dec.TBL File Error!", "Read dec.TBL File Error!"},
    {"msg.FileIsReadOnly",
     "The file is read-only. Save it under another name, or make it writable first.",
     "文件是只读的。请另存为其他文件名，或先将其改为可写。"},
    {"msg.DiskIsReadOnly",
     "The disk is read-only (write-protected or mounted read-only). Save to another disk.",
     "磁盘是只读的（写保护或以只读方式挂载）。请保存到其他磁盘。"},
    {"msg.DiskFull", "The disk is full. Free some space or save to another disk, then save again.",
     "磁盘已满。请释放空间或保存到其他磁盘，然后重新保存。"},
    {"msg.FolderNotWritable",
     "Permission denied: you may not write into this folder. Save to another folder.",
     "权限不足：不能写入此文件夹。请保存到其他文件夹。"},
    {"msg.NotARegularFile",
     "The name belongs to a folder, a device or a pipe, not to a file. Choose another name.",
     "该名称属于文件夹、设备或管道，而不是文件。请选择其他名称。"},
    {"msg.FolderMissing", "The folder does not exist. Choose an existing folder.",
     "文件夹不存在。请选择已有的文件夹。"},
    {"msg.DiskWriteError",
     "The disk reported an error while writing. Check the disk and save again.",
     "写入时磁盘报告错误。请检查磁盘后重新保存。"},
};
// Compares the number of rows with the last enumerator plus one; it checks how many rows there
// are, not their order.
static_assert(std::size(kMessageTexts) == static_cast<std::size_t>(Msg::DiskWriteError) + 1,
              "every message has one entry");

} // namespace

std::span<const TextEntry> MessageTexts() {
    return kMessageTexts;
}

const char* MessageId(Msg message) {
    return EntryOf(kMessageTexts, message).id;
}

std::string MessageText(Msg message, int languageIndex) {
    return InLanguage(EntryOf(kMessageTexts, message), languageIndex);
}

Failure WriteFailure(WriteFault fault) {
    // DiskWriteError breaks out of the switch, so it gets the generic write-error cause returned
    // after the switch, as does any value the switch does not name.
    switch (fault) {
    case WriteFault::ReadOnlyFile:
        return {Msg::FileError, Msg::FileIsReadOnly};
    case WriteFault::ReadOnlyFileSystem:
        return {Msg::FileError, Msg::DiskIsReadOnly};
    case WriteFault::DiskFull:
        return {Msg::FileError, Msg::DiskFull};
    case WriteFault::FolderNotWritable:
        return {Msg::FileError, Msg::FolderNotWritable};
    case WriteFault::NotARegularFile:
        return {Msg::FileError, Msg::NotARegularFile};
    case WriteFault::FolderMissing:
        return {Msg::FileError, Msg::FolderMissing};
    case WriteFault::DiskWriteError:
        break;
    }
    return {Msg::FileError, Msg::DiskWriteError};
}

std::string LeftOutSlotsText(int count, int languageIndex) {
    const std::string n = std::to_string(count);
    // Only index 2 gives Chinese; 1 and any other index give English.
    if (languageIndex == 2)
        return "文件中有 " + n +
               " 个损坏的信道记录（信道号不在 1..128 之内或重复），已略去。请检查信道列表，"
               "然后保存文件。";
    return "The file holds " + n +
           " damaged channel entries (a channel number outside 1..128 or repeated); they were "
           "left out. Check the channel list, then save the file.";
}

} // namespace r4mxt
