// The channel grid driven by keys and clicks, headless, over its own program state.
#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "fresh_program.h"
#include "model/channels.h"
#include "shell/app_state.h"
#include "shell/prompts.h"
#include "shell/scripted_prompter.h"
#include "shell/twips.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace r4mxt;
using namespace r4mxt::ui;

namespace {

// The text a person sees at a point of the table: the cell or heading of whichever view is
// drawn there.
QString TextShownAt(QTableWidget* table, QPoint point) {
    // Walks up from the deepest widget drawn at the point to the table, and the first view found
    // answers, so a view laid over the table wins over the table beneath it. The header check must
    // come before the item-view check because QHeaderView is itself a QAbstractItemView. If no
    // child is drawn at the point, the loop never runs and the result is "(nothing)".
    QWidget* shown = table->childAt(point);
    for (QWidget* widget = shown; widget; widget = widget->parentWidget()) {
        const QPoint local = widget->mapFrom(table, point);
        if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            // logicalIndexAt takes the header's own coordinates, hence the point mapped into the
            // header just above.
            const int section = header->logicalIndexAt(local);
            return header->model()->headerData(section, Qt::Horizontal).toString();
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            return view->indexAt(view->viewport()->mapFrom(table, point)).data().toString();
        if (widget == table)
            break;
    }
    return QStringLiteral("(nothing)");
}

// Every shown heading, wrapped at blanks as the header draws it, fits inside its section.
void VerifyHeadingsReadable(const QTableWidget* table) {
    // The available room is the column width and header height, each less the style's header
    // margin on both sides. For example, a 90-pixel column with a 4-pixel margin leaves 82 pixels
    // for the wrapped heading.
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < table->columnCount(); ++column) {
        // Hidden columns are never drawn, so their headings need not fit.
        if (table->isColumnHidden(column))
            continue;
        const QString heading = table->horizontalHeaderItem(column)->text();
        const QRect room(0, 0, table->columnWidth(column) - 2 * margin,
                         header->height() - 2 * margin);
        // boundingRect with TextWordWrap gives the size the heading takes once it is broken at
        // blanks inside the room's width. It can therefore be taller than one line but still fit.
        const QRect needed =
            metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, heading);
        // The failure message is the heading itself, so a failing run names the column that
        // overflows.
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(heading));
    }
}

// Hidden columns are included too, so two lists compare column by column in the same positions.
QList<int> ColumnWidths(const QTableWidget* table) {
    QList<int> widths;
    for (int column = 0; column < table->columnCount(); ++column)
        widths << table->columnWidth(column);
    return widths;
}

// Throws instead of returning null, so a test that expects a channel stops with an exception
// rather than dereferencing null. The reference points into the current program state, and callers
// read it before changing that state.
const ChannelRecord& Channel(int number) {
    const ChannelRecord* channel = ChannelByNumber(State(), number);
    if (!channel)
        throw std::logic_error("channel missing");
    return *channel;
}

} // namespace

