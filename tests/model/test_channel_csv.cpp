// The channel list as CSV: export and import back, files written by hand, refused rows.
#include "model/channel_csv.h"
#include "model/channels.h"
#include "model/csv_table.h"
#include "model/file_io.h"
#include "model/fixed_text.h"
#include "model/freq_codec.h"
#include "model/tones.h"

#include <gtest/gtest.h>
#include <map>

using namespace r4mxt;

namespace {

// Builds a document on the band with the given index, with no channels and the priority channel at
// 255. The import test below expects 255 once the priority channel is gone.
ProgramState EmptyDocument(int bandIndex) {
    ProgramState state;
    state.SetBand(BandTextFromIndex(bandIndex));
    state.Doc.ChannelCount = 0;
    state.Doc.Scan.PriorityChannel = 255;
    return state;
}

// Reads a file from the R4MXT_TEST_FIXTURES directory. An unreadable file becomes an empty string,
// which ReadChannelCsv reports as csv.file.NoHeader.
std::string Fixture(const std::string& name) {
    const auto bytes = ReadFileBytes(std::string(R4MXT_TEST_FIXTURES) + "/" + name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The cells of each exported row by column header, keyed by channel number.
std::map<int, std::map<std::string, std::string>> RowsByChannel(const std::string& csv) {
    // Record 0 is the header. Each later record is keyed by its first cell, converted with
    // std::stoi. cells.at throws if a row is shorter than the header.
    const auto records = ParseCsv(csv);
    std::map<int, std::map<std::string, std::string>> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        auto& row = rows[std::stoi(records[r].cells.at(0))];
        for (std::size_t c = 0; c < records[0].cells.size(); ++c)
            row[records[0].cells[c]] = records[r].cells.at(c);
    }
    return rows;
}

// Turns a stored four-character tone code into its language-1 list text, for checks and failure
// messages.
std::string Tone(const FixedText<4>& code) {
    return ToneCodeToText(TrimNul(code.str()), 1);
}

// One channel of the round-trip document: its tones (list texts, "None") and transmit
// frequency ("" = does not transmit), with the cells its export must carry.
struct ToneRow {
    int number;
    const char* decode;
    const char* encode;
    const char* tx;
    const char* tone;      // the Tone cell
    const char* crossMode; // the CrossMode cell
    const char* polarity;  // the DtcsPolarity cell
};

// Every row receives on 446.50000. Together the rows give an empty Tone cell, Tone, TSQL, DTCS and
// Cross with six CrossMode values, including the one-sided ->Tone, ->DTCS and DTCS-> forms.
constexpr ToneRow kToneRows[] = {
    {1, "None", "None", "446.10000", "", "Tone->Tone", "NN"},
    {2, "None", "88.5", "446.70000", "Tone", "Tone->Tone", "NN"},
    {3, "100.0", "100.0", "446.20000", "TSQL", "Tone->Tone", "NN"},
    {4, "D023I", "D023N", "446.30000", "DTCS", "Tone->Tone", "NR"},
    {5, "254.1", "67.0", "446.30000", "Cross", "Tone->Tone", "NN"},
    {6, "D754I", "67.0", "446.30000", "Cross", "Tone->DTCS", "NR"},
    {7, "71.9", "D017N", "446.30000", "Cross", "DTCS->Tone", "NN"},
    {8, "D754N", "D023I", "446.30000", "Cross", "DTCS->DTCS", "RN"},
    {9, "88.5", "None", "446.30000", "Cross", "->Tone", "NN"},
    {10, "D031N", "None", "", "Cross", "->DTCS", "NN"},
    {11, "None", "D025N", "446.00625", "Cross", "DTCS->", "NN"},
};

} // namespace

TEST(ChannelCsv, RoundTripGivesBackEveryChannelFieldForEveryToneMode) {
    ProgramState state = EmptyDocument(3);
    for (const ToneRow& row : kToneRows) {
        AddChannel(state, row.number, "446.50000");
        ChannelRecord& channel = *ChannelByNumber(state, row.number);
        // The codes are assigned directly, which bypasses the SetChannelField rule that copies a
        // tone into the other when both were off. That rule would alter pairs such as channel 2's
        // None/88.5.
        channel.RxTone = ToneTextToCode(row.decode, 1);
        channel.TxTone = ToneTextToCode(row.encode, 1);
        SetChannelField(state, channel, ChannelField::TxFreq, row.tx);
    }
    // Duplex, power and the other fields, spread over the channels.
    ChannelRecord& c3 = *ChannelByNumber(state, 3);
    SetChannelField(state, c3, ChannelField::TxPower, "Low");
    SetChannelField(state, c3, ChannelField::Spacing, "12.5K(Narrow)");
    SetChannelField(state, c3, ChannelField::ScanAdd, "Del");
    SetChannelField(state, c3, ChannelField::BusyLockout, "Repeater");
    SetChannelField(state, c3, ChannelField::PttId, "On");
    ChannelRecord& c5 = *ChannelByNumber(state, 5);
    SetChannelField(state, c5, ChannelField::OptSignal, "FleetSync");
    SetChannelField(state, c5, ChannelField::SpUnmute, "QT/DQT or Opt.Sig");
    SetChannelField(state, c5, ChannelField::BusyLockout, "Option Signalling");
    SetChannelField(state, c5, ChannelField::Reverse, "1");
    SetChannelField(state, c5, ChannelField::TalkAround, "1");
    ChannelRecord& c11 = *ChannelByNumber(state, 11);
    SetChannelField(state, c11, ChannelField::OptSignal, "DTMF");
    SetChannelField(state, c11, ChannelField::SpUnmute, "Carrier + Opt.Sig.");

    const std::string csv = WriteChannelCsv(state);
    const auto rows = RowsByChannel(csv);
    for (const ToneRow& row : kToneRows) {
        SCOPED_TRACE("channel " + std::to_string(row.number));
        const auto& cells = rows.at(row.number);
        EXPECT_EQ(cells.at("Tone"), row.tone);
        EXPECT_EQ(cells.at("CrossMode"), row.crossMode);
        EXPECT_EQ(cells.at("DtcsPolarity"), row.polarity);
    }
    EXPECT_EQ(rows.at(3).at("cToneFreq"), "100.0");
    EXPECT_EQ(rows.at(3).at("rToneFreq"), "100.0") << "TSQL writes the tone in both columns";
    EXPECT_EQ(rows.at(4).at("RxDtcsCode"), "023") << "DTCS writes the code in both columns";
    // Channel 2 receives on 446.5 and transmits on 446.7, so the export gives Duplex + with Offset
    // 0.200000.
    EXPECT_EQ(rows.at(2).at("Duplex"), "+");
    EXPECT_EQ(rows.at(2).at("Offset"), "0.200000");
    // Channel 11 transmits on 446.00625, which is 0.49375 MHz below 446.5, so the export gives
    // Duplex - with Offset 0.493750.
    EXPECT_EQ(rows.at(11).at("Duplex"), "-");
    EXPECT_EQ(rows.at(11).at("Offset"), "0.493750");
    // Channel 10 does not transmit, which exports as Duplex off.
    EXPECT_EQ(rows.at(10).at("Duplex"), "off");
    EXPECT_EQ(rows.at(1).at("Frequency"), "446.500000");
    EXPECT_EQ(rows.at(3).at("Power"), "Low");
    // 12.5K(Narrow) spacing exports as Mode NFM, and Del exports as Skip S.
    EXPECT_EQ(rows.at(3).at("Mode"), "NFM");
    EXPECT_EQ(rows.at(3).at("Skip"), "S");
    EXPECT_EQ(rows.at(5).at("SpUnmute"), "QT/DQT or Opt.Sig");
    EXPECT_EQ(csv.substr(0, 9), "Location,") << "no byte-order mark, header first";

    ProgramState fresh = EmptyDocument(3);
    const CsvImport back = ReadChannelCsv(fresh, csv);
    ASSERT_EQ(back.fileProblemId, nullptr);
    // The streamed message, including refused.front(), is evaluated only when the expectation
    // fails, which is when refused is non-empty.
    EXPECT_TRUE(back.refused.empty()) << RefusedRowText(back.refused.front(), 1);
    // true replaces the whole list of the fresh document. Each rebuilt channel must then equal its
    // original field for field.
    ApplyChannelCsv(fresh, back.channels, true);
    ASSERT_EQ(fresh.Doc.ChannelCount, state.Doc.ChannelCount);
    for (const ToneRow& row : kToneRows)
        EXPECT_EQ(*ChannelByNumber(fresh, row.number), *ChannelByNumber(state, row.number))
            << "channel " << row.number << ": decode "
            << Tone(ChannelByNumber(fresh, row.number)->RxTone) << " encode "
            << Tone(ChannelByNumber(fresh, row.number)->TxTone);
}

TEST(ChannelCsv, HandWrittenFileWithMarkCommentsAndOtherColumnsImports) {
    const ProgramState state = EmptyDocument(3);
    const CsvImport found = ReadChannelCsv(state, Fixture("channels_handwritten.csv"));
    ASSERT_EQ(found.fileProblemId, nullptr);
    EXPECT_TRUE(found.refused.empty()) << RefusedRowText(found.refused.front(), 1);
    ASSERT_EQ(found.channels.size(), 3u);

    const ChannelRecord& c3 = found.channels[0];
    EXPECT_EQ(c3.Number, 3);
    // Frequencies are stored as eight digits in 10 Hz units, so 446.1 MHz becomes 44610000.
    EXPECT_EQ(TrimNul(c3.RxFreq.str()), "44610000");
    EXPECT_EQ(TrimNul(c3.TxFreq.str()), "44610000");
    EXPECT_EQ(Tone(c3.RxTone), "103.5") << "TSQL takes cToneFreq both ways";
    EXPECT_EQ(Tone(c3.TxTone), "103.5");
    EXPECT_EQ(c3.TxPower, 1) << "5.0W is high power";
    EXPECT_EQ(c3.Spacing, 1);
    EXPECT_EQ(c3.ScanAdd, 1);

    const ChannelRecord& c7 = found.channels[1];
    EXPECT_EQ(c7.Number, 7);
    EXPECT_EQ(TrimNul(c7.TxFreq.str()), "44670000");
    EXPECT_EQ(Tone(c7.TxTone), "77.0");
    EXPECT_EQ(Tone(c7.RxTone), "None");
    EXPECT_EQ(c7.TxPower, 0);
    EXPECT_EQ(c7.Spacing, 0);
    EXPECT_EQ(c7.ScanAdd, 0);

    const ChannelRecord& c9 = found.channels[2];
    EXPECT_EQ(TrimNul(c9.RxFreq.str()), "44630000");
    // kNoTxFreq is the stored transmit value of a channel that does not transmit.
    EXPECT_EQ(TrimNul(c9.TxFreq.str()), kNoTxFreq);
    // Fields the file has no column for keep the initial values of a new channel.
    ChannelRecord initial = NewChannelRecord(state, 9, "446.30000");
    EXPECT_EQ(c9.BusyLockout, initial.BusyLockout);
    EXPECT_EQ(c9.PttId, initial.PttId);
    EXPECT_EQ(c9.TxPower, initial.TxPower);
}

TEST(ChannelCsv, RowsTheRadioCannotTakeAreRefusedByLineAndTheOthersOffered) {
    const ProgramState state = EmptyDocument(3);
    const CsvImport found = ReadChannelCsv(state, Fixture("channels_refused.csv"));
    ASSERT_EQ(found.fileProblemId, nullptr);
    ASSERT_EQ(found.channels.size(), 2u);
    EXPECT_EQ(found.channels[0].Number, 1);
    EXPECT_EQ(found.channels[1].Number, 8);
    EXPECT_EQ(TrimNul(found.channels[1].TxFreq.str()), "44650000");

    // Refusals come in file order as a file line and a text id. The line is a line of the file,
    // not a channel number.
    const std::vector<std::pair<int, std::string>> expected = {
        {4, "csv.refuse.OutOfBand"},   {5, "csv.refuse.UnknownCtcss"},
        {6, "csv.refuse.UnknownDcs"},  {7, "csv.refuse.ReverseTone"},
        {8, "csv.refuse.ReverseTone"}, {9, "csv.refuse.TxOutOfBand"},
    };
    ASSERT_EQ(found.refused.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(found.refused[i].line, expected[i].first);
        EXPECT_EQ(std::string(found.refused[i].reasonId), expected[i].second);
    }
    // RefusedRowText fills in the language-1 reason, here with the receive frequency and the band
    // range.
    EXPECT_EQ(RefusedRowText(found.refused[0], 1),
              "line 4: receive frequency 145.500000 MHz is outside the band (446 - 447 MHz)");
    // refused[3] is the line-7 ReverseTone refusal, shown here with its language-2 text.
    EXPECT_EQ(RefusedRowText(found.refused[3], 2),
              "第 7 行：本机不支持亚音模式 TSQL-R（反向亚音静噪）");
}

TEST(ChannelCsv, CellsOutsideTheLayoutAreRefused) {
    // The header has eleven columns, and each case row has exactly eleven cells.
    const std::string header = "Location,Frequency,Duplex,Offset,Tone,DtcsPolarity,CrossMode,"
                               "Mode,Skip,Power,BusyLockout\n";
    struct Case {
        const char* row;
        const char* reasonId;
    };
    // Each row breaks one cell: Location 0 or 129, a frequency finer than 10 Hz or not a number,
    // an unknown Duplex, + with no Offset, or an unknown CrossMode, polarity, tone mode, Mode,
    // Skip, Power or BusyLockout text.
    const Case cases[] = {
        {"0,446.1,,,,,,,,,", "csv.refuse.BadLocation"},
        {"129,446.1,,,,,,,,,", "csv.refuse.BadLocation"},
        {"1,446.100005,,,,,,,,,", "csv.refuse.NotTenHertz"},
        {"1,fast,,,,,,,,,", "csv.refuse.BadFrequency"},
        {"1,446.1,x,,,,,,,,", "csv.refuse.BadDuplex"},
        {"1,446.1,+,,,,,,,,", "csv.refuse.BadOffset"},
        {"1,446.1,,,Cross,,Tone=>DTCS,,,,", "csv.refuse.BadCrossMode"},
        {"1,446.1,,,DTCS,NX,,,,,", "csv.refuse.BadPolarity"},
        {"1,446.1,,,Tone2,,,,,,", "csv.refuse.BadToneMode"},
        {"1,446.1,,,,,,AM,,,", "csv.refuse.BadMode"},
        {"1,446.1,,,,,,,P,,", "csv.refuse.BadSkip"},
        {"1,446.1,,,,,,,,medium,", "csv.refuse.BadPower"},
        {"1,446.1,,,,,,,,,Sometimes", "csv.refuse.BadValue"},
    };
    const ProgramState state = EmptyDocument(3);
    for (const Case& c : cases) {
        const CsvImport found = ReadChannelCsv(state, header + c.row + "\n");
        ASSERT_EQ(found.refused.size(), 1u) << c.row;
        EXPECT_STREQ(found.refused[0].reasonId, c.reasonId) << c.row;
        EXPECT_EQ(found.refused[0].line, 2) << c.row;
        EXPECT_TRUE(found.channels.empty()) << c.row;
    }
    // A second row with the same Location is refused, and its text names the line that first
    // offered that channel.
    const CsvImport twice = ReadChannelCsv(state, header + "1,446.1\n1,446.2\n");
    ASSERT_EQ(twice.refused.size(), 1u);
    EXPECT_EQ(RefusedRowText(twice.refused[0], 1),
              "line 3: channel 1 is already offered on line 2");
}

TEST(ChannelCsv, FileWithoutTheNeededColumnsIsNoChannelList) {
    const ProgramState state = EmptyDocument(3);
    // An empty text, a header without the needed columns, and a byte-order mark followed only by a
    // comment all give csv.file.NoHeader.
    for (const char* text : {"", "Name,Comment\nx,y\n", "\xEF\xBB\xBF# only a comment\n"}) {
        const CsvImport found = ReadChannelCsv(state, text);
        EXPECT_STREQ(found.fileProblemId, "csv.file.NoHeader") << text;
        EXPECT_TRUE(found.channels.empty());
    }
}

TEST(ChannelCsv, ImportReplacesChannelsOfTheSameNumberOrTheWholeList) {
    ProgramState state = EmptyDocument(3);
    AddChannel(state, 1, "446.00625");
    AddChannel(state, 2, "446.01875");
    state.Doc.Scan.PriorityChannel = 2;
    // Channel 2 already exists in the document and channel 5 is new; both rows are offered.
    const CsvImport found = ReadChannelCsv(state, "Location,Frequency\n2,446.9\n5,446.5\n");
    ASSERT_EQ(found.channels.size(), 2u);

    ProgramState merged = state;
    // false merges: channel 1 stays, channel 2 takes 446.9 and channel 5 is added. That gives
    // three channels, and priority 2 is kept.
    ApplyChannelCsv(merged, found.channels, false);
    EXPECT_EQ(merged.Doc.ChannelCount, 3);
    EXPECT_EQ(TrimNul(ChannelByNumber(merged, 1)->RxFreq.str()), "44600625");
    EXPECT_EQ(TrimNul(ChannelByNumber(merged, 2)->RxFreq.str()), "44690000");
    EXPECT_EQ(TrimNul(ChannelByNumber(merged, 5)->RxFreq.str()), "44650000");
    EXPECT_EQ(merged.Doc.Scan.PriorityChannel, 2);

    ProgramState replaced = state;
    replaced.Doc.Scan.PriorityChannel = 1;
    // true replaces the list, so channel 1 disappears and the priority channel that pointed at it
    // is reset to 255.
    ApplyChannelCsv(replaced, found.channels, true);
    EXPECT_EQ(replaced.Doc.ChannelCount, 2);
    EXPECT_EQ(ChannelByNumber(replaced, 1), nullptr);
    EXPECT_EQ(replaced.Doc.Scan.PriorityChannel, 255) << "the priority channel is gone";
}

TEST(CsvTable, QuotedCellsAndLineNumbers) {
    const auto records =
        ParseCsv("a,\"b,\"\"c\"\"\"\r\n\n# note, \"quoted\n\"two\nlines\",x\nlast");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].cells, (std::vector<std::string>{"a", "b,\"c\""}));
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[1].cells, (std::vector<std::string>{"two\nlines", "x"}));
    // A record spanning several lines reports the line it starts on.
    EXPECT_EQ(records[1].line, 4);
    EXPECT_EQ(records[2].line, 6);
    // CsvLine quotes cells that contain a comma or a quote, doubles inner quotes and ends the line
    // with a newline.
    EXPECT_EQ(CsvLine({"plain", "a,b", "say \"hi\""}), "plain,\"a,b\",\"say \"\"hi\"\"\"\n");
}
