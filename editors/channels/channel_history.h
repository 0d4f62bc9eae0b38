#pragma once
// Undo and redo of every change to the channels: a grid cell, the edit dialog, cut, paste,
// delete and a batch Apply are each one step. A step keeps the channel part of the document
// before and after, so undoing gives back every channel byte for byte.
#include <QUndoStack>
#include <functional>

namespace r4mxt::ui {

// The one history of the channel changes (New, Open and a read from the radio clear it).
QUndoStack& ChannelHistory();

// Runs `change` on the document and, when it changed the channels, records it as one step
// named by the text id `whatId` ("undo.Batch" shows as "Undo batch edit").
void RecordChannelChange(const char* whatId, const std::function<void()>& change);

// The caption of the Undo or Redo menu entry in the current language, naming the step.
QString UndoCaption();
QString RedoCaption();

} // namespace r4mxt::ui
