// The programming application: start-up, splash, then the main window.
#include "model/startup.h"
#include "shell/app_startup.h"
#include "shell/app_state.h"
#include "shell/frm_splash.h"
#include "shell/main_window.h"
#include "shell/prompts.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZEB_R4MXT"));
    QCoreApplication::setApplicationName(QStringLiteral("ZEB_R4MXT"));
    // Frequencies are written and read with "." whatever the user's locale says.
    QLocale::setDefault(QLocale::c());
    // Until the main window is up, closing the splash or a message box must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);

    using namespace r4mxt::ui;
    const QString programDir = ChooseProgramDir(QString::fromStdString(r4mxt::DefaultProgramDir()));
    const QStringList messages = RunStartup(programDir, QLocale::system().name());
    for (const QString& message : messages)
        Tell(nullptr, message);

    auto* splash = new FrmSplash(State().LanguageIndex, programDir);
    splash->show();
    QApplication::processEvents();

    frmMain mainWindow;
    splash->setMainWindow(&mainWindow);
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
