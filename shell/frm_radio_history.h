#pragma once
// The "Radio History" window: every kept read and write, newest first. An entry opens as a
// document or is written back to the radio; the window closes and the main window does it.
#include "model/radio_history.h"

#include <QDialog>
#include <optional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace r4mxt::ui {

class FrmRadioHistory : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { None, Open, WriteToRadio };

    FrmRadioHistory(std::vector<HistoryEntry> entries, QWidget* parent = nullptr);

    Choice choice() const { return choice_; }
    // The entry of the current row; none when the list is empty.
    std::optional<HistoryEntry> chosenEntry() const;

    QTableWidget* table() const { return table_; }
    QPushButton* openButton() const { return open_; }
    QPushButton* writeButton() const { return write_; }

  private:
    void choose(Choice choice);

    std::vector<HistoryEntry> entries_; // newest first, as the rows
    QTableWidget* table_;
    QPushButton* open_;
    QPushButton* write_;
    Choice choice_ = Choice::None;
};

} // namespace r4mxt::ui
