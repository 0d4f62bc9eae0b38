#pragma once
// The radio history, restore and comparison from the command line: history, restore, diff.
#include <QStringList>

namespace r4mxt::cli {

int RunHistory(const QStringList& arguments);
int RunRestore(const QStringList& arguments);
// Exits 0 when the two sides are equal, 1 when they differ, 2 on error, as diff does.
int RunDiff(const QStringList& arguments);

} // namespace r4mxt::cli
