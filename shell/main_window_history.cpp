// The Program menu's radio history, verification and comparison commands.
#include "shell/main_window.h"

#include "link/serial/history_folder.h"
#include "model/datafile.h"
#include "model/document_diff.h"
#include "model/radio_history.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/frm_compare.h"
#include "shell/frm_radio_history.h"
#include "shell/prompts.h"
#include "shell/radio_commands.h"

#include <QAction>

namespace r4mxt::ui {
namespace {

// The other side is copied and given the current language, so both sides of the comparison are
// described in one language; the dialog runs modally.
void ShowDifferences(QWidget* parent, const ProgramState& other, const char* otherHeadingId) {
    const int language = State().LanguageIndex;
    ProgramState right = other;
    right.LanguageIndex = language;
    FrmCompare window(DiffDocuments(State(), right, language), otherHeadingId, parent);
    Prompts().runModal(window);
}

} // namespace

void frmMain::setUpVerifyEntry() {
    // The check mark starts from the stored verify setting; the action is toggled by the menu from
    // then on.
    if (QAction* verify = registryAction("mnuVerifyAfterWrite")) {
        verify->setCheckable(true);
        verify->setChecked(RadioCommands::VerifyAfterWrite());
    }
}

void frmMain::VerifyAfterWriteCommand() {
    // The action has toggled its check mark by the time this runs.
    if (QAction* verify = registryAction("mnuVerifyAfterWrite"))
        RadioCommands::SetVerifyAfterWrite(verify->isChecked());
}

// Ignored while a transfer runs; open edits are stored before the radio's image is compared.
void frmMain::CompareWithRadioCommand() {
    if (radio_->IsBusy())
        return;
    CommitOpenEditors();
    // Runs once the radio's image arrives, turned into a state built on the current one.
    radio_->CompareWithRadio([this](const RadioImage& image) {
        ShowDifferences(this, StateFromImage(State(), image), "compare.Radio");
    });
}

void frmMain::CompareWithFileCommand() {
    CommitOpenEditors();
    const QString name = Prompts().openFileName(this, Text("msg.DataFile") + " (*.dat)");
    if (name.isEmpty())
        return;
    // The file is opened into a copy of the current state, so the open document is left as it is.
    ProgramState other = State();
    other.DocumentPath = name.toStdString();
    const OpenResult opened = OpenDataFile(other);
    if (opened.error) {
        Tell(this, QString::fromStdString(MessageText(*opened.error, State().LanguageIndex)));
        return;
    }
    ShowDifferences(this, other, "compare.File");
}

// Ignored while a transfer runs. If nothing is chosen, the dialog closes without effect.
void frmMain::RadioHistoryCommand() {
    if (radio_->IsBusy())
        return;
    FrmRadioHistory window(ListHistory(link::RadioHistoryFolder()), this);
    Prompts().runModal(window);
    const auto entry = window.chosenEntry();
    if (!entry)
        return;
    // Opening an image replaces the document, so unsaved changes are offered for saving first;
    // writing it to the radio goes ahead without that question.
    if (window.choice() == FrmRadioHistory::Choice::Open) {
        CommitOpenEditors();
        if (IsDocumentModified(State()) && !OfferToSaveModified())
            return;
        radio_->OpenImage(entry->image);
    } else if (window.choice() == FrmRadioHistory::Choice::WriteToRadio) {
        radio_->Restore(entry->image);
    }
}

} // namespace r4mxt::ui
