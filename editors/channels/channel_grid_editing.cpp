// Moving between the cells of the channel grid and editing them in place.
#include "editors/channels/channel_grid_impl.h"

#include "editors/channels/commit_cell.h"
#include "model/channels.h"
#include "shell/app_state.h"

#include <QHeaderView>
#include <QScrollBar>

namespace r4mxt::ui {
namespace {

// Moves the current cell of the channel grid and edits it in place with one frequency box shared
// by the frequency columns and a list box per list column. Grid rows are numbered as in
// FrmCommChInfo (1 the VFO, n + 1 channel n), while the table counts from 0, so MoveTo and
// CurrentRow shift by one. An editor is opened by EnterGridEdit, laid over its cell, and closed by
// SaveShowGridData, which stores the value through CommitCell, or by CancelEdit, which puts back
// the channel saved on opening. Entering another cell first saves the open editor, and Enter in an
// editor moves on, so moving between cells is what stores an edit.
constexpr int kRxColumn = ColumnOf(ChannelField::RxFreq);
constexpr int kTxColumn = ColumnOf(ChannelField::TxFreq);
constexpr int kEncodeColumn = ColumnOf(ChannelField::TxTone);

bool IsHiddenColumn(int column) {
    return column >= 0 && column < FrmCommChInfo::kColumnCount && !GridColumn(column).shown();
}

// A hidden column is passed over to the next shown one.
int ShownColumnFrom(int column) {
    while (IsHiddenColumn(column))
        ++column;
    return column;
}

// The cell shows a typed frequency as "000.00000" until the stored value is drawn.
QString FrequencyCellText(const QString& typed) {
    bool numeric = false;
    const double mhz = typed.toDouble(&numeric);
    return numeric ? QString::asprintf("%09.5f", mhz) : typed;
}

} // namespace

// Each list editor is connected once, for the column that owns it; a column sharing another's list
// gets no second set of connections.
void FrmCommChInfo::Impl::ConnectEditing() {
    QObject::connect(table, &QTableWidget::currentCellChanged, q,
                     [this](int row, int column, int, int) {
                         if (row >= 0 && column >= 0)
                             EnterCell(row + 1);
                     });
    QObject::connect(table, &QTableWidget::cellDoubleClicked, q, [this] { DoubleClick(); });
    QObject::connect(table, &GridTable::enterPressed, q,
                     [this] { Guard("MSFlexGrid1_KeyPress", [this] { EnterGridEdit(); }); });

    QObject::connect(freqEditor, &FreqLineEdit::enterPressed, q,
                     [this] { Guard("Text1_KeyPress", [this] { FrequencyEnter(); }); });
    QObject::connect(freqEditor, &FreqLineEdit::escapePressed, q,
                     [this] { Guard("Text1_KeyPress", [this] { CancelEdit(); }); });
    QObject::connect(freqEditor, &FreqLineEdit::focusLeft, q, [this] {
        // The editor may already have been closed by Enter or Escape when it loses focus; only a
        // still-open editor is saved.
        if (openEditor == freqEditor)
            Guard("Text1_Validate", [this] { SaveShowGridData(true); });
    });
    for (int column = 0; column < kColumnCount; ++column) {
        if (!OwnsList(column))
            continue;
        ListEditor* list = valueLists[static_cast<std::size_t>(column)];
        QObject::connect(list, &ListEditor::enterPressed, q,
                         [this] { Guard("Combo_KeyPress", [this] { ListEnter(); }); });
        QObject::connect(list, &ListEditor::escapePressed, q,
                         [this] { Guard("Combo_KeyPress", [this] { CancelEdit(); }); });
        QObject::connect(list, &ListEditor::focusLeft, q, [this, list] {
            if (openEditor == list)
                Guard("Combo_Validate", [this] { SaveShowGridData(true); });
        });
        QObject::connect(list, &QComboBox::activated, q, [this, list](int) {
            Guard("Combo_Click", [this, list] { ListChosen(list); });
        });
    }

    // Scrolling or resizing a column moves the cell under the open editor, so the editor is laid
    // over it again.
    const auto follow = [this] { PlaceEditor(); };
    QObject::connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, q, follow);
    QObject::connect(table->verticalScrollBar(), &QScrollBar::valueChanged, q, follow);
    QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, q, follow);
}

