/*
 * Builds a feature window's controls from the feature-field table and keeps them in step with the
 * document, with subclass hooks deciding hiding, placement, list entries and enable rules. Build
 * creates one control per row of this window; ShowRecord then refills every control from the
 * stored values under the showing flag, writing list and check box values back without an undo
 * step. A user's change goes through Store or CommitPendingEdit, each recording one undo step
 * under the storing flag. The storing flag lets the undo-stack handler skip re-showing this
 * window's own changes. Build has to run after construction, because it calls the virtual hooks.
 */
#include "editors/features/feature_form.h"

#include "editors/channels/channel_history.h"
#include "editors/channels/window_guard.h"
#include "model/feature_values.h"
#include "model/trim.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/enter_moves_focus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <stdexcept>

namespace r4mxt::ui {
namespace {

// The controls of one row; only those of the way it is shown exist.
struct RowControls {
    // Points into the table FeatureFields() returns; Of compares these addresses, and the control
    // lambdas hold the same reference, so the table entries must stay in place while the window
    // lives.
    const FeatureField* field = nullptr;
    QLabel* label = nullptr;
    QComboBox* list = nullptr;
    QCheckBox* check = nullptr;
    QLineEdit* text = nullptr; // a text or a number
};

// Sets a flag for as long as it lives.
class FlagScope {
  public:
    // Restores the old value rather than false, so an outer scope's true survives when scopes
    // nest.
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
    bool old_;
};

// Any value above zero counts as set; an inverted box shows the opposite, so 0 checks it and 2
// clears it.
bool IsChecked(const FeatureField& field, int value) {
    const bool above = value > 0;
    return field.shown == FieldShown::InvertedCheckBox ? !above : above;
}

} // namespace

struct FeatureForm::Impl {
    FeatureWindow window;
    std::vector<RowControls> rows;
    QGridLayout* grid = nullptr;
    QHBoxLayout* contents = nullptr;
    QPushButton* close = nullptr;
    // True while ShowRecord fills the controls; Store then writes without an undo step.
    bool showing = false;
    // True while this window records its own change, so the undo-stack handler does not show the
    // record again.
    bool storing = false;

