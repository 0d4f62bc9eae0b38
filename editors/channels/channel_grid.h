#pragma once
// The channel grid child window: the VFO and the 128 channel rows of the document, edited
// in place. A view over the document: every cell is stored through CommitCell.
#include "editors/common/editor_window.h"
#include "model/channel_columns.h"

#include <QWidget>
#include <memory>

class QTableWidget;

namespace r4mxt::ui {

class FrmCommChInfo : public QWidget, public EditorWindow {
    Q_OBJECT
  public:
    // Row 0 is the header row: row 1 the VFO, row n + 1 channel n. The columns are those of
    // kChannelColumns, in its order.
    static constexpr int kRowCount = 130;
    static constexpr int kColumnCount = static_cast<int>(kChannelColumns.size());
    static constexpr int kMoreColumn = ColumnOf(ChannelField::None);

    explicit FrmCommChInfo(QWidget* parent = nullptr);
    ~FrmCommChInfo() override;

    // Clears every data cell and shows the document again.
    void SetGridData();
    // Redraws one row (1 the VFO, n + 1 channel n) from the document.
    void reShowGrid(int row);
    // 'C' copy, 'X' cut, 'V' paste, 'D' delete on the current row's channel. On the VFO row
    // copy and cut leave the clipboard empty, delete keeps the VFO and paste does nothing.
    void SetCHEdit(char command);
    // Relabels headers, lists, cells and caption in the current language.
    void ReShowChInfoByLanguage();

    // The editor window contract.
    void Relabel() override { ReShowChInfoByLanguage(); }
    void CommitPendingEdit() override;
    QString Caption() const override { return windowTitle(); }

    int currentRow() const;    // 1..129
    int currentColumn() const; // a position in kChannelColumns
    void setCurrentCell(int row, int column);
    QString cellText(int row, int column) const;
    // The table and the open in-place editor (nullptr when none), for keys and clicks.
    QTableWidget* table() const;
    QWidget* activeEditor() const;

  signals:
    // The main window shows the channel edit commands while this is true (ShowCHInfo).
    void channelCommandsAvailable(bool available);
    // The "More" cell or button: open the channel edit dialog, or bring it to the front.
    void editDialogRequested(int row);

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace r4mxt::ui
