/*
 * Supplies the grid's column headings in English and Chinese and the text each grid cell shows.
 * ColumnHeading finds a column's heading id in the heading table and falls back to the id itself.
 * GridCellText picks a rendering per field: the channel number, frequencies through
 * FreqDigitsToText, the transmit frequency and encode tone only for a channel that transmits, and
 * CellText for the rest.
 */
#include "channel_columns.h"

#include "channel_texts.h"
#include "fixed_text.h"
#include "freq_codec.h"

#include <array>
#include <string_view>

namespace r4mxt {
namespace {

// Each id must equal a headingId of kChannelColumns; an id not found here makes ColumnHeading show
// the raw id.
constexpr std::array kHeadingTexts = {
    TextEntry{"grid.header.Number", "CH", "信道"},
    TextEntry{"grid.header.RxFreq", "RX Frequency", "接收频率"},
    TextEntry{"grid.header.TxFreq", "TX FreQuency", "发射频率"},
    TextEntry{"grid.header.RxTone", "CTCSS/DCS Decode", "CTCSS/DCS 解码"},
    TextEntry{"grid.header.TxTone", "CTCSS/DCS Encode", "CTCSS/DCS 编码"},
    TextEntry{"grid.header.TxPower", "TX Power", "发射功率"},
    TextEntry{"grid.header.ScanAdd", "Scan Add", "扫描添加"},
    TextEntry{"grid.header.OptSignal", "Opt Signal", "可选信令"},
    TextEntry{"grid.header.PttId", "PTT ID", "PTT ID"},
    TextEntry{"grid.header.Spacing", "Channel Spacing", "宽/窄带"},
    TextEntry{"grid.header.More", "More", "更多"},
};

// The stored transmit frequency is NUL-trimmed first, so a padded kNoTxFreq still counts as not
// transmitting.
bool Transmits(const ChannelRecord& channel) {
    const std::string tx = TrimNul(channel.TxFreq.str());
    return !tx.empty() && tx != kNoTxFreq;
}

} // namespace

std::span<const TextEntry> ChannelColumnTexts() {
    return kHeadingTexts;
}

std::string ColumnHeading(const ChannelColumn& column, int languageIndex) {
    for (const TextEntry& entry : kHeadingTexts)
        if (std::string_view(entry.id) == column.headingId)
            return InLanguage(entry, languageIndex);
    return column.headingId;
}

std::string GridCellText(const ProgramState& state, const ChannelRecord& channel,
                         ChannelField field, Notices* notices) {
    using enum ChannelField;
    switch (field) {
    case Number:
        return ChannelNumberText(channel.Number);
    case RxFreq:
        return FreqDigitsToText(state, TrimNul(channel.RxFreq.str()), notices);
    case TxFreq:
        // A receive-only channel shows an empty cell, not kNoTxFreq.
        return Transmits(channel) ? FreqDigitsToText(state, TrimNul(channel.TxFreq.str()), notices)
                                  : std::string();
    case TxTone:
        // No encode tone without a transmit frequency.
        return Transmits(channel) ? CellText(channel, field, state.LanguageIndex) : std::string();
    default:
        return CellText(channel, field, state.LanguageIndex);
    }
}

} // namespace r4mxt
