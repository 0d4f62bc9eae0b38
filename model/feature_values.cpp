/*
 * Reads, writes and formats a setting's stored value by dispatching on its row's FeatureMember.
 * std::visit hands each lambda a typed member pointer, RecordOf picks the record in ProgramState
 * that owns it, and if constexpr keeps number code away from text members and the reverse. List
 * and check box values go through FeatureChoiceIndex, then the held list, then a fallback that
 * prints the raw number. Captions and choice lists come from the feature texts by id.
 */
#include "feature_values.h"

#include "feature_texts.h"
#include "fixed_text.h"

#include <type_traits>

namespace r4mxt {
namespace {

// The record of the document (or the last radio information) that holds members of R.
template <class R, class State> auto& RecordOf(State& state) {
    // Each branch is chosen at compile time, so the auto& return type is the one record that
    // branch names. SideSettings lives beside the document in state.Side, and RadioInfo in
    // state.Info, not in state.Doc.
    if constexpr (std::is_same_v<R, OptFeatures>)
        return state.Doc.Opt;
    else if constexpr (std::is_same_v<R, KeyAssignment>)
        return state.Doc.Keys;
    else if constexpr (std::is_same_v<R, ScanSettings>)
        return state.Doc.Scan;
    else if constexpr (std::is_same_v<R, SideSettings>)
        return state.Side;
    else if constexpr (std::is_same_v<R, MessageLines>)
        return state.Doc.Messages;
    else {
        // Any FeatureMember alternative whose record has no branch stops the build here instead of
        // returning a wrong record.
        static_assert(std::is_same_v<R, RadioInfo>, "a record the table does not know");
        return state.Info;
    }
}

// R and M are deduced from the member pointer, and a const State yields a const reference, so the
// reading functions cannot change the record.
template <class State, class R, class M> auto& MemberOf(State& state, M R::*member) {
    return RecordOf<R>(state).*member;
}

// Strips the reference and const that MemberOf's result carries, so int16_t and int members count
// as numbers while FixedText and std::string do not.
template <class M> constexpr bool kIsNumber = std::is_integral_v<std::remove_cvref_t<M>>;

bool IsCheckBox(const FeatureField& field) {
    return field.shown == FieldShown::CheckBox || field.shown == FieldShown::InvertedCheckBox;
}

// A null id, as text rows carry for their list, or an id missing from the table yields an empty
// string rather than a null pointer.
const char* TextOf(const char* id, int languageIndex) {
    const TextEntry* entry = id ? FindFeatureText(id) : nullptr;
    return entry ? InLanguage(*entry, languageIndex) : "";
}

} // namespace

int FeatureNumber(const ProgramState& state, const FeatureField& field) {
    return std::visit(
        [&](auto member) -> int {
            const auto& value = MemberOf(state, member);
            // Text members read as 0, so a text row passed here gives 0 instead of failing to
            // compile.
            if constexpr (kIsNumber<decltype(value)>)
                return value;
            else
                return 0;
        },
        field.member);
}

void SetFeatureNumber(ProgramState& state, const FeatureField& field, int value) {
    std::visit(
        [&](auto member) {
            auto& stored = MemberOf(state, member);
            // The int is converted to the member's own type, which is int16_t for every record but
            // RadioInfo; text members are left unchanged.
            if constexpr (kIsNumber<decltype(stored)>)
                stored = static_cast<std::remove_cvref_t<decltype(stored)>>(value);
        },
        field.member);
}

std::string FeatureStoredText(const ProgramState& state, const FeatureField& field) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = MemberOf(state, member);
            using Value = std::remove_cvref_t<decltype(value)>;
            // std::string members are returned as held and the FixedText members through str();
            // number members give an empty string.
            if constexpr (std::is_same_v<Value, std::string>)
                return value;
            else if constexpr (!kIsNumber<Value>)
                return value.str();
            else
                return {};
        },
        field.member);
}

void SetFeatureText(ProgramState& state, const FeatureField& field, std::string_view text) {
    std::visit(
        [&](auto member) {
            auto& stored = MemberOf(state, member);
            // Every non-number member is assigned a std::string built from the text; number
            // members ignore the call.
            if constexpr (!kIsNumber<decltype(stored)>)
                stored = std::string(text);
        },
        field.member);
}

std::string FeatureCaption(const FeatureField& field, int languageIndex) {
    return TextOf(field.captionId, languageIndex);
}

std::string FeatureWindowCaption(FeatureWindow window, int languageIndex) {
    return TextOf(FeatureWindowCaptionId(window), languageIndex);
}

std::vector<std::string> FeatureChoices(const FeatureField& field, int languageIndex) {
    // Number and text rows have no value list, so they return an empty vector before any lookup.
    if (field.shown != FieldShown::List && !IsCheckBox(field))
        return {};
    return SplitChoices(TextOf(field.listId, languageIndex));
}

