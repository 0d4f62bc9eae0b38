#pragma once
// r4mxt log: the group tool's production log, as a table or as CSV.
#include <QStringList>

namespace r4mxt::cli {

int RunLog(const QStringList& arguments);

} // namespace r4mxt::cli
