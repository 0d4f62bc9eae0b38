#include "editors/channels/grid_texts.h"

#include <array>

namespace r4mxt::ui {
namespace {

constexpr std::array kGridTexts = {
    TextEntry{"grid.header.0", "CH", "信道"},
    TextEntry{"grid.header.1", "RX Frequency", "接收频率"},
    TextEntry{"grid.header.2", "TX FreQuency", "发射频率"},
    TextEntry{"grid.header.3", "CTCSS/DCS Decode", "CTCSS/DCS 解码"},
    TextEntry{"grid.header.4", "CTCSS/DCS Encode", "CTCSS/DCS 编码"},
    TextEntry{"grid.header.5", "TX Power", "发射功率"},
    TextEntry{"grid.header.6", "Scan Add", "扫描添加"},
    TextEntry{"grid.header.7", "Opt Signal", "可选信令"},
    TextEntry{"grid.header.8", "PTT ID", "PTT ID"},
    TextEntry{"grid.header.9", "Channel Spacing", "宽/窄带"},
    TextEntry{"grid.header.10", "More", "更多"},
    TextEntry{"grid.caption", "Channel Information[Channel - %1]", "信道信息[信道 - %1]"},
    TextEntry{"grid.more", "More", "更多"},
    TextEntry{"grid.moreCell", ">>", ">>"},
};

} // namespace

std::span<const TextEntry> ChannelGridTexts() {
    return kGridTexts;
}

} // namespace r4mxt::ui
