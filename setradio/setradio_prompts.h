#pragma once
// The group tool's message boxes and its one question, behind an interface so that the window
// tests answer them.
#include <QMessageBox>
#include <QString>

class QWidget;

namespace r4mxt::setradio {

class ToolPrompts {
  public:
    virtual ~ToolPrompts() = default;
    virtual void message(QWidget* parent, QMessageBox::Icon icon, const QString& text) = 0;
    // OK and Cancel with a warning icon: true for OK.
    virtual bool askOkCancel(QWidget* parent, const QString& text) = 0;
};

// Real message boxes.
class BoxPrompts : public ToolPrompts {
  public:
    void message(QWidget* parent, QMessageBox::Icon icon, const QString& text) override;
    bool askOkCancel(QWidget* parent, const QString& text) override;
};

} // namespace r4mxt::setradio
