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

// The text a window shows for the setting in a language. A value that no entry stands for
// shows what the window shows for it (the entry a window falls back to, or the state of the
// check box) followed by the stored number in brackets: "Off (41)".
std::string FeatureValueText(const ProgramState& state, const FeatureField& field,
                             int languageIndex);

} // namespace r4mxt