// Grid methods such as setCurrentCell, cellText and currentRow count rows from 1, with row 1 the
// VFO and row n+1 channel n. QTableWidget::item counts from 0, hence the row - 1 wherever the
// table is used directly. Columns use the same index in both.
class TestChannelGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<testing::TempHome> home_;
    // Records every message the program would show, so tests can count and read warnings without
    // any dialog appearing.
    ScriptedPrompter prompter_;
    std::unique_ptr<FrmCommChInfo> grid_;

    // The new grid is built before the old one is released. Waiting for activation makes the key
    // clicks that follow reach a focused window. A failed QVERIFY here only leaves this helper;
    // the failure is recorded, but the calling test keeps running.
    void openGrid() {
        grid_ = std::make_unique<FrmCommChInfo>();
        grid_->show();
        QApplication::setActiveWindow(grid_.get());
        QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
    }
    // Enter on the current cell opens that cell's editor. qobject_cast gives null when the editor
    // is not a line edit, so callers check the result.
    QLineEdit* openFrequencyEditor(int row, int column) {
        grid_->setCurrentCell(row, column);
        QTest::keyClick(grid_->table(), Qt::Key_Return);
        return qobject_cast<QLineEdit*>(grid_->activeEditor());
    }
    // Same path as the frequency editor; the result is null when the cell's editor is not a list.
    QComboBox* openList(int row, int column) {
        grid_->setCurrentCell(row, column);
        QTest::keyClick(grid_->table(), Qt::Key_Return);
        return qobject_cast<QComboBox*>(grid_->activeEditor());
    }
    // Opens the frequency editor, replaces its text and presses Enter.
    void typeFrequency(int row, int column, const QString& text) {
        // An empty text leaves the field blank before Enter, which is how the tests clear a
        // frequency.
        QLineEdit* editor = openFrequencyEditor(row, column);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Backspace); // the text is selected on entry
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    void doubleClick(int row, int column) {
        QTableWidget* table = grid_->table();
        // The grid row is 1-based, so the table item sits one row up. The click goes to the cell's
        // centre in viewport coordinates.
        const QPoint centre = table->visualItemRect(table->item(row - 1, column)).center();
        // A plain click makes the cell current first, as the first press of a real double click
        // does.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    }
    // The column index is the same 0-based index the grid uses.
    QString header(int column) const {
        return grid_->table()->horizontalHeaderItem(column)->text();
    }

  private slots:
    // Runs once before all tests, so every test shares the same settings name.
    void initTestCase() { UseTestSettings("test_channel_grid"); }

    void init() {
        // Each test starts from a fresh program over its own temporary home. The home is kept
        // alive until cleanup. The band string sets the limits seen below: transmit tops out at
        // 480, and receive is clamped to 400 to 520.
        home_ = StartBareProgram("400 - 480 MHz");
        // Each test counts only its own messages.
        prompter_.messages.clear();
        SetPrompter(&prompter_);
        // A null receiver and slot remove every connection to the signal. Nothing left over from
        // program start or an earlier test then reacts when the grid asks for a dialog refresh.
        QObject::disconnect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh, nullptr,
                            nullptr);
    }
    void cleanup() {
        // Torn down in the reverse order of setup: the grid first, then the prompter hook, then
        // the home.
        grid_.reset();
        SetPrompter(nullptr);
        // Also drops the throwing handler a test may have connected, so it cannot fire in a later
        // test.
        QObject::disconnect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh, nullptr,
                            nullptr);
        home_.reset();
    }

    void layoutFollowsTheDocumentRows() {
        // Adding channel 128 shows that the grid has a row for every channel number up to 128,
        // plus the VFO row, giving 129 rows.
        AddChannel(State(), 128, "450.00000");
        openGrid();
        QTableWidget* table = grid_->table();
        QCOMPARE(table->rowCount(), 129);
        QCOMPARE(table->columnCount(), 11);
        // 500 twips is the least header height. The header may be taller to fit wrapped headings.
        QVERIFY(table->horizontalHeader()->height() >= TwipsToPixels(500, grid_.get()));
        // Columns are as wide as given in twips, wider where the desktop font needs it to show
        // the heading and a full frequency.
        const int twips[] = {500, 1000, 1000, 1500, 1500, 1000, 1000, 0, 0, 1000, 1000};
        for (int column = 0; column < 11; ++column) {
            // A zero marks the two hidden columns, whose width is not checked.
            if (twips[column] == 0)
                continue;
            QVERIFY(table->columnWidth(column) >= TwipsToPixels(twips[column], grid_.get()));
        }
        VerifyHeadingsReadable(table);
        // Column 1 must fit a full frequency with five decimals in the table's own font.
        QVERIFY(table->columnWidth(1) >
                QFontMetrics(table->font()).horizontalAdvance(QString("446.00625")));
        QVERIFY(table->isColumnHidden(7) && table->isColumnHidden(8));
        QCOMPARE(header(2), QString("TX FreQuency"));
        QCOMPARE(grid_->cellText(1, 0), QString("VFO"));
        QCOMPARE(grid_->cellText(129, 0), QString("128"));
        QCOMPARE(grid_->cellText(129, 1), QString("450.00000"));
        QCOMPARE(grid_->cellText(2, 10), QString(">>"));
        // The title names the current row's channel; the grid opens on the VFO row.
        QCOMPARE(grid_->windowTitle(), QString("Channel Information[Channel - VFO]"));
    }

    void receiveOnAnEmptyRowCreatesTheChannel() {
        openGrid();
        typeFrequency(6, 1, "510");
        // Typing into the receive cell of empty row 6 creates channel 5.
        const ChannelRecord& channel = Channel(5);
        // Frequencies are stored as eight digits with the point removed: 510.00000 becomes
        // 51000000.
        QCOMPARE(channel.RxFreq.str(), std::string("51000000"));
        QCOMPARE(channel.TxFreq.str(), std::string("48000000")); // transmit limit, no message
        // FFFF is what an unset tone holds; the grid shows it as "None".
        QCOMPARE(channel.RxTone.str(), std::string("FFFF"));
        QCOMPARE(channel.TxTone.str(), std::string("FFFF"));
        // The defaults 1, 1 and 1 show as High, 25K(Wide) and Add in the row read below.
        QCOMPARE(channel.TxPower, 1);
        QCOMPARE(channel.Spacing, 1);
        QCOMPARE(channel.ScanAdd, 1);
        QVERIFY(prompter_.messages.empty());
        const QStringList row{grid_->cellText(6, 1), grid_->cellText(6, 2), grid_->cellText(6, 3),
                              grid_->cellText(6, 4), grid_->cellText(6, 5), grid_->cellText(6, 6),
                              grid_->cellText(6, 9)};
        QCOMPARE(row, QStringList(
                          {"510.00000", "480.00000", "None", "None", "High", "Add", "25K(Wide)"}));
        // After the receive commit, the current cell moves on to transmit.
        QCOMPARE(grid_->currentColumn(), 2);
        QCOMPARE(grid_->windowTitle(), QString("Channel Information[Channel - 5]"));
    }

    void typedFrequenciesAreClamped_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        // Each row gives the column typed into, the text typed, the text then shown and whether a
        // warning appears.
        QTest::newRow("receive up to 520") << 1 << "510"
                                           << "510.00000" << false;
        QTest::newRow("receive above 520") << 1 << "530"
                                           << "520.00000" << true;
        QTest::newRow("receive below band") << 1 << "399.5"
                                            << "400.00000" << true;
        // A lone point is not a number and falls to the bottom of the band, with a warning.
        QTest::newRow("receive not a number") << 1 << "."
                                              << "400.00000" << true;
        QTest::newRow("transmit above band") << 2 << "510"
                                             << "480.00000" << true;
        QTest::newRow("transmit in band") << 2 << "450.0125"
                                          << "450.01250" << false;
    }
    void typedFrequenciesAreClamped() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        // Channel 5 already exists, so the commit changes an existing channel and does not create
        // one.
        AddChannel(State(), 5, "450.00000");
        openGrid();
        typeFrequency(6, column, typed);
        QCOMPARE(grid_->cellText(6, column), shown);
        const ChannelRecord& channel = Channel(5);
        const std::string stored = column == 1 ? channel.RxFreq.str() : channel.TxFreq.str();
        // The stored digits match the shown text without its point: "450.01250" is stored as
        // "45001250".
        QCOMPARE(QString::fromStdString(stored), QString(shown).remove('.'));
        QCOMPARE(prompter_.messages.size(), std::size_t(warned ? 1 : 0));
        if (warned) {
            QCOMPARE(prompter_.messages[0].text, QString("Frequency is out of range."));
            QCOMPARE(prompter_.messages[0].icon, MsgIcon::Warning);
        }
    }

    void clearingReceiveDeletesAChannelButNotTheVfo() {
        SetVfo(State(), "450.00000");
        AddChannel(State(), 5, "460.00000");
        openGrid();
        typeFrequency(6, 1, "");
        // The existing comment covers the row move. Row 7 is channel 6.
        QCOMPARE(grid_->currentRow(), 7); // Enter on an empty receive text goes to the next line
        QCOMPARE(FindChannel(State(), 5), -1);
        QCOMPARE(grid_->cellText(6, 1), QString());
        // With the channel gone, the rest of its row empties too, not only the receive cell.
        QCOMPARE(grid_->cellText(6, 5), QString());

        // An empty receive text on the VFO row leaves the VFO in use with its old 450 MHz
        // frequency.
        typeFrequency(1, 1, "");
        QCOMPARE(State().Side.VfoRecord.InUse, 1);
        QCOMPARE(State().Side.VfoRecord.RxFreq.str(), std::string("45000000"));
        QCOMPARE(grid_->cellText(1, 1), QString("450.00000"));
    }

    void clearingTransmitEmptiesTheEncodeCell() {
        AddChannel(State(), 5, "450.00000");
        openGrid();
        // The encode list opens only because the channel has a transmit frequency. Without one,
        // Enter skips this column, as the next test's data shows.
        QComboBox* encode = openList(6, 4);
        QVERIFY(encode);
        encode->setCurrentText("D023N");
        // Enter on a list commits the chosen text before the transmit is cleared below.
        QTest::keyClick(encode, Qt::Key_Return);
        QCOMPARE(grid_->cellText(6, 4), QString("D023N"));

        typeFrequency(6, 2, "");
        // An empty transmit is stored as all F digits, and the encode tone is reset to FFFF along
        // with it.
        QCOMPARE(Channel(5).TxFreq.str(), std::string("FFFFFFFF"));
        QCOMPARE(Channel(5).TxTone.str(), std::string("FFFF"));
        QCOMPARE(grid_->cellText(6, 2), QString());
        QCOMPARE(grid_->cellText(6, 4), QString());
    }

    void enterMovesToTheNextCell_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("withChannel");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        // Columns 3, 4, 5, 6 and 9 are decode, encode, power, scan and spacing. Columns 7 and 8
        // are hidden and never become current.
        QTest::newRow("decode to encode") << 6 << 3 << true << 6 << 4;
        QTest::newRow("no transmit: decode skips encode") << 6 << 3 << false << 6 << 5;
        QTest::newRow("scan skips the hidden columns") << 6 << 6 << true << 6 << 9;
        // Enter in spacing, the last list before the ">>" column, wraps to receive on the next
        // row.
        QTest::newRow("spacing wraps to the next row") << 10 << 9 << true << 11 << 1;
        // Row 129 is the last channel row, so the wrap goes round to the VFO row.
        QTest::newRow("last row wraps to the VFO") << 129 << 9 << true << 1 << 1;
    }
    void enterMovesToTheNextCell() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, withChannel);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        if (withChannel)
            AddChannel(State(), row - 1, "450.00000");
        openGrid();
        QComboBox* list = openList(row, column);
        QVERIFY(list);
        // Enter on an open list commits and moves on without opening the next cell's editor, which
        // the null active editor below shows.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(grid_->currentRow(), nextRow);
        QCOMPARE(grid_->currentColumn(), nextColumn);
        QCOMPARE(grid_->activeEditor(), nullptr);
    }

    // The wrap to the next row passes through column 1 of the old row; that step must not
    // swallow the commit of the spacing list.
    void wrappingCommitsTheSpacingList() {
        AddChannel(State(), 9, "450.00000");
        openGrid();
        // Row 10 is channel 9; column 9 is spacing.
        QComboBox* spacing = openList(10, 9);
        QVERIFY(spacing);
        spacing->setCurrentText("12.5K(Narrow)");
        QTest::keyClick(spacing, Qt::Key_Return);
        // "12.5K(Narrow)" is stored as spacing 0, against 1 for the wide default.
        QCOMPARE(Channel(9).Spacing, 0);
        QCOMPARE(grid_->cellText(10, 9), QString("12.5K(Narrow)"));
        // The title shows channel 10 because the wrap left row 11 current.
        QCOMPARE(grid_->windowTitle(), QString("Channel Information[Channel - 10]"));
    }

    void choosingAListEntryStoresAtOnce() {
        AddChannel(State(), 5, "450.00000");
        openGrid();
        QComboBox* power = openList(6, 5);
        QVERIFY(power);
        QCOMPARE(power->currentText(), QString("High"));
        // Up moves from High to the entry above it. The store happens on the move, with the list
        // still open.
        QTest::keyClick(power, Qt::Key_Up);
        QCOMPARE(Channel(5).TxPower, 0);
        QCOMPARE(grid_->activeEditor(), power);
    }

    void frequencyEditorTakesOnlyDigitsAndPoint() {
        openGrid();
        QLineEdit* editor = openFrequencyEditor(6, 1);
        QVERIFY(editor);
        // The clipboard holds digits only, so the paste below is turned away for coming from the
        // clipboard, not for its characters.
        QApplication::clipboard()->setText("999");
        QTest::keyClicks(editor, "4a4 ");
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_Eacute, QString::fromUtf8("é"), {});
        QTest::keyClicks(editor, "6-.,5");
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Trace: "4a4 " keeps 44, é is dropped, "6-.,5" keeps 6.5, and the pasted 999 adds
        // nothing, leaving 446.5.
        QCOMPARE(editor->text(), QString("446.5"));
    }

    void doubleClickSendsToTheCellThatMustComeFirst() {
        AddChannel(State(), 5, "450.00000");
        // Row 6 is channel 5; an empty transmit text removes its transmit frequency.
        StoreCell(State(), 6, ChannelField::TxFreq, "", nullptr); // channel 5 without transmit
        openGrid();
        // Row 8 has no channel, so a double click on its decode cell opens the receive editor
        // instead.
        doubleClick(8, 3); // empty row: receive first
        QVERIFY(qobject_cast<QLineEdit*>(grid_->activeEditor()));
        QCOMPARE(grid_->currentRow(), 8);
        QCOMPARE(grid_->currentColumn(), 1);

        // Channel 5 has a receive but no transmit, so the encode double click lands on the
        // transmit editor.
        doubleClick(6, 4); // no transmit: transmit first
        QVERIFY(qobject_cast<QLineEdit*>(grid_->activeEditor()));
        QCOMPARE(grid_->currentColumn(), 2);
        QCOMPARE(FindChannel(State(), 7), -1); // the empty editor of row 8 created nothing
    }

    void pasteNeedsACopyAndAnEmptyCopyDeletes() {
        AddChannel(State(), 5, "450.00000");
        openGrid();
        grid_->setCurrentCell(6, 1);
        // Paste with nothing copied leaves channel 5 in place.
        grid_->SetCHEdit('V');
        QCOMPARE(FindChannel(State(), 5), 5);

        grid_->setCurrentCell(10, 1); // channel 9 does not exist
        // Copying a row with no channel fills the clipboard with an empty copy.
        grid_->SetCHEdit('C');
        grid_->setCurrentCell(6, 1);
        grid_->SetCHEdit('V');
        // Pasting the empty copy deletes channel 5.
        QCOMPARE(FindChannel(State(), 5), -1);
        QCOMPARE(grid_->cellText(6, 1), QString());
    }

    void pastedChannelShowsInTheRowOfItsNumber() {
        AddChannel(State(), 5, "450.00000");
        AddChannel(State(), 7, "460.00000");
        openGrid();
        grid_->setCurrentCell(6, 3);
        // Copy works from any column of the row; the current column here is decode.
        grid_->SetCHEdit('C');
        grid_->setCurrentCell(3, 3);
        // Pasting on row 3 creates channel 2 from channel 5's copy.
        grid_->SetCHEdit('V');
        QCOMPARE(State().Doc.ChannelCount, 3);
        // The list keeps adding order, while the grid places each channel by its number.
        QCOMPARE(State().Doc.ChannelList[2].Number, 2); // appended at the end of the list
        QCOMPARE(grid_->cellText(3, 1), QString("450.00000"));
        QCOMPARE(grid_->cellText(8, 1), QString("460.00000"));

        grid_->setCurrentCell(8, 1);
        // Cut on row 8 removes channel 7.
        grid_->SetCHEdit('X');
        QCOMPARE(FindChannel(State(), 7), -1);
        QCOMPARE(grid_->cellText(8, 1), QString());
    }

    void channelCommandsLeaveTheVfoAlone() {
        SetVfo(State(), "450.00000");
        AddChannel(State(), 5, "460.00000");
        openGrid();
        grid_->setCurrentCell(6, 1);
        grid_->SetCHEdit('C');
        grid_->setCurrentCell(1, 1);
        // Paste, delete and cut on the VFO row each leave the VFO as it was.
        grid_->SetCHEdit('V');
        grid_->SetCHEdit('D');
        grid_->SetCHEdit('X');
        QCOMPARE(State().Side.VfoRecord.InUse, 1);
        QCOMPARE(State().Side.VfoRecord.RxFreq.str(), std::string("45000000"));
        // The cut on the VFO row also replaced the earlier copy of channel 5 with an empty one.
        QCOMPARE(State().Clipboard.InUse, 0); // cut on the VFO row leaves the clipboard empty
        grid_->setCurrentCell(6, 1);
        // That empty clipboard now deletes channel 5 when pasted, as an empty copy does.
        grid_->SetCHEdit('V');
        QCOMPARE(FindChannel(State(), 5), -1);
    }

    // A value typed before a delete must not bring the deleted channel back later.
    void deleteWithAnOpenEditorStaysDeleted() {
        AddChannel(State(), 5, "450.00000");
        openGrid();
        QLineEdit* editor = openFrequencyEditor(6, 1);
        QVERIFY(editor);
        // The 460 stays in the open editor, uncommitted, when the delete runs.
        QTest::keyClicks(editor, "460");
        grid_->SetCHEdit('D');
        // Moving to another row would commit a pending edit, so this step checks that the delete
        // has dropped it.
        grid_->setCurrentCell(9, 1);
        QCOMPARE(FindChannel(State(), 5), -1);
        QCOMPARE(grid_->cellText(6, 1), QString());
    }

    void escapeLeavesTheCellAsItWas_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("withChannel");
        // The rows cover text editors on a channel, an empty row and the VFO, and three kinds of
        // list.
        QTest::newRow("receive of a channel") << 6 << 1 << true;
        QTest::newRow("receive of an empty row") << 8 << 1 << false;
        QTest::newRow("transmit") << 6 << 2 << true;
        QTest::newRow("VFO receive") << 1 << 1 << true;
        QTest::newRow("decode list") << 6 << 3 << true;
        QTest::newRow("power list") << 6 << 5 << true;
        QTest::newRow("spacing list") << 6 << 9 << true;
    }
    // Escape closes the editor; neither the cell nor the document keeps what was typed or
    // chosen in it, also after the next click elsewhere.
    void escapeLeavesTheCellAsItWas() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, withChannel);
        // Row 1 is the VFO, which is set instead of a channel.
        if (withChannel && row == 1)
            SetVfo(State(), "450.00000");
        else if (withChannel)
            AddChannel(State(), row - 1, "450.00000");
        openGrid();
        const QString before = grid_->cellText(row, column);
        // Full copies of the document and side settings are compared with == after Escape.
        const Document document = State().Doc;
        const SideSettings side = State().Side;

        grid_->setCurrentCell(row, column);
        QTest::keyClick(grid_->table(), Qt::Key_Return);
        QWidget* editor = grid_->activeEditor();
        QVERIFY(editor);
        if (auto* text = qobject_cast<QLineEdit*>(editor)) {
            QTest::keyClicks(text, "460");
        } else {
            auto* list = qobject_cast<QComboBox*>(editor);
            QVERIFY(list);
            // The key moves away from the current entry in whichever direction has one, so the
            // choice always changes.
            QTest::keyClick(list, list->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
            QVERIFY(list->currentText() != before);
            QVERIFY(!(State().Doc == document)); // a chosen entry is stored at once
        }
        // For a list, the change was already stored, so Escape must also restore the document.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(grid_->activeEditor(), nullptr);
        QVERIFY(!editor->isVisible());
        QCOMPARE(grid_->cellText(row, column), before);

        // A move to another row would commit anything still pending; the cell and state must
        // survive that too.
        grid_->setCurrentCell(row + 2, 1);
        QCOMPARE(grid_->cellText(row, column), before);
        QVERIFY(State().Doc == document);
        QVERIFY(State().Side == side);
    }

    // Scrolled to the far right, the channel numbers are still where they were.
    void channelNumbersStayInViewWhenScrolledSideways() {
        AddChannel(State(), 3, "450.00000");
        openGrid();
        // At 4000 twips the window is narrower than the columns, which the scroll bar maximum
        // checks.
        grid_->resize(TwipsToPixels(4000, grid_.get()), grid_->height());
        QTableWidget* table = grid_->table();
        QVERIFY(table->horizontalScrollBar()->maximum() > 0);
        grid_->setCurrentCell(4, 9);
        // Scrolled fully right, column 0 would be out of view if it moved with the rest.
        table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
        // Lets the scroll take effect before geometry is read.
        QCoreApplication::processEvents();

        // The row's vertical position is taken from a column that is still in view after the
        // scroll.
        const int rowMiddle = table->visualItemRect(table->item(3, 9)).center().y();
        // Four pixels into the viewport is where column 0 would be drawn.
        const QPoint inTable = table->viewport()->mapTo(table, QPoint(4, rowMiddle));
        // Row 4 shows channel 3, so its number reads "3".
        QCOMPARE(TextShownAt(table, inTable), QString("3"));
        const QPoint headerPoint = table->horizontalHeader()->geometry().center();
        QCOMPARE(TextShownAt(table, QPoint(inTable.x(), headerPoint.y())), header(0));
        // The cell to the right of the numbers is a data cell, not one hidden under them.
        const int numbersRight =
            table->viewport()->mapTo(table, QPoint(0, 0)).x() + table->columnWidth(0);
        // Four pixels past that edge shows some other cell, not the numbers again.
        QVERIFY(TextShownAt(table, QPoint(numbersRight + 4, inTable.y())) != QString("3"));

        // Moving back to the receive column brings it out from under the numbers.
        grid_->setCurrentCell(4, 1);
        QCOMPARE(TextShownAt(table, table->viewport()->mapTo(
                                        table, table->visualItemRect(table->item(3, 1)).center())),
                 grid_->cellText(4, 1));
        // The receive cell starts at or after the numbers column's width, not hidden underneath
        // it.
        QVERIFY(table->visualItemRect(table->item(3, 1)).left() >= table->columnWidth(0));
    }

    // Every column keeps its width when the language changes, and a grid opened in the other
    // language has the same widths.
    void columnWidthsDoNotFollowTheLanguage() {
        openGrid();
        const QList<int> english = ColumnWidths(grid_->table());
        const int windowWidth = grid_->width();
        // Index 2 picks the Chinese labels, as the heading check shows.
        State().LanguageIndex = 2;
        grid_->ReShowChInfoByLanguage();
        QCOMPARE(header(9), QString::fromUtf8("宽/窄带"));
        QCOMPARE(ColumnWidths(grid_->table()), english);
        QCOMPARE(grid_->width(), windowWidth);
        VerifyHeadingsReadable(grid_->table());
        // The language stays at index 2, so the new grid opens in Chinese.
        openGrid();
        QCOMPARE(ColumnWidths(grid_->table()), english);
    }

    // The "More" button, Enter on a ">>" cell and a double click on one all ask for the channel
    // edit dialog, each for the row it was asked on.
    void editDialogEntriesRequestTheDialog() {
        AddChannel(State(), 4, "450.00000");
        openGrid();
        QSignalSpy requested(grid_.get(), &FrmCommChInfo::editDialogRequested);
        // The button is found by its text, since the test has no other handle on it.
        const QList<QPushButton*> buttons = grid_->findChildren<QPushButton*>();
        const auto more = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* button) {
            return button->text() == QString("More");
        });
        QVERIFY(more != buttons.end());
        QVERIFY((*more)->isEnabled());
        QTableWidget* table = grid_->table();
        // The VFO row, an empty row and the last row all offer the ">>" cell.
        for (int row : {1, 2, 129}) {
            // The table row is 0-based, so grid row n is item row n - 1.
            QTableWidgetItem* cell = table->item(row - 1, FrmCommChInfo::kMoreColumn);
            QCOMPARE(cell->text(), QString(">>"));
            QVERIFY(cell->flags() & Qt::ItemIsEnabled);
        }
        // A value still typed in the grid is stored before the dialog shows the row.
        QLineEdit* editor = openFrequencyEditor(5, 1);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, "451");
        // The click commits the typed 451 on row 5 before the request goes out.
        QTest::mouseClick(*more, Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        // The request carries the 1-based grid row, so row 5 is channel 4.
        QCOMPARE(requested.at(0).at(0).toInt(), 5);
        QCOMPARE(Channel(4).RxFreq.str(), std::string("45100000"));

        grid_->setCurrentCell(6, 9);
        // Right from spacing skips nothing and lands on the ">>" column.
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(grid_->currentColumn(), FrmCommChInfo::kMoreColumn);
        // Enter on ">>" asks for the dialog instead of opening an editor.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(requested.count(), 2);
        QCOMPARE(requested.at(1).at(0).toInt(), 6);

        doubleClick(10, FrmCommChInfo::kMoreColumn);
        QCOMPARE(requested.count(), 3);
        QCOMPARE(requested.at(2).at(0).toInt(), 10);
    }

    void relabelsInTheNewLanguage() {
        AddChannel(State(), 5, "450.00000");
        openGrid();
        grid_->setCurrentCell(6, 1);
        State().LanguageIndex = 2;
        grid_->ReShowChInfoByLanguage();
        QCOMPARE(header(1), QString::fromUtf8("接收频率"));
        // Column 8 is hidden and keeps its English heading.
        QCOMPARE(header(8), QString("PTT ID"));
        QCOMPARE(grid_->cellText(6, 3), QString::fromUtf8("无"));
        QCOMPARE(grid_->cellText(6, 5), QString::fromUtf8("高"));
        QCOMPARE(grid_->windowTitle(), QString::fromUtf8("信道信息[信道 - 5]"));

        QComboBox* decode = openList(6, 3);
        QVERIFY(decode);
        // The lists are filled again in the new language, not only the cells.
        QCOMPARE(decode->itemText(0), QString::fromUtf8("无"));
        QComboBox* power = openList(6, 5);
        QVERIFY(power);
        QCOMPARE(power->itemText(0), QString::fromUtf8("低"));
        // Up still stores 0. The stored value follows the entry's position, not its text.
        QTest::keyClick(power, Qt::Key_Up);
        QCOMPARE(Channel(5).TxPower, 0);
    }

    void aFailingStepIsReportedAndKeepsWhatWasStored() {
        AddChannel(State(), 5, "450.00000");
        openGrid();
        QLineEdit* editor = openFrequencyEditor(6, 1);
        QVERIFY(editor);
        // The handler throws when the grid asks for a dialog refresh after a commit. Cleanup
        // removes it.
        QObject::connect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh,
                         [] { throw std::runtime_error("dialog gone"); });
        QTest::keyClicks(editor, "460");
        QTest::keyClick(editor, Qt::Key_Return);
        // The receive value is stored even though the later step throws.
        QCOMPARE(Channel(5).RxFreq.str(), std::string("46000000"));
        QCOMPARE(prompter_.messages.size(), std::size_t(1));
        // Exactly one message reports the failure, and its text starts with the grid's prefix.
        QVERIFY(prompter_.messages[0].text.startsWith("frmCommChInfo_"));
    }

    void channelCommandsFollowActivation() {
        QMdiArea area;
        // addSubWindow gives the grid to the area, which deletes it when the area goes out of
        // scope.
        auto* grid = new FrmCommChInfo;
        // The spy exists before the grid is added, so no emission is missed.
        QSignalSpy available(grid, &FrmCommChInfo::channelCommandsAvailable);
        QMdiSubWindow* gridWindow = area.addSubWindow(grid);
        QMdiSubWindow* other = area.addSubWindow(new QWidget);
        area.show();
        QApplication::setActiveWindow(&area);
        QVERIFY(QTest::qWaitForWindowActive(&area));
        gridWindow->show();
        other->show();
        area.setActiveSubWindow(gridWindow);
        QVERIFY(!available.isEmpty());
        // Activating the grid's subwindow offers the channel commands.
        QCOMPARE(available.last().at(0).toBool(), true);
        area.setActiveSubWindow(other);
        // Activating another subwindow withdraws them.
        QCOMPARE(available.last().at(0).toBool(), false);
    }
};

// QTEST_MAIN builds a QApplication for the widgets. The moc include is needed because the Q_OBJECT
// class is defined in this .cpp.
QTEST_MAIN(TestChannelGrid)
#include "test_channel_grid.moc"
