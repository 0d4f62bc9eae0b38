// FrmMain's fields: building them, ShowByData and GetDataByShow, how they take keys and focus,
// and the port list.
#include "link/serial/port_list.h"
#include "setradio/frm_main.h"
#include "setradio/setradio_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace r4mxt::setradio {

namespace {

// These must match the band texts in info_block.cpp character for character, since GetFreIndex
// matches the combo's text exactly and gives 0 for any text it does not find.
constexpr std::array<const char*, 4> kBandTexts{"136 - 174 MHz", "200 - 260 MHz", "400 - 480 MHz",
                                                "446 - 447 MHz"};
// The four date fields, where entering an empty one fills in today's date.
constexpr std::array<InfoText, 4> kDateTexts{InfoText::ProductedDate, InfoText::MaintainedDate,
                                             InfoText::StockDate, InfoText::SellDate};
// The dealer's fields sit in their own frame.
constexpr std::array<InfoText, 4> kDealerTexts{InfoText::DealerCode, InfoText::StockDate,
                                               InfoText::SellDate, InfoText::Seller};
// The longest Version text the window takes, because Version has no field in the block to size it.
constexpr int kVersionLength = 16;

// index is a position in text1_, which is the same number as the InfoText value.
bool IsDateField(int index) {
    return std::find(kDateTexts.begin(), kDateTexts.end(), static_cast<InfoText>(index)) !=
           kDateTexts.end();
}

} // namespace

// The two combos take rows 0 and 1, and the text boxes follow from row 2 in InfoText order. The
// dealer's texts go into their own group box, and the flags go into a two-column grid beside them.
void FrmMain::buildFields(QGridLayout* grid) {
    for (std::size_t i = 0; i < 2; ++i) {
        combo1Labels_[i] = new QLabel;
        combo1_[i] = new QComboBox;
        combo1_[i]->setObjectName(QString("Combo1_%1").arg(i));
        grid->addWidget(combo1Labels_[i], static_cast<int>(i), 0);
        grid->addWidget(combo1_[i], static_cast<int>(i), 1);
    }
    combo1_[0]->setEditable(true); // a radio of another model shows its own
    combo1_[0]->addItem("R4MXT");
    // The model can be no longer than its field in the block, 5 characters.
    combo1_[0]->lineEdit()->setMaxLength(kModelField.size);
    for (const char* band : kBandTexts)
        combo1_[1]->addItem(band);

    dealerBox_ = new QGroupBox;
    auto* dealerGrid = new QGridLayout(dealerBox_);
    int row = 2;
    int dealerRow = 0;
    for (int i = 0; i < kTextCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        text1Labels_[index] = new QLabel;
        text1_[index] = new QLineEdit;
        text1_[index]->setObjectName(QString("Text1_%1").arg(i));
        const InfoField field = TextField(static_cast<InfoText>(i));
        // Each box takes no more than its field holds: Serial Number takes 16 and Maintained
        // Description 144. Version, with offset -1, takes kVersionLength.
        text1_[index]->setMaxLength(field.offset >= 0 ? field.size : kVersionLength);
        // The window's eventFilter handles focus and keys for every text box.
        text1_[index]->installEventFilter(this);
        // Wide enough for a whole serial number.
        text1_[index]->setMinimumWidth(text1_[index]->fontMetrics().horizontalAdvance('0') * 19);
        text1Labels_[index]->setBuddy(text1_[index]);
        // Dealer Code, Stock Date, Sell Date and Seller get the group box's own rows; every other
        // text takes the next row of the main grid.
        const bool dealer = std::find(kDealerTexts.begin(), kDealerTexts.end(),
                                      static_cast<InfoText>(i)) != kDealerTexts.end();
        if (dealer) {
            dealerGrid->addWidget(text1Labels_[index], dealerRow, 0);
            dealerGrid->addWidget(text1_[index], dealerRow++, 1);
        } else {
            grid->addWidget(text1Labels_[index], row, 0);
            grid->addWidget(text1_[index], row++, 1);
        }
    }
    QLineEdit* serial = text1_[static_cast<std::size_t>(InfoText::SerialNumber)];
    // Only digits can be entered; with no context menu, and with the cut, copy and paste keys
    // swallowed in eventFilter, the serial number can only be typed.
    serial->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), serial));
    serial->setContextMenuPolicy(Qt::NoContextMenu);

    auto* flags = new QGridLayout;
    for (int i = 0; i < kFlagCount; ++i) {
        checks_[static_cast<std::size_t>(i)] = new QCheckBox;
        checks_[static_cast<std::size_t>(i)]->setObjectName(QString("Check%1").arg(i + 1));
        // Two check boxes per row: boxes 0 and 1 in row 0, 2 and 3 in row 1, 4 and 5 in row 2.
        // Object names count from Check1.
        flags->addWidget(checks_[static_cast<std::size_t>(i)], i / 2, i % 2);
    }
    // The dealer box fills rows 0 to 4 of column 2, and the flags take rows 5 to 8 below it.
    grid->addWidget(dealerBox_, 0, 2, 5, 1);
    grid->addLayout(flags, 5, 2, 4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
}

