/*
 * Builds and drives the channel edit dialog. Build lays out the controls, Connect ties each one to
 * a store routine run under Guard, and Label sets the texts and refills the channel list. Every
 * change goes through Store, which commits one cell with CommitCell and then refills the dialog
 * from the stored data. The `storing` flag keeps a store made during a Refresh from refilling
 * before the refresh itself does. The dialog follows the grid through the editDialogRefresh
 * signal, and choosing another channel here moves the grid's current cell.
 */
#include "editors/channels/channel_edit_impl.h"

#include "editors/channels/channel_grid.h"
#include "editors/channels/commit_cell.h"
#include "model/channel_columns.h"
#include "model/channel_texts.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/enter_moves_focus.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace r4mxt::ui {
namespace {

constexpr int kRowsPerColumn = 6;
constexpr int kLabelGapTwips = 100;
// Room for the longest entry of any list ("QT/DQT + Opt.Sig.").
constexpr int kListContentsLength = 18;

// The text id of the label or check box of each field the dialog shows.
struct FieldLabel {
    ChannelField field;
    const char* id;
};
constexpr FieldLabel kFieldLabels[] = {
    {ChannelField::Number, "chedit.label.Number"},
    {ChannelField::RxFreq, "chedit.label.RxFreq"},
    {ChannelField::TxFreq, "chedit.label.TxFreq"},
    {ChannelField::RxTone, "chedit.label.RxTone"},
    {ChannelField::TxTone, "chedit.label.TxTone"},
    {ChannelField::OptSignal, "chedit.label.OptSignal"},
    {ChannelField::SpUnmute, "chedit.label.SpUnmute"},
    {ChannelField::TxPower, "chedit.label.TxPower"},
    {ChannelField::Spacing, "chedit.label.Spacing"},
    {ChannelField::BusyLockout, "chedit.label.BusyLockout"},
    {ChannelField::PttId, "chedit.label.PttId"},
    {ChannelField::AutodialIndex, "chedit.label.AutodialIndex"},
    {ChannelField::ScanAddNumber, "chedit.label.ScanAddNumber"},
    {ChannelField::Reverse, "chedit.label.Reverse"},
    {ChannelField::TalkAround, "chedit.label.TalkAround"},
};

// Linear search of kFieldLabels; a field missing from it gets an empty label.
QString LabelText(ChannelField field) {
    for (const FieldLabel& label : kFieldLabels)
        if (label.field == field)
            return Text(label.id);
    return {};
}

} // namespace

// Controls are built and connected before Label and the first fill, which need them to exist.
FrmCHInfoEdit::FrmCHInfoEdit(QWidget* parent) : QWidget(parent), d(std::make_unique<Impl>(this)) {
    d->Build();
    d->Connect();
    d->Guard("Form_Load", [this] {
        d->Label();
        SetGridEditData(true);
    });
    adjustSize();
    // The connection is kept so that the destructor and closeEvent can cut it.
    d->refreshConnection =
        connect(&ChannelWindows(), &ChannelWindowLinks::editDialogRefresh, this,
                [this] { d->Guard("SetGridEditData", [this] { d->Refresh(); }); });
}

FrmCHInfoEdit::~FrmCHInfoEdit() {
    disconnect(d->refreshConnection);
}

void FrmCHInfoEdit::Impl::Build() {
    normalPalette = q->palette();
    blankPalette = normalPalette;
    // An unavailable control gets the window colour as its base, so it blends into the background.
    blankPalette.setColor(QPalette::Base, normalPalette.color(QPalette::Window));

    // Created in the order the focus moves through them.
    channels = new ListEditor(q);
    rxBox = new FreqLineEdit(q);
    txBox = new FreqLineEdit(q);
    for (std::size_t i = 0; i < kListFields.size(); ++i) {
        lists[i] = new ListEditor(q);
        lists[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lists[i]->setMinimumContentsLength(kListContentsLength);
    }
    for (std::size_t i = 0; i < kCheckFields.size(); ++i)
        checks[i] = new QCheckBox(q);
    closeButton = new QPushButton(q);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips, q));
    const auto place = [&](int slot, ChannelField field, QWidget* control) {
        auto* label = new QLabel(q);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The buddy lets the label's mnemonic move focus to the control.
        label->setBuddy(control);
        // Each label is recorded with its field so that Label can set its text again after a
        // language switch.
        labels.emplace_back(field, label);
        // Twelve slots (three fixed controls and nine lists) fill two columns of six: slot 7 goes
        // to row 1, label in grid column 2 and control in column 3.
        const int row = slot % kRowsPerColumn;
        const int column = slot / kRowsPerColumn * 2;
        grid->addWidget(label, row, column);
        grid->addWidget(control, row, column + 1);
    };
    place(0, ChannelField::Number, channels);
    place(1, ChannelField::RxFreq, rxBox);
    place(2, ChannelField::TxFreq, txBox);
    for (std::size_t i = 0; i < kListFields.size(); ++i)
        place(static_cast<int>(i) + 3, kListFields[i], lists[i]);

    auto* checkRow = new QHBoxLayout;
    for (QCheckBox* check : checks)
        checkRow->addWidget(check);
    // The stretch pushes the close button to the right, after the check boxes.
    checkRow->addStretch();
    checkRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(q);
    layout->addLayout(grid);
    layout->addLayout(checkRow);
    // The window cannot shrink below what the layout needs.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Entering a frequency box selects or proposes its text (eventFilter).
    rxBox->installEventFilter(q);
    txBox->installEventFilter(q);
    EnterMovesFocus::On(channels);
    for (ListEditor* list : lists)
        EnterMovesFocus::On(list);
    for (QCheckBox* check : checks)
        EnterMovesFocus::On(check);
    EnterMovesFocus::On(closeButton);
}

