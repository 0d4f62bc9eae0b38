#pragma once
// The summary of a CSV import, shown before anything changes: how many channels will be
// stored, each refused row with its line and reason, and whether the whole list is replaced.
#include "model/channel_csv.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;

namespace r4mxt::ui {

class OkCancelRow;

class FrmCsvImport : public QDialog {
    Q_OBJECT
  public:
    FrmCsvImport(const CsvImport& found, const QString& fileName, QWidget* parent = nullptr);

    bool replaceAll() const;
    QListWidget* refusedList() const { return refused_; }
    QCheckBox* replaceAllBox() const { return replaceAll_; }
    QLabel* summaryLabel() const { return offered_; }
    OkCancelRow* buttons() const { return buttons_; }

  private:
    QLabel* offered_ = nullptr;
    QListWidget* refused_ = nullptr;
    QCheckBox* replaceAll_ = nullptr;
    OkCancelRow* buttons_ = nullptr;
};

} // namespace r4mxt::ui
