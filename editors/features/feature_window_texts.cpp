#include "editors/features/feature_window_texts.h"

namespace r4mxt::ui {
namespace {

constexpr TextEntry kFeatureWindowTexts[] = {
    {"undo.Feature", "setting", "设置"},
    {"feature.frame.Vox", "VOX Setting", "声控设置"},
    {"feature.frame.PttId", "PTT ID", "PTT ID"},
    // Key functions 11 to 16: a radio may hold them, the key lists do not offer them.
    {"feature.list.KeyFunctionMore",
     "Instantaneously Squelch Off\nTemporary Delete\nKeylock And Back-up\nInstantaneously "
     "Monitor\nKeylock\nScan+Temporary Delete",
     "瞬时静噪关闭\n临时删除\n键锁及备份\n瞬时监听\n键锁\n扫描+临时删除"},
};

} // namespace

std::span<const TextEntry> FeatureWindowTexts() {
    return kFeatureWindowTexts;
}

} // namespace r4mxt::ui
