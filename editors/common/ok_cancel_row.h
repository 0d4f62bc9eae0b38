#pragma once
// The OK and Cancel buttons of a dialog, labelled in the current language and spaced and
// ordered as this desktop does; OK is the default button.
#include <QDialogButtonBox>

class QPushButton;

namespace r4mxt::ui {

class OkCancelRow : public QDialogButtonBox {
    Q_OBJECT
  public:
    explicit OkCancelRow(QWidget* parent = nullptr);

    QPushButton* okButton() const;
    QPushButton* cancelButton() const;
};

} // namespace r4mxt::ui
