/*
 * Turns Return and Enter key presses on a watched widget into a Tab press sent to that same
 * widget.
 */
#include "shell/enter_moves_focus.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace r4mxt::ui {

void EnterMovesFocus::On(QWidget* widget) {
    widget->installEventFilter(new EnterMovesFocus(widget));
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    // Returning true swallows the original key, so the widget never sees the Enter itself.
    return true;
}

} // namespace r4mxt::ui
