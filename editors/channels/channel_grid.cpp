/*
 * Shows the VFO and every channel as rows of a table, one column per grid column description, and
 * carries out the copy, cut, paste and delete commands and the button that opens the edit dialog.
 * Grid row r is table row r - 1; the VFO has number 0 and channel n sits on row n + 1. Build
 * creates the items, one frequency editor, and a list editor per list-owning column that every
 * column with the same owner shares. Label sets the headings, fills those lists and fits the
 * widths. SetGridData redraws every row from ProgramState and reShowGrid redraws one, each
 * collecting Notices that it shows at the end. While shown the window is registered as
 * ChannelWindows().grid, and channelCommandsAvailable reports whether its frame is active.
 */
#include "editors/channels/channel_grid_impl.h"

#include "editors/channels/channel_history.h"
#include "editors/channels/commit_cell.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

namespace r4mxt::ui {
namespace {

constexpr int kHeaderTwips = 500;
constexpr int kWindowWidthTwips = 10000;
constexpr int kWindowHeightTwips = 6000;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

const char* HeaderId(int column) {
    return GridColumn(column).headingId;
}

// The entries of a column's list in a language.
std::vector<std::string> ListTexts(int column, int language) {
    // Columns edited another way have no entries, which FitColumns relies on when it measures.
    if (GridColumn(column).editor != CellEditor::List)
        return {};
    std::vector<std::string> texts = ChoiceTexts(FieldOf(column), language);
    // The scan list offers "Add" before "Del", the reverse of the value order.
    if (FieldOf(column) == ChannelField::ScanAdd)
        std::reverse(texts.begin(), texts.end());
    return texts;
}

// The least width at which a heading can be read on at most two lines, broken at a blank.
int HeadingWidth(const QFontMetrics& metrics, const QString& heading) {
    // Starts with the one-line width. Each blank is tried as the break, taking the wider half, and
    // the narrowest result wins: "Busy Lock Out" is measured as whole, as max("Busy", "Lock Out")
    // and as max("Busy Lock", "Out").
    int width = metrics.horizontalAdvance(heading);
    for (qsizetype blank = heading.indexOf(QLatin1Char(' ')); blank >= 0;
         blank = heading.indexOf(QLatin1Char(' '), blank + 1))
        width = std::min(width, std::max(metrics.horizontalAdvance(heading.left(blank)),
                                         metrics.horizontalAdvance(heading.mid(blank + 1))));
    return width;
}

void FillList(QComboBox* list, const std::vector<std::string>& texts) {
    // Always cleared and refilled, even when the entries are the same.
    list->clear();
    for (const std::string& text : texts)
        list->addItem(FromStd(text));
}

} // namespace

FrmCommChInfo::FrmCommChInfo(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>(this)) {
    d->Build();
    d->ConnectEditing();
    d->Guard("InitShowGridError", [this] {
        // The window is labelled and filled, then registered as the grid, before it moves to the
        // VFO's receive frequency cell.
        d->Label();
        SetGridData();
        ChannelWindows().grid = this;
        d->MoveTo(kVfoRow, ColumnOf(ChannelField::RxFreq));
    });
}

FrmCommChInfo::~FrmCommChInfo() {
    // The table and its editors go first, while the window's state they report to still lives.
    d->openEditor = nullptr;
    delete std::exchange(d->table, nullptr);
    disconnect(d->frameConnection);
    // Cleared only if the registration still points here, since another grid may have taken it.
    if (ChannelWindows().grid == this)
        ChannelWindows().grid = nullptr;
}

void FrmCommChInfo::Impl::Build() {
    // One table row per grid row; Item maps grid row r to table row r - 1.
    table = new GridTable(kRowCount - 1, kColumnCount, q);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The table opens no editors of its own; freqEditor and valueLists are placed over cells
    // instead.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    QHeaderView* header = table->horizontalHeader();
    // A long heading takes two lines rather than widening its column.
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    header->setTextElideMode(Qt::ElideNone);
    header->setHighlightSections(false);
    for (int column = 0; column < kColumnCount; ++column) {
        // Hidden columns keep their place, so column indexes still match GridColumn.
        if (!GridColumn(column).shown())
            table->setColumnHidden(column, true);
        else
            table->setColumnWidth(column, TwipsToPixels(GridColumn(column).widthTwips, q));
    }
    const QPalette palette = q->palette();
    for (int row = kVfoRow; row <= kLastChannelRow; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(row - 1, column, item);
        }
        // The channel number column is fixed: it cannot be entered.
        QTableWidgetItem* number = Item(row, ColumnOf(ChannelField::Number));
        // With no flags, the number cell can be neither selected nor enabled; the button colours
        // mark it as a heading.
        number->setFlags(Qt::NoItemFlags);
        number->setText(FromStd(ChannelNumberText(row - 1)));
        number->setBackground(palette.button());
        number->setForeground(palette.buttonText());
    }