int FrmCommChInfo::Impl::CurrentRow() const {
    const int row = table->currentRow();
    // With no current cell the VFO row stands in.
    return row < 0 ? kVfoRow : row + 1;
}

int FrmCommChInfo::Impl::CurrentColumn() const {
    const int column = table->currentColumn();
    return column < 0 ? kRxColumn : column;
}

void FrmCommChInfo::Impl::MoveTo(int row, int column) {
    table->setCurrentCell(row - 1, column);
}

QWidget* FrmCommChInfo::Impl::EditorFor(int column) const {
    if (!IsDataColumn(column))
        return nullptr;
    if (GridColumn(column).editor == CellEditor::FrequencyBox)
        return freqEditor;
    return valueLists[static_cast<std::size_t>(column)];
}

// Every change of current cell comes here, including those made by MoveTo, so it stores any open
// editor before the edit dialog follows the new row.
void FrmCommChInfo::Impl::EnterCell(int row) {
    Guard("MSFlexGrid1_EnterCell", [this, row] {
        // Swallows exactly one entry: the intermediate step to the receive column during a wrap to
        // the next line.
        if (nextLineFlag) {
            nextLineFlag = false;
            return;
        }
        ChannelWindows().CurrentChannelRow = row;
        UpdateCaption();
        SaveShowGridData(true);
        RefreshEditDialog();
    });
}

// The double-clicked cell is already the current one.
void FrmCommChInfo::Impl::DoubleClick() {
    Guard("MSFlexGrid1_DblClick", [this] {
        SaveShowGridData(true);
        const int current = CurrentRow();
        if (IsHiddenColumn(CurrentColumn()))
            MoveTo(current, ShownColumnFrom(CurrentColumn()));
        const int column = CurrentColumn();
        // A row without a receive frequency is edited from its receive cell: FlexConcludeRx moves
        // there and EnterGridEdit opens that cell instead of the clicked one.
        if (IsDataColumn(column) && column != kRxColumn && !FlexConcludeRx()) {
            EnterGridEdit(); // the receive cell of an empty row comes first
            return;
        }
        if (column == kEncodeColumn && CellText(current, kTxColumn).isEmpty())
            MoveTo(current, kTxColumn);
        if (!IsHiddenColumn(CurrentColumn()))
            EnterGridEdit();
    });
}

void FrmCommChInfo::Impl::GridNextCol() {
    const int row = CurrentRow();
    int next = CurrentColumn() + 1;
    // No encode tone without a transmit frequency.
    if (next == kEncodeColumn && CellText(row, kEncodeColumn).isEmpty())
        next = kEncodeColumn + 1;
    next = ShownColumnFrom(next);
    if (IsDataColumn(next)) {
        MoveTo(row, next);
    } else {
        // Two moves, one entry: the step to column 1 of this row is not a cell entry.
        if (CurrentColumn() != kRxColumn) {
            nextLineFlag = true;
            MoveTo(row, kRxColumn);
        }
        GridNextLine();
    }
    table->setFocus();
}

void FrmCommChInfo::Impl::GridNextLine() {
    int next = CurrentRow() + 1;
    // Past the last channel row the move wraps to the VFO row, keeping the column.
    if (next > kLastChannelRow)
        next = kVfoRow;
    MoveTo(next, CurrentColumn());
    table->setFocus();
}

bool FrmCommChInfo::Impl::FlexConcludeRx() {
    const int row = CurrentRow();
    if (!CellText(row, kRxColumn).isEmpty())
        return true;
    editRow = row;
    editColumn = kRxColumn;
    MoveTo(row, kRxColumn);
    return false;
}

