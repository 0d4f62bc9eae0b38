#pragma once
// Reading, storing and showing the value of a feature setting through its row of the
// feature-field table.
#include "feature_fields.h"
#include "program_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace r4mxt {

// The stored number of a row that is not a text.
int FeatureNumber(const ProgramState& state, const FeatureField& field);
void SetFeatureNumber(ProgramState& state, const FeatureField& field, int value);
// The stored text of a text row, as it is held (blanks and NUL included).
std::string FeatureStoredText(const ProgramState& state, const FeatureField& field);
void SetFeatureText(ProgramState& state, const FeatureField& field, std::string_view text);

std::string FeatureCaption(const FeatureField& field, int languageIndex);
std::string FeatureWindowCaption(FeatureWindow window, int languageIndex);
// The value texts of a list or check box row (check boxes: unchecked, checked).
std::vector<std::string> FeatureChoices(const FeatureField& field, int languageIndex);
// The entry that stands for a stored value, or none when no entry does.
std::optional<int> FeatureChoiceIndex(const FeatureField& field, int value);
// The stored value that an entry stands for.
int FeatureChoiceValue(const FeatureField& field, int index);

// Whether a setting's window shows it: the function setup window never shows the microphone
// sensitivity, the beep, the scrambler and the PTT ID settings, shows the compander only with
// the fifth feature flag and the band extension only on the 400 - 480 MHz band. The print
// listing leaves out what the window hides.
bool FeatureShown(const ProgramState& state, const FeatureField& field);

// The name of a value a radio may hold that the row's list does not offer, or none.
std::optional<std::string> FeatureHeldValueText(const FeatureField& field, int value,
                                                int languageIndex);

// The text a window shows for the setting in a language. A value that no entry stands for
// shows what the window shows for it (the entry a window falls back to, or the state of the
// check box) followed by the stored number in brackets: "Off (41)".
std::string FeatureValueText(const ProgramState& state, const FeatureField& field,
                             int languageIndex);

} // namespace r4mxt
