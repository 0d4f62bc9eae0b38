#pragma once
// Enter in a list or entry box moves the focus on, as Tab does.
#include <QObject>

namespace r4mxt::ui {

class EnterMovesFocus : public QObject {
  public:
    using QObject::QObject;
    // Installs a filter owned by the widget.
    static void On(QWidget* widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace r4mxt::ui
