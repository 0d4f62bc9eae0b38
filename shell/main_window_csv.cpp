// The channel list in and out as CSV from the File menu.
#include "editors/channels/channel_grid.h"
#include "editors/channels/channel_history.h"
#include "editors/channels/commit_cell.h"
#include "model/channel_csv.h"
#include "model/file_commit.h"
#include "model/file_io.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/frm_csv_import.h"
#include "shell/main_window.h"
#include "shell/prompts.h"
#include "shell/tell_failure.h"

#include <QFileInfo>

namespace r4mxt::ui {
namespace {

// The translated filter label with the "*.csv" pattern, shared by import and export.
QString CsvFilter() {
    return Text("csv.Filter") + QStringLiteral(" (*.csv)");
}

} // namespace

// Open editors store their pending edits first, so the import works on up-to-date channels.
void frmMain::ImportCsvCommand() {
    CommitOpenEditors();
    const QString name = Prompts().openFileName(this, CsvFilter());
    if (name.isEmpty())
        return;
    const auto bytes = ReadFileBytes(name.toStdString());
    if (!bytes) {
        Tell(this, Text("csv.CannotRead").arg(name), MsgIcon::Warning);
        return;
    }
    const CsvImport found = ReadChannelCsv(
        State(), std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // A problem with the file as a whole stops the import before the summary is shown.
    if (found.fileProblemId) {
        Tell(this, Text(found.fileProblemId), MsgIcon::Warning);
        return;
    }
    FrmCsvImport summary(found, QFileInfo(name).fileName(), this);
    if (Prompts().runModal(summary) != QDialog::Accepted)
        return;
    // Recorded as one undo step, applied with the replace-all choice taken from the summary.
    RecordChannelChange("undo.ImportCsv",
                        [&] { ApplyChannelCsv(State(), found.channels, summary.replaceAll()); });
    if (FrmCommChInfo* grid = ShowChannelGrid())
        grid->SetGridData();
    RefreshEditDialog();
}

// The proposed name is the document's base name with ".csv", e.g. "C:/x/radio.dat" becomes
// "radio.csv".
void frmMain::ExportCsvCommand() {
    CommitOpenEditors();
    const QString proposed =
        QFileInfo(QString::fromStdString(State().DocumentPath)).completeBaseName() +
        QStringLiteral(".csv");
    QString name = Prompts().saveFileName(this, proposed, CsvFilter());
    if (name.isEmpty())
        return;
    // Adds ".csv" only when the chosen name has no suffix at all.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".csv");
    const std::string text = WriteChannelCsv(State());
    // CommitFiles returns a fault only on failure, and the user is told about it.
    if (const auto fault =
            CommitFiles({FileWrite{name.toStdString(), Bytes(text.begin(), text.end())}}))
        TellFailure(this, WriteFailure(*fault));
}

} // namespace r4mxt::ui
