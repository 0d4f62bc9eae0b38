#include "shell/fit_title.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace r4mxt::ui {
namespace {
// The window menu button and the minimise, maximise and close buttons of a title bar.
constexpr int kTitleBarButtons = 120;
} // namespace

void FitTitle(QDialog& dialog) {
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const int wanted =
        QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + kTitleBarButtons;
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A message box sizes itself to its text; a spacer under it sets the least width.
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
            grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        return;
    }
    dialog.setMinimumWidth(std::max(dialog.minimumWidth(), wanted));
}

} // namespace r4mxt::ui
