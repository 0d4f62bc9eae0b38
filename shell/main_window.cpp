#include "shell/main_window.h"

#include "editors/channels/channel_grid.h"
#include "editors/channels/window_guard.h"
#include "shell/app_state.h"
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

namespace r4mxt::ui {

QString FileNamePart(const std::string& path) {
    const QString full = QString::fromStdString(path);
    const qsizetype slash =
        std::max(full.lastIndexOf(QLatin1Char('/')), full.lastIndexOf(QLatin1Char('\\')));
    return full.mid(slash + 1);
}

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
    buildToolBar();
    buildStatusBar();

    waitSaveDataTimer_.setSingleShot(true);
    waitSaveDataTimer_.setInterval(100);
    connect(&waitSaveDataTimer_, &QTimer::timeout, this, &frmMain::startPendingWrite);
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, &frmMain::updateClock);
    clock_.start();

    restoreGeometryFromSettings();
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

QAction* frmMain::addToolButton(int glyph, const char* tipId, std::function<void()> command) {
    QAction* action = tbToolBar_->addAction(ToolbarIcon(static_cast<ToolbarGlyph>(glyph)), {});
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

void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    auto addMenu = [&](const char* id) {
        QMenu* menu = bar->addMenu(QString());
        captions_.emplace_back(menu->menuAction(), id);
        return menu;
    };
    // Entries whose windows this version does not have yet stay visible but disabled.
    auto unavailable = [](QAction* action) { action->setEnabled(false); };
    auto run = [this](void (frmMain::*command)()) {
        return [this, command] { (this->*command)(); };
    };

    mnuFile_ = addMenu("mnuFile");
    mnuFileNew_ = addMenuAction(mnuFile_, "mnuFileNew", run(&frmMain::NewCommand),
                                QKeySequence(Qt::CTRL | Qt::Key_N));
    addMenuAction(mnuFile_, "mnuFileOpen", run(&frmMain::OpenCommand),
                  QKeySequence(Qt::CTRL | Qt::Key_O));
    addMenuAction(mnuFile_, "mnuFileSave", run(&frmMain::SaveCommand));
    addMenuAction(mnuFile_, "mnuFileSaveAs", run(&frmMain::SaveAsCommand));
    mnuFile_->addSeparator();
    unavailable(addMenuAction(mnuFile_, "mnuFilePrint"));
    mnuFile_->addSeparator();
    addMenuAction(mnuFile_, "mnuFileExit", [this] { close(); });

    mnuModel_ = addMenu("mnuModel");
    unavailable(addMenuAction(mnuModel_, "mnuModelInfo"));

    MnuCHEdit_ = addMenu("MnuCHEdit");
    addMenuAction(
        MnuCHEdit_, "MnuCHCut", [this] { channelEdit('X'); }, QKeySequence(Qt::CTRL | Qt::Key_X));
    addMenuAction(
        MnuCHEdit_, "MnuCHCopy", [this] { channelEdit('C'); }, QKeySequence(Qt::CTRL | Qt::Key_C));
    addMenuAction(
        MnuCHEdit_, "MnuCHPaste", [this] { channelEdit('V'); }, QKeySequence(Qt::CTRL | Qt::Key_V));
    addMenuAction(
        MnuCHEdit_, "MnuCHDelete", [this] { channelEdit('D'); }, QKeySequence(Qt::Key_Delete));
    MnuCHEdit_->menuAction()->setVisible(false);

    mnuEdit_ = addMenu("mnuEdit");
    addMenuAction(mnuEdit_, "mnuChannelInfo", [this] { ShowChannelGrid(); });
    mnuEdit_->addSeparator();
    for (const char* id : {"mnuOptFeature", "mnuKeyAssignm", "mnuScanInfo"})
        unavailable(addMenuAction(mnuEdit_, id));
    mnuEdit_->addSeparator();
    unavailable(addMenuAction(mnuEdit_, "mnuEmbeddedMsg"));
    unavailable(addMenuAction(mnuEdit_, "mnuEMG"));
    mnuTestData_ = addMenuAction(mnuEdit_, "mnuTestData");
    unavailable(mnuTestData_);
    mnuTestData_->setVisible(State().Test.TestDataMode);
    mnuEdit_->addSeparator();
    unavailable(addMenuAction(mnuEdit_, "MnuBatch"));

    mnuProgram_ = addMenu("mnuProgram");
    addMenuAction(mnuProgram_, "mnuReadFromRadio", run(&frmMain::ReadCommand),
                  QKeySequence(Qt::CTRL | Qt::Key_R));
    addMenuAction(mnuProgram_, "mnuWriteToRadio", run(&frmMain::WriteCommand),
                  QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuProgram_->addSeparator();
    addMenuAction(mnuProgram_, "MnuProPassWord", run(&frmMain::PasswordCommand),
                  QKeySequence(Qt::CTRL | Qt::Key_P));

    mnuSet_ = addMenu("mnuSet");
    addMenuAction(mnuSet_, "mnuComm", run(&frmMain::PortSettingsCommand));
    addMenuAction(mnuSet_, "mnuLanguage", run(&frmMain::LanguageCommand));

    mnuView_ = addMenu("mnuView");
    mnuTreeView_ = addMenuAction(mnuView_, "mnuTreeView");
    mnuView_->addSeparator();
    mnuViewToolbar_ = addMenuAction(mnuView_, "mnuViewToolbar");
    mnuViewStatusBar_ = addMenuAction(mnuView_, "mnuViewStatusBar");
    for (QAction* toggle : {mnuTreeView_, mnuViewToolbar_, mnuViewStatusBar_}) {
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    connect(mnuTreeView_, &QAction::toggled, picture1_, &QWidget::setVisible);
    connect(mnuViewStatusBar_, &QAction::toggled, statusBar(), &QWidget::setVisible);

    mnuWindow_ = addMenu("mnuWindow");
    addMenuAction(mnuWindow_, "mnuWindowCascade", run(&frmMain::cascade));
    mnuWindow_->addSeparator();
    addMenuAction(mnuWindow_, "mnuCloseAll", run(&frmMain::CloseCurAllWindows));
    windowListSeparator_ = mnuWindow_->addSeparator();
    connect(mnuWindow_, &QMenu::aboutToShow, this, &frmMain::rebuildWindowList);

    mnuHelp_ = addMenu("mnuHelp");
    addMenuAction(mnuHelp_, "mnuHelpAbout", run(&frmMain::AboutCommand));
}

void frmMain::buildToolBar() {
    auto run = [this](void (frmMain::*command)()) {
        return [this, command] { (this->*command)(); };
    };
    tbToolBar_ = addToolBar(QString());
    tbToolBar_->setMovable(false);
    tbToolBar_->toggleViewAction()->setVisible(false);
    // The toolbar's New clears the document at once; only the menu entry asks first.
    tbNew_ = addToolButton(int(ToolbarGlyph::New), "mnuFileNew", run(&frmMain::LoadNewDoc));
    addToolButton(int(ToolbarGlyph::Open), "mnuFileOpen", run(&frmMain::OpenCommand));
    addToolButton(int(ToolbarGlyph::Save), "mnuFileSave", run(&frmMain::SaveCommand));
    tbToolBar_->addSeparator();
    addToolButton(int(ToolbarGlyph::Print), "mnuFilePrint", {})->setEnabled(false);
    tbToolBar_->addSeparator();
    addToolButton(int(ToolbarGlyph::ReadRadio), "mnuReadFromRadio", run(&frmMain::ReadCommand));
    addToolButton(int(ToolbarGlyph::CommSet), "mnuComm", run(&frmMain::PortSettingsCommand));
    addToolButton(int(ToolbarGlyph::WriteRadio), "mnuWriteToRadio", run(&frmMain::WriteCommand));
    channelButtons_.push_back(tbToolBar_->addSeparator());
    channelButtons_.push_back(
        addToolButton(int(ToolbarGlyph::Cut), "MnuCHCut", [this] { channelEdit('X'); }));
    channelButtons_.push_back(
        addToolButton(int(ToolbarGlyph::Copy), "MnuCHCopy", [this] { channelEdit('C'); }));
    channelButtons_.push_back(
        addToolButton(int(ToolbarGlyph::Paste), "MnuCHPaste", [this] { channelEdit('V'); }));
    channelButtons_.push_back(
        addToolButton(int(ToolbarGlyph::Delete), "MnuCHDelete", [this] { channelEdit('D'); }));
    for (QAction* button : channelButtons_)
        button->setVisible(false);
    tbToolBar_->addSeparator();
    addToolButton(int(ToolbarGlyph::About), "mnuHelpAbout", run(&frmMain::AboutCommand));
    connect(mnuViewToolbar_, &QAction::toggled, tbToolBar_, &QWidget::setVisible);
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
        panel->setMinimumWidth(TwipsToPixels(1200, this));
        panel->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(panel);
    }
    updateClock();
}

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
    const bool laidOut = mdiArea_->isVisible();
    const QSize room = mdiArea_->viewport()->size();
    int offset = 0;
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
