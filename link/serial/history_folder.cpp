#include "link/serial/history_folder.h"

#include <QFile>
#include <QStandardPaths>

namespace r4mxt::link {

std::filesystem::path RadioHistoryFolder() {
    // The generic folder, not the application's own: the tool and the windows have different
    // application names but share one history.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(QFile::encodeName(data).toStdString()) / "ZEB_R4MXT" / "history";
}

} // namespace r4mxt::link
