#pragma once
// The main window: document commands, the category tree, the radio commands and the
// multi-document area that hosts every editor window.
#include "link/engine/link_host.h"
#include "shell/toolbar_icons.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace r4mxt::ui {

class FrmCommChInfo;
class RadioCommands;
struct EditorWindowKind;
struct RegistryEntry;

// The part of a path after its last "/" or "\\" (the whole path when it has none).
QString FileNamePart(const std::string& path);

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    // host: the line to the radio; nullptr uses the serial port chosen under Set COM.
    explicit frmMain(std::unique_ptr<link::LinkHost> host = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // Public operations other windows call.
    void LoadNewDoc();
    void CloseCurAllWindows();
    void Change_Language();
    void ShowCHInfo(bool show);
    // The open child window of that kind brought to the front, or a new one from `create`
    // (one instance a kind), then the child windows cascaded.
    QMdiSubWindow* ShowChildWindow(const QMetaObject& kind,
                                   const std::function<QWidget*()>& create);
    // The editor window of that kind, opened through ShowChildWindow; a modal one runs until
    // it closes, and nullptr is returned then.
    QWidget* OpenEditor(const EditorWindowKind& window);
    FrmCommChInfo* ShowChannelGrid();
    // Every open editor window stores the edit still open in it.
    void CommitOpenEditors();
    void SetCaption();

    // Commands, as the menus and toolbar run them.
    void NewCommand();
    void OpenCommand();
    void SaveCommand();
    void SaveAsCommand();
    // The channel list from and to a CSV file; an import changes nothing until its summary
    // is accepted, and is then one step of the channel history.
    void ImportCsvCommand();
    void ExportCsvCommand();
    void ReadCommand();
    void WriteCommand();
    // Reads the radio's information block, then shows it in the radio information window.
    void LocalMessageCommand();
    void PasswordCommand();
    void PortSettingsCommand();
    void LanguageCommand();
    void AboutCommand();
    void ExitCommand();
    void CascadeCommand();
    // Takes back, or does again, the last change to the channels.
    void UndoCommand();
    void RedoCommand();
    // The radio history, verification and comparison (main_window_history.cpp).
    void VerifyAfterWriteCommand();
    void CompareWithRadioCommand();
    void CompareWithFileCommand();
    void RadioHistoryCommand();

    // What tests and the radio commands look at.
    QMdiArea* mdiArea() const { return mdiArea_; }
    QTreeWidget* categoryTree() const { return treeView1_; }
    QLabel* modelPanel() const { return panelModel_; }
    QLabel* portPanel() const { return panelPort_; }
    FrmCommChInfo* channelGrid() const;
    QMenu* channelEditMenu() const { return MnuCHEdit_; }
    QToolBar* toolBar() const { return tbToolBar_; }
    QWidget* leftPane() const { return picture1_; }
    QSplitter* splitter() const { return splitter_; }
    bool isTransferRunning() const;
    // Where a line to the radio delivers what it receives.
    link::LinkEvents& linkEvents();
    // Each menu action with its text id, in menu order.
    const std::vector<std::pair<QAction*, const char*>>& captionedActions() const {
        return captions_;
    }
    // Each toolbar button with the text id of its tooltip.
    const std::vector<std::pair<QAction*, const char*>>& toolbarTips() const { return tips_; }
    QAction* toolbarNewButton() const { return tbNew_; }
    QAction* menuNewAction() const { return mnuFileNew_; }
    QAction* treeViewAction() const { return mnuTreeView_; }
    // The menu entry (or menu) of that name, as the registry built it; nullptr when none.
    QAction* registryAction(const char* id) const;
    // The toolbar button of that menu entry name; nullptr when none.
    QAction* toolbarButton(const char* id) const;

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenus();
    void setUpVerifyEntry();
    void runEntry(const RegistryEntry& entry);
    std::function<void()> commandOf(const RegistryEntry& entry);
    void buildToolBar();
    void buildStatusBar();
    void buildLeftPane();
    void RelabelMainWindow();
    // The Undo and Redo entries name their step and are enabled when there is one.
    void updateUndoEntries();
    void BuildCategoryTree();
    void updateStatusPanels();
    void updateClock();
    void onTreeItemClicked(QTreeWidgetItem* item);
    void rebuildWindowList();
    void cascade();
    QMdiSubWindow* openChildWindow(const QMetaObject& kind) const;
    void restoreGeometryFromSettings();
    void storeGeometryToSettings();
    void followLanguageChange();
    // Writes DocumentPath; false when it failed (the user has been told).
    bool WriteCurrentFile();
    void AskOpenFile();
    bool SaveAsInteractive();
    // Yes saves (false if that did not happen), No goes on, Cancel stops: true to go on.
    bool OfferToSaveModified();
    void channelEdit(char command);
    void startPendingWrite();

    QAction* addMenuAction(QMenu* menu, const char* id, std::function<void()> command = {},
                           const QKeySequence& shortcut = {});
    QAction* addToolButton(ToolbarGlyph glyph, const char* tipId, std::function<void()> command);

    QMdiArea* mdiArea_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* picture1_ = nullptr;
    QLabel* label1_ = nullptr;
    QToolButton* toolbar1Close_ = nullptr;
    QTreeWidget* treeView1_ = nullptr;
    QToolBar* tbToolBar_ = nullptr;
    QLabel* panelModel_ = nullptr;
    QLabel* panelPort_ = nullptr;
    QLabel* panelDate_ = nullptr;
    QLabel* panelTime_ = nullptr;
    QTimer clock_;
    QTimer waitSaveDataTimer_;
    QString fileFilter_;

    QMenu* MnuCHEdit_ = nullptr;
    QMenu* mnuWindow_ = nullptr;
    QAction* mnuFileNew_ = nullptr;
    QAction* mnuTreeView_ = nullptr;
    QAction* mnuViewToolbar_ = nullptr;
    QAction* mnuViewStatusBar_ = nullptr;
    QAction* windowListSeparator_ = nullptr;
    std::vector<QAction*> windowListActions_;
    QAction* tbNew_ = nullptr;
    std::vector<QAction*> channelButtons_; // the separator and the four channel buttons

    std::vector<std::pair<QAction*, const char*>> captions_;
    std::vector<std::pair<QAction*, const char*>> tips_;
    std::unique_ptr<RadioCommands> radio_;
    bool shownOnce_ = false; // the first show fits the child windows into the client area
};

} // namespace r4mxt::ui
