#pragma once
// The in-place editors of the channel grid and the table that hosts them. They only report
// Enter and leaving; the grid decides what follows.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

class QKeyEvent;

namespace r4mxt::ui {

// A frequency box takes digits, "." and control keys; the clipboard keys, every other
// printable character and everything above code 127 are dropped.
bool IsFrequencyKeyAccepted(const QKeyEvent& event);

class FreqLineEdit : public QLineEdit {
  public:
    explicit FreqLineEdit(QWidget* parent = nullptr);
    std::function<void()> onEnter;
    std::function<void()> onLeave; // the focus moved elsewhere in the window

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class ListEditor : public QComboBox {
  public:
    explicit ListEditor(QWidget* parent = nullptr);
    std::function<void()> onEnter;
    std::function<void()> onLeave;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class GridTable : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;
    std::function<void()> onEnter;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace r4mxt::ui
