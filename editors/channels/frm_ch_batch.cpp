/*
 * Builds the batch channel editor's widgets: a range row, a two-page stack of values and field
 * selection, and a row of buttons. The constructor lays everything out, sets the language texts,
 * loads the defaults, ticks the selection boxes from State().BatchFun, shows only the selected
 * field groups and sets the enables. Only then does it connect the signals, so none of these
 * initial settings reaches the handlers. Toggling a selection box writes BatchFun and saves it at
 * once. The range boxes are normalised as they are typed, the value boxes on leaving them, and the
 * step boxes are capped while typing.
 */
#include "editors/channels/frm_ch_batch.h"

#include "editors/common/entry_boxes.h"
#include "model/batch_selection.h"
#include "model/channel_texts.h"
#include "shell/app_state.h"
#include "shell/enter_moves_focus.h"
#include "shell/language_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace r4mxt::ui {
namespace {

// Caption identifiers of the language files.
constexpr long kCaption = 29000;
constexpr long kRangeLabel = 29001;
constexpr long kAllChannels = 29002;
constexpr long kFromChannel = 29003;
constexpr long kToChannel = 29004;
constexpr long kShowSelection = 29005;
constexpr long kShowValues = 29006;
constexpr long kApply = 29007;
constexpr long kClose = 29008;
constexpr long kFieldsLabel = 29009;
// Selection box n takes caption kFieldName + n. With kFlagBoxes the flag captions coincide: box 14
// reads 29024, the same id that Check1 position 0 gets through kFlagName, and box 17 and position
// 3 both read 29027.
constexpr long kFieldName = 29010; // + selection box
constexpr long kFlagName = 29024;  // + Check1 position
constexpr long kIncrease = 29040;
constexpr long kDecrease = 29041;
constexpr long kAddOffset = 29042;
constexpr long kSubtractOffset = 29043;
constexpr long kRandom = 29044;
constexpr long kSelectAll = 29045;
constexpr long kSelectNone = 29046;
constexpr long kStartFrequency = 29050;
constexpr long kReceiveStep = 29051;
constexpr long kSame = 29052;
constexpr long kOffsetFrequency = 29053;
constexpr long kTransmitStep = 29054;
constexpr long kStartCode = 29055;
constexpr long kInterval = 29056;
constexpr long kClearOutside = 29099;

// List entries of the power, spacing and busy lock-out boxes, in list order.
constexpr long kPowerEntries[] = {15044, 15046};
// In each of these arrays the position becomes the list index that readEdit stores as the value,
// so reordering the entries changes what Apply writes.
constexpr long kSpacingEntries[] = {15042, 15040};
constexpr long kBusyEntries[] = {15030, 15031, 15032};

// The check box of each Check1 position used, by selection box.
constexpr std::pair<int, int> kFlagBoxes[] = {{14, 0}, {17, 3}, {18, 4}};

// Every number box is a FreqLineEdit whatever it holds. digitsOnly adds a validator accepting
// digits only, empty text included. The validator is parented to the box, so it goes with it, and
// Enter moves focus on instead of submitting.
QLineEdit* NumberBox(QWidget* parent, const char* name, bool digitsOnly) {
    auto* box = new FreqLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (digitsOnly)
        box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
    EnterMovesFocus::On(box);
    return box;
}

// Names the buttons name_0, name_1 and so on and joins them in one exclusive QButtonGroup with
// their index as id. It checks the first button, so every pair starts on its first choice. The
// group is owned by parent, and N must be at least 1.
template <std::size_t N>
void RadioPair(std::array<QRadioButton*, N>& buttons, QWidget* parent, const char* name) {
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(parent);
        buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        group->addButton(buttons[i], static_cast<int>(i));
    }
    buttons[0]->setChecked(true);
}

// The trailing stretch keeps the widgets packed to the left. The layout has no parent until it is
// added to another layout.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch();
    return row;
}

// Keeps the chosen position across a refill. Index 1 of two entries stays 1; no selection (-1) or
// an index past the new count falls back to 0.
void FillList(QComboBox* combo, std::initializer_list<long> ids) {
    const int kept = std::max(0, combo->currentIndex());
    combo->clear();
    for (const long id : ids)
        combo->addItem(LanguageText(id));
    combo->setCurrentIndex(kept < combo->count() ? kept : 0);
}

} // namespace

