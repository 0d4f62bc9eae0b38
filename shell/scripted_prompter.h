#pragma once
// A Prompter for tests: records every message and answers from a script, so that window
// tests run without anyone clicking. Installs itself while it lives.
#include "shell/prompts.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace r4mxt::ui {

class ScriptedPrompter : public Prompter {
  public:
    struct Message {
        QString text;
        MsgButtons buttons;
        MsgIcon icon;
        QString details;
    };

    ScriptedPrompter() { SetPrompter(this); }
    ~ScriptedPrompter() override { SetPrompter(nullptr); }

    // Answers in order; when none is left a question is cancelled and a message is closed.
    std::deque<MsgAnswer> answers;
    // File names the file dialogs return in order; none left (or empty) means cancelled.
    QStringList openNames;
    QStringList saveNames;
    // Runs while a message is "shown", before it is answered (e.g. the radio comes back).
    std::function<void(const Message&)> whileShown;
    // What a modal window does while it is "shown"; by default it is closed at once.
    std::function<int(QDialog&)> onModal;

    std::vector<Message> messages;
    int openDialogs = 0;
    QStringList proposedSaveNames;
    int modalWindows = 0;

    MsgAnswer message(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                      const QString& details) override {
        messages.push_back({text, buttons, icon, details});
        if (whileShown)
            whileShown(messages.back());
        if (!answers.empty()) {
            const MsgAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
    QString openFileName(QWidget*, const QString&) override {
        ++openDialogs;
        return openNames.isEmpty() ? QString() : openNames.takeFirst();
    }
    QString saveFileName(QWidget*, const QString& proposed, const QString&) override {
        proposedSaveNames << proposed;
        return saveNames.isEmpty() ? QString() : saveNames.takeFirst();
    }
    int runModal(QDialog& dialog) override {
        ++modalWindows;
        return onModal ? onModal(dialog) : QDialog::Rejected;
    }

    QStringList texts() const {
        QStringList all;
        for (const Message& m : messages)
            all << m.text;
        return all;
    }
};

} // namespace r4mxt::ui
