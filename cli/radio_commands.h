#pragma once
// Commands that talk to a radio over a serial port: ports, read, write, info.
#include <QStringList>

namespace r4mxt::cli {

int RunPorts(const QStringList& arguments);
int RunRead(const QStringList& arguments);
int RunWrite(const QStringList& arguments);
int RunInfo(const QStringList& arguments);

} // namespace r4mxt::cli
