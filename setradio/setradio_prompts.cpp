/*
 * Shows modal Qt message boxes titled with the application's display name. One has only OK and the
 * other OK and Cancel, and each blocks in exec() until the user answers.
 */
#include "setradio/setradio_prompts.h"

#include <QApplication>

namespace r4mxt::setradio {

void BoxPrompts::message(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

bool BoxPrompts::askOkCancel(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    // Any answer other than OK gives false, including closing the box.
    return box.exec() == QMessageBox::Ok;
}

} // namespace r4mxt::setradio
