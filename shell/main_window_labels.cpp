// The labels of the main window: caption, status bar, category tree and the pane around it.
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/editor_registry.h"
#include "shell/main_window.h"
#include "shell/toolbar_icons.h"
#include "shell/twips.h"

#include <QAction>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace r4mxt::ui {
// Builds the category pane, a framed header row with the title label and a close button above a
// one-column tree, all owned by picture1_ through Qt parenting. RelabelMainWindow and
// BuildCategoryTree dereference label1_, treeView1_ and toolbar1Close_, so they need this to have
// run first.
void frmMain::buildLeftPane() {
    picture1_ = new QWidget;
    auto* frame1 = new QFrame(picture1_);
    frame1->setFrameStyle(QFrame::StyledPanel);
    label1_ = new QLabel(frame1);
    toolbar1Close_ = new QToolButton(frame1);
    toolbar1Close_->setIcon(ToolbarIcon(ToolbarGlyph::ClosePane));
    toolbar1Close_->setAutoRaise(true);
    toolbar1Close_->setIconSize(QSize(12, 12));
    treeView1_ = new QTreeWidget(frame1);
    treeView1_->setHeaderHidden(true);
    treeView1_->setColumnCount(1);

    // The label gets stretch 1, so it takes all spare width and the close button stays at the
    // right edge of the header.
    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 2, 2, 2);
    top->addWidget(label1_, 1);
    top->addWidget(toolbar1Close_);
    auto* frameLayout = new QVBoxLayout(frame1);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addLayout(top);
    frameLayout->addWidget(treeView1_, 1);
    auto* paneLayout = new QVBoxLayout(picture1_);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    paneLayout->addWidget(frame1);
    // The pane keeps at least 300 twips; the splitter keeps it within the client area.
    picture1_->setMinimumWidth(TwipsToPixels(300, this));
    // The starting width is 2800 twips, converted at this window's resolution. The current height
    // is kept.
    picture1_->resize(TwipsToPixels(2800, this), picture1_->height());

    // Closing the pane also unchecks mnuTreeView_, so the menu entry and the pane's visibility
    // stay in step.
    connect(toolbar1Close_, &QToolButton::clicked, this, [this] {
        picture1_->hide();
        mnuTreeView_->setChecked(false);
    });
    connect(treeView1_, &QTreeWidget::itemClicked, this, &frmMain::onTreeItemClicked);
}

// Re-reads every visible text in the current language. captions_ and tips_ pair each action with
// its catalogue id. Tooltips go through PlainText rather than Text.
void frmMain::RelabelMainWindow() {
    // Gives the catalogue text followed by the pattern, e.g. "<DataFile text> (*.dat)".
    fileFilter_ = Text("msg.DataFile") + QStringLiteral(" (*.dat)");
    updateStatusPanels();
    SetCaption();
    for (const auto& [action, id] : captions_)
        action->setText(Text(id));
    for (const auto& [action, id] : tips_)
        action->setToolTip(PlainText(id));
    toolbar1Close_->setToolTip(Text("main.ClosePane"));
    updateUndoEntries();
}

void frmMain::updateStatusPanels() {
    const ProgramState& state = State();
    // Model and band are shown as "model[band]". For example, model "A" with band "B" shows
    // "A[B]".
    panelModel_->setText(QString::fromStdString(state.ModelName) + QLatin1Char('[') +
                         QString::fromStdString(state.BandText) + QLatin1Char(']'));
    // The number follows the port word directly with no space added, so ComPort 3 shows
    // "<PortWord>3".
    panelPort_->setText(Text("main.PortWord") + QString::number(state.ComPort));
}

// Shows local date and time in fixed formats that do not change with the language. Only hours and
// minutes are shown.
void frmMain::updateClock() {
    const QDateTime now = QDateTime::currentDateTime();
    panelDate_->setText(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    panelTime_->setText(now.time().toString(QStringLiteral("HH:mm")));
}

void frmMain::SetCaption() {
    const ProgramState& state = State();
    setWindowTitle(QStringLiteral("ZEB_R4MXT[") + QString::fromStdString(state.ModelName) +
                   QLatin1Char(':') + QString::fromStdString(state.BandText) +
                   QStringLiteral("][") + Text("main.FileName") + QLatin1Char(':') +
                   FileNamePart(state.DocumentPath) + QLatin1Char(']'));
}

// Rebuilds the tree from scratch, so calling it again leaves no duplicates. The root carries the
// model name and the key "N0". Its children are the registry entries that have a treeKey, and
// entries not marked Shown::Always appear only in test data mode.
void frmMain::BuildCategoryTree() {
    treeView1_->clear();
    label1_->setText(QString::fromStdString(State().ModelName));
    auto* root = new QTreeWidgetItem(treeView1_, QStringList{label1_->text()});
    root->setData(0, Qt::UserRole, QStringLiteral("N0"));
    std::vector<const RegistryEntry*> nodes;
    for (const RegistryEntry& entry : MainWindowRegistry())
        if (entry.treeKey && (entry.shown == Shown::Always || State().Test.TestDataMode))
            nodes.push_back(&entry);
    // The stable sort keeps registry order among entries with equal treeOrder.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const auto* a, const auto* b) { return a->treeOrder < b->treeOrder; });
    for (const RegistryEntry* node : nodes) {
        auto* item = new QTreeWidgetItem(root, QStringList{PlainText(node->id)});
        item->setData(0, Qt::UserRole, QString::fromLatin1(node->treeKey));
        // An unavailable entry stays listed but greyed out, so the tree's layout does not depend
        // on availability.
        item->setDisabled(!node->IsAvailable());
    }
    root->setExpanded(true);
}

// A node does what the menu entry it is named after does.
void frmMain::onTreeItemClicked(QTreeWidgetItem* item) {
    if (!item)
        return;
    // The node's UserRole key is matched against every registry entry's treeKey. Each match that
    // has an action triggers that action. The root's "N0" triggers something only if some registry
    // entry has that key.
    const QString key = item->data(0, Qt::UserRole).toString();
    for (const RegistryEntry& entry : MainWindowRegistry())
        if (entry.treeKey && key == QLatin1String(entry.treeKey))
            if (QAction* action = registryAction(entry.id))
                action->trigger();
}

// Relabelling comes first, then the tree is rebuilt, so node texts and the root title follow both
// the new language and the current model.
void frmMain::Change_Language() {
    RelabelMainWindow();
    BuildCategoryTree();
}

} // namespace r4mxt::ui
