#pragma once
// The sections of the print listing, in the order they are printed, and the user's choice
// of them.
#include <array>
#include <cstddef>

namespace r4mxt::print {

enum class PrintSection {
    Channels,
    FunctionSetup,
    KeySetting,
    ScanInformation,
    EmbeddedMessage,
    LocalMessage,
};

inline constexpr std::array kPrintSections = {
    PrintSection::Channels,        PrintSection::FunctionSetup,   PrintSection::KeySetting,
    PrintSection::ScanInformation, PrintSection::EmbeddedMessage, PrintSection::LocalMessage,
};

// Which sections are printed, by section.
struct PrintSelection {
    std::array<bool, kPrintSections.size()> ticked{};

    bool& operator[](PrintSection section) { return ticked[static_cast<std::size_t>(section)]; }
    bool operator[](PrintSection section) const {
        return ticked[static_cast<std::size_t>(section)];
    }
    bool Any() const {
        for (bool one : ticked)
            if (one)
                return true;
        return false;
    }
    static PrintSelection All() {
        PrintSelection all;
        all.ticked.fill(true);
        return all;
    }
};

// The text id (in PrintTexts()) of a section's check box caption.
constexpr const char* SectionCaptionId(PrintSection section) {
    switch (section) {
    case PrintSection::Channels:
        return "print.section.Channels";
    case PrintSection::FunctionSetup:
        return "print.section.FunctionSetup";
    case PrintSection::KeySetting:
        return "print.section.KeySetting";
    case PrintSection::ScanInformation:
        return "print.section.ScanInformation";
    case PrintSection::EmbeddedMessage:
        return "print.section.EmbeddedMessage";
    case PrintSection::LocalMessage:
        break;
    }
    return "print.section.LocalMessage";
}

} // namespace r4mxt::print
