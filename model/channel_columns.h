#pragma once
// The columns of the channel grid, left to right: what each shows, its heading, how a cell is
// edited and how wide it is. The grid and the channel listing of "r4mxt show" are drawn from
// this table; a window that lists channels takes its columns from here.
#include "channel_field.h"
#include "messages.h"
#include "program_state.h"
#include "text_entry.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace r4mxt {

enum class CellEditor {
    None,         // not edited in place (the channel number)
    FrequencyBox, // typed MHz, digits and "." only
    List,         // one of the field's value texts (ChoiceTexts)
    EditDialog,   // opens the channel edit dialog
};

struct ChannelColumn {
    ChannelField field;    // ChannelField::None for the column that opens the edit dialog
    const char* headingId; // an id of ChannelColumnTexts()
    CellEditor editor;
    int widthTwips; // the width the grid was laid out for; 0: the column is hidden

    constexpr bool shown() const { return widthTwips > 0; }
};

// All columns, left to right; the position in the table is the grid's column number.
inline constexpr std::array kChannelColumns = {
    ChannelColumn{ChannelField::Number, "grid.header.Number", CellEditor::None, 500},
    ChannelColumn{ChannelField::RxFreq, "grid.header.RxFreq", CellEditor::FrequencyBox, 1000},
    ChannelColumn{ChannelField::TxFreq, "grid.header.TxFreq", CellEditor::FrequencyBox, 1000},
    ChannelColumn{ChannelField::RxTone, "grid.header.RxTone", CellEditor::List, 1500},
    ChannelColumn{ChannelField::TxTone, "grid.header.TxTone", CellEditor::List, 1500},
    ChannelColumn{ChannelField::TxPower, "grid.header.TxPower", CellEditor::List, 1000},
    ChannelColumn{ChannelField::ScanAdd, "grid.header.ScanAdd", CellEditor::List, 1000},
    ChannelColumn{ChannelField::OptSignal, "grid.header.OptSignal", CellEditor::List, 0},
    ChannelColumn{ChannelField::PttId, "grid.header.PttId", CellEditor::List, 0},
    ChannelColumn{ChannelField::Spacing, "grid.header.Spacing", CellEditor::List, 1000},
    ChannelColumn{ChannelField::None, "grid.header.More", CellEditor::EditDialog, 1000},
};

constexpr std::span<const ChannelColumn> ChannelColumns() {
    return kChannelColumns;
}

// The grid column of a field, or -1 when no column shows it; ChannelField::None gives the
// column that opens the channel edit dialog.
constexpr int ColumnOf(ChannelField field) {
    for (std::size_t column = 0; column < kChannelColumns.size(); ++column)
        if (kChannelColumns[column].field == field)
            return static_cast<int>(column);
    return -1;
}

// The headings of the columns in English and Chinese.
std::span<const TextEntry> ChannelColumnTexts();
// A column's heading in a language (1 English, 2 Chinese).
std::string ColumnHeading(const ChannelColumn& column, int languageIndex);

// The text the grid shows for a field of a channel, in the language of state.LanguageIndex:
// the channel number, a frequency as "000.00000" (empty when the channel does not transmit),
// the encode tone only when it transmits, otherwise CellText. A stored frequency that is no
// number raises NotIsNumeric into `notices`.
std::string GridCellText(const ProgramState& state, const ChannelRecord& channel,
                         ChannelField field, Notices* notices = nullptr);

} // namespace r4mxt
