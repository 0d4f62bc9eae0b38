#pragma once
// A failure of the model told in a message box.
#include "model/messages.h"

class QWidget;

namespace r4mxt::ui {

// The headline ("file error.") with its cause and what to do as the paragraph beneath.
void TellFailure(QWidget* parent, const Failure& failure);

} // namespace r4mxt::ui