    freqEditor = new FreqLineEdit(table->viewport());
    // Two passes: first a ListEditor is made for each owning column, then every List column takes
    // its owner's editor, so columns that share an owner share one widget.
    for (int column = 0; column < kColumnCount; ++column)
        if (OwnsList(column))
            valueLists[static_cast<std::size_t>(column)] = new ListEditor(table->viewport());
    for (int column = 0; column < kColumnCount; ++column)
        if (GridColumn(column).editor == CellEditor::List)
            valueLists[static_cast<std::size_t>(column)] =
                valueLists[static_cast<std::size_t>(ListOwner(column))];
    freqEditor->hide();
    // Columns without a list keep a null entry.
    for (ListEditor* list : valueLists)
        if (list)
            list->hide();

    moreButton = new QPushButton(q);
    closeButton = new QPushButton(q);
    QObject::connect(moreButton, &QPushButton::clicked, q, [this] {
        Guard("CommandCHInfoEdit_Click", [this] {
            // A value still in the cell editor is saved first, so the dialog shows it.
            SaveShowGridData(true);
            RequestEditDialog();
        });
    });
    QObject::connect(closeButton, &QPushButton::clicked, q, [this] {
        // `frame` is the MDI frame found by FollowFrame; without one the widget closes itself.
        if (frame)
            frame->close();
        else
            q->close();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(moreButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(q);
    layout->addWidget(table);
    layout->addLayout(buttons);

    // Starting size; FitColumns may widen it afterwards.
    q->resize(TwipsToPixels(kWindowWidthTwips, q), TwipsToPixels(kWindowHeightTwips, q));
}

void FrmCommChInfo::Impl::Label() {
    QStringList headers;
    for (int column = 0; column < kColumnCount; ++column)
        headers << Text(HeaderId(column));
    table->setHorizontalHeaderLabels(headers);
    const QString more = Text("grid.moreCell");
    for (int row = kVfoRow; row <= kLastChannelRow; ++row)
        SetCell(row, kMoreColumn, more);
    moreButton->setText(Text("grid.more"));
    closeButton->setText(Text("btn.Close"));
    FillLists();
    FitColumns();
    UpdateCaption();
}

// The column widths and the heading height are given in twips for the small system font they
// were made for; with the font of this desktop a column is widened until its heading (on two
// lines at most), a frequency and every entry of its list can be read, in either language, so
// that a language switch keeps the widths. The window opens showing them all.
void FrmCommChInfo::Impl::FitColumns() {
    // Pixels added to measured text: cell padding, and room for a list's drop-down arrow.
    constexpr int kPadding = 12;
    constexpr int kListArrow = 24;
    const QFontMetrics cells(table->font());
    QHeaderView* header = table->horizontalHeader();
    const QFontMetrics headings(header->font());
    bool twoLineHeadings = false;
    int total = 0;
    for (int column = 0; column < kColumnCount; ++column) {
        if (table->isColumnHidden(column))
            continue;
        int width = TwipsToPixels(GridColumn(column).widthTwips, q);
        // Both languages are measured, so switching language needs no new widths.
        for (const int language : {1, 2}) {
            const QString heading = TextIn(HeaderId(column), language);
            width = std::max(width, HeadingWidth(headings, heading) + kPadding);
            for (const std::string& entry : ListTexts(column, language))
                width = std::max(width,
                                 cells.horizontalAdvance(FromStd(entry)) + kPadding + kListArrow);
        }
        if (GridColumn(column).editor == CellEditor::FrequencyBox)
            width =
                std::max(width, cells.horizontalAdvance(QStringLiteral("000.00000")) + kPadding);
        // A heading wider on one line than its final column needs two lines, which makes the
        // header taller.
        for (const int language : {1, 2})
            twoLineHeadings =
                twoLineHeadings ||
                headings.horizontalAdvance(TextIn(HeaderId(column), language)) + kPadding > width;
        table->setColumnWidth(column, width);
        total += width;
    }
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int lines = twoLineHeadings ? 2 : 1;
    // The header is at least kHeaderTwips high, or as high as its lines of text plus the style's
    // margins, whichever is larger.
    header->setFixedHeight(
        std::max(TwipsToPixels(kHeaderTwips, q), lines * headings.lineSpacing() + 2 * margin + 2));

    const QMargins margins = q->layout() ? q->layout()->contentsMargins() : QMargins();
    // Sum of the columns plus the scroll bar, the table frame on both sides and the layout
    // margins; the window only grows to it, never shrinks.
    const int wanted = total + table->verticalScrollBar()->sizeHint().width() +
                       2 * table->frameWidth() + margins.left() + margins.right();
    if (q->width() < wanted)
        q->resize(wanted, q->height());
}

void FrmCommChInfo::Impl::FillLists() {
    const int language = State().LanguageIndex;
    for (int column = 0; column < kColumnCount; ++column)
        if (OwnsList(column))
            FillList(valueLists[static_cast<std::size_t>(column)], ListTexts(column, language));
}

QTableWidgetItem* FrmCommChInfo::Impl::Item(int row, int column) const {
    return table->item(row - 1, column);
}

QString FrmCommChInfo::Impl::CellText(int row, int column) const {
    const QTableWidgetItem* item = Item(row, column);
    // Item gives null for a row or column outside the table, and this returns empty text then.
    return item ? item->text() : QString();
}

void FrmCommChInfo::Impl::SetCell(int row, int column, const QString& text) {
    if (QTableWidgetItem* item = Item(row, column))
        item->setText(text);
}

void FrmCommChInfo::Impl::ClearRow(int row) {
    // Only data columns are cleared; the number and more columns keep their text.
    for (int column = 0; column < kColumnCount; ++column)
        if (IsDataColumn(column))
            SetCell(row, column, QString());
}

void FrmCommChInfo::Impl::ShowRecord(int row, ChannelRecord& channel, Notices& notices) {
    // An out-of-range OptSignal is reset to 0 in the stored record itself, since `channel` is a
    // reference, before any text is made.
    if (channel.OptSignal > 2)
        channel.OptSignal = 0;
    for (int column = 0; column < kColumnCount; ++column)
        if (IsDataColumn(column))
            SetCell(row, column,
                    FromStd(GridCellText(State(), channel, FieldOf(column), &notices)));
}

void FrmCommChInfo::Impl::ShowRow(int row, Notices& notices) {
    // Row r shows channel number r - 1; a row with no stored channel is cleared.
    if (ChannelRecord* channel = ChannelByNumber(State(), row - 1))
        ShowRecord(row, *channel, notices);
    else
        ClearRow(row);
}

void FrmCommChInfo::Impl::ShowAllFredata(Notices& notices) {
    ProgramState& state = State();
    // The VFO row is written only when the VFO record is in use.
    if (state.Side.VfoRecord.InUse == 1)
        ShowRecord(kVfoRow, state.Side.VfoRecord, notices);
    // At most kMaxChannels slots are read, and a negative count reads none.
    const int count = std::clamp<int>(state.Doc.ChannelCount, 0, kMaxChannels);
    for (int slot = 0; slot < count; ++slot) {
        ChannelRecord& channel = state.Doc.ChannelList[static_cast<std::size_t>(slot)];
        // A number outside 1..128 from a damaged file has no row.
        if (channel.Number >= 1 && channel.Number <= kMaxChannels)
            ShowRecord(channel.Number + 1, channel, notices);
    }
}

void FrmCommChInfo::Impl::UpdateCaption() {
    q->setWindowTitle(Text("grid.caption").arg(FromStd(ChannelNumberText(CurrentRow() - 1))));
}

void FrmCommChInfo::Impl::ShowCommands(bool shown) {
    // The signal is emitted only when availability changes.
    if (shown == commandsShown)
        return;
    commandsShown = shown;
    emit q->channelCommandsAvailable(shown);
}

void FrmCommChInfo::Impl::FollowFrame() {
    auto* parentFrame = qobject_cast<QMdiSubWindow*>(q->parentWidget());
    // Runs on every show but reconnects only when the parent frame changed; the old connection is
    // dropped, so the previous frame no longer counts.
    if (parentFrame == frame)
        return;
    QObject::disconnect(frameConnection);
    frame = parentFrame;
    if (!frame)
        return;
    frameConnection = QObject::connect(frame, &QMdiSubWindow::windowStateChanged, q,
                                       [this](Qt::WindowStates, Qt::WindowStates now) {
                                           ShowCommands(now.testFlag(Qt::WindowActive));
                                       });
    // windowStateChanged reports only later changes, so the current state is applied now.
    ShowCommands(frame->windowState().testFlag(Qt::WindowActive));
}

void FrmCommChInfo::Impl::RequestEditDialog() {
    emit q->editDialogRequested(CurrentRow());
}

void FrmCommChInfo::SetGridData() {
    d->Guard("SetGridData", [this] {
        // Rows are cleared first because ShowAllFredata writes only rows that have a stored
        // channel.
        for (int row = kVfoRow; row <= kLastChannelRow; ++row)
            d->ClearRow(row);
        Notices notices;
        d->ShowAllFredata(notices);
        d->SetShowEditData();
        ShowNotices(this, notices);
    });
}

void FrmCommChInfo::reShowGrid(int row) {
    d->Guard("reShowGrid", [this, row] {
        // Rows outside VFO to last channel are ignored.
        if (row < kVfoRow || row > kLastChannelRow)
            return;
        Notices notices;
        d->ShowRow(row, notices);
        ShowNotices(this, notices);
    });
}

void FrmCommChInfo::SetCHEdit(char command) {
    d->Guard("SetCHEdit", [this, command] {
        // A value still in the editor belongs to the row before the command acts on it;
        // committed later it would bring a deleted channel back.
        d->SaveShowGridData(true);
        ProgramState& state = State();
        const int row = d->CurrentRow();
        const int number = row - 1;
        switch (command) {
        case 'C':
            // A copy from the VFO row still marks the clipboard valid but empty (InUse 0).
            d->clipboardValid = true;
            if (number == 0)
                state.Clipboard.InUse = 0;
            else
                CopyChannel(state, number);
            // Copying changes no channel, so nothing is redrawn.
            return;
        case 'X':
            d->clipboardValid = true;
            if (number == 0)
                state.Clipboard.InUse = 0;
            else
                RecordChannelChange("undo.Cut", [&] {
                    CutChannel(state, number, ChannelWindows().priorityCheck());
                });
            break;
        case 'V':
            // The VFO row takes no paste: the channel commands are for channel numbers.
            if (!d->clipboardValid || number == 0)
                return;
            RecordChannelChange("undo.Paste", [&] {
                PasteChannel(state, number, ChannelWindows().priorityCheck());
            });
            break;
        case 'D':
            // Delete on the VFO row changes nothing but still redraws.
            if (number != 0)
                RecordChannelChange("undo.Delete", [&] {
                    DeleteChannel(state, number, ChannelWindows().priorityCheck());
                });
            break;
        default:
            return;
        }
        // After a cut, paste or delete, the current row is redrawn and the edit dialog refreshed.
        reShowGrid(row);
        RefreshEditDialog();
    });
}

void FrmCommChInfo::ReShowChInfoByLanguage() {
    d->Guard("ChangShowByLanguage", [this] {
        // A pending cell value is saved before relabelling and the full redraw.
        d->SaveShowGridData(true);
        d->Label();
        SetGridData();
    });
}

void FrmCommChInfo::CommitPendingEdit() {
    d->Guard("SaveShowGridData", [this] { d->SaveShowGridData(true); });
}

int FrmCommChInfo::currentRow() const {
    return d->CurrentRow();
}
int FrmCommChInfo::currentColumn() const {
    return d->CurrentColumn();
}
void FrmCommChInfo::setCurrentCell(int row, int column) {
    d->MoveTo(row, column);
}
QString FrmCommChInfo::cellText(int row, int column) const {
    return d->CellText(row, column);
}
QTableWidget* FrmCommChInfo::table() const {
    return d->table;
}
QWidget* FrmCommChInfo::activeEditor() const {
    return d->openEditor;
}

void FrmCommChInfo::changeEvent(QEvent* event) {
    // Without an MDI frame, the window's own activation decides the commands; with one, the
    // frame's state connection does.
    if (event->type() == QEvent::ActivationChange && !d->frame)
        d->ShowCommands(isActiveWindow());
    QWidget::changeEvent(event);
}

void FrmCommChInfo::showEvent(QShowEvent* event) {
    d->FollowFrame();
    // Each show registers this window as the grid again.
    ChannelWindows().grid = this;
    QWidget::showEvent(event);
}

void FrmCommChInfo::hideEvent(QHideEvent* event) {
    // A hidden grid offers no channel commands.
    d->ShowCommands(false);
    QWidget::hideEvent(event);
}

void FrmCommChInfo::closeEvent(QCloseEvent* event) {
    // A pending cell value is saved before the window closes and gives up its registration.
    d->Guard("Form_Unload", [this] { d->SaveShowGridData(true); });
    if (ChannelWindows().grid == this)
        ChannelWindows().grid = nullptr;
    d->ShowCommands(false);
    QWidget::closeEvent(event);
}

} // namespace r4mxt::ui
