/*
 * Prints the settings windows as sections of the listing: Function Setup two settings a row, Key
 * Setting, Scan Information and the radio information one a row, and the Embedded Message lines
 * without captions. Each public function opens its section with StartSection and adds rows through
 * ListingPages::Row, which moves to a new page on its own when a row would reach the footer. Each
 * function then closes with EndPage, which prints the footer of the section's last page. The
 * fields of a window come from FeatureFields() in table order, picked out by FieldsOf.
 */
#include "model/feature_values.h"
#include "print/listing_sections.h"

#include <vector>

namespace r4mxt::print {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The fields of one window in the order FeatureFields() lists them; the vector is empty when none
// belong to it.
std::vector<const FeatureField*> FieldsOf(FeatureWindow window) {
    std::vector<const FeatureField*> fields;
    for (const FeatureField& field : FeatureFields())
        if (field.window == window)
            fields.push_back(&field);
    return fields;
}

// The section's first page, with the window's caption under the header.
void StartSection(ListingPages& pages, const ProgramState& state, FeatureWindow window) {
    pages.StartPage();
    // Only the section's first page carries this caption; a page that Row opens on overflow shows
    // just the page header.
    pages.Row({{0.05, 1, Q(FeatureWindowCaption(window, state.LanguageIndex))}});
}

// One setting a row: its caption at 10% of the width, its text at 35%.
void OneARow(ListingPages& pages, const ProgramState& state, FeatureWindow window) {
    const int language = state.LanguageIndex;
    for (const FeatureField* field : FieldsOf(window))
        pages.Row({{0.10, 0.35, Q(FeatureCaption(*field, language))},
                   {0.35, 1, Q(FeatureValueText(state, *field, language))}});
}

} // namespace

void PrintFunctionSetup(ListingPages& pages, const ProgramState& state) {
    const int language = state.LanguageIndex;
    std::vector<const FeatureField*> shown;
    // Only the fields FeatureShown accepts take part, so pairing runs over this list: with five
    // shown, the rows hold fields 0 and 1, 2 and 3, then 4 alone.
    for (const FeatureField* field : FieldsOf(FeatureWindow::FunctionSetup))
        if (FeatureShown(state, *field))
            shown.push_back(field);

    StartSection(pages, state, FeatureWindow::FunctionSetup);
    // Two settings a row: captions at 10% and 55%, texts at 35% and 75% of the width.
    for (std::size_t i = 0; i < shown.size(); i += 2) {
        const FeatureField& left = *shown[i];
        const Cell leftCaption{0.10, 0.35, Q(FeatureCaption(left, language))};
        const Cell leftText{0.35, 0.55, Q(FeatureValueText(state, left, language))};
        // With an odd count the last field gets a row to itself, its text still stopping at 55% so
        // it lines up with the left column above.
        if (i + 1 == shown.size()) {
            pages.Row({leftCaption, leftText});
            break;
        }
        const FeatureField& right = *shown[i + 1];
        pages.Row({leftCaption,
                   leftText,
                   {0.55, 0.75, Q(FeatureCaption(right, language))},
                   {0.75, 1, Q(FeatureValueText(state, right, language))}});
    }
    pages.EndPage();
}

void PrintKeySetting(ListingPages& pages, const ProgramState& state) {
    StartSection(pages, state, FeatureWindow::KeySetting);
    // Only Key Setting leaves an empty line between its caption and its first setting.
    pages.EmptyLine();
    OneARow(pages, state, FeatureWindow::KeySetting);
    pages.EndPage();
}

void PrintScanInformation(ListingPages& pages, const ProgramState& state) {
    StartSection(pages, state, FeatureWindow::ScanInformation);
    OneARow(pages, state, FeatureWindow::ScanInformation);
    pages.EndPage();
}

void PrintEmbeddedMessage(ListingPages& pages, const ProgramState& state) {
    StartSection(pages, state, FeatureWindow::EmbeddedMessage);
    // The two lines carry no caption in their window: each is printed on a row of its own.
    for (const FeatureField* field : FieldsOf(FeatureWindow::EmbeddedMessage))
        pages.Row({{0.10, 1, Q(FeatureValueText(state, *field, state.LanguageIndex))}});
    pages.EndPage();
}

void PrintLocalMessage(ListingPages& pages, const ProgramState& state) {
    // The Local Message section prints the fields of the RadioInformation window.
    StartSection(pages, state, FeatureWindow::RadioInformation);
    OneARow(pages, state, FeatureWindow::RadioInformation);
    pages.EndPage();
}

} // namespace r4mxt::print