// random_ starts from a random_device seed; applyBatch reseeds it from the clock whenever a tone
// is edited.
FrmCHBatch::FrmCHBatch(QWidget* parent) : QDialog(parent), random_(std::random_device{}()) {
    setObjectName(QStringLiteral("FrmCHBatch"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* range = new QGroupBox(this);
    c_.label1 = new QLabel(range);
    RadioPair(c_.option1, range, "Option1");
    c_.text1[0] = NumberBox(range, "Text1_0", true);
    c_.text1[1] = NumberBox(range, "Text1_1", true);
    for (QLineEdit* box : c_.text1)
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) * 2);
    c_.label2 = new QLabel(range);
    c_.check4 = new QCheckBox(range);
    c_.check4->setObjectName(QStringLiteral("Check4"));
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addLayout(Row({c_.label1, c_.option1[0]}));
    rangeLayout->addLayout(Row({c_.option1[1], c_.text1[0], c_.label2, c_.text1[1], c_.check4}));
    layout->addWidget(range);

    // Page 0 is the value page and page 1 is the selection page; switchPage and the Fun button
    // caption depend on this order.
    c_.pages = new QStackedWidget(this);
    auto* values = new QWidget(c_.pages);
    auto* selection = new QWidget(c_.pages);
    // Both pages must exist before ChangShowByLanguage and the connections below, which use
    // label5, check2 and the selection buttons that only these calls create.
    buildValuePage(values);
    buildSelectionPage(selection);
    c_.pages->addWidget(values);
    c_.pages->addWidget(selection);
    layout->addWidget(c_.pages);

    c_.commandFun = new QPushButton(this);
    c_.commandApply = new QPushButton(this);
    c_.commandClose = new QPushButton(this);
    // No button is auto-default, so pressing Enter in a box does not fall through to Apply or
    // Close by the dialog's default-button handling.
    for (QPushButton* button : {c_.commandFun, c_.commandApply, c_.commandClose})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(c_.commandFun);
    buttons->addStretch();
    buttons->addWidget(c_.commandApply);
    buttons->addWidget(c_.commandClose);
    layout->addLayout(buttons);

    // Texts come first, then defaults, selection ticks, visibility and enables. Because every
    // connect follows, ticking check2 here neither calls selectionChanged nor saves BatchFun,
    // which is why updateEnables is called by hand.
    ChangShowByLanguage();
    setDefaults();
    for (const BatchField& field : kBatchFields)
        c_.check2[field.selectionBox]->setChecked(
            IsBatchFieldSelected(State().BatchFun, field.field));
    showSelectedFields();
    updateEnables();

    // Each lambda carries its own selection-box index, captured by value.
    for (const BatchField& field : kBatchFields)
        connect(c_.check2[field.selectionBox], &QCheckBox::toggled, this,
                [this, box = field.selectionBox](bool on) { selectionChanged(box, on); });
    // A radio toggle fires for both the button turned off and the one turned on, so updateEnables
    // runs twice per change; it only reads state, so this is harmless.
    for (QRadioButton* button :
         {c_.option1[0], c_.option1[1], c_.option3[0], c_.option3[1], c_.option3[2]})
        connect(button, &QRadioButton::toggled, this, &FrmCHBatch::updateEnables);
    for (QCheckBox* box : c_.check3)
        connect(box, &QCheckBox::toggled, this, &FrmCHBatch::updateEnables);
    // Talk around and reverse exclude each other.
    connect(c_.check1[3], &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            c_.check1[4]->setChecked(false);
    });
    connect(c_.check1[4], &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            c_.check1[3]->setChecked(false);
    });
    // Range boxes are normalised on every text change, so clearing one turns it into 1 at once.
    // The setText inside triggers textChanged again, but the text is then already normal.
    for (QLineEdit* box : c_.text1)
        connect(box, &QLineEdit::textChanged, this, [this, box] { normaliseRangeBox(box); });
    // Value boxes are normalised only when editing finishes; each lambda passes its box index.
    for (int box = 0; box < static_cast<int>(c_.text2.size()); ++box)
        connect(c_.text2[box], &QLineEdit::editingFinished, this,
                [this, box] { normaliseValueBox(box); });
    // Steps above 1000 kHz are cut back while they are typed.
    for (QLineEdit* step : {c_.text2[1], c_.text2[4]})
        connect(step, &QLineEdit::textEdited, step, [step](const QString& text) {
            // textEdited fires only on user input, so the setText below does not re-enter. Text
            // that is not a number is left alone: 1500 becomes 1000, and 999.5 stays.
            bool numeric = false;
            if (text.toDouble(&numeric) > 1000 && numeric)
                step->setText(QStringLiteral("1000"));
        });
    connect(c_.commandFun, &QPushButton::clicked, this, &FrmCHBatch::switchPage);
    connect(c_.commandApply, &QPushButton::clicked, this, &FrmCHBatch::applyBatch);
    connect(c_.commandClose, &QPushButton::clicked, this, &QDialog::reject);
    // Every box that actually changes goes through selectionChanged, so Select all saves BatchFun
    // once per changed box.
    connect(c_.commandSelAll, &QPushButton::clicked, this, [this] {
        for (const BatchField& field : kBatchFields)
            c_.check2[field.selectionBox]->setChecked(true);
    });
    connect(c_.commandSelNone, &QPushButton::clicked, this, [this] {
        for (const BatchField& field : kBatchFields)
            c_.check2[field.selectionBox]->setChecked(false);
    });
}

