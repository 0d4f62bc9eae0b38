/*
 * Holds the grid window's texts as a fixed table of ids with their English and Chinese texts,
 * handed out as a read-only span.
 */
#include "editors/channels/grid_texts.h"

#include <array>

namespace r4mxt::ui {
namespace {

constexpr std::array kGridTexts = {
    TextEntry{"grid.caption", "Channel Information[Channel - %1]", "信道信息[信道 - %1]"},
    TextEntry{"grid.more", "More", "更多"},
    TextEntry{"grid.moreCell", ">>", ">>"},
};

} // namespace

std::span<const TextEntry> ChannelGridTexts() {
    return kGridTexts;
}

} // namespace r4mxt::ui
