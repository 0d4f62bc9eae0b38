/*
 * Shows a model failure in a message box with only an OK button. The headline, in the current
 * language, is the text, and the cause, when there is one, is the paragraph beneath.
 */
#include "shell/tell_failure.h"

#include "shell/app_state.h"
#include "shell/prompts.h"

namespace r4mxt::ui {

void TellFailure(QWidget* parent, const Failure& failure) {
    const int language = State().LanguageIndex;
    const QString cause =
        failure.cause ? QString::fromStdString(MessageText(*failure.cause, language)) : QString();
    Ask(parent, QString::fromStdString(MessageText(failure.headline, language)), MsgButtons::Ok,
        MsgIcon::None, cause);
}

} // namespace r4mxt::ui