// Boxes 5 and 6 take digits only; boxes 0 to 4 hold frequencies, steps and the offset, which need
// a decimal point.
void FrmCHBatch::buildValuePage(QWidget* page) {
    for (std::size_t i = 0; i < c_.text2.size(); ++i)
        c_.text2[i] =
            NumberBox(page, QStringLiteral("Text2_%1").arg(i).toLatin1().constData(), i >= 5);
    // Room for a whole frequency whatever the language of the labels beside it.
    for (QLineEdit* box : c_.text2)
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000.000000")));
    for (std::size_t i = 0; i < c_.label4.size(); ++i)
        c_.label4[i] = new QLabel(page);
    // Only list boxes 0, 1, 2, 5 and 6 are created; combo1[3] and combo1[4] stay null.
    for (const int i : {0, 1, 2, 5, 6}) {
        c_.combo1[i] = new ListEditor(page);
        c_.combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        EnterMovesFocus::On(c_.combo1[i]);
    }
    for (std::size_t i = 0; i < c_.check3.size(); ++i) {
        c_.check3[i] = new QCheckBox(page);
        c_.check3[i]->setObjectName(QStringLiteral("Check3_%1").arg(i));
    }
    RadioPair(c_.option2, page, "Option2");
    RadioPair(c_.option3, page, "Option3");
    RadioPair(c_.option4, page, "Option4");
    RadioPair(c_.option5, page, "Option5");
    RadioPair(c_.option9, page, "Option9");
    RadioPair(c_.option10, page, "Option10");

    // Each group is stored in fieldBox under its selection-box index, which is how
    // showSelectedFields hides it together with that selection.
    auto box = [&](int field) {
        auto* group = new QGroupBox(page);
        group->setObjectName(QStringLiteral("Field_%1").arg(field));
        c_.fieldBox[field] = group;
        return group;
    };
    // Group 0 holds the receive start frequency, its step and the increase/decrease pair.
    auto* receive = new QGridLayout(box(0));
    receive->addWidget(c_.label4[0], 0, 0);
    receive->addWidget(c_.text2[0], 0, 1);
    receive->addWidget(c_.label4[1], 1, 0);
    receive->addWidget(c_.text2[1], 1, 1);
    receive->addLayout(Row({c_.option2[0], c_.option2[1]}), 2, 0, 1, 2);

    // Group 1 offers three transmit choices: same as receive, an offset with add or subtract, or
    // its own start and step with a direction.
    auto* transmit = new QGridLayout(box(1));
    transmit->addWidget(c_.option3[0], 0, 0, 1, 2);
    transmit->addWidget(c_.option3[1], 1, 0);
    transmit->addWidget(c_.text2[2], 1, 1);
    transmit->addLayout(Row({c_.option4[0], c_.option4[1]}), 2, 0, 1, 2);
    transmit->addWidget(c_.option3[2], 3, 0);
    transmit->addWidget(c_.text2[3], 3, 1);
    transmit->addWidget(c_.label4[2], 4, 0);
    transmit->addWidget(c_.text2[4], 4, 1);
    transmit->addLayout(Row({c_.option5[0], c_.option5[1]}), 5, 0, 1, 2);

    // Group 2 holds the decode tone: a start code, or random via check3[0], plus an interval and a
    // direction.
    auto* decode = new QGridLayout(box(2));
    decode->addWidget(c_.label4[3], 0, 0);
    decode->addWidget(c_.combo1[0], 0, 1);
    decode->addWidget(c_.check3[0], 1, 0, 1, 2);
    decode->addWidget(c_.label4[4], 2, 0);
    decode->addWidget(c_.text2[5], 2, 1);
    decode->addLayout(Row({c_.option9[0], c_.option9[1]}), 3, 0, 1, 2);

    // Group 3 holds the encode tone, where check3[2] ("same") and check3[1] (random) both override
    // the start code and interval.
    auto* encode = new QGridLayout(box(3));
    encode->addWidget(c_.check3[2], 0, 0, 1, 2);
    encode->addWidget(c_.label4[5], 1, 0);
    encode->addWidget(c_.combo1[1], 1, 1);
    encode->addWidget(c_.check3[1], 2, 0, 1, 2);
    encode->addWidget(c_.label4[6], 3, 0);
    encode->addWidget(c_.text2[6], 3, 1);
    encode->addLayout(Row({c_.option10[0], c_.option10[1]}), 4, 0, 1, 2);

    // Groups 6, 9 and 10 each hold just one list: combo1[2], combo1[5] and combo1[6], which
    // fillLists fills with the power, spacing and busy lock-out entries.
    for (const auto& [field, combo] : {std::pair{6, 2}, std::pair{9, 5}, std::pair{10, 6}})
        (new QVBoxLayout(box(field)))->addWidget(c_.combo1[combo]);
    // Flag fields get a plain widget instead of a group box, so the qobject_cast in
    // ChangShowByLanguage finds no group and only the check box carries a caption.
    for (const auto& [field, flag] : kFlagBoxes) {
        c_.check1[flag] = new QCheckBox(page);
        c_.check1[flag]->setObjectName(QStringLiteral("Check1_%1").arg(flag));
        auto* holder = new QWidget(page);
        auto* holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(c_.check1[flag]);
        c_.fieldBox[field] = holder;
    }

    // Frequencies on the left, tones on the right, the lists and flags in a row below.
    auto* left = new QVBoxLayout;
    left->addWidget(c_.fieldBox[0]);
    left->addWidget(c_.fieldBox[1]);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(c_.fieldBox[2]);
    right->addWidget(c_.fieldBox[3]);
    right->addStretch();
    auto* flags = new QVBoxLayout;
    for (const int field : {14, 17, 18})
        flags->addWidget(c_.fieldBox[field]);
    flags->addStretch();
    auto* bottom = new QHBoxLayout;
    for (const int field : {6, 9, 10})
        bottom->addWidget(c_.fieldBox[field], 0, Qt::AlignTop);
    bottom->addLayout(flags);
    bottom->addStretch();
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(bottom, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The empty row 2 takes up the spare height, which keeps both filled rows at the top.
    grid->setRowStretch(2, 1);
}

// Selection boxes fill columns of five in kBatchFields order, so the seventh field (position 6)
// lands in row 1 of column 1.
void FrmCHBatch::buildSelectionPage(QWidget* page) {
    c_.label5 = new QLabel(page);
    auto* boxes = new QGridLayout;
    int position = 0;
    for (const BatchField& field : kBatchFields) {
        auto* box = new QCheckBox(page);
        box->setObjectName(QStringLiteral("Check2_%1").arg(field.selectionBox));
        c_.check2[field.selectionBox] = box;
        boxes->addWidget(box, position % 5, position / 5);
        ++position;
    }
    c_.commandSelAll = new QPushButton(page);
    c_.commandSelNone = new QPushButton(page);
    for (QPushButton* button : {c_.commandSelAll, c_.commandSelNone})
        button->setAutoDefault(false);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(c_.label5);
    layout->addLayout(boxes);
    layout->addLayout(Row({c_.commandSelAll, c_.commandSelNone}));
    layout->addStretch();
}

void FrmCHBatch::ChangShowByLanguage() {
    setWindowTitle(LanguageText(kCaption));
    c_.label1->setText(LanguageText(kRangeLabel));
    c_.option1[0]->setText(LanguageText(kAllChannels));
    c_.option1[1]->setText(LanguageText(kFromChannel));
    c_.label2->setText(LanguageText(kToChannel));
    c_.check4->setText(LanguageText(kClearOutside));
    c_.label5->setText(LanguageText(kFieldsLabel));
    // The Fun button names the page it switches to: on the value page it offers the selection
    // page.
    c_.commandFun->setText(
        LanguageText(c_.pages->currentIndex() == 0 ? kShowSelection : kShowValues));
    c_.commandApply->setText(LanguageText(kApply));
    c_.commandClose->setText(LanguageText(kClose));
    c_.commandSelAll->setText(LanguageText(kSelectAll));
    c_.commandSelNone->setText(LanguageText(kSelectNone));
    // A selection box and its value group share the caption kFieldName + box.
    for (const BatchField& field : kBatchFields) {
        const QString name = LanguageText(kFieldName + field.selectionBox);
        c_.check2[field.selectionBox]->setText(name);
        if (auto* group = qobject_cast<QGroupBox*>(c_.fieldBox[field.selectionBox]))
            group->setTitle(name);
    }
    for (const auto& [field, flag] : kFlagBoxes)
        c_.check1[flag]->setText(LanguageText(kFlagName + flag));
    for (auto* pair : {&c_.option2, &c_.option5, &c_.option9, &c_.option10}) {
        (*pair)[0]->setText(LanguageText(kIncrease));
        (*pair)[1]->setText(LanguageText(kDecrease));
    }
    c_.option4[0]->setText(LanguageText(kAddOffset));
    c_.option4[1]->setText(LanguageText(kSubtractOffset));
    c_.check3[0]->setText(LanguageText(kRandom));
    c_.check3[1]->setText(LanguageText(kRandom));
    c_.check3[2]->setText(LanguageText(kSame));
    c_.option3[0]->setText(LanguageText(kSame));
    c_.option3[1]->setText(LanguageText(kOffsetFrequency));
    c_.option3[2]->setText(LanguageText(kStartFrequency));
    c_.label4[0]->setText(LanguageText(kStartFrequency));
    c_.label4[1]->setText(LanguageText(kReceiveStep));
    c_.label4[2]->setText(LanguageText(kTransmitStep));
    // Decode and encode use the same start-code and interval captions.
    for (const int i : {3, 5})
        c_.label4[i]->setText(LanguageText(kStartCode));
    for (const int i : {4, 6})
        c_.label4[i]->setText(LanguageText(kInterval));
    // The lists are refilled last so their entries follow the language too.
    fillLists();
}

// Both tone lists get the receive-tone choices. Unlike FillList, the kept index is not checked
// against the new count.
void FrmCHBatch::fillLists() {
    const int language = State().LanguageIndex;
    for (const int i : {0, 1}) {
        const int kept = std::max(0, c_.combo1[i]->currentIndex());
        c_.combo1[i]->clear();
        for (const std::string& tone : ChoiceTexts(ChannelField::RxTone, language))
            c_.combo1[i]->addItem(QString::fromStdString(tone));
        c_.combo1[i]->setCurrentIndex(kept);
    }
    FillList(c_.combo1[2], {kPowerEntries[0], kPowerEntries[1]});
    FillList(c_.combo1[5], {kSpacingEntries[0], kSpacingEntries[1]});
    FillList(c_.combo1[6], {kBusyEntries[0], kBusyEntries[1], kBusyEntries[2]});
}

// Both start frequencies begin at the band's low edge, formatted with five decimals. The range
// starts at 1 to 128, steps and intervals start at 0, and the encode tone starts as same as
// decode.
void FrmCHBatch::setDefaults() {
    const QString lowEdge = QString::asprintf("%.5f", State().BandLowMHz);
    c_.text1[0]->setText(QStringLiteral("1"));
    c_.text1[1]->setText(QStringLiteral("128"));
    c_.text2[0]->setText(lowEdge);
    c_.text2[3]->setText(lowEdge);
    for (const int i : {1, 4, 5, 6})
        c_.text2[i]->setText(QStringLiteral("0"));
    c_.text2[2]->setText(QStringLiteral("0.00000"));
    c_.check3[2]->setChecked(true);
}

// Visibility follows BatchFun, not the check boxes themselves, so selectionChanged must update
// BatchFun before calling this.
void FrmCHBatch::showSelectedFields() {
    for (const BatchField& field : kBatchFields)
        c_.fieldBox[field.selectionBox]->setVisible(
            IsBatchFieldSelected(State().BatchFun, field.field));
}

// Every kBatchFields entry whose selection box matches is updated.
void FrmCHBatch::selectionChanged(int box, bool checked) {
    for (const BatchField& field : kBatchFields)
        if (field.selectionBox == box)
            SelectBatchField(State().BatchFun, field.field, checked);
    SaveBatchFun(State().ProgramDir, State().BatchFun); // a failed write keeps the old file
    showSelectedFields();
}

// Flips between the two pages and renames the Fun button after the page it now leads to.
void FrmCHBatch::switchPage() {
    c_.pages->setCurrentIndex(c_.pages->currentIndex() == 0 ? 1 : 0);
    c_.commandFun->setText(
        LanguageText(c_.pages->currentIndex() == 0 ? kShowSelection : kShowValues));
}

} // namespace r4mxt::ui
