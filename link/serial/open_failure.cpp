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

std::string DescribeOpenFailure(const OpenFailure& failure) {
    const std::string device = "The serial device " + failure.device;
    switch (failure.kind) {
    case OpenFailureKind::NotFound:
        return device + " does not exist. Check that the programming cable is plugged in, "
                        "or choose another port.";
    case OpenFailureKind::NoPermission:
        if (failure.group.empty() || failure.group == "root")
            return "You have no permission to use " + failure.device +
                   ", and no user group gives access to it. Ask the administrator for access "
                   "to the device.";
        return "You have no permission to use " + failure.device +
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

std::string DescribeNoPortChosen() {
    return "No serial port is chosen. Choose one in the port settings.";
}

std::string DescribeUnlistedPort(int number) {
    return "There is no serial port COM" + std::to_string(number) +
           " on this computer. Choose another port in the port settings.";
}

} // namespace r4mxt::link
