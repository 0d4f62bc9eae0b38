#pragma once
// Commands on documents and images: new, show, pack, unpack.
#include <QStringList>

namespace r4mxt::cli {

// Each takes the arguments after the command word and returns the exit code; failures
// throw CommandFailure.
int RunNew(const QStringList& arguments);
int RunShow(const QStringList& arguments);
int RunPack(const QStringList& arguments);
int RunUnpack(const QStringList& arguments);

} // namespace r4mxt::cli
