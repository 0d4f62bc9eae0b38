#include "editors/common/entry_boxes.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace r4mxt::ui {
namespace {

enum class ReportedKey { None, Enter, Escape };

// Enter and Escape go to the window that owns the box.
ReportedKey ReportedKeyOf(const QKeyEvent& event) {
    if (IsEnterKey(event))
        return ReportedKey::Enter;
    if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier)
        return ReportedKey::Escape;
    return ReportedKey::None;
}

// Reports Enter or Escape through the box's own signals; true when the key was one of them.
template <class Box> bool Report(Box& box, QKeyEvent& event) {
    const ReportedKey key = ReportedKeyOf(event);
    if (key == ReportedKey::None)
        return false;
    event.accept();
    if (key == ReportedKey::Enter)
        emit box.enterPressed();
    else
        emit box.escapePressed();
    return true;
}

// Leaving for a popup of the editor itself or for another application is not leaving.
bool LeavesWithinWindow(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

bool IsClipboardKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Copy) ||
        event.matches(QKeySequence::Paste))
        return true;
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    return control &&
           (event.key() == Qt::Key_X || event.key() == Qt::Key_C || event.key() == Qt::Key_V);
}

bool IsEnterKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool IsFrequencyKeyAccepted(const QKeyEvent& event) {
    if (IsClipboardKey(event))
        return false;
    for (const QChar c : event.text()) {
        const char16_t code = c.unicode();
        if (code > 127)
            return false;
        if (code >= 32 && code <= 126 && !(c >= u'0' && c <= u'9') && c != u'.')
            return false;
    }
    return true;
}

FreqLineEdit::FreqLineEdit(QWidget* parent) : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), this));
}

// Ctrl+Z and Ctrl+Y take back or do again a change to the channels (the Edit menu), not
// the typing in the box: the box leaves those keys to the menu.
bool FreqLineEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void FreqLineEdit::keyPressEvent(QKeyEvent* event) {
    if (Report(*this, *event))
        return;
    if (!IsFrequencyKeyAccepted(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FreqLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (LeavesWithinWindow(*event))
        emit focusLeft();
}

ListEditor::ListEditor(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(16);
}

void ListEditor::keyPressEvent(QKeyEvent* event) {
    if (Report(*this, *event))
        return;
    QComboBox::keyPressEvent(event);
}

void ListEditor::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (LeavesWithinWindow(*event))
        emit focusLeft();
}

} // namespace r4mxt::ui
