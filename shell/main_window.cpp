/*
 * Builds the main window and turns the editor registry into its menus and toolbar. The constructor
 * puts the left pane and the multi-document area side by side in a splitter, then builds menus,
 * toolbar and status bar, and finally loads a new document. Menus and toolbar come from one pass
 * each over MainWindowRegistry(). Actions start without text and are paired with a text id in
 * captions_ or tips_, which registryAction and toolbarButton search. Child windows live in
 * mdiArea_; the Window menu lists them afresh each time it opens, and cascade lays them out.
 */
#include "shell/main_window.h"

#include "editors/channels/channel_grid.h"
#include "editors/channels/channel_history.h"
#include "editors/channels/window_guard.h"
#include "shell/app_state.h"
#include "shell/editor_registry.h"
#include "shell/radio_commands.h"
#include "shell/toolbar_icons.h"
#include "shell/twips.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <string_view>

namespace r4mxt::ui {

// lastIndexOf gives -1 when a separator is missing, so mid(0) returns the whole path; for
// "dir\\x.dat" the slash is at 3 and mid(4) gives "x.dat".
QString FileNamePart(const std::string& path) {
    const QString full = QString::fromStdString(path);
    const qsizetype slash =
        std::max(full.lastIndexOf(QLatin1Char('/')), full.lastIndexOf(QLatin1Char('\\')));
    return full.mid(slash + 1);
}

// The order matters: buildLeftPane must create picture1_ before the splitter takes it, and
// buildMenus must run before buildToolBar, which wires mnuViewToolbar_.
frmMain::frmMain(std::unique_ptr<link::LinkHost> host, QWidget* parent) : QMainWindow(parent) {
    mdiArea_ = new QMdiArea;
    buildLeftPane();
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->addWidget(picture1_);
    splitter_->addWidget(mdiArea_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(1, 1);
    // The pane opens at its own width, not at the tree's wish; the client area takes the rest.
    splitter_->setSizes({picture1_->width(), QWIDGETSIZE_MAX});
    setCentralWidget(splitter_);

    radio_ = std::make_unique<RadioCommands>(*this, std::move(host));
    buildMenus();
    // Looks up an action that buildMenus created, so it has to come after it.
    setUpVerifyEntry();
    buildToolBar();
    buildStatusBar();
    // Both signals relabel Undo and Redo, so the captions follow each step and each return to the
    // clean state.
    connect(&ChannelHistory(), &QUndoStack::indexChanged, this, [this] { updateUndoEntries(); });
    connect(&ChannelHistory(), &QUndoStack::cleanChanged, this, [this] { updateUndoEntries(); });

    // Single-shot, so a write starts once, 100 ms after WriteCommand, however often the timer is
    // restarted before then.
    waitSaveDataTimer_.setSingleShot(true);
    waitSaveDataTimer_.setInterval(100);
    connect(&waitSaveDataTimer_, &QTimer::timeout, this, &frmMain::startPendingWrite);
    // Ticks every second; buildStatusBar has already filled the panels once, so they are not blank
    // for the first second.
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &frmMain::updateClock);
    clock_.start();

    restoreGeometryFromSettings();
    // Recording the shown language here keeps event() from treating the first activation as a
    // language change.
    Shell().ShownLanguageIndex = State().LanguageIndex;
    RelabelMainWindow();
    BuildCategoryTree();
    LoadNewDoc();
}

frmMain::~frmMain() {
    // The child windows still report while they are taken down with this window; nobody
    // here listens any more by then.
    for (QMdiSubWindow* window : mdiArea_->subWindowList())
        if (window->widget())
            window->widget()->disconnect(this);
}

// The action starts with empty text; its id goes into captions_. A failure is reported under the
// id plus "_Click", e.g. "mnuFileNew_Click"; the name is held as a std::string in the lambda so
// its c_str() stays valid.
QAction* frmMain::addMenuAction(QMenu* menu, const char* id, std::function<void()> command,
                                const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString());
    action->setShortcut(shortcut);
    captions_.emplace_back(action, id);
    if (command) {
        // A failing command tells which one failed and leaves the program running.
        connect(action, &QAction::triggered, this,
                [this, name = std::string(id) + "_Click", command = std::move(command)] {
                    RunGuarded(this, "frmMain", name.c_str(), command);
                });
    }
    return action;
}

