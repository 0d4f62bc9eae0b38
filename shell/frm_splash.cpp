/*
 * Shows a start picture in a frameless splash window that deletes itself when closed. A two-second
 * one-shot timer or any click calls handOver, whose body runs only once: it shows the main window
 * and closes the splash. setMainWindow covers a main window supplied after the hand-over. QPointer
 * keeps a destroyed main window from being shown.
 */
#include "shell/frm_splash.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

namespace r4mxt::ui {

FrmSplash::FrmSplash(int languageIndex, const QString& programDir, QWidget* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* picture = new QLabel(this);
    const QString name =
        languageIndex == 1 ? QStringLiteral("StartE.jpg") : QStringLiteral("StartC.jpg");
    const QPixmap pixmap(QDir(programDir).filePath(name));
    // A missing or unreadable picture leaves a text placeholder of fixed minimum size.
    if (pixmap.isNull()) {
        picture->setText(QStringLiteral("ZEB_R4MXT"));
        picture->setAlignment(Qt::AlignCenter);
        picture->setMinimumSize(480, 300);
    } else {
        picture->setPixmap(pixmap);
    }
    // Clicks pass through the label to the splash itself, so mousePressEvent receives them.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);

    timer_.setSingleShot(true);
    timer_.setInterval(2000);
    connect(&timer_, &QTimer::timeout, this, &FrmSplash::handOver);
    timer_.start();
}

void FrmSplash::setMainWindow(QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    if (handedOver_ && mainWindow_)
        mainWindow_->show();
}

void FrmSplash::handOver() {
    if (handedOver_)
        return;
    handedOver_ = true;
    timer_.stop();
    // The main window first: the program ends when its last window closes.
    if (mainWindow_)
        mainWindow_->show();
    close();
}

void FrmSplash::mousePressEvent(QMouseEvent* event) {
    event->accept();
    handOver();
}

} // namespace r4mxt::ui
