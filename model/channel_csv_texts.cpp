/*
 * Holds the English and Chinese texts of the CSV import's refusals and its file problem, and
 * builds the message shown for a refused row. Each entry gives an id, the English text and the
 * Chinese text, with %1 and %2 marking the values FillIn puts in. RefusedRowText fills the reason
 * with the row's values first, then places the line number and that reason into the "csv.line"
 * pattern of the same language.
 */
#include "channel_csv.h"

#include <array>

namespace r4mxt {
namespace {

// The ids must match those the reading and tone code return. The range in BadLocation is written
// out in the text rather than taken from kMaxChannels.
constexpr std::array kChannelCsvTexts = {
    TextEntry{"csv.line", "line %1: %2", "第 %1 行：%2"},
    TextEntry{"csv.file.NoHeader",
              "The file has no header line naming the columns Location and Frequency, so it is "
              "no channel list in CSV form. Export the channel list from the other program as "
              "CSV and import that file.",
              "文件没有写明 Location 和 Frequency 列的标题行，因此不是 CSV 格式的信道表。请从"
              "其他程序将信道表导出为 CSV，再导入该文件。"},
    TextEntry{"csv.refuse.BadLocation", "channel number \"%1\" is not one of 1 to 128",
              "信道号“%1”不在 1 到 128 之间"},
    TextEntry{"csv.refuse.Duplicate", "channel %1 is already offered on line %2",
              "信道 %1 已在第 %2 行给出"},
    TextEntry{"csv.refuse.BadFrequency", "frequency \"%1\" is no number of MHz",
              "频率“%1”不是以 MHz 为单位的数字"},
    TextEntry{"csv.refuse.NotTenHertz", "frequency %1 MHz is not a whole multiple of 10 Hz",
              "频率 %1 MHz 不是 10 Hz 的整数倍"},
    TextEntry{"csv.refuse.OutOfBand", "receive frequency %1 MHz is outside the band (%2)",
              "接收频率 %1 MHz 超出频段（%2）"},
    TextEntry{"csv.refuse.TxOutOfBand", "transmit frequency %1 MHz is outside the band (%2)",
              "发射频率 %1 MHz 超出频段（%2）"},
    TextEntry{"csv.refuse.BadDuplex", "duplex \"%1\" is none of empty, +, -, split, off",
              "双工“%1”不是空、+、-、split、off 之一"},
    TextEntry{"csv.refuse.BadOffset", "offset \"%1\" is no number of MHz",
              "频差“%1”不是以 MHz 为单位的数字"},
    TextEntry{"csv.refuse.ReverseTone",
              "tone mode %1 (reverse tone squelch) is not available on this radio",
              "本机不支持亚音模式 %1（反向亚音静噪）"},
    TextEntry{"csv.refuse.BadToneMode", "tone mode \"%1\" is unknown", "亚音模式“%1”未知"},
    TextEntry{"csv.refuse.BadCrossMode", "cross mode \"%1\" is unknown", "交叉模式“%1”未知"},
    TextEntry{"csv.refuse.BadPolarity", "DCS polarity \"%1\" is not two letters N or R",
              "DCS 极性“%1”不是两个 N 或 R 字母"},
    TextEntry{"csv.refuse.UnknownCtcss", "CTCSS tone \"%1\" is not one this radio has",
              "本机没有 CTCSS 亚音“%1”"},
    TextEntry{"csv.refuse.UnknownDcs", "DCS code \"%1\" is not one this radio has",
              "本机没有 DCS 码“%1”"},
    TextEntry{"csv.refuse.BadMode", "mode \"%1\" is neither FM nor NFM",
              "模式“%1”既不是 FM 也不是 NFM"},
    TextEntry{"csv.refuse.BadSkip", "skip \"%1\" is neither empty nor S",
              "跳过“%1”既不是空也不是 S"},
    TextEntry{"csv.refuse.BadPower", "power \"%1\" is neither High, Low nor watts",
              "功率“%1”不是 High、Low 或瓦数"},
    TextEntry{"csv.refuse.BadValue", "\"%1\" is no value of column %2", "“%1”不是 %2 列的值"},
};

} // namespace

std::span<const TextEntry> ChannelCsvTexts() {
    return kChannelCsvTexts;
}

std::string RefusedRowText(const RefusedRow& row, int languageIndex) {
    std::vector<std::string> values = row.values;
    // Padding to two fills a reason with fewer values with empty strings, and any values past the
    // second are dropped.
    values.resize(2);
    const std::string reason =
        FillIn(TextFrom(kChannelCsvTexts, row.reasonId, languageIndex), {values[0], values[1]});
    return FillIn(TextFrom(kChannelCsvTexts, "csv.line", languageIndex),
                  {std::to_string(row.line), reason});
}

} // namespace r4mxt
