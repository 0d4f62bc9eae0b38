/*
 * Turns the text of one cell into a change of the program state and then brings the channel
 * windows in line. CommitCell runs StoreCell inside a recorded history step named "undo.Edit" and
 * collects the notices it raises. It then shows them, redraws the grid row when asked and emits
 * editDialogRefresh. ChannelWindows hands every caller the same object, so the grid and scan
 * window pointers and the dialog's signal connection are shared state for all of them.
 */
#include "editors/channels/commit_cell.h"
#include "editors/channels/channel_history.h"

#include "editors/channels/channel_grid.h"
#include "model/channels.h"
#include "model/freq_codec.h"
#include "shell/app_state.h"
#include "shell/prompts.h"

#include <QMetaMethod>
#include <string>

namespace r4mxt::ui {

// A function-local static: it is built on the first call, and every later call returns the same
// object.
ChannelWindowLinks& ChannelWindows() {
    static ChannelWindowLinks links;
    return links;
}

// Counts the dialog as open exactly while some receiver is connected to editDialogRefresh, so it
// reads true as long as any connection remains.
bool ChannelWindowLinks::IsChannelEditOpen() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ChannelWindowLinks::editDialogRefresh));
}

void RefreshEditDialog() {
    emit ChannelWindows().editDialogRefresh();
}

// The channel number is row - 1: row 1 (kVfoRow) is number 0, the VFO, and row 129 is channel 128.
// A filled row takes any field, but an empty row is only created from a non-empty receive
// frequency.
void StoreCell(ProgramState& state, int row, ChannelField field, std::string_view text,
               Notices* notices) {
    if (row < kVfoRow || row > kLastChannelRow)
        return;
    std::string value(text);
    const bool isFrequency = field == ChannelField::RxFreq || field == ChannelField::TxFreq;
    // Only non-empty frequency text is formatted, so a cleared frequency reaches the branches
    // below as an empty string.
    if (isFrequency && !value.empty())
        value = FormatFreqInput(state, value, field, notices);

    const int number = row - 1;
    const bool clearsReceive = field == ChannelField::RxFreq && value.empty();
    if (ChannelRecord* channel = ChannelByNumber(state, number)) {
        if (clearsReceive) {
            // The VFO stays when its receive frequency is cleared; a channel goes.
            if (number != 0)
                DeleteChannel(state, number, ChannelWindows().priorityCheck());
            return;
        }
        // Worked on a copy so that a failing rule leaves the stored record whole.
        ChannelRecord changed = *channel;
        SetChannelField(state, changed, field, value);
        *channel = changed;
        return;
    }
    if (field != ChannelField::RxFreq || value.empty())
        return; // an empty row takes nothing but a receive frequency
    // Number 0 is the VFO, which is set directly rather than added to the channel list.
    if (number == 0)
        SetVfo(state, value);
    else
        AddChannel(state, number, value, ChannelWindows().priorityCheck());
}

// Each raised message is shown on its own, in the order raised; only an out-of-range frequency
// gets the warning icon.
void ShowNotices(QWidget* parent, const Notices& notices) {
    for (Msg message : notices.raised) {
        const QString text = QString::fromStdString(MessageText(message, State().LanguageIndex));
        Tell(parent, text, message == Msg::FrequencyOutOfRange ? MsgIcon::Warning : MsgIcon::None);
    }
}

// The notices are shown only after the recorded step returns. Without a parent they fall back to
// the grid pointer, which is null while the grid is closed.
void CommitCell(int row, ChannelField field, const QString& text, bool refresh, QWidget* parent) {
    Notices notices;
    RecordChannelChange("undo.Edit",
                        [&] { StoreCell(State(), row, field, text.toStdString(), &notices); });
    ChannelWindowLinks& windows = ChannelWindows();
    ShowNotices(parent ? parent : windows.grid.data(), notices);
    if (refresh && windows.grid)
        windows.grid->reShowGrid(row);
    // This is emitted even when refresh is false, so an open edit dialog always follows the stored
    // value.
    RefreshEditDialog();
}

} // namespace r4mxt::ui
