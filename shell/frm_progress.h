#pragma once
// The progress window of a read or write. It stays up until the transfer ends; the user
// cannot close it meanwhile, since the transfer has no way to be abandoned halfway.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace r4mxt::ui {

class FrmProgress : public QDialog {
    Q_OBJECT
  public:
    // operation: 1 read, 2 write.
    explicit FrmProgress(int operation, QWidget* parent = nullptr);

    void SetProgressValue(int percent);
    // The verification after writing: the window says so and counts again from 0.
    void ShowVerifying();
    int progressValue() const;
    QString percentText() const;
    // Closes the window when the transfer has ended.
    void finish();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    bool finishing_ = false;
    QLabel* label1_;
    QProgressBar* progressBar1_;
    QLabel* label2_;
};

} // namespace r4mxt::ui
