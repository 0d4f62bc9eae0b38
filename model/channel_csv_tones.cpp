#include "channel_csv_tones.h"

#include "fixed_text.h"
#include "numbers.h"
#include "tones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace r4mxt {
namespace {

enum class ToneKind { None, Ctcss, Dcs };

// One direction's tone: none, a CTCSS tone as the tone list writes it ("88.5"), or a DCS
// code ("023") with its polarity letter as the CSV writes it (N normal, R reversed).
struct Tone {
    ToneKind kind = ToneKind::None;
    std::string ctcss;
    std::string dcs;
    char polarity = 'N';
};

constexpr int kFirstCtcss = 1;
constexpr int kFirstDcs = kFirstCtcss + kCtcssCount;

Tone ToneOfCode(const FixedText<4>& code) {
    // The list text: "67.0" for CTCSS, "D023N" / "D023I" for DCS; a code naming no tone of
    // the list is no tone.
    const std::string text = ToneCodeToText(TrimNul(code.str()), 1);
    const auto& list = ToneList();
    const auto at = std::find(list.begin() + kFirstCtcss, list.end(), text);
    if (at == list.end())
        return {};
    if (at < list.begin() + kFirstDcs)
        return {ToneKind::Ctcss, text, {}, 'N'};
    return {ToneKind::Dcs, {}, text.substr(1, 3), text.back() == 'I' ? 'R' : 'N'};
}

const char* KindWord(ToneKind kind) {
    switch (kind) {
    case ToneKind::Ctcss:
        return "Tone";
    case ToneKind::Dcs:
        return "DTCS";
    default:
        return "";
    }
}

// The tone list's text of a CTCSS tone written in Hz ("88.5", "88.50", "100"), or "".
std::string CtcssText(std::string_view hertz) {
    const auto value = ParseNumber(hertz);
    if (!value)
        return {};
    const auto& list = ToneList();
    for (int i = kFirstCtcss; i < kFirstDcs; ++i)
        if (std::fabs(*ParseNumber(list[i]) - *value) < 0.05)
            return list[i];
    return {};
}

// The tone list's text of a DCS code written as up to three octal digits, or "".
std::string DcsText(std::string_view code, char polarity) {
    if (code.empty() || code.size() > 3 ||
        code.find_first_not_of("01234567") != std::string_view::npos)
        return {};
    const int value = std::stoi(std::string(code));
    const auto& codes = DcsCodes();
    if (std::find(codes.begin(), codes.end(), value) == codes.end())
        return {};
    char text[8];
    std::snprintf(text, sizeof text, "D%03d%c", value, polarity == 'R' ? 'I' : 'N');
    return text;
}

bool IsPolarity(char letter) {
    return letter == 'N' || letter == 'R';
}

// The tone code of one direction named by its kind word ("Tone", "DTCS" or ""), or a refusal.
ToneRefusal CodeOf(std::string_view kind, const std::string& ctcssCell, const std::string& dcsCell,
                   char polarity, std::string& code) {
    if (kind.empty()) {
        code = kToneOff;
    } else if (kind == "Tone") {
        const std::string text = CtcssText(ctcssCell);
        if (text.empty())
            return {"csv.refuse.UnknownCtcss", ctcssCell};
        code = ToneTextToCode(text, 1);
    } else {
        const std::string text = DcsText(dcsCell, polarity);
        if (text.empty())
            return {"csv.refuse.UnknownDcs", dcsCell};
        code = ToneTextToCode(text, 1);
    }
    return {};
}

} // namespace

CsvToneCells ToneCellsOf(const ChannelRecord& channel) {
    const Tone tx = ToneOfCode(channel.TxTone);
    const Tone rx = ToneOfCode(channel.RxTone);
    CsvToneCells cells;
    using enum ToneKind;
    if (tx.kind == None && rx.kind == None)
        return cells;
    if (tx.kind == Ctcss && rx.kind == None) {
        cells.tone = "Tone";
        cells.rToneFreq = tx.ctcss;
        return cells;
    }
    // Both tone columns, or both code columns, carry the one value, so that a tool reading
    // either gets it.
    if (tx.kind == Ctcss && rx.kind == Ctcss && tx.ctcss == rx.ctcss) {
        cells.tone = "TSQL";
        cells.rToneFreq = cells.cToneFreq = tx.ctcss;
        return cells;
    }
    if (tx.kind == Dcs && rx.kind == Dcs && tx.dcs == rx.dcs) {
        cells.tone = "DTCS";
        cells.dtcsCode = cells.rxDtcsCode = tx.dcs;
        cells.dtcsPolarity = {tx.polarity, rx.polarity};
        return cells;
    }
    cells.tone = "Cross";
    cells.crossMode = std::string(KindWord(tx.kind)) + "->" + KindWord(rx.kind);
    if (tx.kind == Ctcss)
        cells.rToneFreq = tx.ctcss;
    if (rx.kind == Ctcss)
        cells.cToneFreq = rx.ctcss;
    if (tx.kind == Dcs)
        cells.dtcsCode = tx.dcs;
    if (rx.kind == Dcs)
        cells.rxDtcsCode = rx.dcs;
    cells.dtcsPolarity = {tx.polarity, rx.polarity};
    return cells;
}

ToneRefusal StoreToneCells(const CsvToneCells& cells, ChannelRecord& channel) {
    const std::string& mode = cells.tone;
    if (mode == "TSQL-R" || mode == "DTCS-R")
        return {"csv.refuse.ReverseTone", mode};
    // Which kind of tone each direction has, and where its value is.
    std::string txKind;
    std::string rxKind;
    std::string txCtcss = cells.rToneFreq;
    std::string rxCtcss = cells.cToneFreq;
    std::string rxDcs = cells.rxDtcsCode;
    if (mode == "Tone") {
        txKind = "Tone";
    } else if (mode == "TSQL") {
        txKind = rxKind = "Tone";
        txCtcss = cells.cToneFreq;
    } else if (mode == "DTCS") {
        txKind = rxKind = "DTCS";
        rxDcs = cells.dtcsCode;
    } else if (mode == "Cross") {
        const auto arrow = cells.crossMode.find("->");
        if (arrow == std::string::npos)
            return {"csv.refuse.BadCrossMode", cells.crossMode};
        txKind = cells.crossMode.substr(0, arrow);
        rxKind = cells.crossMode.substr(arrow + 2);
        for (const std::string& kind : {txKind, rxKind})
            if (!kind.empty() && kind != "Tone" && kind != "DTCS")
                return {"csv.refuse.BadCrossMode", cells.crossMode};
    } else if (!mode.empty()) {
        return {"csv.refuse.BadToneMode", mode};
    }
    const std::string& polarity = cells.dtcsPolarity;
    const bool usesDcs = txKind == "DTCS" || rxKind == "DTCS";
    if (usesDcs && (polarity.size() != 2 || !IsPolarity(polarity[0]) || !IsPolarity(polarity[1])))
        return {"csv.refuse.BadPolarity", polarity};
    const char txPolarity = usesDcs ? polarity[0] : 'N';
    const char rxPolarity = usesDcs ? polarity[1] : 'N';

    std::string txCode;
    std::string rxCode;
    if (auto refusal = CodeOf(txKind, txCtcss, cells.dtcsCode, txPolarity, txCode);
        refusal.reasonId)
        return refusal;
    if (auto refusal = CodeOf(rxKind, rxCtcss, rxDcs, rxPolarity, rxCode); refusal.reasonId)
        return refusal;
    channel.TxTone = txCode;
    channel.RxTone = rxCode;
    return {};
}

} // namespace r4mxt
