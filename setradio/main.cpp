// ZEB_R4MXT_SetRadio: the group programming tool.
#include "model/startup.h"
#include "setradio/frm_main.h"
#include "setradio/log/sqlite_production_log.h"
#include "setradio/setradio_texts.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

using namespace r4mxt;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("ZEB_R4MXT_SetRadio");
    const int language = LanguageFromLocale(QLocale::system().name().toStdString());

    // The log is declared before the window, so it is destroyed after it. The pointer handed over
    // in setup therefore stays valid for the window's whole life.
    setradio::SqliteProductionLog log;
    if (!log.isOpen())
        QMessageBox::warning(nullptr, QApplication::applicationDisplayName(),
                             setradio::ToolText("msg.log_failed", language)
                                 .arg(QString::fromStdString(log.lastError())));

    setradio::FrmMain::Setup setup;
    setup.languageIndex = language;
    setup.programDir = DefaultProgramDir();
    // When the file could not be opened, the user has already been warned, and the window gets a
    // null log instead of one whose every add would fail.
    setup.log = log.isOpen() ? &log : nullptr;
    setradio::FrmMain window(setup);
    window.show();
    return app.exec();
}