// The tooltip id goes into tips_; an exception thrown by the command is caught and dropped without
// a message, unlike the menu path.
QAction* frmMain::addToolButton(ToolbarGlyph glyph, const char* tipId,
                                std::function<void()> command) {
    QAction* action = tbToolBar_->addAction(ToolbarIcon(glyph), {});
    tips_.emplace_back(action, tipId);
    if (command) {
        // A toolbar command that fails is simply abandoned.
        connect(action, &QAction::triggered, this, [command = std::move(command)] {
            try {
                command();
            } catch (...) {
            }
        });
    }
    return action;
}

// Toggles, menus and unavailable entries get an empty function, so no click handler is connected
// for them. The lambda holds the entry by reference, so the entry must outlive the action.
std::function<void()> frmMain::commandOf(const RegistryEntry& entry) {
    if (!entry.IsAvailable() ||
        (entry.kind != EntryKind::Command && entry.kind != EntryKind::Window))
        return {};
    return [this, &entry] { runEntry(entry); };
}

// Only one target runs, tried in this order: editor window, then channel edit, then the member
// command; an entry with none does nothing.
void frmMain::runEntry(const RegistryEntry& entry) {
    if (entry.window)
        OpenEditor(*entry.window);
    else if (entry.channelCommand)
        channelEdit(entry.channelCommand);
    else if (entry.command)
        (this->*entry.command)();
}

