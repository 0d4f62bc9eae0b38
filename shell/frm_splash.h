#pragma once
// The splash picture shown while the program starts; after 2000 ms or a click it closes and
// hands over to the main window.
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace r4mxt::ui {

class FrmSplash : public QWidget {
    Q_OBJECT
  public:
    // The picture of the language (StartE.jpg or StartC.jpg in the program directory).
    FrmSplash(int languageIndex, const QString& programDir, QWidget* mainWindow = nullptr);

    // The main window, when it is created after the splash is up; shown at once if the
    // splash has already handed over.
    void setMainWindow(QWidget* mainWindow);
    bool isTimerRunning() const { return timer_.isActive(); }
    // Stops the timer, closes the splash and shows the main window.
    void handOver();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPointer<QWidget> mainWindow_;
    QTimer timer_;
    bool handedOver_ = false;
};

} // namespace r4mxt::ui
