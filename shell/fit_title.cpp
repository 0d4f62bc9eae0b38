#include "shell/fit_title.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace r4mxt::ui {
namespace {
// The window menu button and the minimise, maximise and close buttons of a title bar.
constexpr int kTitleBarButtons = 120;

// The caption's width in the bold font of a title bar. The window manager draws it in a font of
// its own, which may be wider than ours (in a Chinese locale our Latin letters come from a
// narrower Chinese font), hence the allowance of a quarter.
int TitleWidth(const QDialog& dialog) {
    int width = 0;
    for (QFont font : {dialog.font(), QFontDatabase::systemFont(QFontDatabase::TitleFont)}) {
        font.setBold(true);
        width = std::max(width, QFontMetrics(font).horizontalAdvance(dialog.windowTitle()));
    }
    return width + width / 4;
}

} // namespace

void FitTitle(QDialog& dialog) {
    const int wanted = TitleWidth(dialog) + kTitleBarButtons;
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
