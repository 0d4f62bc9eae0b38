/*
 * Lists the saved radio reads and writes in a read-only, single-select table, newest first, and
 * records what the user wants done with one of them. The constructor reverses the entries so that
 * row i and entries_[i] are the same entry. chosenEntry relies on that to map the current row.
 * choose stores the choice and accepts only when a row is current, and the caller reads choice()
 * and chosenEntry() afterwards.
 */
#include "shell/frm_radio_history.h"

#include "model/band.h"
#include "model/document_diff.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace r4mxt::ui {

FrmRadioHistory::FrmRadioHistory(std::vector<HistoryEntry> entries, QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)),
      table_(new QTableWidget(static_cast<int>(entries_.size()), 5, this)),
      open_(new QPushButton(Text("history.Open"), this)),
      write_(new QPushButton(Text("history.Write"), this)) {
    // The reversal must come before the rows are filled, since chosenEntry maps row numbers
    // straight into entries_.
    std::reverse(entries_.begin(), entries_.end());
    setWindowTitle(Text("history.Caption"));
    table_->setHorizontalHeaderLabels({Text("history.Time"), Text("history.Operation"),
                                       Text("history.Model"), Text("history.Band"),
                                       Text("history.Channels")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    const int language = State().LanguageIndex;
    int row = 0;
    for (const HistoryEntry& entry : entries_) {
        const bool write = entry.operation == HistoryOperation::Write;
        const QString cells[] = {
            QString::fromStdString(HistoryTimeText(entry.time)),
            QString::fromStdString(
                CompareText(write ? "compare.OperationWrite" : "compare.OperationRead", language)),
            QString::fromStdString(entry.model),
            entry.band >= 0 && entry.band <= 3
                ? QString::fromStdString(BandTextFromIndex(entry.band))
                : QString::number(entry.band),
            QString::number(ImageChannelCount(entry.image)),
        };
        for (int column = 0; column < 5; ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    table_->resizeColumnsToContents();
    // Making the first row current up front lets Open or Write act without a click first.
    if (row > 0)
        table_->setCurrentCell(0, 0);
    open_->setEnabled(row > 0);
    write_->setEnabled(row > 0);
    connect(open_, &QPushButton::clicked, this, [this] { choose(Choice::Open); });
    connect(write_, &QPushButton::clicked, this, [this] { choose(Choice::WriteToRadio); });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { choose(Choice::Open); });
    auto* close = new QPushButton(Text("btn.Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(write_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // With no entries, a label says so above the empty table, and Open and Write stay disabled.
    if (row == 0)
        layout->addWidget(new QLabel(Text("history.Empty"), this));
    layout->addWidget(table_);
    layout->addLayout(buttons);
    resize(640, 360);
}

std::optional<HistoryEntry> FrmRadioHistory::chosenEntry() const {
    const int row = table_->currentRow();
    // currentRow is -1 when no row is current, which this check turns into no entry.
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return std::nullopt;
    return entries_[static_cast<std::size_t>(row)];
}

void FrmRadioHistory::choose(Choice choice) {
    if (!chosenEntry())
        return;
    choice_ = choice;
    accept();
}

} // namespace r4mxt::ui