void FrmCommChInfo::Impl::EnterGridEdit() {
    // The previous editor is stored before editRow and editColumn are overwritten for the new
    // cell.
    if (openEditor)
        SaveShowGridData(true);
    const int row = CurrentRow();
    const int column = CurrentColumn();
    editRow = row;
    editColumn = column;
    RefreshEditDialog();
    // The "More" column has no in-place editor; it opens the edit dialog for the row instead.
    if (column == kMoreColumn) {
        RequestEditDialog();
        return;
    }
    QWidget* editor = EditorFor(column);
    if (!editor)
        return;
    openEditor = editor;
    const ChannelRecord* channel = ChannelByNumber(State(), row - 1);
    // The snapshot is empty when the row has no channel record, and then Escape has nothing to
    // restore.
    editSnapshot = channel ? std::optional<ChannelRecord>(*channel) : std::nullopt;
    PlaceEditor();
    SetShowEditData();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text makes typing replace the old frequency.
    if (editor == freqEditor && !freqEditor->text().isEmpty())
        freqEditor->selectAll();
}

void FrmCommChInfo::Impl::PlaceEditor() {
    if (QTableWidgetItem* item = openEditor ? Item(editRow, editColumn) : nullptr)
        openEditor->setGeometry(table->visualItemRect(item));
}

void FrmCommChInfo::Impl::SetShowEditData() {
    const int column = CurrentColumn();
    const QString text = CellText(CurrentRow(), column);
    QWidget* editor = EditorFor(column);
    if (editor == freqEditor) {
        freqEditor->setText(text);
    } else if (editor) {
        auto* list = static_cast<ListEditor*>(editor);
        const int index = list->findText(text, Qt::MatchExactly);
        // Text not in the list, such as an empty cell, shows the first entry.
        list->setCurrentIndex(index < 0 ? 0 : index);
    }
}

void FrmCommChInfo::Impl::SaveShowGridData(bool refresh) {
    // openEditor is cleared before focus moves or the editor hides, so the focusLeft handler that
    // this can set off finds no open editor and does not store the value a second time.
    QWidget* editor = std::exchange(openEditor, nullptr);
    if (!editor)
        return;
    const int row = editRow;
    const int column = editColumn;
    QString text;
    if (editor == freqEditor) {
        text = freqEditor->text();
        // For example, typed "7.1" shows as "007.10000" and "145.5" as "145.50000"; text that is
        // not a number shows as typed.
        SetCell(row, column, FrequencyCellText(text));
    } else {
        text = static_cast<ListEditor*>(editor)->currentText();
        SetCell(row, column, text);
    }
    // Focus goes back to the table before hiding, so it stays on the grid.
    if (editor->hasFocus())
        table->setFocus();
    editor->hide();
    CommitCell(row, FieldOf(column), text, refresh, q);
}

// Escape closes the editor and leaves the cell, and the channel behind it, as they were.
void FrmCommChInfo::Impl::CancelEdit() {
    QWidget* editor = std::exchange(openEditor, nullptr);
    if (!editor)
        return;
    if (editor->hasFocus())
        table->setFocus();
    editor->hide();
    const int row = editRow;
    // Restores the whole channel record, which also undoes list entries already stored by
    // ListChosen during this edit.
    if (ChannelRecord* channel = ChannelByNumber(State(), row - 1); channel && editSnapshot)
        *channel = *editSnapshot;
    editSnapshot.reset();
    q->reShowGrid(row);
    RefreshEditDialog();
}

void FrmCommChInfo::Impl::FrequencyEnter() {
    if (openEditor != freqEditor)
        return;
    // Enter in an empty receive cell skips the rest of the row and goes to the next line;
    // otherwise it steps to the next column, and that cell entry stores the edit.
    if (editColumn == kRxColumn && freqEditor->text().isEmpty())
        GridNextLine();
    else
        GridNextCol();
}

void FrmCommChInfo::Impl::ListEnter() {
    if (openEditor && openEditor != freqEditor && IsDataColumn(editColumn))
        GridNextCol();
}

void FrmCommChInfo::Impl::ListChosen(ListEditor* list) {
    if (list != openEditor)
        return;
    // A chosen entry is stored at once; the row is drawn again when the editor is left.
    const QString text = list->currentText();
    SetCell(editRow, editColumn, text);
    // refresh is false: the row is redrawn when the editor is left, and redrawing now would
    // overwrite the open list.
    CommitCell(editRow, FieldOf(editColumn), text, false, q);
}

} // namespace r4mxt::ui