void FrmMain::ShowByData(const InfoRecord& record) {
    // Latin-1 maps each byte of the block's texts to one character and back in GetDataByShow.
    combo1_[0]->setEditText(QString::fromLatin1(record.model.c_str()));
    // GetFreStr turns any band other than 0, 1 or 3 into "400 - 480 MHz", so the shown text is
    // always one of the combo's items.
    combo1_[1]->setCurrentText(QString::fromLatin1(GetFreStr(record.band).c_str()));
    for (int i = 0; i < kTextCount; ++i)
        text1_[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(record.texts[i].c_str()));
    for (int i = 0; i < kFlagCount; ++i)
        checks_[static_cast<std::size_t>(i)]->setChecked(record.flags[i]);
}

// The reverse of ShowByData: the band comes back as the index of the combo's text, and each text
// and flag comes back by the same index.
InfoRecord FrmMain::GetDataByShow() const {
    InfoRecord record;
    record.model = combo1_[0]->currentText().toLatin1().toStdString();
    record.band = GetFreIndex(combo1_[1]->currentText().toStdString());
    for (int i = 0; i < kTextCount; ++i)
        record.texts[i] = text1_[static_cast<std::size_t>(i)]->text().toLatin1().toStdString();
    for (int i = 0; i < kFlagCount; ++i)
        record.flags[i] = checks_[static_cast<std::size_t>(i)]->isChecked();
    return record;
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(text1_.begin(), text1_.end(), watched);
    // Only the text boxes are handled here; every other watched object goes straight to QWidget.
    if (found == text1_.end())
        return QWidget::eventFilter(watched, event);
    QLineEdit* edit = *found;
    const int index = static_cast<int>(found - text1_.begin());
    if (event->type() == QEvent::FocusIn) {
        // An empty date field gets today's short date as soon as it takes focus.
        if (IsDateField(index) && edit->text().isEmpty())
            edit->setText(QLocale::system().toString(setup_.today, QLocale::ShortFormat));
        // After the focus change is done, or the click that brought the focus deselects.
        QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (event->type() == QEvent::KeyPress &&
               index == static_cast<int>(InfoText::SerialNumber)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Return or Enter in the serial number moves to the next field and is consumed there.
            focusNextChild();
            return true;
        }
        // Swallowing these keeps the clipboard away from the serial number, as the missing context
        // menu does.
        if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Paste))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FrmMain::fillPortList(bool atStart) {
    const link::PortList ports = link::FillPortList();
    // At start the saved port is wanted; later calls keep the port already in use. For example,
    // with 5 saved and only ports 3 and 7 present, and a firstPort of 3, the port becomes 3 and is
    // saved.
    int wanted = atStart ? ReadComPort(setup_.programDir) : comPortNumber_;
    if (atStart && !ports.Find(wanted) && ports.firstPort != wanted) {
        wanted = ports.firstPort;
        WriteComPort(setup_.programDir, wanted);
    }
    // A wanted port that is not listed becomes 0, so portChosen refuses to read or write until a
    // port is chosen.
    if (!ports.Find(wanted))
        wanted = 0;
    QStringList shown;
    for (const link::PortEntry& port : ports.ports)
        shown << QString::fromStdString(port.DisplayText());
    QStringList listed;
    for (int i = 0; i < combo2_->count(); ++i)
        listed << combo2_->itemText(i);
    // The blocker keeps clearing and selecting from emitting signals until the function returns.
    QSignalBlocker quiet(combo2_);
    if (shown != listed) { // an open list is left alone while nothing changed
        combo2_->clear();
        for (const link::PortEntry& port : ports.ports)
            combo2_->addItem(QString::fromStdString(port.DisplayText()), port.number);
    }
    // findData gives -1 for a port that is not in the list, which leaves the combo with no
    // selection.
    combo2_->setCurrentIndex(combo2_->findData(wanted));
    // The number stored here is the one the line follows, so a change takes effect for the next
    // open.
    comPortNumber_ = static_cast<int16_t>(wanted);
}

void FrmMain::choosePort(int index) {
    // The choice is saved to mysetup.ini at once, so the next start begins with the same port.
    comPortNumber_ = static_cast<int16_t>(combo2_->itemData(index).toInt());
    WriteComPort(setup_.programDir, comPortNumber_);
}

} // namespace r4mxt::setradio
