#include "messages.h"

namespace r4mxt {

std::string MessageText(Msg message, int languageIndex) {
    const bool chinese = languageIndex == 2;
    switch (message) {
    case Msg::NotIsNumeric:
        return "Not IsNumeric";
    case Msg::FrequencyOutOfRange:
        return chinese ? "频率超出范围。" : "Frequency is out of range.";
    case Msg::FileError:
        return chinese ? "文件错误。" : "file error.";
    case Msg::FileVersionError:
        return chinese ? "文件版本错误。" : "file version error.";
    case Msg::ReadDecTblError:
        return "Read dec.TBL File Error!";
    case Msg::FileIsReadOnly:
        return chinese ? "文件是只读的。请另存为其他文件名，或先将其改为可写。"
                       : "The file is read-only. Save it under another name, or make it "
                         "writable first.";
    case Msg::DiskIsReadOnly:
        return chinese ? "磁盘是只读的（写保护或以只读方式挂载）。请保存到其他磁盘。"
                       : "The disk is read-only (write-protected or mounted read-only). Save "
                         "to another disk.";
    case Msg::DiskFull:
        return chinese ? "磁盘已满。请释放空间或保存到其他磁盘，然后重新保存。"
                       : "The disk is full. Free some space or save to another disk, then "
                         "save again.";
    case Msg::FolderNotWritable:
        return chinese ? "权限不足：不能写入此文件夹。请保存到其他文件夹。"
                       : "Permission denied: you may not write into this folder. Save to "
                         "another folder.";
    case Msg::NotARegularFile:
        return chinese ? "该名称属于文件夹、设备或管道，而不是文件。请选择其他名称。"
                       : "The name belongs to a folder, a device or a pipe, not to a file. "
                         "Choose another name.";
    case Msg::FolderMissing:
        return chinese ? "文件夹不存在。请选择已有的文件夹。"
                       : "The folder does not exist. Choose an existing folder.";
    case Msg::DiskWriteError:
        return chinese ? "写入时磁盘报告错误。请检查磁盘后重新保存。"
                       : "The disk reported an error while writing. Check the disk and save "
                         "again.";
    }
    return {};
}

Failure WriteFailure(WriteFault fault) {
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
    if (languageIndex == 2)
        return "文件中有 " + n +
               " 个损坏的信道记录（信道号不在 1..128 之内或重复），已略去。请检查信道列表，"
               "然后保存文件。";
    return "The file holds " + n +
           " damaged channel entries (a channel number outside 1..128 or repeated); they were "
           "left out. Check the channel list, then save the file.";
}

} // namespace r4mxt
