#include "editors/channels/channel_history.h"

#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "model/feature_values.h"
#include "model/text_entry.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

namespace r4mxt::ui {
namespace {

// The document as a step keeps it. Held as a program state so that the feature settings are
// read and put back through the feature-field table.
struct DocumentCopy {
    Document doc;
    SideSettings side;
};

DocumentCopy Take(const ProgramState& state) {
    return {state.Doc, state.Side};
}

ProgramState AsState(const DocumentCopy& copy) {
    ProgramState state;
    state.Doc = copy.doc;
    state.Side = copy.side;
    return state;
}

// The channel part: the list with its count, the VFO and the priority channel (which
// deleting a channel may reset, or an open scan window re-validate).
bool SameChannels(const DocumentCopy& a, const DocumentCopy& b) {
    return a.doc.ChannelCount == b.doc.ChannelCount && a.doc.ChannelList == b.doc.ChannelList &&
           a.side.VfoRecord == b.side.VfoRecord &&
           a.doc.Scan.PriorityChannel == b.doc.Scan.PriorityChannel;
}

void PutChannels(ProgramState& state, const DocumentCopy& from) {
    state.Doc.ChannelCount = from.doc.ChannelCount;
    state.Doc.ChannelList = from.doc.ChannelList;
    state.Side.VfoRecord = from.side.VfoRecord;
    state.Doc.Scan.PriorityChannel = from.doc.Scan.PriorityChannel;
}

// Records that no window edits setting by setting: put back whole.
template <class Record>
void PutIfChanged(Record Document::*record, ProgramState& state, const DocumentCopy& target,
                  const DocumentCopy& other) {
    if (!(target.doc.*record == other.doc.*record))
        state.Doc.*record = target.doc.*record;
}

bool IsDocumentSetting(const FeatureField& field) {
    return field.window != FeatureWindow::RadioInformation;
}

// Puts into the state, as they are in `target`, the parts in which `target` and `other`
// differ: the parts the step changed.
void PutChangedParts(ProgramState& state, const DocumentCopy& target, const DocumentCopy& other) {
    if (!SameChannels(target, other))
        PutChannels(state, target);
    const ProgramState targetState = AsState(target);
    const ProgramState otherState = AsState(other);
    for (const FeatureField& field : FeatureFields()) {
        if (!IsDocumentSetting(field))
            continue;
        if (field.shown == FieldShown::Text) {
            const std::string text = FeatureStoredText(targetState, field);
            if (text != FeatureStoredText(otherState, field))
                SetFeatureText(state, field, text);
        } else {
            const int value = FeatureNumber(targetState, field);
            if (value != FeatureNumber(otherState, field))
                SetFeatureNumber(state, field, value);
        }
    }
    PutIfChanged(&Document::Model, state, target, other);
    PutIfChanged(&Document::Dtmf, state, target, other);
    PutIfChanged(&Document::FleetSync, state, target, other);
    PutIfChanged(&Document::Autodial, state, target, other);
    PutIfChanged(&Document::Reserved, state, target, other);
    PutIfChanged(&Document::FleetSyncs, state, target, other);
}

void ShowChannelsAgain() {
    if (ChannelWindows().grid)
        ChannelWindows().grid->SetGridData();
    RefreshEditDialog();
}

class DocumentStep : public QUndoCommand {
  public:
    DocumentStep(const char* whatId, DocumentCopy before, DocumentCopy after)
        : before_(std::move(before)), after_(std::move(after)) {
        setText(QString::fromUtf8(whatId));
    }
    void undo() override {
        PutChangedParts(State(), before_, after_);
        ShowChannelsAgain();
    }
    void redo() override {
        if (done_) { // the change itself made the first redo
            PutChangedParts(State(), after_, before_);
            ShowChannelsAgain();
        }
        done_ = true;
    }

  private:
    DocumentCopy before_;
    DocumentCopy after_;
    bool done_ = false;
};

int recordingDepth = 0;

// The step text is its text id; the caption takes it in the current language.
QString Caption(const char* captionId, const QString& stepId) {
    const QString what = stepId.isEmpty() ? QString() : Text(stepId.toStdString());
    return QString::fromStdString(FillIn(Text(captionId).toStdString(), {what.toStdString()}))
        .simplified();
}

} // namespace

QUndoStack& DocumentHistory() {
    static QUndoStack history;
    return history;
}

void RecordDocumentChange(const char* whatId, const std::function<void()>& change) {
    if (recordingDepth > 0) { // part of the step being recorded
        change();
        return;
    }
    const DocumentCopy before = Take(State());
    ++recordingDepth;
    try {
        change();
    } catch (...) {
        --recordingDepth;
        throw;
    }
    --recordingDepth;
    DocumentCopy after = Take(State());
    if (!(before.doc == after.doc && before.side == after.side))
        DocumentHistory().push(new DocumentStep(whatId, before, std::move(after)));
}

QString UndoCaption() {
    return Caption("menu.UndoStep", DocumentHistory().undoText());
}

QString RedoCaption() {
    return Caption("menu.RedoStep", DocumentHistory().redoText());
}

} // namespace r4mxt::ui
