/*
 * Builds the main window's registry: one constant array of entries in menu order, plus the
 * EditorWindowKind records that tell the main window how to make each editor window. Each kind
 * pairs a window class's meta-object, by which an open window of that class is found again, with a
 * create function that receives the main window. Any parenting to the main window or signal wiring
 * happens in that function, so the editors themselves never refer to frmMain. Lookups are a linear
 * scan by id, and IsAvailable decides, entry by entry, whether there is anything to run.
 */
#include "shell/editor_registry.h"

#include "editors/channels/channel_edit.h"
#include "editors/channels/channel_grid.h"
#include "editors/channels/frm_ch_batch.h"
#include "editors/features/frm_emb_msg.h"
#include "editors/features/frm_key_assignm.h"
#include "editors/features/frm_model_info.h"
#include "editors/features/frm_opt_features.h"
#include "editors/features/frm_scan_info.h"
#include "editors/features/frm_test_data.h"
#include "print/window/frm_print_list.h"
#include "shell/main_window.h"

#include <QObject>
#include <algorithm>
#include <cstring>

namespace r4mxt::ui {
namespace {

// Combines Ctrl with a key into the int the shortcut field holds; for example Ctrl(Qt::Key_N) for
// New.
constexpr int Ctrl(Qt::Key key) {
    return (Qt::CTRL | key).toCombined();
}

// Made without a parent, unlike the modal editors below, which are given the main window.
QWidget* CreateChannelEdit(frmMain&) {
    return new FrmCHInfoEdit;
}

// Defined before CreateChannelGrid, whose lambda opens it by address.
const EditorWindowKind kChannelEdit{&FrmCHInfoEdit::staticMetaObject, &CreateChannelEdit};

QWidget* CreateChannelGrid(frmMain& main) {
    auto* grid = new FrmCommChInfo;
    // The main window is the context object, so Qt drops this connection when either object is
    // destroyed.
    QObject::connect(grid, &FrmCommChInfo::channelCommandsAvailable, &main, &frmMain::ShowCHInfo);
    // The "More" button and the ">>" cells open the channel edit dialog, or bring it forward.
    QObject::connect(grid, &FrmCommChInfo::editDialogRequested, &main,
                     [&main] { main.OpenEditor(kChannelEdit); });
    return grid;
}

// The same record serves the mnuChannelInfo entry and ChannelGridWindow, so the grid the main
// window opens by itself is found again as that entry's window.
const EditorWindowKind kChannelGrid{&FrmCommChInfo::staticMetaObject, &CreateChannelGrid};

QWidget* CreateBatchEditor(frmMain& main) {
    return new FrmCHBatch(&main);
}

// The true marks it modal: it runs over the main window until it closes and is then destroyed.
const EditorWindowKind kBatchEditor{&FrmCHBatch::staticMetaObject, &CreateBatchEditor, true};

// The feature windows: each takes what it shows from the document when it opens.
template <class Window> QWidget* CreateFeatureWindow(frmMain&) {
    return new Window;
}

// Each feature kind gets its own instance of the CreateFeatureWindow template, because these
// windows need no wiring at all.
const EditorWindowKind kOptFeatures{&FrmOptFeatures::staticMetaObject,
                                    &CreateFeatureWindow<FrmOptFeatures>};
const EditorWindowKind kKeyAssignm{&FrmKeyAssignm::staticMetaObject,
                                   &CreateFeatureWindow<FrmKeyAssignm>};
const EditorWindowKind kScanInfo{&FrmScanInfo::staticMetaObject, &CreateFeatureWindow<FrmScanInfo>};

// Made without a parent and not modal, so it opens as a child window of the main window.
QWidget* CreateEmbeddedMessage(frmMain&) {
    return new FrmEmbMsg;
}

const EditorWindowKind kEmbeddedMessage{&FrmEmbMsg::staticMetaObject, &CreateEmbeddedMessage};

QWidget* CreateModelInfo(frmMain& main) {
    return new FrmModelInfo(&main);
}

// Modal, with the main window as parent.
const EditorWindowKind kModelInfo{&FrmModelInfo::staticMetaObject, &CreateModelInfo, true};

QWidget* CreateTestData(frmMain& main) {
    return new FrmTestData(&main);
}

// Modal, like the model information window. Its menu entry is shown only in test data mode.
const EditorWindowKind kTestData{&FrmTestData::staticMetaObject, &CreateTestData, true};

QWidget* CreatePrintList(frmMain& main) {
    main.CommitOpenEditors(); // a value still being typed is printed too
    return new FrmPrintList(&main);
}

// Modal, so the printed list reflects the values committed just before it was made.
const EditorWindowKind kPrintList{&FrmPrintList::staticMetaObject, &CreatePrintList, true};

using E = EntryKind;
using G = ToolbarGlyph;

// Menus in display order.
const RegistryEntry kEntries[] = {
    {.kind = E::Menu, .id = "mnuFile"},
    {.kind = E::Command,
     .id = "mnuFileNew",
     .shortcut = Ctrl(Qt::Key_N),
     .command = &frmMain::NewCommand,
     .toolbarSlot = 1,
     .glyph = G::New,
     // The toolbar's New clears the document at once; only the menu entry asks first.
     .toolbarCommand = &frmMain::LoadNewDoc},
    {.kind = E::Command,
     .id = "mnuFileOpen",
     .shortcut = Ctrl(Qt::Key_O),
     .command = &frmMain::OpenCommand,
     .toolbarSlot = 2,
     .glyph = G::Open},
    {.kind = E::Command,
     .id = "mnuFileSave",
     .command = &frmMain::SaveCommand,
     .toolbarSlot = 3,
     .glyph = G::Save},
    {.kind = E::Command, .id = "mnuFileSaveAs", .command = &frmMain::SaveAsCommand},
    {.kind = E::Separator},
    {.kind = E::Command, .id = "mnuFileImportCsv", .command = &frmMain::ImportCsvCommand},
    {.kind = E::Command, .id = "mnuFileExportCsv", .command = &frmMain::ExportCsvCommand},
    {.kind = E::Separator},
    {.kind = E::Window,
     .id = "mnuFilePrint",
     .window = &kPrintList,
     .toolbarSlot = 5,
     .glyph = G::Print},
    {.kind = E::Separator},
    {.kind = E::Command, .id = "mnuFileExit", .command = &frmMain::ExitCommand},

    {.kind = E::Menu, .id = "mnuModel"},
    {.kind = E::Window, .id = "mnuModelInfo", .window = &kModelInfo},

    {.kind = E::Menu, .id = "MnuCHEdit"},
    {.kind = E::Command,
     .id = "MnuCHCut",
     .shortcut = Ctrl(Qt::Key_X),
     .channelCommand = 'X',
     .toolbarSlot = 11,
     .glyph = G::Cut},
    {.kind = E::Command,
     .id = "MnuCHCopy",
     .shortcut = Ctrl(Qt::Key_C),
     .channelCommand = 'C',
     .toolbarSlot = 12,
     .glyph = G::Copy},
    {.kind = E::Command,
     .id = "MnuCHPaste",
     .shortcut = Ctrl(Qt::Key_V),
     .channelCommand = 'V',
     .toolbarSlot = 13,
     .glyph = G::Paste},
    {.kind = E::Command,
     .id = "MnuCHDelete",
     .shortcut = Qt::Key_Delete,
     .channelCommand = 'D',
     .toolbarSlot = 14,
     .glyph = G::Delete},

    {.kind = E::Menu, .id = "mnuEdit"},
    {.kind = E::Command,
     .id = "mnuUndo",
     .shortcut = Ctrl(Qt::Key_Z),
     .command = &frmMain::UndoCommand},
    {.kind = E::Command,
     .id = "mnuRedo",
     .shortcut = Ctrl(Qt::Key_Y),
     .command = &frmMain::RedoCommand},
    {.kind = E::Separator},
    {.kind = E::Window,
     .id = "mnuChannelInfo",
     .window = &kChannelGrid,
     .treeKey = "N1",
     .treeOrder = 1},
    {.kind = E::Separator},
    {.kind = E::Window,
     .id = "mnuOptFeature",
     .window = &kOptFeatures,
     .treeKey = "N2",
     .treeOrder = 2},
    {.kind = E::Window,
     .id = "mnuKeyAssignm",
     .window = &kKeyAssignm,
     .treeKey = "N3",
     .treeOrder = 3},
    {.kind = E::Window, .id = "mnuScanInfo", .window = &kScanInfo, .treeKey = "N4", .treeOrder = 4},
    {.kind = E::Separator},
    {.kind = E::Window,
     .id = "mnuEmbeddedMsg",
     .window = &kEmbeddedMessage,
     .treeKey = "N8",
     .treeOrder = 5},
    // Reads the radio's information block, then shows it (FrmEMG).
    {.kind = E::Command,
     .id = "mnuEMG",
     .command = &frmMain::LocalMessageCommand,
     .treeKey = "N9",
     .treeOrder = 7},
    {.kind = E::Window,
     .id = "mnuTestData",
     .window = &kTestData,
     .treeKey = "N10",
     .treeOrder = 6,
     .shown = Shown::InTestDataMode},
    {.kind = E::Separator},
    {.kind = E::Window, .id = "MnuBatch", .window = &kBatchEditor},

    {.kind = E::Menu, .id = "mnuProgram"},
    {.kind = E::Command,
     .id = "mnuReadFromRadio",
     .shortcut = Ctrl(Qt::Key_R),
     .command = &frmMain::ReadCommand,
     .toolbarSlot = 7,
     .glyph = G::ReadRadio},
    {.kind = E::Command,
     .id = "mnuWriteToRadio",
     .shortcut = Ctrl(Qt::Key_W),
     .command = &frmMain::WriteCommand,
     .toolbarSlot = 9,
     .glyph = G::WriteRadio},
    {.kind = E::Separator},
    {.kind = E::Command,
     .id = "MnuProPassWord",
     .shortcut = Ctrl(Qt::Key_P),
     .command = &frmMain::PasswordCommand},
    {.kind = E::Separator},
    {.kind = E::Command, .id = "mnuVerifyAfterWrite", .command = &frmMain::VerifyAfterWriteCommand},
    {.kind = E::Command, .id = "mnuCompareRadio", .command = &frmMain::CompareWithRadioCommand},
    {.kind = E::Command, .id = "mnuCompareFile", .command = &frmMain::CompareWithFileCommand},
    {.kind = E::Command, .id = "mnuRadioHistory", .command = &frmMain::RadioHistoryCommand},

    {.kind = E::Menu, .id = "mnuSet"},
    {.kind = E::Command,
     .id = "mnuComm",
     .command = &frmMain::PortSettingsCommand,
     .toolbarSlot = 8,
     .glyph = G::CommSet},
    {.kind = E::Command, .id = "mnuLanguage", .command = &frmMain::LanguageCommand},

    {.kind = E::Menu, .id = "mnuView"},
    {.kind = E::Toggle, .id = "mnuTreeView"},
    {.kind = E::Separator},
    {.kind = E::Toggle, .id = "mnuViewToolbar"},
    {.kind = E::Toggle, .id = "mnuViewStatusBar"},

    {.kind = E::Menu, .id = "mnuWindow"},
    {.kind = E::Command, .id = "mnuWindowCascade", .command = &frmMain::CascadeCommand},
    {.kind = E::Separator},
    {.kind = E::Command, .id = "mnuCloseAll", .command = &frmMain::CloseCurAllWindows},
    {.kind = E::WindowList},

    {.kind = E::Menu, .id = "mnuHelp"},
    {.kind = E::Command,
     .id = "mnuHelpAbout",
     .command = &frmMain::AboutCommand,
     .toolbarSlot = 17,
     .glyph = G::About},
};

} // namespace

// A Command counts as available when it has either a member command or a channel command letter.
// Cut, Copy, Paste and Delete carry only the letter, and a toolbarCommand alone does not count.
bool RegistryEntry::IsAvailable() const {
    switch (kind) {
    case EntryKind::Command:
        return command != nullptr || channelCommand != 0;
    case EntryKind::Window:
        return window != nullptr;
    // Menus, separators, toggles and the window list have nothing to be missing, so they are
    // always available.
    default:
        return true;
    }
}

// A span over the static array; entries keep their addresses for the whole run.
std::span<const RegistryEntry> MainWindowRegistry() {
    return kEntries;
}

// Linear scan in menu order; if two entries share an id, the first one is returned.
const RegistryEntry* FindRegistryEntry(const char* id) {
    const auto entries = MainWindowRegistry();
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const RegistryEntry& entry) {
            // Separators and the window list have no id, and the null check keeps strcmp away from
            // them. The id passed in must itself not be null.
            return entry.id && std::strcmp(entry.id, id) == 0;
        });
    // A pointer into the static array, valid for the whole run.
    return found == entries.end() ? nullptr : &*found;
}

// Returns the same kChannelGrid record that the mnuChannelInfo entry points to.
const EditorWindowKind& ChannelGridWindow() {
    return kChannelGrid;
}

} // namespace r4mxt::ui