std::optional<int> FeatureChoiceIndex(const FeatureField& field, int value) {
    // Swapping 1 and 0 lets an inverted check box use the normal list order: a stored 1 becomes
    // index 0, the unchecked text.
    if (field.shown == FieldShown::InvertedCheckBox)
        value = 1 - value;
    const int offset = value - field.firstValue;
    // Worked through LookBackA (first 10, step 5): a stored 20 gives offset 10 and index 2, which
    // is 2.0 s. A stored 12 leaves remainder 2 and a stored 5 gives a negative offset, so neither
    // matches. Every row's step is 1 or 5, so the division is never by zero.
    if (offset < 0 || offset % field.valueStep != 0)
        return std::nullopt;
    const int index = offset / field.valueStep;
    // The entry count is taken in language 1 whatever language is shown, which works because each
    // list has the same count in both. A stored 55 in LookBackA reaches index 9 of nine entries
    // and is rejected.
    if (index >= static_cast<int>(FeatureChoices(field, 1).size()))
        return std::nullopt;
    return index;
}

int FeatureChoiceValue(const FeatureField& field, int index) {
    // Inverse of FeatureChoiceIndex: LookBackA index 2 stores 10 + 5 * 2 = 20, and an inverted
    // check box at index 1 stores 1 - 1 = 0.
    const int value = field.firstValue + field.valueStep * index;
    return field.shown == FieldShown::InvertedCheckBox ? 1 - value : value;
}

std::optional<std::string> FeatureHeldValueText(const FeatureField& field, int value,
                                                int languageIndex) {
    // Only the four key rows carry a held list; every other row returns none here.
    if (!field.heldListId)
        return std::nullopt;
    const std::vector<std::string> names = SplitChoices(TextOf(field.heldListId, languageIndex));
    // With heldFirstValue 11 and six names, a stored 13 gives position 2, the third name, while 10
    // or 17 fall outside.
    const int position = value - field.heldFirstValue;
    if (position < 0 || position >= static_cast<int>(names.size()))
        return std::nullopt;
    return names[static_cast<std::size_t>(position)];
}

bool FeatureShown(const ProgramState& state, const FeatureField& field) {
    const FeatureMember& member = field.member;
    using O = OptFeatures;
    // Each candidate is wrapped in FeatureMember, so variant equality compares both the
    // alternative and the pointer; a row from another record never equals these.
    for (const FeatureMember hidden :
         {FeatureMember(&O::MicSensitivity), FeatureMember(&O::Beep),
          FeatureMember(&O::ScramblerActivation), FeatureMember(&O::ScramblerBackup),
          FeatureMember(&O::PttIdType), FeatureMember(&O::PttIdTiming), FeatureMember(&O::BotCode),
          FeatureMember(&O::EotCode)})
        if (member == hidden)
            return false;
    if (member == FeatureMember(&O::Compander))
        return state.Flags[4] >= 1;
    // The band text must equal this literal exactly, which is the same spelling as the third band
    // list entry.
    if (member == FeatureMember(&SideSettings::BandExtension))
        return state.BandText == "400 - 480 MHz";
    return true;
}

std::string FeatureValueText(const ProgramState& state, const FeatureField& field,
                             int languageIndex) {
    switch (field.shown) {
    // Text and number rows return here; list and check box rows leave the switch for the matching
    // below.
    case FieldShown::Text:
        return TrimNul(FeatureStoredText(state, field));
    case FieldShown::Number:
        return std::to_string(FeatureNumber(state, field));
    case FieldShown::List:
    case FieldShown::CheckBox:
    case FieldShown::InvertedCheckBox:
        break;
    }
    const int value = FeatureNumber(state, field);
    const std::vector<std::string> choices = FeatureChoices(field, languageIndex);
    // The order is exact entry, then held name, then fallback, so a key row holding 13 shows its
    // held name rather than the first entry with a number.
    if (const auto index = FeatureChoiceIndex(field, value))
        return choices[static_cast<std::size_t>(*index)];
    if (auto held = FeatureHeldValueText(field, value, languageIndex))
        return *held;
    // A list falls back to its first entry; a check box is checked for any value above 0.
    std::size_t shown = 0;
    // The inequality flips the result for inverted boxes. A CheckBox storing 5 matches no entry
    // and shows On (5). An InvertedCheckBox storing -3 becomes 4, which is past both entries, so
    // it shows On (-3).
    if (IsCheckBox(field))
        shown = (value > 0) != (field.shown == FieldShown::InvertedCheckBox) ? 1 : 0;
    // A list row whose value matches no entry shows entry 0 with the number: TOT storing 99 gives
    // Off (99). at() throws std::out_of_range rather than reading past an empty choice list.
    return choices.at(shown) + " (" + std::to_string(value) + ")";
}

} // namespace r4mxt
