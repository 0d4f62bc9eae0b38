#pragma once
// Channel lists in and out as CSV: export, import.
#include <QStringList>

namespace r4mxt::cli {

// Each takes the arguments after the command word and returns the exit code; failures
// throw CommandFailure.
int RunExport(const QStringList& arguments);
int RunImport(const QStringList& arguments);

} // namespace r4mxt::cli
