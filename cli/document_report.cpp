#include "cli/document_report.h"

#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/fixed_text.h"
#include "model/freq_codec.h"

#include <QStringList>
#include <vector>

namespace r4mxt::cli {
namespace {

// Column headings of the channel listing, English and Chinese.
struct Heading {
    const char* english;
    const char* chinese;
};
constexpr Heading kHeadings[] = {
    {"CH", "信道"},
    {"RX Frequency", "接收频率"},
    {"TX FreQuency", "发射频率"},
    {"CTCSS/DCS Decode", "CTCSS/DCS 解码"},
    {"CTCSS/DCS Encode", "CTCSS/DCS 编码"},
    {"TX Power", "发射功率"},
    {"Scan Add", "扫描添加"},
    {"Channel Spacing", "宽/窄带"},
};

// Wide (CJK) characters take two columns on a terminal.
int DisplayWidth(const QString& text) {
    int width = 0;
    for (QChar c : text)
        width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

QString PadTo(const QString& text, int width) {
    return text + QString(std::max(0, width - DisplayWidth(text)), ' ');
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The cells the channel grid shows for a channel, in column order.
QStringList ChannelCells(const ProgramState& state, const ChannelRecord& channel) {
    const int language = state.LanguageIndex;
    const QString tx = Q(FreqDigitsToText(state, channel.TxFreq.str()));
    return {
        Q(ChannelNumberText(channel.Number)),
        Q(FreqDigitsToText(state, channel.RxFreq.str())),
        tx,
        Q(CellText(channel, kRxToneItem, language)),
        tx.isEmpty() ? QString() : Q(CellText(channel, kTxToneItem, language)),
        Q(CellText(channel, kTxPowerItem, language)),
        Q(CellText(channel, kScanAddItem, language)),
        Q(CellText(channel, kSpacingItem, language)),
    };
}

QString Table(const std::vector<QStringList>& rows) {
    std::vector<int> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (int i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(row[i]));
    QString out;
    for (const auto& row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i)
            line += (i + 1 < row.size()) ? PadTo(row[i], widths[i] + 2) : row[i];
        out += line.trimmed() + '\n';
    }
    return out;
}

struct Setting {
    const char* name;
    QString value;
};

QString Settings(const char* title, const std::vector<Setting>& settings) {
    QString out = QString("\n[%1]\n").arg(title);
    for (const auto& s : settings)
        out += QString("%1 = %2\n").arg(s.name, s.value);
    return out;
}

QString N(int value) {
    return QString::number(value);
}
QString T(const std::string& text) {
    return '"' + Q(TrimNul(text)) + '"';
}

} // namespace

QString DocumentReport(const ProgramState& state) {
    const Document& doc = state.Doc;
    const SideSettings& side = state.Side;
    QString out;
    out += QString("Model: %1\nBand: %2\nChannels: %3\n\n")
               .arg(Q(TrimNul(state.ModelName)), Q(state.BandText), N(doc.ChannelCount));

    std::vector<QStringList> rows;
    QStringList heading;
    for (const auto& h : kHeadings)
        heading << QString::fromUtf8(state.LanguageIndex == 2 ? h.chinese : h.english);
    rows.push_back(heading);
    if (side.VfoRecord.InUse == 1)
        rows.push_back(ChannelCells(state, side.VfoRecord));
    for (int number : FillChannelNumberList(state))
        if (number > 0) // the VFO row is above
            if (const ChannelRecord* channel = ChannelByNumber(state, number))
                rows.push_back(ChannelCells(state, *channel));
    out += Table(rows);

    const OptFeatures& o = doc.Opt;
    out += Settings("Function Setup", {{"TOT", N(o.TOT)},
                                       {"TOTWarning", N(o.TOTWarning)},
                                       {"SquelchLevel", N(o.SquelchLevel)},
                                       {"MicSensitivity", N(o.MicSensitivity)},
                                       {"VoicePrompt", N(o.VoicePrompt)},
                                       {"BatterySave", N(o.BatterySave)},
                                       {"Beep", N(o.Beep)},
                                       {"ScramblerActivation", N(o.ScramblerActivation)},
                                       {"ScramblerBackup", N(o.ScramblerBackup)},
                                       {"PttIdType", N(o.PttIdType)},
                                       {"PttIdTiming", N(o.PttIdTiming)},
                                       {"BotCode", T(o.BotCode.str())},
                                       {"EotCode", T(o.EotCode.str())},
                                       {"VoxFunction", N(o.VoxFunction)},
                                       {"VoxLevel", N(o.VoxLevel)},
                                       {"VoxDelay", N(o.VoxDelay)},
                                       {"CancelOperation", N(o.CancelOperation)},
                                       {"VoxProceedTone", N(o.VoxProceedTone)},
                                       {"VfoMode", N(o.VfoMode)},
                                       {"TxPowerAll", N(o.TxPowerAll)},
                                       {"SteNoSignalling", N(o.SteNoSignalling)},
                                       {"CallResponse", N(o.CallResponse)},
                                       {"Compander", N(o.Compander)},
                                       {"AlertLock", N(side.AlertLock)},
                                       {"FunctionLock", N(side.FunctionLock)},
                                       {"VfoStep", N(side.VfoStep)},
                                       {"VfoLock", N(side.VfoLock)},
                                       {"ResetAllowed", N(side.ResetAllowed)},
                                       {"BandExtension", N(side.BandExtension)},
                                       {"SteType", N(side.SteType)}});
    const KeyAssignment& k = doc.Keys;
    out += Settings("Key Setting", {{"KeyPf1", N(k.KeyPf1)},
                                    {"KeyPf2", N(k.KeyPf2)},
                                    {"KeyPf1Long", N(k.KeyPf1Long)},
                                    {"KeyPf2Long", N(k.KeyPf2Long)}});
    const ScanSettings& s = doc.Scan;
    out += Settings("Scan Information", {{"PriorityMode", N(s.PriorityMode)},
                                         {"PriorityChannel", N(s.PriorityChannel)},
                                         {"LookBackA", N(s.LookBackA)},
                                         {"LookBackB", N(s.LookBackB)},
                                         {"RevertChannel", N(s.RevertChannel)},
                                         {"DropoutDelay", N(s.DropoutDelay)},
                                         {"TxDwell", N(s.TxDwell)}});
    out += Settings("Embedded Message", {{"Line1", T(doc.Messages.Line1.str())},
                                         {"Line2", T(doc.Messages.Line2.str())}});
    return out;
}

} // namespace r4mxt::cli
