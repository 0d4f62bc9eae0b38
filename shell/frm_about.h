#pragma once
// The about windows: FrmAbout2 in English, frmAbout in Chinese.
#include <QDialog>

namespace r4mxt::ui {

class AboutWindow : public QDialog {
    Q_OBJECT
  protected:
    AboutWindow(int languageIndex, QWidget* parent);
};

class FrmAbout2 : public AboutWindow {
    Q_OBJECT
  public:
    explicit FrmAbout2(QWidget* parent = nullptr) : AboutWindow(1, parent) {}
};

class frmAbout : public AboutWindow {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr) : AboutWindow(2, parent) {}
};

} // namespace r4mxt::ui
