#pragma once
// r4mxt print: the print listing of a data file as a PDF file.
#include <QStringList>

namespace r4mxt::cli {

// The names --sections takes, in section order.
QStringList PrintSectionNames();

int RunPrint(const QStringList& arguments);

} // namespace r4mxt::cli
