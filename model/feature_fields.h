#pragma once
// One description of every feature setting that the feature windows edit or show: the record
// member it lives in, its caption, how a window shows it and the list of its value texts.
// The windows, the print listing and the text report are all drawn from this one table;
// rules that belong to one window (enabling controls, lists that depend on feature flags,
// re-clamping after the band extension) stay with that window.
#include "records.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace r4mxt {

enum class FeatureWindow {
    FunctionSetup,    // OptFeatures and the side-file settings
    KeySetting,       // KeyAssignment
    ScanInformation,  // ScanSettings
    EmbeddedMessage,  // MessageLines
    RadioInformation, // RadioInfo, as last read from a radio
};

enum class FieldShown {
    List,             // a drop-down list; entry i stands for FirstValue + ValueStep * i
    CheckBox,         // checked when the value is above 0
    InvertedCheckBox, // checked when the value is 0 (1 means "not locked")
    Number,           // the decimal value
    Text,             // the text up to its first NUL, without trailing blanks
};

// The record member of a setting; the alternative names the record.
using FeatureMember =
    std::variant<int16_t OptFeatures::*, FixedText<16> OptFeatures::*, int16_t KeyAssignment::*,
                 int16_t ScanSettings::*, int16_t SideSettings::*, FixedText<32> MessageLines::*,
                 int RadioInfo::*, std::string RadioInfo::*>;

struct FeatureField {
    FeatureWindow window;
    FeatureMember member;
    const char* captionId; // in FeatureTexts()
    FieldShown shown;
    const char* listId = nullptr; // value texts of a list or check box, in FeatureTexts()
    int firstValue = 0;           // the stored value of the first list entry
    int valueStep = 1;            // between the stored values of neighbouring entries
    // Values a radio may hold that the list does not offer, named by these texts, the first
    // standing for heldFirstValue (the key functions 11 to 16).
    const char* heldListId = nullptr;
    int heldFirstValue = 0;
};

// Every row, window by window, each window's rows in record order.
std::span<const FeatureField> FeatureFields();

// The caption text id of a window.
const char* FeatureWindowCaptionId(FeatureWindow window);

} // namespace r4mxt
