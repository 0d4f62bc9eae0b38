/*
 * Holds a fixed table of keyed texts, each with an English and a Chinese form, and returns it as a
 * read-only span.
 */
#include "editors/features/feature_window_texts.h"

namespace r4mxt::ui {
namespace {

constexpr TextEntry kFeatureWindowTexts[] = {
    {"undo.Feature", "setting", "设置"},
    {"feature.frame.Vox", "VOX Setting", "声控设置"},
    {"feature.frame.PttId", "PTT ID", "PTT ID"},
};

} // namespace

std::span<const TextEntry> FeatureWindowTexts() {
    return kFeatureWindowTexts;
}

} // namespace r4mxt::ui
