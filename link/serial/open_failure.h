#pragma once
// Why a serial device could not be opened, told so that a user knows what to do about it.
#include "model/text_entry.h"

#include <string>

namespace r4mxt::link {

enum class OpenFailureKind {
    NotFound,     // no such device (cable unplugged, wrong port)
    NoPermission, // the user may not use the device
    Busy,         // another program holds it
    Other,
};

struct OpenFailure {
    std::string device;
    OpenFailureKind kind = OpenFailureKind::Other;
    std::string group;      // NoPermission: the group that owns the device node
    std::string driverText; // Other: what the serial driver said
};

// What the serial driver made of the failed open, before the device node is looked at.
enum class DriverVerdict { NotFound, Permission, Other };

// Looks at the device node (without opening it) to tell a missing device, a missing
// permission and a device held by another program apart.
OpenFailure ExamineOpenFailure(const std::string& device, DriverVerdict verdict,
                               const std::string& driverText);

// The texts of the reasons below ("port.Busy", ...); the windows' catalogue joins this table.
std::span<const TextEntry> OpenFailureTexts();

// The texts in English, or in Chinese for languageIndex 2 (the driver's own words stay as the
// system gives them).
std::string DescribeOpenFailure(const OpenFailure& failure, int languageIndex = 1);
std::string DescribeNoPortChosen(int languageIndex = 1);
std::string DescribeUnlistedPort(int number, int languageIndex = 1);

} // namespace r4mxt::link
