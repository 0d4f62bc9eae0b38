#pragma once
// What every editor window of the main window keeps: it relabels itself in the current
// language, stores an edit still open in it, and names itself in its caption.
#include <QString>
#include <QWidget>

namespace r4mxt::ui {

class EditorWindow {
  public:
    virtual ~EditorWindow() = default;

    // Takes every text again in the current language.
    virtual void Relabel() = 0;
    // Stores the edit still open in the window, if any (before a write, a save or a close).
    virtual void CommitPendingEdit() = 0;
    // The window's caption in the current language.
    virtual QString Caption() const = 0;
};

// The editor contract of a child window's widget, or nullptr when it keeps none.
inline EditorWindow* AsEditorWindow(QWidget* widget) {
    return dynamic_cast<EditorWindow*>(widget);
}

} // namespace r4mxt::ui
