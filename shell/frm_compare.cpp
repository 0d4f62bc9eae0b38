/*
 * Shows a list of differences as a read-only table with four columns: where, what, the document's
 * value and the other side's value. The last column's heading is the catalogue text named by
 * otherHeadingId. A label above the table counts the rows, or says that the two sides are the
 * same, and Close rejects the dialog.
 */
#include "shell/frm_compare.h"

#include "shell/catalogue.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace r4mxt::ui {

FrmCompare::FrmCompare(const std::vector<Difference>& differences, const char* otherHeadingId,
                       QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(static_cast<int>(differences.size()), 4, this)) {
    setWindowTitle(Text("compare.Caption"));
    table_->setHorizontalHeaderLabels({Text("compare.Where"), Text("compare.What"),
                                       Text("compare.Document"), Text(otherHeadingId)});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    int row = 0;
    for (const Difference& d : differences) {
        // This array fixes the column order, so it must stay in step with the four headings above.
        const std::string* cells[] = {&d.where, &d.what, &d.left, &d.right};
        for (int column = 0; column < 4; ++column)
            table_->setItem(row, column,
                            new QTableWidgetItem(QString::fromStdString(*cells[column])));
        ++row;
    }
    table_->resizeColumnsToContents();

    const QString summary =
        differences.empty()
            ? Text("compare.Same")
            : Text("compare.Count").replace(QStringLiteral("%1"), QString::number(row));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Text("btn.Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(summary, this));
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(720, 420);
}

} // namespace r4mxt::ui
