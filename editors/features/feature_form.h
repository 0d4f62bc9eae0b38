#pragma once
// A feature window drawn from the feature-field table: a label and a list, a check box (plain
// or inverted), a number box or a text box for each of the window's rows, in the current
// language. It keeps no copy of the document: it shows the stored values, and every change
// of a control is stored at once, as one step of the document's undo history. Showing a
// value selects a list entry or sets a check box, and what is shown is stored back (a value
// no entry stands for becomes the first entry's), as the radio's own windows do.
//
// A window adds its particular rules beside the table by overriding the hooks: which rows
// are hidden and where the others go, the entries of a list that depends on other settings,
// the entry that shows a value, and what follows a stored or shown value (enable rules).
#include "editors/common/editor_window.h"
#include "model/feature_fields.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace r4mxt::ui {

// An entry of a list: its text and the value it stores.
struct FeatureChoice {
    QString text;
    int value = 0;
};

class FeatureForm : public QWidget, public EditorWindow {
    Q_OBJECT
  public:
    ~FeatureForm() override;

    // The editor window contract.
    void Relabel() override;
    void CommitPendingEdit() override;
    QString Caption() const override { return windowTitle(); }

    // Shows every stored value again, storing back what is shown.
    void ShowRecord();

    // The controls of a row (nullptr when the row is shown otherwise), for hooks and tests.
    QComboBox* list(FeatureMember member) const;
    QCheckBox* checkBox(FeatureMember member) const;
    QLineEdit* textBox(FeatureMember member) const;
    QLabel* label(FeatureMember member) const;
    QPushButton* closeButton() const;
    // The row of the window that holds a member.
    const FeatureField& row(FeatureMember member) const;

  protected:
    // Where a row goes: a grid and its row there (-1 appends).
    struct Place {
        QGridLayout* grid = nullptr;
        int gridRow = -1;
    };

    explicit FeatureForm(FeatureWindow window, QWidget* parent = nullptr);
    // Builds the controls, labels them and shows the record. Called at the end of the
    // constructor of the window, once its hooks can be called.
    void Build();

    // The layout beside the form's own grid, where a window adds its frames.
    QHBoxLayout* contents() const;
    QGridLayout* mainGrid() const;

    // Hooks.
    virtual bool IsHidden(const FeatureField&) const { return false; }
    virtual Place PlaceOf(const FeatureField&) const { return {}; }
    // How the row is shown: a window may show a number row as a list of its own making.
    virtual FieldShown ShownAs(const FeatureField& field) const { return field.shown; }
    // The entries of a list row; by default the row's value list in the current language.
    virtual std::vector<FeatureChoice> Choices(const FeatureField& field) const;
    // The entry that shows a stored value; by default the entry of that value, else the
    // first entry (-1: none, only for an empty list).
    virtual int ShownIndex(const FeatureField& field, const std::vector<FeatureChoice>& choices,
                           int value) const;
    // The text a text row shows for its stored text; by default the text up to its first NUL
    // without trailing blanks.
    virtual QString ShownText(const FeatureField& field) const;
    // The text stored for what was typed into a text row; by default the typed text.
    virtual std::string StoredText(const FeatureField& field, const QString& typed) const;
    // After a value of the row was stored, inside the same undo step, or shown.
    virtual void AfterStore(const FeatureField&) {}
    // After every row was shown (enable rules that follow from several rows).
    virtual void AfterShow() {}
    // After the texts were taken again in the current language.
    virtual void AfterLabel() {}
    // Text id of the undo step of a change in this window.
    virtual const char* UndoStepId() const { return "undo.Feature"; }

    // Helpers for hooks.
    // Stores a value of a row (as the user's change when not showing) and runs AfterStore.
    void Store(const FeatureField& field, int value);
    // Fills the entries of a list row again and selects the entry that shows the value.
    void RefillList(const FeatureField& field);
    // Selects a list entry of a row, or sets its check box, and stores what is shown.
    void Select(const FeatureField& field, int index);
    void SetChecked(const FeatureField& field, bool checked);
    // Whether the controls are being filled from the document (nothing is recorded then).
    bool IsShowing() const;

    void closeEvent(QCloseEvent* event) override;

  private:
    // The window's name in the messages of a failed operation ("FrmScanInfo_SetShowData").
    QByteArray WindowName() const;

    struct Impl;
    std::unique_ptr<Impl> d;
};

// Disables a list or text box, giving it the window's background colour, or enables it with
// the normal list background.
void SetEntryEnabled(QWidget* entry, bool enabled);

} // namespace r4mxt::ui
