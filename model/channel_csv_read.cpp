/*
 * Reads a CSV channel list into candidate channel records and stores the ones accepted.
 * ReadChannelCsv maps header names to column positions from the first record. For each later row
 * it checks the channel number and duplicates, then fills a fresh record in three stages:
 * frequencies, tones, then choices. The first refusal ends the row and is kept with its line; only
 * rows that pass every stage reach result.channels and claim their number. ApplyChannelCsv writes
 * the accepted records into the document afterwards.
 */
#include "channel_csv.h"

#include "channel_csv_extras.h"
#include "channel_csv_frequency.h"
#include "channel_csv_tones.h"
#include "channels.h"
#include "csv_table.h"
#include "freq_codec.h"
#include "numbers.h"
#include "trim.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace r4mxt {
namespace {

// The cells of one row found by their column's header.
class Row {
  public:
    // Row keeps references to the column map and the record, so it must not outlive either;
    // ReadChannelCsv builds one per loop pass.
    Row(const std::map<std::string, std::size_t>& columns, const CsvRecord& record)
        : columns_(columns), record_(record) {}
    bool has(const std::string& header) const { return columns_.contains(header); }
    // The trimmed cell, "" when the file has no such column or the row is short.
    std::string operator[](const std::string& header) const {
        const auto found = columns_.find(header);
        // A row with fewer cells than the header reads its missing cells as empty.
        if (found == columns_.end() || found->second >= record_.cells.size())
            return {};
        return std::string(Trim(record_.cells[found->second], kWhiteSpace));
    }

