#pragma once
// The one store step of the channel windows: the grid, the channel edit dialog and the batch
// editor all put a cell's text into the document through CommitCell.
#include "model/channel_field.h"
#include "model/channels.h"
#include "model/messages.h"
#include "model/program_state.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <string_view>

class QWidget;

namespace r4mxt::ui {

class FrmCommChInfo;

// Rows: 1 the VFO, n + 1 channel n.
inline constexpr int kVfoRow = 1;
inline constexpr int kLastChannelRow = 129;

// The channel windows that follow every stored change.
class ChannelWindowLinks : public QObject {
    Q_OBJECT
  public:
    int CurrentChannelRow = kVfoRow;
    QPointer<FrmCommChInfo> grid; // set while the grid is open
    // Set by the scan window while it is open: it checks the priority channel itself.
    QPointer<QWidget> scanWindow;
    bool IsChannelGridOpen() const { return !grid.isNull(); }
    // The channel edit dialog listens to editDialogRefresh while it is open.
    bool IsChannelEditOpen() const;
    // Who checks the priority channel after the channel list changed.
    PriorityCheck priorityCheck() const {
        return scanWindow ? PriorityCheck::ByScanWindow : PriorityCheck::ByListOperation;
    }

  signals:
    // The current row or its channel changed: an open channel edit dialog refills itself.
    void editDialogRefresh();
};
ChannelWindowLinks& ChannelWindows();
// Refills an open channel edit dialog from the current row.
void RefreshEditDialog();

// Stores the text of one cell without showing anything. A typed frequency is formatted and
// clamped first; the corrections are raised into `notices`. Rows outside 1..129 are ignored.
void StoreCell(ProgramState& state, int row, ChannelField field, std::string_view text,
               Notices* notices);

// StoreCell on the program state, then shows what it raised ("Frequency is out of range."
// with a warning icon), redraws the grid row when `refresh` is set and refreshes an open
// channel edit dialog.
void CommitCell(int row, ChannelField field, const QString& text, bool refresh,
                QWidget* parent = nullptr);

// Shows the messages of the data model in the current language.
void ShowNotices(QWidget* parent, const Notices& notices);

} // namespace r4mxt::ui