void FrmCHInfoEdit::Impl::Connect() {
    // activated fires only on a user choice, so setCurrentIndex in Fill never triggers
    // ChooseChannel.
    QObject::connect(channels, &QComboBox::activated, q, [this](int index) {
        Guard("Combo1_Click", [this, index] { ChooseChannel(index); });
    });
    // For each frequency box, Enter stores and moves focus, and leaving the box stores. StoreBox
    // clears the modified flag, so the focusLeft that follows an Enter stores nothing twice.
    for (auto [box, field] :
         {std::pair{rxBox, ChannelField::RxFreq}, std::pair{txBox, ChannelField::TxFreq}}) {
        QObject::connect(box, &FreqLineEdit::enterPressed, q, [this, box, field] {
            Guard("Text_KeyPress", [this, box, field] {
                StoreBox(box, field);
                q->focusNextChild();
            });
        });
        QObject::connect(box, &FreqLineEdit::focusLeft, q, [this, box, field] {
            Guard("Text_Validate", [this, box, field] { StoreBox(box, field); });
        });
    }
    for (std::size_t i = 0; i < kListFields.size(); ++i) {
        const ChannelField field = kListFields[i];
        QObject::connect(lists[i], &QComboBox::activated, q, [this, field](int index) {
            Guard("Combo2_Click", [this, field, index] { ListChosen(field, index); });
        });
    }
    for (std::size_t i = 0; i < kCheckFields.size(); ++i) {
        const ChannelField field = kCheckFields[i];
        // clicked fires only on user clicks, so setChecked in Fill stores nothing.
        QObject::connect(checks[i], &QCheckBox::clicked, q, [this, field](bool checked) {
            Guard("Check1_Click", [this, field, checked] { CheckClicked(field, checked); });
        });
    }
    QObject::connect(closeButton, &QPushButton::clicked, q, [this] {
        // Hosted in an MDI frame, the frame is closed so that the sub-window goes too; otherwise
        // the widget closes itself.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(q->parentWidget()))
            frame->close();
        else
            q->close();
    });
}

void FrmCHInfoEdit::Impl::Label() {
    q->setWindowTitle(Text("chedit.caption"));
    for (auto& [field, label] : labels)
        label->setText(LabelText(field));
    for (std::size_t i = 0; i < kCheckFields.size(); ++i)
        checks[i]->setText(LabelText(kCheckFields[i]));
    closeButton->setText(Text("btn.Close"));
    channels->clear();
    // List index i holds row i + 1, labelled with channel number i, matching shownRow - 1 below.
    for (int row = kVfoRow; row <= kLastChannelRow; ++row)
        channels->addItem(QString::fromStdString(ChannelNumberText(row - 1)));
    channels->setCurrentIndex(shownRow - 1);
}

// A store within a refresh leaves the refilling to the refresh, which shows the grid's row.
void FrmCHInfoEdit::Impl::Store(ChannelField field, const QString& text) {
    // The previous flag is saved and restored, so a store nested in a refresh leaves it set.
    const bool withinRefresh = storing;
    storing = true;
    CommitCell(shownRow, field, text, true, q);
    storing = withinRefresh;
    // Outside a refresh, the dialog refills from the channel list's row and shows what was
    // actually stored.
    if (!withinRefresh)
        q->SetGridEditData(false);
}

void FrmCHInfoEdit::Impl::StoreBox(FreqLineEdit* box, ChannelField field) {
    // An unmodified box holds nothing new, and a disabled one belongs to an empty channel.
    if (!box->isModified() || !box->isEnabled())
        return;
    box->setModified(false);
    Store(field, box->text());
}

void FrmCHInfoEdit::Impl::StorePending() {
    StoreBox(rxBox, ChannelField::RxFreq);
    StoreBox(txBox, ChannelField::TxFreq);
}

