/*
 * Builds a read-only dialog from the feature-field rows of the radio information window. Each row
 * gets a combo box, a multi-line note or a read-only line box, and the dealer rows go into a group
 * box of their own. The constructor records each row in rows_ with the address of its table entry,
 * its label and its control. ShowByData walks rows_ and fills every control from the stored
 * values. shownText and bandList find their controls through the same rows_.
 */
#include "editors/features/frm_emg.h"

#include "model/feature_values.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace r4mxt::ui {
namespace {

// What is particular to this window: the note is several lines high and headed by a label of
// its own, the model is a one-entry list, and the dealer's data sit in a frame of their own.
bool IsNote(const FeatureField& field) {
    return field.member == FeatureMember(&RadioInfo::ServiceNote);
}
bool IsModel(const FeatureField& field) {
    return field.member == FeatureMember(&RadioInfo::RadioType);
}
bool IsDealerData(const FeatureField& field) {
    return field.member == FeatureMember(&RadioInfo::DealerCode) ||
           field.member == FeatureMember(&RadioInfo::StockDate) ||
           field.member == FeatureMember(&RadioInfo::SellDate) ||
           field.member == FeatureMember(&RadioInfo::Seller);
}

// The model row gets an empty combo box here, because ShowByData fills it with the single stored
// model text. Other list rows get their choices once, in the language current at construction.
QWidget* MakeValueControl(const FeatureField& field, QWidget* parent) {
    if (field.shown == FieldShown::List || IsModel(field)) {
        auto* list = new QComboBox(parent);
        if (!IsModel(field))
            for (const std::string& choice : FeatureChoices(field, State().LanguageIndex))
                list->addItem(QString::fromStdString(choice));
        return list;
    }
    if (IsNote(field)) {
        auto* note = new QPlainTextEdit(parent);
        note->setReadOnly(true);
        // Four text lines plus 12 pixels; for example, a line spacing of 16 gives a height of 76.
        note->setFixedHeight(note->fontMetrics().lineSpacing() * 4 + 12);
        return note;
    }
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    return box;
}

} // namespace

FrmEMG::FrmEMG(QWidget* parent) : QDialog(parent) {
    const int language = State().LanguageIndex;
    setWindowTitle(
        QString::fromStdString(FeatureWindowCaption(FeatureWindow::RadioInformation, language)));
    auto* identity = new QFormLayout;
    auto* dealerFrame = new QGroupBox(this);
    auto* dealer = new QFormLayout(dealerFrame);
    // Only the rows of the radio information window are taken, in table order, so the form rows
    // follow the table.
    for (const FeatureField& field : FeatureFields()) {
        if (field.window != FeatureWindow::RadioInformation)
            continue;
        auto* label = new QLabel(QString::fromStdString(FeatureCaption(field, language)), this);
        QWidget* value = MakeValueControl(field, this);
        label->setBuddy(value);
        // The note takes two form rows: its caption with a description label beside it, then the
        // note itself with no label of its own.
        if (IsNote(field)) {
            identity->addRow(label, new QLabel(Text("emg.Description"), this));
            identity->addRow(nullptr, value);
        } else {
            (IsDealerData(field) ? dealer : identity)->addRow(label, value);
        }
        // The address of the table entry is kept, so shownText matches rows by identity rather
        // than by member.
        rows_.push_back({&field, label, value});
    }

    // The window has only a Close button (no help).
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close is the only button, and it carries the reject role, so closing the dialog always gives
    // the rejected result.
    buttons->button(QDialogButtonBox::Close)->setText(Text("btn.Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(identity);
    layout->addWidget(dealerFrame);
    layout->addWidget(buttons);
    // ShowByData is public, so the same fill can be repeated later.
    ShowByData();
}

void FrmEMG::ShowByData() {
    for (const Row& row : rows_) {
        const FeatureField& field = *row.field;
        if (auto* list = qobject_cast<QComboBox*>(row.value)) {
            if (IsModel(field)) {
                // The model list is cleared first, so that repeated fills do not pile up entries.
                list->clear();
                list->addItem(QString::fromStdString(TrimNul(FeatureStoredText(State(), field))));
                list->setCurrentIndex(0);
            } else {
                // A value no entry stands for shows the first entry.
                list->setCurrentIndex(
                    FeatureChoiceIndex(field, FeatureNumber(State(), field)).value_or(0));
            }
        } else if (auto* note = qobject_cast<QPlainTextEdit*>(row.value)) {
            // The stored bytes are read as Latin-1, one character for each byte.
            note->setPlainText(QString::fromLatin1(TrimNul(FeatureStoredText(State(), field))));
        } else if (auto* box = qobject_cast<QLineEdit*>(row.value)) {
            box->setText(QString::fromLatin1(TrimNul(FeatureStoredText(State(), field))));
        }
    }
}

// Returns an empty string for a field that has no row here, such as a field of another window.
QString FrmEMG::shownText(const FeatureField& field) const {
    for (const Row& row : rows_) {
        if (row.field != &field)
            continue;
        if (auto* list = qobject_cast<QComboBox*>(row.value))
            return list->currentText();
        if (auto* note = qobject_cast<QPlainTextEdit*>(row.value))
            return note->toPlainText();
        if (auto* box = qobject_cast<QLineEdit*>(row.value))
            return box->text();
    }
    return {};
}

// Returns null when no band row exists or when its control is not a combo box.
QComboBox* FrmEMG::bandList() const {
    for (const Row& row : rows_)
        if (row.field->member == FeatureMember(&RadioInfo::InfoBand))
            return qobject_cast<QComboBox*>(row.value);
    return nullptr;
}

} // namespace r4mxt::ui
