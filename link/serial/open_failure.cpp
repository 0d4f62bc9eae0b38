/*
 * Turns a failed open of a serial device into a message a user can act on. ExamineOpenFailure
 * looks at the device node with stat and access to sort the failure into missing, not permitted or
 * busy, and falls back to the driver's verdict once the node exists and may be used.
 * DescribeOpenFailure then picks a text id from that kind and fills in the device and either the
 * owning group or the driver's words. The texts sit in one table, which the windows' catalogue
 * also reads through OpenFailureTexts.
 */
#include "link/serial/open_failure.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace r4mxt::link {

namespace {

// %1 is the device node, %2 the owning group or the driver's words; the port's number.
constexpr TextEntry kOpenFailureTexts[] = {
    {"port.NotFound",
     "The serial device %1 does not exist. Check that the programming cable is plugged in, or "
     "choose another port.",
     "串口设备 %1 不存在。请检查编程线是否插好，或选择其他端口。"},
    {"port.NoPermission",
     "You have no permission to use %1. Your user must be in the group \"%2\" that owns the "
     "device: run \"sudo usermod -aG %2 $USER\", then log out and log in again.",
     "您没有使用 %1 的权限。您的用户必须属于拥有该设备的用户组\"%2\"：运行 \"sudo usermod -aG "
     "%2 $USER\"，然后注销并重新登录。"},
    {"port.NoGroupGivesAccess",
     "You have no permission to use %1, and no user group gives access to it. Ask the "
     "administrator for access to the device.",
     "您没有使用 %1 的权限，也没有用户组可以访问它。请向管理员申请该设备的访问权限。"},
    {"port.Busy",
     "The serial device %1 is in use by another program. Close that program and try "
     "again.",
     "串口设备 %1 正被其他程序使用。请关闭该程序后再试。"},
    {"port.CannotOpen", "The serial device %1 cannot be opened: %2", "串口设备 %1 无法打开：%2"},
    {"port.NoneChosen", "No serial port is chosen. Choose one in the port settings.",
     "尚未选择串口。请在串口设置中选择一个。"},
    {"port.Unlisted",
     "There is no serial port COM%1 on this computer. Choose another port in the port settings.",
     "这台计算机上没有串口 COM%1。请在串口设置中选择其他端口。"},
};

// Looks up the text for id in the given language in this file's table, then fills the values in
// for %1, %2 in order.
std::string ReasonText(std::string_view id, int languageIndex,
                       std::initializer_list<std::string_view> values = {}) {
    return FillIn(TextFrom(kOpenFailureTexts, id, languageIndex), values);
}

const char* ReasonId(const OpenFailure& failure) {
    switch (failure.kind) {
    case OpenFailureKind::NotFound:
        return "port.NotFound";
    case OpenFailureKind::NoPermission:
        // A device owned by no named group, or by root, cannot be reached by joining its group, so
        // the user is sent to the administrator instead of being told to run usermod.
        if (failure.group.empty() || failure.group == "root")
            return "port.NoGroupGivesAccess";
        return "port.NoPermission";
    case OpenFailureKind::Busy:
        return "port.Busy";
    case OpenFailureKind::Other:
        break;
    }
    // Other, and any kind the switch does not return for, gets the general text that carries the
    // driver's own words.
    return "port.CannotOpen";
}

// getgrgid gives null for a group id with no entry in the group database; the number itself is
// shown then, e.g. gid 1234 without an entry gives "1234".
std::string GroupName(gid_t gid) {
    if (const group* entry = getgrgid(gid))
        return entry->gr_name;
    return std::to_string(gid);
}

} // namespace

OpenFailure ExamineOpenFailure(const std::string& device, DriverVerdict verdict,
                               const std::string& driverText) {
    OpenFailure failure{device, OpenFailureKind::Other, {}, driverText};
    struct stat node {};
    // Only ENOENT or ENOTDIR mean the path is absent; any other stat error leaves the kind Other,
    // so the driver's text is shown.
    if (stat(device.c_str(), &node) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            failure.kind = OpenFailureKind::NotFound;
        return failure;
    }
    // Only EACCES counts as a missing permission; any other access error falls through to the
    // driver's verdict below.
    if (access(device.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
        failure.kind = OpenFailureKind::NoPermission;
        // The node's owning group is named so that the message can tell the user which group to
        // join.
        failure.group = GroupName(node.st_gid);
        return failure;
    }
    // The node is there and may be used: a permission complaint then comes from the lock
    // of another program or from a device opened exclusively.
    if (verdict == DriverVerdict::Permission)
        failure.kind = OpenFailureKind::Busy;
    else if (verdict == DriverVerdict::NotFound)
        failure.kind = OpenFailureKind::NotFound; // a node without hardware behind it
    return failure;
}

std::span<const TextEntry> OpenFailureTexts() {
    return kOpenFailureTexts;
}

// Other shows the driver's text as %2; every other kind shows the group, which is empty except for
// NoPermission.
std::string DescribeOpenFailure(const OpenFailure& failure, int languageIndex) {
    const std::string& second =
        failure.kind == OpenFailureKind::Other ? failure.driverText : failure.group;
    return ReasonText(ReasonId(failure), languageIndex, {failure.device, second});
}

std::string DescribeNoPortChosen(int languageIndex) {
    return ReasonText("port.NoneChosen", languageIndex);
}

// The number is shown after "COM", e.g. 7 gives "COM7".
std::string DescribeUnlistedPort(int number, int languageIndex) {
    return ReasonText("port.Unlisted", languageIndex, {std::to_string(number)});
}

} // namespace r4mxt::link
