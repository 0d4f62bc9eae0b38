#pragma once
// Every question, message box, file dialog and modal window of the shell goes through one
// Prompter, so that a test can answer them without looking for widgets.
#include <QString>

class QDialog;
class QWidget;

namespace r4mxt::ui {

enum class MsgIcon { None, Information, Warning, Question, Critical };
enum class MsgButtons { Ok, OkCancel, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class Prompter {
  public:
    virtual ~Prompter() = default;
    // details: a second paragraph under the text (the reason a port failed to open).
    virtual MsgAnswer message(QWidget* parent, const QString& text, MsgButtons buttons,
                              MsgIcon icon, const QString& details) = 0;
    // An empty name means the dialog was cancelled.
    virtual QString openFileName(QWidget* parent, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& proposed,
                                 const QString& filter) = 0;
    // Shows a window modal and returns its result (QDialog::Accepted or Rejected).
    virtual int runModal(QDialog& dialog) = 0;
};

// The message boxes and file dialogs of the platform, captions in the current language.
class WidgetPrompter : public Prompter {
  public:
    MsgAnswer message(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& details) override;
    QString openFileName(QWidget* parent, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& proposed, const QString& filter) override;
    int runModal(QDialog& dialog) override;
};

Prompter& Prompts();
// Replaces the prompter (tests); nullptr brings back the WidgetPrompter.
void SetPrompter(Prompter* prompter);

inline MsgAnswer Ask(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& details = {}) {
    return Prompts().message(parent, text, buttons, icon, details);
}
inline void Tell(QWidget* parent, const QString& text, MsgIcon icon = MsgIcon::None) {
    Prompts().message(parent, text, MsgButtons::Ok, icon, {});
}

} // namespace r4mxt::ui