// Entries go into the most recent Menu entry until the next one starts.
void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* menu = nullptr;
    for (const RegistryEntry& entry : MainWindowRegistry()) {
        switch (entry.kind) {
        case EntryKind::Menu:
            menu = bar->addMenu(QString());
            captions_.emplace_back(menu->menuAction(), entry.id);
            break;
        case EntryKind::Separator:
            menu->addSeparator();
            break;
        case EntryKind::WindowList:
            // The separator is remembered so rebuildWindowList can hide it when no window is
            // listed.
            windowListSeparator_ = menu->addSeparator();
            break;
        case EntryKind::Command:
        case EntryKind::Window:
        case EntryKind::Toggle: {
            QAction* action =
                addMenuAction(menu, entry.id, commandOf(entry), QKeySequence(entry.shortcut));
            // Entries whose windows this version does not have yet stay visible but disabled.
            action->setEnabled(entry.IsAvailable());
            // Entries shown only in test data mode stay hidden otherwise.
            action->setVisible(entry.shown == Shown::Always || State().Test.TestDataMode);
            if (entry.kind == EntryKind::Toggle) {
                action->setCheckable(true);
                // Checked before any toggled connection exists, so this emits to nobody and
                // matches the tree, toolbar and status bar being visible at start.
                action->setChecked(true);
            }
            break;
        }
        }
    }
    // registryAction returns the menu's menuAction for a Menu entry, and menu() leads back to the
    // QMenu; the channel edit menu stays hidden until ShowCHInfo(true).
    MnuCHEdit_ = registryAction("MnuCHEdit")->menu();
    MnuCHEdit_->menuAction()->setVisible(false);
    mnuWindow_ = registryAction("mnuWindow")->menu();
    // The list is rebuilt on every opening, so it always matches the open windows.
    connect(mnuWindow_, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);
    mnuFileNew_ = registryAction("mnuFileNew");
    mnuTreeView_ = registryAction("mnuTreeView");
    mnuViewToolbar_ = registryAction("mnuViewToolbar");
    mnuViewStatusBar_ = registryAction("mnuViewStatusBar");
    connect(mnuTreeView_, &QAction::toggled, picture1_, &QWidget::setVisible);
    connect(mnuViewStatusBar_, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

// Buttons in the order of their slots; a gap between two slots is a separator. The separator
// before the channel buttons comes and goes with them.
void frmMain::buildToolBar() {
    tbToolBar_ = addToolBar(QString());
    tbToolBar_->setMovable(false);
    // Hidden so the toolbar's own context toggle does not compete with the View menu entry.
    tbToolBar_->toggleViewAction()->setVisible(false);
    std::vector<const RegistryEntry*> buttons;
    for (const RegistryEntry& entry : MainWindowRegistry())
        if (entry.toolbarSlot > 0)
            buttons.push_back(&entry);
    // Stable, so entries sharing a slot keep their registry order.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto* a, const auto* b) { return a->toolbarSlot < b->toolbarSlot; });
    int lastSlot = 0;
    for (const RegistryEntry* entry : buttons) {
        // For slots 1, 2 and 4, the separator goes only before 4; a first button in slot 3 gets
        // one before it, since 3 > 0 + 1.
        QAction* separator =
            entry->toolbarSlot > lastSlot + 1 ? tbToolBar_->addSeparator() : nullptr;
        lastSlot = entry->toolbarSlot;
        std::function<void()> command = commandOf(*entry);
        // A toolbar-specific command replaces the one the menu entry would run.
        if (entry->toolbarCommand)
            command = [this, run = entry->toolbarCommand] { (this->*run)(); };
        QAction* button = addToolButton(entry->glyph, entry->id, std::move(command));
        button->setEnabled(entry->IsAvailable());
        if (entry->id == std::string_view("mnuFileNew"))
            tbNew_ = button;
        // The channel buttons and any separator just before them are collected so ShowCHInfo can
        // show or hide them together.
        if (entry->channelCommand) {
            if (separator)
                channelButtons_.push_back(separator);
            channelButtons_.push_back(button);
        }
    }
    for (QAction* button : channelButtons_)
        button->setVisible(false);
    connect(mnuViewToolbar_, &QAction::toggled, tbToolBar_, &QWidget::setVisible);
}

// Linear search on the id's text, first match wins; nullptr when no entry has that id.
QAction* frmMain::registryAction(const char* id) const {
    for (const auto& [action, captionId] : captions_)
        if (std::string_view(captionId) == id)
            return action;
    return nullptr;
}

QAction* frmMain::toolbarButton(const char* id) const {
    for (const auto& [action, tipId] : tips_)
        if (std::string_view(tipId) == id)
            return action;
    return nullptr;
}

void frmMain::ExitCommand() {
    close();
}

void frmMain::CascadeCommand() {
    cascade();
}

void frmMain::UndoCommand() {
    CommitOpenEditors(); // an edit still open is a step of its own, taken back first
    ChannelHistory().undo();
}

// As with Undo, an open edit is stored first so it becomes its own step before the redo.
void frmMain::RedoCommand() {
    CommitOpenEditors();
    ChannelHistory().redo();
}

// Caption and enabled state are both refreshed, so an entry never offers a step the stack cannot
// take.
void frmMain::updateUndoEntries() {
    const QUndoStack& history = ChannelHistory();
    if (QAction* undo = registryAction("mnuUndo")) {
        undo->setText(UndoCaption());
        undo->setEnabled(history.canUndo());
    }
    if (QAction* redo = registryAction("mnuRedo")) {
        redo->setText(RedoCaption());
        redo->setEnabled(history.canRedo());
    }
}

void frmMain::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(true);
    bar->addWidget(new QLabel(bar), 1); // panel 1: never written
    panelModel_ = new QLabel(bar);
    panelPort_ = new QLabel(bar);
    panelDate_ = new QLabel(bar);
    panelTime_ = new QLabel(bar);
    for (QLabel* panel : {panelModel_, panelPort_, panelDate_, panelTime_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Every permanent panel is at least 1200 twips wide, converted for this widget's screen.
        panel->setMinimumWidth(TwipsToPixels(1200, this));
        panel->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(panel);
    }
    updateClock();
}

// Actions from the previous opening are deleted first. Numbers come from the position in the full
// list, hidden windows included, so a hidden first window makes the list start at "&2".
void frmMain::rebuildWindowList() {
    for (QAction* action : windowListActions_)
        delete action;
    windowListActions_.clear();
    const auto windows = mdiArea_->subWindowList();
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isHidden())
            continue;
        QAction* action =
            mnuWindow_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == mdiArea_->activeSubWindow());
        connect(action, &QAction::triggered, this,
                [this, window = QPointer<QMdiSubWindow>(window)] {
                    if (window)
                        mdiArea_->setActiveSubWindow(window);
                });
        windowListActions_.push_back(action);
    }
    windowListSeparator_->setVisible(!windowListActions_.empty());
}

void frmMain::cascade() {
    // Each window keeps its size, unless it would reach past the client area (then it
    // scrolls inside); the positions step down and right.
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    // Before the area is shown its viewport size is not yet the real one, so windows are only
    // moved.
    const bool laidOut = mdiArea_->isVisible();
    const QSize room = mdiArea_->viewport()->size();
    int offset = 0;
    // Creation order keeps the oldest window at the top left; hidden, minimized and maximized
    // windows neither move nor take a step.
    for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (window->isHidden() || window->isMinimized() || window->isMaximized())
            continue;
        window->move(offset, offset);
        if (laidOut)
            window->resize(window->size().boundedTo(room - QSize(offset, offset)));
        window->raise();
        offset += step;
    }
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // The child windows opened before the client area had its size; fit them now.
    QTimer::singleShot(0, this, &frmMain::cascade);
}

} // namespace r4mxt::ui
