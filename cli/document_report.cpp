#include "cli/document_report.h"

#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/feature_values.h"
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

// The settings of one window, each by its caption and the text the window shows for it.
QString Settings(const ProgramState& state, FeatureWindow window) {
    const int language = state.LanguageIndex;
    QString out = QString("\n[%1]\n").arg(Q(FeatureWindowCaption(window, language)));
    for (const FeatureField& field : FeatureFields()) {
        if (field.window != window)
            continue;
        QString value = Q(FeatureValueText(state, field, language));
        if (field.shown == FieldShown::Text)
            value = '"' + value + '"';
        out += QString("%1 = %2\n").arg(Q(FeatureCaption(field, language)), value);
    }
    return out;
}

QString N(int value) {
    return QString::number(value);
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

    // The radio information is not part of a document file, so it is not listed here.
    for (FeatureWindow window : {FeatureWindow::FunctionSetup, FeatureWindow::KeySetting,
                                 FeatureWindow::ScanInformation, FeatureWindow::EmbeddedMessage})
        out += Settings(state, window);
    return out;
}

} // namespace r4mxt::cli
