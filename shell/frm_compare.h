#pragma once
// The differences between the document and a file or the radio, one row a channel field or
// setting, with the texts the windows show.
#include "model/document_diff.h"

#include <QDialog>
#include <vector>

class QTableWidget;

namespace r4mxt::ui {

class FrmCompare : public QDialog {
    Q_OBJECT
  public:
    // otherHeadingId: the heading of the right-hand side ("compare.Radio", "compare.File").
    FrmCompare(const std::vector<Difference>& differences, const char* otherHeadingId,
               QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }

  private:
    QTableWidget* table_;
};

} // namespace r4mxt::ui
