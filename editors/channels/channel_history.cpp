#include "editors/channels/channel_history.h"

#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "model/text_entry.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <array>

namespace r4mxt::ui {
namespace {

// The channel part of the document: the list with its count, the VFO and the priority
// channel (which deleting a channel may reset).
struct ChannelPart {
    int16_t count = 0;
    std::array<ChannelRecord, kMaxChannels> list{};
    ChannelRecord vfo;
    int16_t priority = 0;
    bool operator==(const ChannelPart&) const = default;
};

ChannelPart Take(const ProgramState& state) {
    return {state.Doc.ChannelCount, state.Doc.ChannelList, state.Side.VfoRecord,
            state.Doc.Scan.PriorityChannel};
}

void Put(ProgramState& state, const ChannelPart& part) {
    state.Doc.ChannelCount = part.count;
    state.Doc.ChannelList = part.list;
    state.Side.VfoRecord = part.vfo;
    state.Doc.Scan.PriorityChannel = part.priority;
    if (ChannelWindows().grid)
        ChannelWindows().grid->SetGridData();
    RefreshEditDialog();
}

class ChannelStep : public QUndoCommand {
  public:
    ChannelStep(const char* whatId, ChannelPart before, ChannelPart after)
        : before_(before), after_(after) {
        setText(QString::fromUtf8(whatId));
    }
    void undo() override { Put(State(), before_); }
    void redo() override {
        if (done_) // the change itself made the first redo
            Put(State(), after_);
        done_ = true;
    }

  private:
    ChannelPart before_;
    ChannelPart after_;
    bool done_ = false;
};

// The step text is its text id; the caption takes it in the current language.
QString Caption(const char* captionId, const QString& stepId) {
    const QString what = stepId.isEmpty() ? QString() : Text(stepId.toStdString());
    return QString::fromStdString(FillIn(Text(captionId).toStdString(), {what.toStdString()}))
        .simplified();
}

} // namespace

QUndoStack& ChannelHistory() {
    static QUndoStack history;
    return history;
}

void RecordChannelChange(const char* whatId, const std::function<void()>& change) {
    const ChannelPart before = Take(State());
    change();
    const ChannelPart after = Take(State());
    if (!(before == after))
        ChannelHistory().push(new ChannelStep(whatId, before, after));
}

QString UndoCaption() {
    return Caption("menu.UndoStep", ChannelHistory().undoText());
}

QString RedoCaption() {
    return Caption("menu.RedoStep", ChannelHistory().redoText());
}

} // namespace r4mxt::ui
