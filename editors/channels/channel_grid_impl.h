#pragma once
// The inside of the channel grid window, shared by its display and its editing halves.
#include "editors/channels/channel_grid.h"
#include "editors/channels/grid_table.h"
#include "editors/channels/window_guard.h"
#include "editors/common/entry_boxes.h"
#include "model/messages.h"
#include "model/records.h"

#include <QMetaObject>
#include <QPointer>
#include <array>
#include <optional>
#include <utility>

class QMdiSubWindow;
class QPushButton;

namespace r4mxt::ui {

inline const ChannelColumn& GridColumn(int column) {
    return kChannelColumns[static_cast<std::size_t>(column)];
}
inline ChannelField FieldOf(int column) {
    return GridColumn(column).field;
}
// A cell that shows a field edited in place: a frequency or a list entry.
inline bool IsDataColumn(int column) {
    if (column < 0 || column >= FrmCommChInfo::kColumnCount)
        return false;
    const CellEditor editor = GridColumn(column).editor;
    return editor == CellEditor::FrequencyBox || editor == CellEditor::List;
}
// The column whose list editor a list column uses: the encode column offers the decode
// column's list (one list of the 283 tones).
inline int ListOwner(int column) {
    return FieldOf(column) == ChannelField::TxTone ? ColumnOf(ChannelField::RxTone) : column;
}
// A list column with a list editor of its own.
inline bool OwnsList(int column) {
    return GridColumn(column).editor == CellEditor::List && ListOwner(column) == column;
}

struct FrmCommChInfo::Impl {
    explicit Impl(FrmCommChInfo* owner) : q(owner) {}

    FrmCommChInfo* q;
    GridTable* table = nullptr;
    FreqLineEdit* freqEditor = nullptr;                 // the frequency columns
    std::array<ListEditor*, kColumnCount> valueLists{}; // the list columns
    QPushButton* moreButton = nullptr;
    QPushButton* closeButton = nullptr;

    QWidget* openEditor = nullptr; // the editor shown over the edited cell
    int editRow = 1;               // the cell the open editor belongs to
    int editColumn = 1;
    // The edited row's channel as it was when the editor opened: Escape puts it back, since a
    // chosen list entry is stored at once.
    std::optional<ChannelRecord> editSnapshot;
    bool nextLineFlag = false;   // the next cell entry is a step of a wrap to the next line
    bool clipboardValid = false; // a copy or cut happened in this window
    bool commandsShown = false;
    QPointer<QMdiSubWindow> frame;
    QMetaObject::Connection frameConnection;

    template <class Operation> void Guard(const char* name, Operation&& operation) {
        RunGuarded(q, "frmCommChInfo", name, std::forward<Operation>(operation));
    }

    // Display (channel_grid.cpp).
    void Build();
    void Label();
    void FillLists();
    void FitColumns();
    QTableWidgetItem* Item(int row, int column) const;
    QString CellText(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    void ClearRow(int row);
    void ShowRecord(int row, ChannelRecord& channel, Notices& notices);
    void ShowRow(int row, Notices& notices);
    void ShowAllFredata(Notices& notices);
    void UpdateCaption();
    void ShowCommands(bool shown);
    void FollowFrame();
    void RequestEditDialog();

    // Editing and moving between cells (channel_grid_editing.cpp).
    void ConnectEditing();
    int CurrentRow() const;
    int CurrentColumn() const;
    void MoveTo(int row, int column);
    QWidget* EditorFor(int column) const;
    void EnterCell(int row);
    void DoubleClick();
    void GridNextCol();
    void GridNextLine();
    bool FlexConcludeRx();
    void EnterGridEdit();
    void PlaceEditor();
    void SetShowEditData();
    void SaveShowGridData(bool refresh);
    void CancelEdit();
    void FrequencyEnter();
    void ListEnter();
    void ListChosen(ListEditor* list);
};

} // namespace r4mxt::ui