// Another channel chosen here: the grid moves to its row, and the dialog shows it.
void FrmCHInfoEdit::Impl::ChooseChannel(int index) {
    const int row = index + kVfoRow;
    if (row == shownRow)
        return;
    // A value typed but not yet stored belongs to the old channel, so it is stored before the
    // current row changes.
    StorePending();
    ChannelWindows().CurrentChannelRow = row;
    if (FrmCommChInfo* grid = ChannelWindows().grid)
        grid->setCurrentCell(row, std::max(grid->currentColumn(), ColumnOf(ChannelField::RxFreq)));
    q->SetGridEditData(false);
}

void FrmCHInfoEdit::Impl::ListChosen(ChannelField field, int index) {
    // Choices made while Fill runs are not stores.
    if (!ready)
        return;
    ListEditor* list = List(field);
    const QString text = list->itemText(index);
    // The blank entry is the placeholder of an unavailable list and is never stored.
    if (text.isEmpty() || text == kBlank)
        return;
    // The dependent lists are rebuilt from the new decode or signalling entry before the store and
    // its refill.
    if (field == ChannelField::RxTone || field == ChannelField::OptSignal)
        RebuildDependentLists();
    Store(field, text);
}

void FrmCHInfoEdit::Impl::CheckClicked(ChannelField field, bool checked) {
    if (!ready)
        return;
    Store(field, checked ? QStringLiteral("1") : QStringLiteral("0"));
    if (!checked)
        return;
    // A reversed channel cannot talk around the repeater, and the other way round: the other
    // one is cleared and stored as well.
    const ChannelField other = field == ChannelField::Reverse      ? ChannelField::TalkAround
                               : field == ChannelField::TalkAround ? ChannelField::Reverse
                                                                   : ChannelField::None;
    if (QCheckBox* box = Check(other); box && box->isChecked())
        Store(other, QStringLiteral("0"));
}

// The grid moved or something was stored elsewhere: a value typed here but not yet stored
// belongs to the channel shown so far, then the dialog shows the grid's current row.
void FrmCHInfoEdit::Impl::Refresh() {
    // A refresh caused by this dialog's own store is skipped, since Store refills the dialog
    // itself.
    if (storing)
        return;
    // With `storing` set, the pending stores do not each refill; one refill of the grid's row
    // follows.
    storing = true;
    StorePending();
    storing = false;
    q->SetGridEditData(true);
}

void FrmCHInfoEdit::SetGridEditData(bool isGridChange) {
    d->Guard("SetGridEditData", [this, isGridChange] {
        ChannelWindowLinks& windows = ChannelWindows();
        if (isGridChange)
            d->Fill(windows.CurrentChannelRow);
        else {
            // With false, the channel list's choice becomes the shared current row before the
            // fill.
            windows.CurrentChannelRow = d->channels->currentIndex() + kVfoRow;
            d->Fill(windows.CurrentChannelRow);
        }
    });
}

void FrmCHInfoEdit::Relabel() {
    d->Guard("ChangShowByLanguage", [this] {
        // Label clears and refills the channel list, so a typed value is stored first.
        d->StorePending();
        d->Label();
        SetGridEditData(true);
    });
}

void FrmCHInfoEdit::CommitPendingEdit() {
    d->Guard("Form_Unload", [this] { d->StorePending(); });
}

QComboBox* FrmCHInfoEdit::channelList() const {
    return d->channels;
}
QLineEdit* FrmCHInfoEdit::frequencyBox(ChannelField field) const {
    return field == ChannelField::RxFreq   ? d->rxBox
           : field == ChannelField::TxFreq ? d->txBox
                                           : nullptr;
}
QComboBox* FrmCHInfoEdit::list(ChannelField field) const {
    return d->List(field);
}
QCheckBox* FrmCHInfoEdit::checkBox(ChannelField field) const {
    return d->Check(field);
}

void FrmCHInfoEdit::closeEvent(QCloseEvent* event) {
    CommitPendingEdit();
    // Cut on close as well, so no refresh reaches a closed dialog.
    disconnect(d->refreshConnection);
    QWidget::closeEvent(event);
}

// Entering the receive box selects its text; entering an empty transmit box proposes the
// receive frequency, selected.
bool FrmCHInfoEdit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == d->rxBox || watched == d->txBox)) {
        auto* box = static_cast<FreqLineEdit*>(watched);
        if (box == d->txBox && box->text().isEmpty() && !d->rxBox->text().isEmpty()) {
            box->setText(d->rxBox->text());
            // The proposed value counts as typed, so leaving the box or pressing Enter stores it.
            box->setModified(true);
        }
        if (!box->text().isEmpty())
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    // The event always goes on to the base class and is never consumed here.
    return QWidget::eventFilter(watched, event);
}

} // namespace r4mxt::ui
