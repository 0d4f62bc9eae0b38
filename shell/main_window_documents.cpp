// The document commands of the main window: new, open, save, save as and the exit sequence.
#include "model/datafile.h"
#include "model/initial_values.h"
#include "model/startup.h"
#include "shell/app_state.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"

#include "editors/channels/channel_history.h"
#include "shell/prompts.h"
#include "shell/radio_commands.h"
#include "shell/tell_failure.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QSettings>

namespace r4mxt::ui {
namespace {

void TellModelMessage(QWidget* parent, Msg message) {
    Tell(parent, QString::fromStdString(MessageText(message, State().LanguageIndex)));
}

} // namespace

void frmMain::LoadNewDoc() {
    CloseCurAllWindows();
    RelabelMainWindow();
    if (const auto message = NewDocument(State()))
        TellModelMessage(this, *message);
    ChannelHistory().clear(); // the steps belonged to the document just replaced
    ShowChannelGrid();
    SetCaption();
    cascade();
}

void frmMain::NewCommand() {
    if (Ask(this, Text("msg.NewConfirm"), MsgButtons::OkCancel, MsgIcon::Warning) == MsgAnswer::Ok)
        LoadNewDoc();
}

bool frmMain::OfferToSaveModified() {
    switch (Ask(this, Text("msg.SaveBeforeOpen"), MsgButtons::YesNoCancel, MsgIcon::Warning)) {
    case MsgAnswer::No:
        return true;
    case MsgAnswer::Yes:
        // A document without a file of its own gets a name first rather than landing in
        // "new.dat" of whatever folder is current, over a file that may be there.
        return State().DocumentIsUntitled ? SaveAsInteractive() : WriteCurrentFile();
    default:
        return false;
    }
}

void frmMain::OpenCommand() {
    CommitOpenEditors();
    if (IsDocumentModified(State()) && !OfferToSaveModified())
        return;
    AskOpenFile();
}

void frmMain::AskOpenFile() {
    const QString name = Prompts().openFileName(this, fileFilter_);
    if (name.isEmpty())
        return;
    State().DocumentPath = name.toStdString();
    CloseCurAllWindows();
    const OpenResult opened = OpenDataFile(State());
    if (opened.error) {
        TellModelMessage(this, *opened.error);
        return;
    }
    ChannelHistory().clear();
    ShowChannelGrid();
    SetCaption();
    Change_Language();
    cascade();
    if (opened.leftOutSlots > 0)
        Tell(this,
             QString::fromStdString(LeftOutSlotsText(opened.leftOutSlots, State().LanguageIndex)));
}

void frmMain::SaveCommand() {
    if (State().DocumentIsUntitled) {
        SaveAsInteractive();
        return;
    }
    const QString question = QLatin1Char('"') + FileNamePart(State().DocumentPath) +
                             QLatin1Char('"') + Text("msg.Overwrite");
    if (Ask(this, question, MsgButtons::OkCancel, MsgIcon::Question) == MsgAnswer::Ok)
        WriteCurrentFile();
}

void frmMain::SaveAsCommand() {
    SaveAsInteractive();
}

bool frmMain::SaveAsInteractive() {
    QString name =
        Prompts().saveFileName(this, QString::fromStdString(State().DocumentPath), fileFilter_);
    if (name.isEmpty())
        return false;
    // The side file takes the place of the last three characters of the name, so a name
    // without the extension would have its own letters replaced.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".dat");
    State().DocumentPath = name.toStdString();
    return WriteCurrentFile();
}

bool frmMain::WriteCurrentFile() {
    CommitOpenEditors();
    const auto message = SaveDataFile(State());
    SetCaption();
    if (message) {
        TellFailure(this, *message);
        return false;
    }
    return true;
}

void frmMain::restoreGeometryFromSettings() {
    QSettings settings;
    settings.beginGroup(QStringLiteral("Settings"));
    const int left = settings.value(QStringLiteral("MainLeft"), 100).toInt();
    const int top = settings.value(QStringLiteral("MainTop"), 100).toInt();
    const int width = settings.value(QStringLiteral("MainWidth"), 14500).toInt();
    const int height = settings.value(QStringLiteral("MainHeight"), 10500).toInt();
    move(TwipsToPixels(left, this), TwipsToPixels(top, this));
    resize(TwipsToPixels(width, this), TwipsToPixels(height, this));
}

void frmMain::storeGeometryToSettings() {
    if (isMinimized())
        return;
    QSettings settings;
    settings.beginGroup(QStringLiteral("Settings"));
    settings.setValue(QStringLiteral("MainLeft"), QString::number(PixelsToTwips(x(), this)));
    settings.setValue(QStringLiteral("MainTop"), QString::number(PixelsToTwips(y(), this)));
    settings.setValue(QStringLiteral("MainWidth"), QString::number(PixelsToTwips(width(), this)));
    settings.setValue(QStringLiteral("MainHeight"), QString::number(PixelsToTwips(height(), this)));
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A transfer runs to its end: the radio would be left half written otherwise.
    if (isTransferRunning()) {
        event->ignore();
        return;
    }
    CommitOpenEditors();
    if (IsDocumentModified(State()) && !OfferToSaveModified()) {
        event->ignore();
        return;
    }
    storeGeometryToSettings();
    WriteFeatureFlags(State().ProgramDir, State().Flags);
    CloseCurAllWindows();
    event->accept();
}

} // namespace r4mxt::ui