    // Linear search; gives the first row holding the member, or nullptr when this window does not
    // show it.
    const RowControls* Find(const FeatureMember& member) const {
        for (const RowControls& row : rows)
            if (row.field->member == member)
                return &row;
        return nullptr;
    }
    // Matches by the address of the table entry, so a copied field or one from another window
    // throws.
    const RowControls& Of(const FeatureField& field) const {
        for (const RowControls& row : rows)
            if (row.field == &field)
                return row;
        throw std::logic_error("a row of another window");
    }
};

// Lays out the frame only; the controls come from Build. Grid column 1 stretches so the entries
// take the spare width, and the stretch below the grid keeps the rows at the top.
FeatureForm::FeatureForm(FeatureWindow window, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Impl>()) {
    d->window = window;
    auto* outer = new QVBoxLayout(this);
    d->contents = new QHBoxLayout;
    d->grid = new QGridLayout;
    d->grid->setColumnStretch(1, 1);
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addLayout(d->grid);
    gridColumn->addStretch();
    d->contents->addLayout(gridColumn);
    outer->addLayout(d->contents);
    d->close = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(d->close);
    outer->addLayout(buttons);
    // Inside an MDI frame the frame is closed, so it goes with the form; otherwise the form closes
    // itself.
    connect(d->close, &QPushButton::clicked, this, [this] {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
    // Every change elsewhere (the channel windows, another feature window, undo and redo) is
    // shown at once; this window's own stores are shown already.
    connect(&DocumentHistory(), &QUndoStack::indexChanged, this, [this] {
        if (!d->storing)
            ShowRecord();
    });
}

FeatureForm::~FeatureForm() {
    // The boxes outlive this part of the window: a box that has the focus loses it while the
    // widget underneath is destroyed, and must not store into a window that is gone.
    for (const RowControls& row : d->rows)
        if (row.text)
            disconnect(row.text, nullptr, this, nullptr);
}

// Takes only this window's fields. A null grid from PlaceOf means the form's own grid, and row -1
// appends after the grid's last row.
void FeatureForm::Build() {
    for (const FeatureField& field : FeatureFields()) {
        if (field.window != d->window)
            continue;
        RowControls row{&field};
        const Place place = PlaceOf(field);
        QGridLayout* grid = place.grid ? place.grid : d->grid;
        const int at = place.gridRow >= 0 ? place.gridRow : grid->rowCount();
        QWidget* entry = nullptr;
        switch (ShownAs(field)) {
        case FieldShown::CheckBox:
        case FieldShown::InvertedCheckBox:
            row.check = new QCheckBox(this);
            grid->addWidget(row.check, at, 0, 1, 2);
            // clicked fires only for the user's click, not for setChecked, so showing a value
            // records no change.
            connect(row.check, &QCheckBox::clicked, this, [this, &field](bool checked) {
                // Stores the value FeatureChoiceValue gives for choice 1 or 0, not the bare 1 or
                // 0.
                Store(field, FeatureChoiceValue(field, checked ? 1 : 0));
            });
            entry = row.check;
            break;
        case FieldShown::List:
            row.list = new QComboBox(this);
            // activated fires only when the user picks an entry, not when the index is set in
            // code.
            connect(row.list, &QComboBox::activated, this, [this, &field, list = row.list] {
                if (list->currentIndex() >= 0)
                    Store(field, list->currentData().toInt());
            });
            entry = row.list;
            break;
        case FieldShown::Number:
        case FieldShown::Text:
            row.text = new QLineEdit(this);
            // Number boxes take 0 to 32767. Text boxes are limited to the size of the stored text
            // in the document at build time; a size of 0 leaves them unlimited.
            if (ShownAs(field) == FieldShown::Number)
                row.text->setValidator(new QIntValidator(0, 32767, row.text));
            else if (const auto width = FeatureStoredText(State(), field).size(); width > 0)
                row.text->setMaxLength(static_cast<int>(width));
            // Commits every modified text box of the window, not just this one.
            connect(row.text, &QLineEdit::editingFinished, this, [this] { CommitPendingEdit(); });
            entry = row.text;
            break;
        }
        // Check boxes carry their own caption across both columns; every other kind gets a label
        // in column 0 with the entry in column 1.
        if (!row.check) {
            row.label = new QLabel(this);
            row.label->setBuddy(entry);
            grid->addWidget(row.label, at, 0);
            grid->addWidget(entry, at, 1);
        }
        EnterMovesFocus::On(entry);
        // Hidden rows keep their controls, so ShowRecord still shows them and stores their values
        // back.
        if (IsHidden(field)) {
            entry->hide();
            if (row.label)
                row.label->hide();
        }
        d->rows.push_back(row);
    }
    // Relabel ends with ShowRecord, so a built window already shows the record.
    Relabel();
    adjustSize();
}

void FeatureForm::Relabel() {
    RunGuarded(this, WindowName().constData(), "Change_Language", [this] {
        setWindowTitle(
            QString::fromStdString(FeatureWindowCaption(d->window, State().LanguageIndex)));
        for (const RowControls& row : d->rows) {
            const QString caption =
                QString::fromStdString(FeatureCaption(*row.field, State().LanguageIndex));
            if (row.check)
                row.check->setText(caption);
            else
                row.label->setText(caption);
        }
        d->close->setText(Text("btn.Close"));
        AfterLabel();
    });
    // Runs even when labelling failed, since RunGuarded only reports the failure.
    ShowRecord();
}

void FeatureForm::ShowRecord() {
    // List and check box rows store back what they show through Store. Text and number boxes only
    // get their text and a cleared modified flag, so CommitPendingEdit does not store what was
    // just shown.
    RunGuarded(this, WindowName().constData(), "SetShowData", [this] {
        FlagScope showing(d->showing);
        for (const RowControls& row : d->rows) {
            const FeatureField& field = *row.field;
            if (row.list) {
                RefillList(field);
            } else if (row.check) {
                SetChecked(field, IsChecked(field, FeatureNumber(State(), field)));
            } else if (ShownAs(field) == FieldShown::Number) {
                row.text->setText(QString::number(FeatureNumber(State(), field)));
                row.text->setModified(false);
            } else {
                row.text->setText(ShownText(field));
                row.text->setModified(false);
            }
        }
        AfterShow();
    });
}

void FeatureForm::CommitPendingEdit() {
    // Only boxes the user changed are stored.
    for (const RowControls& row : d->rows) {
        if (!row.text || !row.text->isModified())
            continue;
        // Cleared before storing, so a second call while this one runs does not store the same
        // text again.
        row.text->setModified(false);
        const FeatureField& field = *row.field;
        if (ShownAs(field) == FieldShown::Number) {
            // Goes through Store, which records its own undo step; empty text converts to 0.
            Store(field, row.text->text().toInt());
            continue;
        }
        const std::string text = StoredText(field, row.text->text());
        // Recorded under the storing flag, so the undo-stack handler does not re-show this window
        // for its own change.
        FlagScope storing(d->storing);
        RecordDocumentChange(UndoStepId(), [&] {
            SetFeatureText(State(), field, text);
            AfterStore(field);
        });
    }
}

QString FeatureForm::ShownText(const FeatureField& field) const {
    return QString::fromStdString(TrimNul(FeatureStoredText(State(), field)));
}

std::string FeatureForm::StoredText(const FeatureField&, const QString& typed) const {
    return typed.toStdString();
}

// Each entry's value is FeatureChoiceValue of its position, so the third text gets
// FeatureChoiceValue(field, 2).
std::vector<FeatureChoice> FeatureForm::Choices(const FeatureField& field) const {
    std::vector<FeatureChoice> choices;
    int index = 0;
    for (const std::string& text : FeatureChoices(field, State().LanguageIndex))
        choices.push_back({QString::fromStdString(text), FeatureChoiceValue(field, index++)});
    return choices;
}

// With entry values {0, 5, 10}, a stored 5 gives index 1 and a stored 7 falls back to index 0.
int FeatureForm::ShownIndex(const FeatureField&, const std::vector<FeatureChoice>& choices,
                            int value) const {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value == value)
            return static_cast<int>(i);
    return choices.empty() ? -1 : 0;
}

void FeatureForm::Store(const FeatureField& field, int value) {
    // A store of what is being shown is written directly, with no undo step of its own.
    if (d->showing) {
        SetFeatureNumber(State(), field, value);
        AfterStore(field);
        return;
    }
    FlagScope storing(d->storing);
    RecordDocumentChange(UndoStepId(), [&] {
        SetFeatureNumber(State(), field, value);
        AfterStore(field);
    });
}

// The blocker keeps clear and addItem from signalling; Select then picks the entry and stores it.
void FeatureForm::RefillList(const FeatureField& field) {
    QComboBox* list = d->Of(field).list;
    const std::vector<FeatureChoice> choices = Choices(field);
    {
        const QSignalBlocker quiet(list);
        list->clear();
        for (const FeatureChoice& choice : choices)
            list->addItem(choice.text, choice.value);
    }
    Select(field, ShownIndex(field, choices, FeatureNumber(State(), field)));
}

// Index -1 leaves no current entry and stores nothing. Otherwise the entry's value is stored,
// which replaces a stored value that no entry stands for.
void FeatureForm::Select(const FeatureField& field, int index) {
    QComboBox* list = d->Of(field).list;
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    if (list->currentIndex() >= 0)
        Store(field, list->currentData().toInt());
}

void FeatureForm::SetChecked(const FeatureField& field, bool checked) {
    QCheckBox* check = d->Of(field).check;
    {
        const QSignalBlocker quiet(check);
        check->setChecked(checked);
    }
    Store(field, FeatureChoiceValue(field, checked ? 1 : 0));
}

// Drops the namespace from the class name: "r4mxt::ui::FrmScanInfo" gives "FrmScanInfo".
QByteArray FeatureForm::WindowName() const {
    const QByteArray name(metaObject()->className());
    return name.mid(name.lastIndexOf(':') + 1);
}

bool FeatureForm::IsShowing() const {
    return d->showing;
}

QComboBox* FeatureForm::list(FeatureMember member) const {
    const RowControls* row = d->Find(member);
    return row ? row->list : nullptr;
}

QCheckBox* FeatureForm::checkBox(FeatureMember member) const {
    const RowControls* row = d->Find(member);
    return row ? row->check : nullptr;
}

QLineEdit* FeatureForm::textBox(FeatureMember member) const {
    const RowControls* row = d->Find(member);
    return row ? row->text : nullptr;
}

QLabel* FeatureForm::label(FeatureMember member) const {
    const RowControls* row = d->Find(member);
    return row ? row->label : nullptr;
}

QPushButton* FeatureForm::closeButton() const {
    return d->close;
}

// Throws logic_error when this window does not show the member.
const FeatureField& FeatureForm::row(FeatureMember member) const {
    if (const RowControls* found = d->Find(member))
        return *found->field;
    throw std::logic_error("a member this window does not show");
}

QHBoxLayout* FeatureForm::contents() const {
    return d->contents;
}

QGridLayout* FeatureForm::mainGrid() const {
    return d->grid;
}

void FeatureForm::closeEvent(QCloseEvent* event) {
    // Stores typed text whose editing was not yet finished before the window goes.
    CommitPendingEdit();
    QWidget::closeEvent(event);
}

// Colours come from the default palette: Base when enabled, Window when disabled, so a disabled
// box looks like the window behind it.
void SetEntryEnabled(QWidget* entry, bool enabled) {
    entry->setEnabled(enabled);
    QPalette palette = entry->palette();
    palette.setColor(QPalette::Base, enabled ? QPalette().color(QPalette::Base)
                                             : QPalette().color(QPalette::Window));
    entry->setPalette(palette);
}

} // namespace r4mxt::ui
