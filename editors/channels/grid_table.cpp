#include "editors/channels/grid_table.h"

#include "editors/common/entry_boxes.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace r4mxt::ui {

GridTable::GridTable(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent), fixed_(new QTableView(this)) {
    // A second view over the same cells and the same selection, showing only the first
    // column, lies over the table's own first column and scrolls with it up and down only.
    fixed_->setModel(model());
    fixed_->setSelectionModel(selectionModel());
    fixed_->setFocusPolicy(Qt::NoFocus);
    fixed_->setEditTriggers(NoEditTriggers);
    fixed_->setWordWrap(false);
    fixed_->setFrameShape(QFrame::NoFrame);
    fixed_->verticalHeader()->hide();
    fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fixed_->horizontalHeader()->setHighlightSections(false);
    fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 1; column < columns; ++column)
        fixed_->setColumnHidden(column, true);
    // Pixel steps sideways, so that no column is left half under the fixed one; the same
    // steps up and down in both views, so that their rows stay side by side.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    fixed_->setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(fixed_);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) {
                if (column == 0) {
                    fixed_->setColumnWidth(0, width);
                    placeFixedColumn();
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int height) { fixed_->setRowHeight(row, height); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    fixed_->setColumnWidth(0, columnWidth(0));
    fixed_->show();
}

void GridTable::placeFixedColumn() {
    const QRect header = horizontalHeader()->geometry();
    fixed_->horizontalHeader()->setFixedHeight(header.height());
    fixed_->setGeometry(viewport()->x(), header.y(), columnWidth(0),
                        header.height() + viewport()->height());
}

void GridTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeFixedColumn();
}

void GridTable::updateGeometries() {
    QTableWidget::updateGeometries();
    placeFixedColumn();
}

void GridTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    if (index.column() == 0) {
        horizontalScrollBar()->setValue(sideways); // always in view
        return;
    }
    // A cell brought into view at the left edge would lie under the fixed column.
    const int covered = columnWidth(0) - visualRect(index).left();
    if (covered > 0)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
}

void GridTable::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(*event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace r4mxt::ui
