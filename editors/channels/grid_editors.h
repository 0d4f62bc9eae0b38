#pragma once
// The in-place editors of the channel grid. They only report Enter, Escape and leaving; the
// grid decides what follows.
#include <QComboBox>
#include <QLineEdit>
#include <functional>

class QKeyEvent;

namespace r4mxt::ui {

// A frequency box takes digits, "." and control keys; the clipboard keys, every other
// printable character and everything above code 127 are dropped.
bool IsFrequencyKeyAccepted(const QKeyEvent& event);
// Return or the keypad's Enter.
bool IsEnterKey(const QKeyEvent& event);

class FreqLineEdit : public QLineEdit {
  public:
    explicit FreqLineEdit(QWidget* parent = nullptr);
    std::function<void()> onEnter;
    std::function<void()> onEscape;
    std::function<void()> onLeave; // the focus moved elsewhere in the window

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class ListEditor : public QComboBox {
  public:
    explicit ListEditor(QWidget* parent = nullptr);
    std::function<void()> onEnter;
    std::function<void()> onEscape;
    std::function<void()> onLeave;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace r4mxt::ui
