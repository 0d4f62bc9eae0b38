#pragma once
// The table of the channel grid. Enter goes to the grid; the first column (the channel
// numbers) stays in place while the other columns scroll sideways, so that a row is never
// edited without its number in view.
#include <QTableWidget>

class QTableView;

namespace r4mxt::ui {

class GridTable : public QTableWidget {
    Q_OBJECT
  public:
    GridTable(int rows, int columns, QWidget* parent = nullptr);

    // The view drawn over the first column: the same cells, never scrolled sideways.
    QTableView* fixedColumn() const { return fixed_; }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  signals:
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

  private:
    void placeFixedColumn();

    QTableView* fixed_;
};

} // namespace r4mxt::ui
