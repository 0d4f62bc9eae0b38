/*
 * Builds the channel CSV text: one header line of the standard column names followed by the extra
 * column headers, then one line per channel of the list in ascending number order. Each row
 * derives Duplex and Offset from the stored receive and transmit frequencies, takes the seven tone
 * cells from ToneCellsOf, and appends the extra cells in the order of kCsvExtraColumns. Header and
 * rows line up only while kCsvStandardColumns names the same columns, in the same order, as the
 * fixed cells of RowCells.
 */
#include "channel_csv.h"

#include "channel_csv_extras.h"
#include "channel_csv_frequency.h"
#include "channel_csv_tones.h"
#include "channels.h"
#include "csv_table.h"
#include "fixed_text.h"

namespace r4mxt {
namespace {

std::vector<std::string> HeaderCells() {
    std::vector<std::string> cells(std::begin(kCsvStandardColumns), std::end(kCsvStandardColumns));
    for (const CsvExtraColumn& extra : kCsvExtraColumns)
        cells.emplace_back(extra.header);
    return cells;
}

std::vector<std::string> RowCells(const ChannelRecord& channel) {
    // Frequencies are stored as digit text; when either one yields no value, duplex stays "off"
    // and the offset 0.
    const auto rx = HertzOfDigits(TrimNul(channel.RxFreq.str()));
    const auto tx = HertzOfDigits(TrimNul(channel.TxFreq.str()));
    std::string duplex = "off";
    long long offset = 0;
    if (tx && rx) {
        // The offset is the absolute difference: rx 145000000 Hz and tx 144400000 Hz give 600000
        // and duplex "-"; equal frequencies give an empty duplex and offset 0.
        offset = *tx >= *rx ? *tx - *rx : *rx - *tx;
        duplex = *tx > *rx ? "+" : *tx < *rx ? "-" : "";
    }
    const CsvToneCells tones = ToneCellsOf(channel);
    std::vector<std::string> cells = {
        std::to_string(channel.Number),
        "", // the radio keeps no channel names
        rx ? MHzText(*rx) : "",
        duplex,
        MHzText(offset),
        tones.tone,
        tones.rToneFreq,
        tones.cToneFreq,
        tones.dtcsCode,
        tones.dtcsPolarity,
        tones.rxDtcsCode,
        tones.crossMode,
        channel.Spacing == 0 ? "NFM" : "FM",
        "12.50",
        channel.ScanAdd == 0 ? "S" : "",
        channel.TxPower == 0 ? "Low" : "High",
        "", // Comment, URCALL, RPT1CALL, RPT2CALL, DVCODE: not used by this radio
        "",
        "",
        "",
        "",
    };
    // Same loop and order as HeaderCells, so each extra cell falls under its own header.
    for (const CsvExtraColumn& extra : kCsvExtraColumns)
        cells.push_back(ExtraCellText(channel, extra.field));
    return cells;
}

} // namespace

std::string WriteChannelCsv(const ProgramState& state) {
    std::string text = CsvLine(HeaderCells());
    // Numbers that no longer have a record are skipped, not written as empty rows.
    for (const int number : FillChannelNumberList(state))
        if (const ChannelRecord* channel = ChannelByNumber(state, number))
            text += CsvLine(RowCells(*channel));
    return text;
}

} // namespace r4mxt
