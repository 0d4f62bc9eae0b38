// The feature-field table: its texts, what it shows for stored values, and every allowed value
// of every row carried through the radio image and the data files and shown again.
#include "model/datafile.h"
#include "model/feature_texts.h"
#include "model/feature_values.h"
#include "model/image.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace r4mxt {
namespace {

// Language 1 selects the English texts and 2 the Chinese ones, as the checks below name them;
// every text check runs once for each.
constexpr int kLanguages[] = {1, 2};

// Finds a row by caption id with a linear scan over the table; an id that matches no row throws
// with that id, so a mistyped case fails loudly instead of reading some other row.
const FeatureField& Row(const char* captionId) {
    for (const FeatureField& field : FeatureFields())
        if (std::string_view(field.captionId) == captionId)
            return field;
    throw std::invalid_argument(captionId);
}

bool IsNumeric(const FeatureField& field) {
    return field.shown != FieldShown::Text;
}

// Whether the radio image carries a value: some settings have no place in it (they travel in
// the data file only), and the radio's range checks keep the call response in 0..4 and the
// priority channel in 0..127 (or 255).
bool ImageHolds(const FeatureField& field, int value) {
    // A member named here is kept out of the image whatever its value, so its rows are checked
    // through the data file only.
    for (const FeatureMember& offImage :
         {FeatureMember{&OptFeatures::MicSensitivity},
          FeatureMember{&OptFeatures::ScramblerActivation},
          FeatureMember{&OptFeatures::ScramblerBackup}, FeatureMember{&OptFeatures::PttIdType},
          FeatureMember{&OptFeatures::PttIdTiming}, FeatureMember{&OptFeatures::BotCode},
          FeatureMember{&OptFeatures::EotCode}})
        if (field.member == offImage)
            return false;
    if (field.member == FeatureMember{&OptFeatures::CallResponse})
        return value <= 4;
    if (field.member == FeatureMember{&ScanSettings::PriorityChannel})
        return value <= 127 || value == 255;
    return true;
}

// Rows whose member is an int16_t field of SideSettings travel in the side file, and
// CarryEverywhere picks the side-file codec instead of the document codec for them.
bool InSideFile(const FeatureField& field) {
    return std::holds_alternative<int16_t SideSettings::*>(field.member);
}

bool InRadioInfo(const FeatureField& field) {
    return std::holds_alternative<std::string RadioInfo::*>(field.member) ||
           std::holds_alternative<int RadioInfo::*>(field.member);
}

// The values a window lets the user choose (texts: a short one and one filling the field).
std::vector<int> AllowedNumbers(const FeatureField& field) {
    std::vector<int> values;
    if (field.shown == FieldShown::Number) { // the priority channel: a channel number or none
        for (int channel = 1; channel <= kMaxChannels; ++channel)
            values.push_back(channel);
        values.push_back(255);
        return values;
    }
    // Each index of the English list maps to its stored value through FeatureChoiceValue, which
    // need not equal the index; the first test checks that both languages have as many entries.
    for (std::size_t i = 0; i < FeatureChoices(field, 1).size(); ++i)
        values.push_back(FeatureChoiceValue(field, static_cast<int>(i)));
    return values;
}

std::vector<std::string> AllowedTexts(const FeatureField& field) {
    std::vector<std::string> texts{"", "12AB#*"};
    // Per the note, only fixed fields have a stored text with a length in a default state, so a
    // nonzero width adds a text of exactly that length; otherwise only the empty and the short
    // text are walked.
    const std::size_t width = FeatureStoredText(ProgramState{}, field).size(); // fixed fields
    if (width > 0)
        texts.push_back(std::string(width, 'D'));
    return texts;
}

// Puts a value into a state that held another one before.
struct Setter {
    // Held by reference, so the row must outlive the Setter.
    const FeatureField& field;
    // WalkValues picks the overload by its Value type: ints go through SetFeatureNumber and
    // strings through SetFeatureText.
    void operator()(ProgramState& state, int value) const { SetFeatureNumber(state, field, value); }
    void operator()(ProgramState& state, const std::string& text) const {
        SetFeatureText(state, field, text);
    }
};

// The value set in `original`, carried to `target` through every carrier that holds the row.
struct Carried {
    std::string through;
    ProgramState target;
};

// Takes original by value because the image packing below writes into its Image. Radio-info rows
// get no carriers, every other row gets the data file, and the image is added only when imageHolds
// is set.
std::vector<Carried> CarryEverywhere(const FeatureField& field, ProgramState original,
                                     const ProgramState& other, bool imageHolds) {
    std::vector<Carried> carried;
    if (InRadioInfo(field))
        return carried; // the radio fills that block; this program never packs it
    // Starting from the state that holds the next value means a carrier that drops the row leaves
    // that other value in place, and the text comparison then fails.
    Carried file{"data file", other};
    // Only one block of the target is replaced: Side through the side-file codec, or Doc through
    // the document codec.
    if (InSideFile(field))
        file.target.Side = DecodeSideSettings(EncodeSideSettings(original.Side));
    else
        file.target.Doc = DecodeDocument(EncodeDocument(original.Doc));
    carried.push_back(file);
    if (imageHolds) {
        Carried image{"radio image", other};
        // Clearing first leaves in the image only what PackImage writes from this state.
        ClearImage(original.Image);
        PackImage(original);
        // Only the image bytes reach the target, so UnpackImage must rebuild the row from them
        // alone.
        image.target.Image = original.Image;
        UnpackImage(image.target);
        carried.push_back(image);
    }
    return carried;
}

// For value i, one state holds it and another holds the next value, wrapping from the last value
// to the first. The shown text is checked, then every carrier must bring it back over the other
// state. With three values, value #2 is carried over a state that holds value #0.
template <class Value>
void WalkValues(const FeatureField& field, const std::vector<Value>& values) {
    const Setter set{field};
    for (std::size_t i = 0; i < values.size(); ++i) {
        ProgramState original;
        set(original, values[i]);
        ProgramState other;
        set(other, values[(i + 1) % values.size()]);
        bool imageHolds = true;
        // Only numbers can fall outside the image's ranges, so text rows are asked with 0, and the
        // off-image list alone decides for them.
        if constexpr (std::is_same_v<Value, int>)
            imageHolds = ImageHolds(field, values[i]);
        else
            imageHolds = ImageHolds(field, 0);
        for (int language : kLanguages) {
            const std::string shown = FeatureValueText(original, field, language);
            if constexpr (std::is_same_v<Value, int>) {
                // Priority-channel rows have no choice list, so only the carry check below applies
                // to them.
                if (field.shown != FieldShown::Number) {
                    // Every walked number came from FeatureChoiceValue, so it must map back to an
                    // index, and the shown text must be that entry in the same language.
                    const auto index = FeatureChoiceIndex(field, values[i]);
                    ASSERT_TRUE(index.has_value()) << values[i];
                    EXPECT_EQ(shown, FeatureChoices(field, language)[*index]);
                }
            } else {
                EXPECT_EQ(shown, values[i]);
            }
            for (const Carried& c : CarryEverywhere(field, original, other, imageHolds))
                EXPECT_EQ(FeatureValueText(c.target, field, language), shown)
                    << "through the " << c.through << ", value #" << i << ", language " << language;
        }
    }
}

// Every row needs a caption in each language. Lists and both check-box kinds, and only they, need
// a list id that names an existing text, with as many non-empty choices in English as in Chinese.
TEST(FeatureFields, EveryRowHasItsTextsInBothLanguages) {
    for (const FeatureField& field : FeatureFields()) {
        for (int language : kLanguages)
            EXPECT_FALSE(FeatureCaption(field, language).empty()) << field.captionId;
        const bool hasList = field.shown == FieldShown::List ||
                             field.shown == FieldShown::CheckBox ||
                             field.shown == FieldShown::InvertedCheckBox;
        EXPECT_EQ(hasList, field.listId != nullptr) << field.captionId;
        if (!hasList)
            continue;
        ASSERT_NE(FindFeatureText(field.listId), nullptr) << field.listId;
        const auto english = FeatureChoices(field, 1);
        const auto chinese = FeatureChoices(field, 2);
        EXPECT_EQ(english.size(), chinese.size()) << field.listId;
        for (const auto& choices : {english, chinese}) {
            for (const std::string& choice : choices)
                EXPECT_FALSE(choice.empty()) << field.listId;
        }
        // Check boxes, plain or inverted, must offer exactly two choices.
        if (field.shown != FieldShown::List) {
            EXPECT_EQ(english.size(), 2u) << field.listId;
        }
    }
}

// Ids must be unique, and the ids used by captions, lists, held lists and window captions must
// equal the set of all ids. A text that no row uses fails as much as a row that names a missing
// text.
TEST(FeatureFields, TextIdsAreUniqueAndEveryTextIsUsed) {
    std::set<std::string_view> ids;
    for (const TextEntry& entry : FeatureTexts())
        EXPECT_TRUE(ids.insert(entry.id).second) << entry.id;
    std::set<std::string_view> used;
    for (const FeatureField& field : FeatureFields()) {
        used.insert(field.captionId);
        if (field.listId)
            used.insert(field.listId);
        if (field.heldListId)
            used.insert(field.heldListId);
        used.insert(FeatureWindowCaptionId(field.window));
    }
    EXPECT_EQ(used, ids);
}

// A stored value with no exact entry shows an entry's text followed by the raw value in
// parentheses, as TOT 41 gives Off (41). A value a radio may hold but the window does not offer,
// such as KeyPf2 16, shows its text plainly.
TEST(FeatureFields, ShowsWhatTheWindowShows) {
    struct Case {
        const char* captionId;
        int value;
        int language;
        std::string expected;
    };
    const Case cases[] = {
        {"feature.TOT", 0, 1, "Off"},
        {"feature.TOT", 0, 2, "关"},
        {"feature.TOT", 40, 1, "600"},
        {"feature.TOT", 41, 1, "Off (41)"},
        {"feature.TOTWarning", 5, 1, "5"},
        {"feature.TOTWarning", 0, 1, "5 (0)"},
        {"feature.VoxLevel", 0, 1, "1 (0)"}, // possible from a read radio
        {"feature.VoxLevel", 9, 1, "9"},
        {"feature.VoxDelay", 27, 1, "3.0"},
        {"feature.LookBackA", 15, 1, "1.5"},
        {"feature.LookBackA", 12, 1, "1.0 (12)"}, // between two entries
        {"feature.DropoutDelay", 50, 2, "5.0"},
        {"feature.VoicePrompt", 3, 1, "Off (3)"}, // "Russian" is not offered
        {"feature.TxPowerAll", 2, 2, "高"},
        {"feature.KeyPf1", 255, 1, "None (255)"},
        {"feature.KeyPf2Long", 7, 1, "Check Power"},
        {"feature.KeyPf2", 16, 2, "扫描+临时删除"}, // held by a radio, not offered
        {"feature.KeyPf1Long", 11, 1, "Instantaneously Squelch Off"},
        {"feature.KeyPf1", 10, 1, "None (10)"},
        {"feature.RevertChannel", 3, 1, "Priority+Talk Back"},
        {"feature.PriorityChannel", 255, 1, "255"},
        {"feature.CallResponse", 5, 1, "Vibration + Chord2"},
        {"feature.BatterySave", 1, 1, "On"},
        {"feature.BatterySave", 2, 1, "On (2)"},
        {"feature.BatterySave", 0, 2, "关"},
        {"feature.AlertLock", 0, 1, "On"}, // 0 means locked
        {"feature.AlertLock", 1, 1, "Off"},
        {"feature.VfoLock", 3, 1, "Off (3)"},
        {"feature.VfoLock", -1, 1, "On (-1)"},
        {"feature.VfoStep", 1, 1, "6.25K"},
        {"feature.SteType", 2, 2, "180 度"},
        {"feature.InfoBand", 7, 1, "136 - 174 MHz (7)"},
    };
    for (const Case& c : cases) {
        ProgramState state;
        SetFeatureNumber(state, Row(c.captionId), c.value);
        EXPECT_EQ(FeatureValueText(state, Row(c.captionId), c.language), c.expected)
            << c.captionId << " " << c.value;
    }
}

// Line1 is stored through WithNul and must show only HELLO; the serial number and the BOT code
// hold plain strings and show whole.
TEST(FeatureFields, TextsShowUpToTheirNul) {
    ProgramState state;
    state.Doc.Messages.Line1 = WithNul("HELLO");
    state.Info.SerialNumber = "12345";
    state.Doc.Opt.BotCode = "12A";
    EXPECT_EQ(FeatureValueText(state, Row("feature.Line1"), 1), "HELLO");
    EXPECT_EQ(FeatureValueText(state, Row("feature.SerialNumber"), 2), "12345");
    EXPECT_EQ(FeatureValueText(state, Row("feature.BotCode"), 1), "12A");
}

TEST(FeatureFields, EveryAllowedValueComesBackThroughImageAndFiles) {
    for (const FeatureField& field : FeatureFields()) {
        // The trace adds the caption id to every failure inside the walk; numeric rows walk their
        // allowed numbers and text rows their sample texts.
        SCOPED_TRACE(field.captionId);
        if (IsNumeric(field))
            WalkValues(field, AllowedNumbers(field));
        else
            WalkValues(field, AllowedTexts(field));
    }
}

} // namespace
} // namespace r4mxt
