#pragma once
// The entry boxes every editor window uses: a frequency box and a choice box (a tone box is a
// choice box holding the tone list). They only report Enter, Escape and leaving; the window
// decides what follows.
#include <QComboBox>
#include <QLineEdit>

class QKeyEvent;

namespace r4mxt::ui {

// A frequency box takes digits, "." and control keys; the clipboard keys, every other
// printable character and everything above code 127 are dropped.
bool IsFrequencyKeyAccepted(const QKeyEvent& event);
// Cut, copy and paste, by the platform's keys or by Ctrl+X, Ctrl+C and Ctrl+V.
bool IsClipboardKey(const QKeyEvent& event);
// Return or the keypad's Enter.
bool IsEnterKey(const QKeyEvent& event);

class FreqLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit FreqLineEdit(QWidget* parent = nullptr);

  signals:
    void enterPressed();
    void escapePressed();
    void focusLeft(); // the focus moved elsewhere in the window

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class ListEditor : public QComboBox {
    Q_OBJECT
  public:
    explicit ListEditor(QWidget* parent = nullptr);

  signals:
    void enterPressed();
    void escapePressed();
    void focusLeft();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace r4mxt::ui
