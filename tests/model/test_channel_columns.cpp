// The channel column table: every heading has its texts, and every list column shows again
// each entry stored through it, in both languages.
#include "model/channel_columns.h"
#include "model/channel_texts.h"
#include "model/channels.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace r4mxt {
namespace {

TEST(ChannelColumns, EveryHeadingHasItsTextsAndEveryFieldOneColumn) {
    std::set<std::string_view> ids;
    for (const TextEntry& entry : ChannelColumnTexts())
        ids.insert(entry.id);
    std::set<ChannelField> fields;
    for (const ChannelColumn& column : ChannelColumns()) {
        EXPECT_TRUE(ids.contains(column.headingId)) << column.headingId;
        // insert returns false for a repeated field, which would mean two columns edit the same
        // field.
        EXPECT_TRUE(fields.insert(column.field).second) << column.headingId;
        // ColumnOf must return the column's own index in ChannelColumns; the pointer subtraction
        // yields that index.
        EXPECT_EQ(ColumnOf(column.field), &column - ChannelColumns().data());
        for (const int language : {1, 2})
            EXPECT_NE(ColumnHeading(column, language), column.headingId);
    }
    // Every heading is found and every field is unique, so equal counts mean no heading text is
    // left without a column.
    EXPECT_EQ(ids.size(), ChannelColumns().size());
    // SpUnmute has no column, so ColumnOf reports -1 for it.
    EXPECT_EQ(ColumnOf(ChannelField::SpUnmute), -1);
}

TEST(ChannelColumns, EachListEntryStoredIsShownAgain) {
    for (const int language : {1, 2}) {
        ProgramState state;
        state.SetBand("446 - 447 MHz");
        state.LanguageIndex = language;
        AddChannel(state, 9, "446.10000");
        for (const ChannelColumn& column : ChannelColumns()) {
            // Only list columns offer a fixed set of choices that can be stored and read back.
            if (column.editor != CellEditor::List)
                continue;
            for (const std::string& text : ChoiceTexts(column.field, language)) {
                ChannelRecord& channel = *ChannelByNumber(state, 9);
                SetChannelField(state, channel, column.field, text);
                EXPECT_EQ(GridCellText(state, channel, column.field), text)
                    << column.headingId << " language " << language;
            }
        }
    }
}

TEST(ChannelColumns, NumbersFrequenciesAndTheEncodeToneOfAChannelThatDoesNotTransmit) {
    ProgramState state;
    state.SetBand("446 - 447 MHz");
    AddChannel(state, 12, "446.10000");
    SetVfo(state, "446.50000");
    ChannelRecord& channel = *ChannelByNumber(state, 12);
    SetChannelField(state, channel, ChannelField::TxTone, "67.0");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::Number), "12");
    EXPECT_EQ(GridCellText(state, state.Side.VfoRecord, ChannelField::Number), "VFO");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::TxFreq), "446.10000");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::TxTone), "67.0");
    // Clearing the transmit frequency blanks the TxFreq and TxTone cells. The receive frequency
    // stays, and so does the decode tone that setting the encode tone on a tone-free channel had
    // filled in.
    SetChannelField(state, channel, ChannelField::TxFreq, "");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::RxFreq), "446.10000");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::TxFreq), "");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::TxTone), "");
    EXPECT_EQ(GridCellText(state, channel, ChannelField::RxTone), "67.0");
}

} // namespace
} // namespace r4mxt
