/*
 * Modal editor for the test data that works on buffer_, a copy of State().Test.TestData. Its first
 * eight bytes are shown in digit-only boxes. Load replaces the buffer from a file and shows it
 * again. Save first takes the boxes into the buffer and then writes it to a file. Only OK writes
 * the buffer and the FM radio check back to the state, and Cancel leaves the state as it was.
 * NormalisedTestByte keeps every box value within 0 to 255, both while typing and when the boxes
 * are taken.
 */
#include "editors/features/frm_test_data.h"

#include "editors/common/entry_boxes.h"
#include "editors/common/ok_cancel_row.h"
#include "model/testdata.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/enter_moves_focus.h"
#include "shell/prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace r4mxt::ui {
namespace {

// The labels of bytes 0..7; they are the same in both languages.
constexpr std::array<const char*, FrmTestData::kShownBytes> kByteLabels = {
    "Freq", "PowerH", "PowerL", "SQH", "SQL", "VDV", "CDV", "DDV"};

// Three digits are enough for the largest byte value, 255.
constexpr int kMaxDigits = 3;

} // namespace

// Examples: an empty string fails toInt and gives "0", "300" gives "255", and "042" gives "42". A
// negative value also gives "0".
QString NormalisedTestByte(const QString& typed) {
    bool isNumber = false;
    const int value = typed.toInt(&isNumber);
    if (!isNumber || value < 0)
        return QStringLiteral("0");
    return QString::number(std::min(value, 255));
}

FrmTestData::FrmTestData(QWidget* parent)
    : QDialog(parent), check1_(new QCheckBox(this)), commandLoad_(new QPushButton(this)),
      commandSave_(new QPushButton(this)), buttons_(new OkCancelRow(this)) {
    setWindowTitle(Text("testdata.Caption"));
    commandLoad_->setText(Text("testdata.Load"));
    commandSave_->setText(Text("testdata.Save"));
    check1_->setText(Text("testdata.FmRadio"));
    // Without auto-default, focusing Load or Save does not make it the button that Enter presses.
    commandLoad_->setAutoDefault(false);
    commandSave_->setAutoDefault(false);

    auto* boxes = new QGridLayout;
    for (int i = 0; i < kShownBytes; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setMaxLength(kMaxDigits);
        box->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), box));
        box->setContextMenuPolicy(Qt::NoContextMenu);
        box->setAcceptDrops(false);
        box->installEventFilter(this);
        EnterMovesFocus::On(box);
        // textEdited fires only for user edits, not for setText, so this correction does not call
        // itself again. Erasing a box shows "0" at once.
        connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
            const QString shown = NormalisedTestByte(typed);
            if (shown != typed)
                box->setText(shown);
        });
        auto* label =
            new QLabel(QString::fromLatin1(kByteLabels[static_cast<std::size_t>(i)]), this);
        label->setBuddy(box);
        // Two columns of four, as the bytes are grouped: frequency and power, then levels.
        const int row = i % 4;
        const int column = (i / 4) * 2;
        boxes->addWidget(label, row, column, Qt::AlignRight);
        boxes->addWidget(box, row, column + 1);
        text1_[static_cast<std::size_t>(i)] = box;
    }

    auto* files = new QHBoxLayout;
    files->addWidget(check1_);
    files->addStretch();
    files->addWidget(commandLoad_);
    files->addWidget(commandSave_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(files);
    layout->addWidget(buttons_);

    connect(commandLoad_, &QPushButton::clicked, this, &FrmTestData::LoadFile);
    connect(commandSave_, &QPushButton::clicked, this, &FrmTestData::SaveFile);
    connect(buttons_, &OkCancelRow::accepted, this, &FrmTestData::StoreAndClose);
    connect(buttons_, &OkCancelRow::rejected, this, &QDialog::reject);

    // The dialog edits a copy, so Cancel needs no undo.
    buffer_ = State().Test.TestData;
    check1_->setChecked(State().Test.FmRadioFlag != 0);
    ShowBuffer();
}

QPushButton* FrmTestData::commandOk() const {
    return buttons_->okButton();
}

QPushButton* FrmTestData::commandCancel() const {
    return buttons_->cancelButton();
}

bool FrmTestData::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Clipboard keys are swallowed in the boxes, so no text arrives by paste, only by typing
    // through the validator.
    if (box && event->type() == QEvent::KeyPress && IsClipboardKey(*static_cast<QKeyEvent*>(event)))
        return true;
    // Selected after the click that gave the focus has placed the cursor.
    if (box && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void FrmTestData::ShowBuffer() {
    for (int i = 0; i < kShownBytes; ++i)
        text1(i)->setText(QString::number(buffer_[static_cast<std::size_t>(i)]));
}

// Each box goes through the same clamp, so an empty box stores 0.
void FrmTestData::TakeBoxes() {
    for (int i = 0; i < kShownBytes; ++i)
        buffer_[static_cast<std::size_t>(i)] =
            static_cast<uint8_t>(NormalisedTestByte(text1(i)->text()).toInt());
}

void FrmTestData::LoadFile() {
    const QString path = Prompts().openFileName(this, Text("testdata.FileFilter"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    // The bytes not shown come from the file too; the boxes show the first eight.
    if (!LoadTestDataFile(State(), path.toStdString(), buffer_)) {
        // On failure the boxes are not shown again.
        Tell(this, Text("testdata.LoadFailed"), MsgIcon::Warning);
        return;
    }
    ShowBuffer();
}

void FrmTestData::SaveFile() {
    // The boxes are taken first, so the file holds what is shown. This updates buffer_ but not the
    // state until OK.
    TakeBoxes();
    // The proposed file name is derived from the document path.
    const QString proposed = QString::fromStdString(CompanionTestDataPath(State().DocumentPath));
    const QString path = Prompts().saveFileName(this, proposed, Text("testdata.FileFilter"));
    if (path.isEmpty())
        return;
    if (!SaveTestDataFile(State(), path.toStdString(), buffer_))
        Tell(this, Text("testdata.SaveFailed"), MsgIcon::Warning);
}

void FrmTestData::StoreAndClose() {
    // The check box maps to 1 or 0, and the boxes are taken just before the buffer replaces the
    // state's test data.
    State().Test.FmRadioFlag = check1_->isChecked() ? 1 : 0;
    TakeBoxes();
    State().Test.TestData = buffer_;
    accept();
}

} // namespace r4mxt::ui
