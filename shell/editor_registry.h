#pragma once
// The one table of the main window's commands and editor windows, in menu order. The menus,
// the category tree, the toolbar and the opening of every editor window are built from it.
#include "shell/toolbar_icons.h"

#include <span>

struct QMetaObject;
class QWidget;

namespace r4mxt::ui {

class frmMain;

enum class EntryKind {
    Menu,       // a top-level menu; the entries after it, up to the next menu, are its own
    Separator,  // a line between entries
    Command,    // runs a command of the main window
    Window,     // opens an editor window
    Toggle,     // a check mark that shows or hides a part of the main window
    WindowList, // the list of open child windows follows here
};

// An editor window: made by `create`, found again among the open ones by its class. Editors
// never know the main window; what it wires up to them happens in `create`.
struct EditorWindowKind {
    const QMetaObject* kind;
    QWidget* (*create)(frmMain& main);
    // A modal window (a QDialog) runs over the main window until it closes, and is then
    // destroyed; the others are child windows of the main window.
    bool modal = false;
};

enum class Shown { Always, InTestDataMode };

struct RegistryEntry {
    EntryKind kind;
    const char* id = nullptr;             // the menu entry's name, also its caption's text id
    int shortcut = 0;                     // a Qt key combination, 0 for none
    void (frmMain::*command)() = nullptr; // Command entries
    char channelCommand = 0;              // 'X' cut, 'C' copy, 'V' paste, 'D' delete on the grid
    // Window entries: nullptr while the window is not part of this program yet; the entry is
    // then shown disabled, in the menu, the tree and the toolbar alike.
    const EditorWindowKind* window = nullptr;
    const char* treeKey = nullptr; // the category tree node that does the same, if any
    int treeOrder = 0;             // nodes are added in this order
    int toolbarSlot = 0;           // position of its toolbar button (1..17), 0 when none
    ToolbarGlyph glyph = ToolbarGlyph::New;
    void (frmMain::*toolbarCommand)() = nullptr; // when the button does other than the menu
    Shown shown = Shown::Always;

    // A Window entry whose window does not exist yet, or an entry with nothing to run.
    bool IsAvailable() const;
};

std::span<const RegistryEntry> MainWindowRegistry();
// The registry entry of that menu entry name, or nullptr.
const RegistryEntry* FindRegistryEntry(const char* id);
// The channel grid, which the main window opens by itself after a new document.
const EditorWindowKind& ChannelGridWindow();

} // namespace r4mxt::ui
