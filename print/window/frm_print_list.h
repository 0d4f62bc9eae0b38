#pragma once
// The print selection dialog: the user ticks the sections of the document to print, and prints
// them, looks at them first, or sets up the page. The listing itself is print/listing.h.
#include "print/print_selection.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QPrinter;
class QPushButton;

namespace r4mxt::ui {

class FrmPrintList : public QDialog {
    Q_OBJECT
  public:
    explicit FrmPrintList(QWidget* parent = nullptr);
    ~FrmPrintList() override;

    QCheckBox* Check1(print::PrintSection section) const;
    QPushButton* CommandSelAll() const { return selectAll_; }
    QPushButton* CommandClrAll() const { return clearAll_; }
    QPushButton* CommandSet() const { return set_; }
    QPushButton* CommandPreview() const { return preview_; }
    QPushButton* Command1() const { return ok_; }
    QPushButton* Command2() const { return cancel_; }
    QPrinter& Printer() const { return *printer_; }

    // The print driver: asks for the printer and prints the ticked sections. False when the
    // print dialog was cancelled or the printer failed; nothing more is printed then.
    bool PrintDocument();

  private:
    print::PrintSelection Selection() const;
    // Warns and gives false when no section is ticked.
    bool HasSelection();
    void Command1Click();
    void PreviewClick();
    void CommandSetClick();
    void TickAll(bool ticked);

    std::unique_ptr<QPrinter> printer_;
    std::array<QCheckBox*, print::kPrintSections.size()> checks_{};
    QPushButton* selectAll_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QPushButton* set_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace r4mxt::ui