  private:
    const std::map<std::string, std::size_t>& columns_;
    const CsvRecord& record_;
};

struct Refusal {
    const char* reasonId;
    std::vector<std::string> values;
};

std::string LowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "lowest - highest MHz" a field may take.
std::string LimitsText(const ProgramState& state, ChannelField field) {
    // The limits come from clamping the extremes: 0 MHz is pulled up to the field's lowest
    // frequency and 1e9 MHz down to its highest.
    return ShortestDecimal(ClampFreq(state, 0, field)) + " - " +
           ShortestDecimal(ClampFreq(state, 1e9, field)) + " MHz";
}

std::optional<Refusal> CheckFrequency(const ProgramState& state, long long hertz,
                                      ChannelField field) {
    const bool transmit = field == ChannelField::TxFreq;
    // Stored frequencies are in 10 Hz units, so 446006255 Hz is refused rather than rounded.
    if (hertz % 10 != 0)
        return Refusal{"csv.refuse.NotTenHertz", {MHzText(hertz)}};
    const double mhz = static_cast<double>(hertz) / 1e6;
    // A frequency is in band exactly when clamping leaves it unchanged.
    if (ClampFreq(state, mhz, field) != mhz)
        return Refusal{transmit ? "csv.refuse.TxOutOfBand" : "csv.refuse.OutOfBand",
                       {MHzText(hertz), LimitsText(state, field)}};
    return std::nullopt;
}

std::optional<Refusal> StoreFrequencies(const ProgramState& state, const Row& row,
                                        ChannelRecord& channel) {
    const auto rx = HertzOfMHzText(row["Frequency"]);
    if (!rx)
        return Refusal{"csv.refuse.BadFrequency", {row["Frequency"]}};
    if (auto refusal = CheckFrequency(state, *rx, ChannelField::RxFreq))
        return refusal;
    // Stored as digits in 10 Hz units: 446006250 Hz becomes "44600625".
    channel.RxFreq = std::to_string(*rx / 10);

    const std::string duplex = LowerCase(row["Duplex"]);
    // "off" means receive only, so no Offset cell is read.
    if (duplex == "off") {
        channel.TxFreq = kNoTxFreq;
        channel.TxFlag = 1;
        return std::nullopt;
    }
    if (duplex != "" && duplex != "+" && duplex != "-" && duplex != "split")
        return Refusal{"csv.refuse.BadDuplex", {row["Duplex"]}};
    long long tx = *rx;
    if (!duplex.empty()) {
        const auto offset = HertzOfMHzText(row["Offset"]);
        if (!offset)
            return Refusal{"csv.refuse.BadOffset", {row["Offset"]}};
        // Example: rx 145500000 Hz, duplex "-", offset "0.6" gives tx 144900000 Hz. With "split"
        // the Offset cell is the transmit frequency itself; an empty duplex keeps tx equal to rx.
        tx = duplex == "+" ? *rx + *offset : duplex == "-" ? *rx - *offset : *offset;
    }
    if (auto refusal = CheckFrequency(state, tx, ChannelField::TxFreq))
        return refusal;
    channel.TxFreq = std::to_string(tx / 10);
    channel.TxFlag = 0;
    return std::nullopt;
}

std::optional<Refusal> StoreTones(const Row& row, ChannelRecord& channel) {
    // A column present but empty replaces the layout default with "", while a missing column keeps
    // the default.
    CsvToneCells cells;
    // A missing column keeps the default the layout gives it.
    auto take = [&row](const char* header, std::string& cell) {
        if (row.has(header))
            cell = row[header];
    };
    take("Tone", cells.tone);
    take("rToneFreq", cells.rToneFreq);
    take("cToneFreq", cells.cToneFreq);
    take("DtcsCode", cells.dtcsCode);
    take("DtcsPolarity", cells.dtcsPolarity);
    take("RxDtcsCode", cells.rxDtcsCode);
    take("CrossMode", cells.crossMode);
    // StoreToneCells assigns the tones only after every check passes, so a refusal leaves them as
    // NewChannelRecord set them.
    const ToneRefusal refusal = StoreToneCells(cells, channel);
    if (refusal.reasonId)
        return Refusal{refusal.reasonId, {refusal.value}};
    return std::nullopt;
}

// Power as a level name or in watts ("5.0W", "0.5"): 2 W and above is high power.
std::optional<int16_t> PowerLevel(const std::string& text) {
    const std::string lower = LowerCase(text);
    if (lower == "high")
        return 1;
    if (lower == "low")
        return 0;
    std::string_view watts = lower;
    if (watts.ends_with('w'))
        watts.remove_suffix(1);
    // Example: "5.0W" is lowered to "5.0w", loses the "w" and gives 5, so high power (1). "0.5"
    // gives low (0), and a negative number is refused.
    if (const auto value = ParseNumber(watts); value && *value >= 0)
        return *value >= 2 ? 1 : 0;
    return std::nullopt;
}

std::optional<Refusal> StoreChoices(ProgramState& english, const Row& row, ChannelRecord& channel) {
    // Mode is compared case-sensitively, unlike Duplex and Power; an empty cell keeps the default
    // spacing.
    if (const std::string mode = row["Mode"]; mode == "FM" || mode == "NFM")
        channel.Spacing = mode == "FM" ? 1 : 0;
    else if (!mode.empty())
        return Refusal{"csv.refuse.BadMode", {mode}};

    // Case-sensitive as well: "S" takes the channel out of scanning, an empty cell puts it in, and
    // anything else is refused.
    if (const std::string skip = row["Skip"]; skip == "" || skip == "S")
        channel.ScanAdd = skip == "S" ? 0 : 1;
    else
        return Refusal{"csv.refuse.BadSkip", {skip}};

    if (const std::string power = row["Power"]; !power.empty()) {
        const auto level = PowerLevel(power);
        if (!level)
            return Refusal{"csv.refuse.BadPower", {power}};
        channel.TxPower = *level;
    }

    // An empty cell keeps what the earlier stages or the defaults set. A text that is none of the
    // field's values refuses the whole row.
    for (const CsvExtraColumn& extra : kCsvExtraColumns) {
        const std::string text = row[extra.header];
        if (!text.empty() && !StoreExtraCell(english, channel, extra.field, text))
            return Refusal{"csv.refuse.BadValue", {text, extra.header}};
    }
    // Whatever the file says, the choices that need optional signalling or a decode tone
    // follow the channel's own, as in the channel windows.
    StoreExtraCell(english, channel, ChannelField::OptSignal,
                   ExtraCellText(channel, ChannelField::OptSignal));
    // A receive-only channel's TxFreq goes back through SetChannelField as an empty text, so that
    // function's handling of a cleared transmit frequency runs here as well.
    if (TrimNul(channel.TxFreq.str()) == kNoTxFreq)
        SetChannelField(english, channel, ChannelField::TxFreq, "");
    return std::nullopt;
}

std::optional<int> ChannelNumber(const std::string& text) {
    // Whitespace is already trimmed by Row, so signs and inner spaces are refused. "007" is
    // accepted as 7.
    if (text.empty() || text.size() > 3 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int number = std::stoi(text);
    if (number < 1 || number > kMaxChannels)
        return std::nullopt;
    return number;
}

} // namespace

CsvImport ReadChannelCsv(const ProgramState& state, std::string_view text) {
    CsvImport result;
    const std::vector<CsvRecord> records = ParseCsv(text);
    std::map<std::string, std::size_t> columns;
    // Header names are trimmed; emplace keeps the first position of a repeated name.
    if (!records.empty())
        for (std::size_t i = 0; i < records.front().cells.size(); ++i)
            columns.emplace(Trim(records.front().cells[i], kWhiteSpace), i);
    // Empty text also ends here, since it yields no columns and so no rows are read.
    if (!columns.contains("Location") || !columns.contains("Frequency")) {
        result.fileProblemId = "csv.file.NoHeader";
        return result;
    }

    // Only LanguageIndex is set: StoreExtraCell reads nothing else, and English makes it match the
    // English texts whatever language the user chose.
    ProgramState english;
    english.LanguageIndex = 1;
    std::map<int, int> firstLineOf; // channel number -> line it was offered on
    // Safe because passing the header check means records is not empty.
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        const Row row(columns, *record);
        const auto refuse = [&](Refusal refusal) {
            result.refused.push_back({record->line, refusal.reasonId, std::move(refusal.values)});
        };
        const auto number = ChannelNumber(row["Location"]);
        if (!number) {
            refuse({"csv.refuse.BadLocation", {row["Location"]}});
            continue;
        }
        // Only accepted rows enter firstLineOf. A refused row does not block a later row with the
        // same number, and the message cites the accepted line.
        if (const auto first = firstLineOf.find(*number); first != firstLineOf.end()) {
            refuse(
                {"csv.refuse.Duplicate", {std::to_string(*number), std::to_string(first->second)}});
            continue;
        }
        // A column the file leaves out takes the defaults NewChannelRecord gives this number.
        ChannelRecord channel = NewChannelRecord(state, *number, "");
        std::optional<Refusal> refusal = StoreFrequencies(state, row, channel);
        if (!refusal)
            refusal = StoreTones(row, channel);
        if (!refusal)
            refusal = StoreChoices(english, row, channel);
        if (refusal) {
            refuse(std::move(*refusal));
            continue;
        }
        firstLineOf.emplace(*number, record->line);
        result.channels.push_back(channel);
    }
    return result;
}

void ApplyChannelCsv(ProgramState& state, std::span<const ChannelRecord> channels,
                     bool replaceAll) {
    if (replaceAll) {
        // The list is emptied before any channel is added, so only the offered channels remain.
        state.Doc.ChannelList.fill(ChannelRecord{});
        state.Doc.ChannelCount = 0;
    }
    for (const ChannelRecord& channel : channels) {
        // A new channel gets a slot first and is then overwritten whole. If no slot is found
        // afterwards, that channel is not stored.
        if (!ChannelByNumber(state, channel.Number))
            AddChannel(state, channel.Number, "");
        if (ChannelRecord* stored = ChannelByNumber(state, channel.Number))
            *stored = channel;
    }
    // Runs once, after every offered channel is in place.
    CheckPriorityChannel(state);
}

} // namespace r4mxt
