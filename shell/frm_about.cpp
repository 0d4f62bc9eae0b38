/*
 * Builds an about dialog in the given language, with the caption, the text and the OK label taken
 * from the catalogue. A 48-pixel about icon sits beside the text, and OK at the bottom right
 * accepts the dialog.
 */
#include "shell/frm_about.h"

#include "shell/catalogue.h"
#include "shell/toolbar_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace r4mxt::ui {

AboutWindow::AboutWindow(int languageIndex, QWidget* parent) : QDialog(parent) {
    setWindowTitle(TextIn("about.Caption", languageIndex));
    auto* picture = new QLabel(this);
    picture->setPixmap(ToolbarIcon(ToolbarGlyph::About).pixmap(48, 48));
    auto* text = new QLabel(TextIn("about.Text", languageIndex), this);
    auto* close = new QPushButton(TextIn("btn.OK", languageIndex), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    // Stretch 1 gives the text all the width the fixed icon leaves.
    top->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(close, 0, Qt::AlignRight);
}

} // namespace r4mxt::ui
