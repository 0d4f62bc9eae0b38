#include "link/serial/history_folder.h"

#include <QFile>
#include <QStandardPaths>

namespace r4mxt::link {

std::filesystem::path RadioHistoryFolder() {
    // The generic folder, not the application's own: the tool and the windows have different
    // application names but share one history. The group tool's production log sits beside
    // it in the same "r4mxt" folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(QFile::encodeName(data).toStdString()) / "r4mxt" / "history";
}

} // namespace r4mxt::link
