#pragma once
// Undo and redo of every change to the document: a grid cell, the edit dialog, cut, paste,
// delete, a batch Apply and each change in a feature window are each one step, all on one
// history. A step keeps the document before and after; undoing puts back only the parts the
// step changed (the channels, a feature setting, a record no window edits field by field), so
// a value that a window stored back when it showed it, outside any step, stays as it is.
#include <QUndoStack>
#include <functional>

namespace r4mxt::ui {

// The one history of the document's changes (New, Open and a read from the radio clear it).
// Windows that show the document listen to its indexChanged: it is emitted after every
// recorded change and every undo or redo.
QUndoStack& DocumentHistory();
inline QUndoStack& ChannelHistory() {
    return DocumentHistory();
}

// Runs `change` on the document and, when it changed anything, records it as one step named
// by the text id `whatId` ("undo.Batch" shows as "Undo batch edit"). A change recorded while
// another is running belongs to the outer step.
void RecordDocumentChange(const char* whatId, const std::function<void()>& change);
inline void RecordChannelChange(const char* whatId, const std::function<void()>& change) {
    RecordDocumentChange(whatId, change);
}
// The caption of the Undo or Redo menu entry in the current language, naming the step.
QString UndoCaption();
QString RedoCaption();

} // namespace r4mxt::ui
