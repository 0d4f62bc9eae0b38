#pragma once
// A window operation that fails ends there: the user sees the window and operation name
// ("frmCommChInfo_SetGridData"), the program goes on, and what was stored before stays.
#include "shell/prompts.h"

#include <QString>
#include <exception>
#include <utility>

namespace r4mxt::ui {

template <class Operation>
void RunGuarded(QWidget* window, const char* windowName, const char* operationName,
                Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (...) {
        Tell(window,
             QString::fromLatin1(windowName) + QLatin1Char('_') +
                 QString::fromLatin1(operationName),
             MsgIcon::Critical);
    }
}

} // namespace r4mxt::ui
