#pragma once
// The texts of the radio information, embedded message, model information and test data
// windows in English and Chinese (their field captions are the feature texts of the model).
#include "shell/catalogue.h"

#include <span>

namespace r4mxt::ui {

// Ids: "emg.*" radio information, "modelinfo.*" model information, "testdata.*" test data.
std::span<const TextEntry> InfoWindowTexts();

} // namespace r4mxt::ui
