#include "link/serial/open_failure.h"

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace r4mxt::link {

namespace {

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
    if (stat(device.c_str(), &node) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            failure.kind = OpenFailureKind::NotFound;
        return failure;
    }
    if (access(device.c_str(), R_OK | W_OK) != 0 && errno == EACCES) {
        failure.kind = OpenFailureKind::NoPermission;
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

std::string DescribeOpenFailure(const OpenFailure& failure, int languageIndex) {
    const std::string& node = failure.device;
    if (languageIndex == 2) {
        switch (failure.kind) {
        case OpenFailureKind::NotFound:
            return "串口设备 " + node + " 不存在。请检查编程线是否插好，或选择其他端口。";
        case OpenFailureKind::NoPermission:
            if (failure.group.empty() || failure.group == "root")
                return "您没有使用 " + node +
                       " 的权限，也没有用户组可以访问它。请向管理员申请该设备的访问权限。";
            return "您没有使用 " + node + " 的权限。您的用户必须属于拥有该设备的用户组\"" +
                   failure.group + "\"：运行 \"sudo usermod -aG " + failure.group +
                   " $USER\"，然后注销并重新登录。";
        case OpenFailureKind::Busy:
            return "串口设备 " + node + " 正被其他程序使用。请关闭该程序后再试。";
        case OpenFailureKind::Other:
            break;
        }
        return "串口设备 " + node + " 无法打开：" + failure.driverText;
    }
    const std::string device = "The serial device " + node;
    switch (failure.kind) {
    case OpenFailureKind::NotFound:
        return device + " does not exist. Check that the programming cable is plugged in, "
                        "or choose another port.";
    case OpenFailureKind::NoPermission:
        if (failure.group.empty() || failure.group == "root")
            return "You have no permission to use " + node +
                   ", and no user group gives access to it. Ask the administrator for access "
                   "to the device.";
        return "You have no permission to use " + node +
               ". Your user must be in the "
               "group \"" +
               failure.group + "\" that owns the device: run \"sudo usermod -aG " + failure.group +
               " $USER\", then log out and log in again.";
    case OpenFailureKind::Busy:
        return device + " is in use by another program. Close that program and try again.";
    case OpenFailureKind::Other:
        break;
    }
    return device + " cannot be opened: " + failure.driverText;
}

std::string DescribeNoPortChosen(int languageIndex) {
    if (languageIndex == 2)
        return "尚未选择串口。请在串口设置中选择一个。";
    return "No serial port is chosen. Choose one in the port settings.";
}

std::string DescribeUnlistedPort(int number, int languageIndex) {
    const std::string port = "COM" + std::to_string(number);
    if (languageIndex == 2)
        return "这台计算机上没有串口 " + port + "。请在串口设置中选择其他端口。";
    return "There is no serial port " + port +
           " on this computer. Choose another port in the port settings.";
}

} // namespace r4mxt::link
