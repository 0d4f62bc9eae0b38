#include "cli/document_report.h"

#include "model/channel_columns.h"
#include "model/channels.h"
#include "model/feature_values.h"

#include <QStringList>
#include <vector>

namespace r4mxt::cli {
namespace {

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

// The columns of the channel grid that show a field of the channel.
bool IsListed(const ChannelColumn& column) {
    return column.shown() && column.field != ChannelField::None;
}

// The cells the channel grid shows for a channel, in column order.
QStringList ChannelCells(const ProgramState& state, const ChannelRecord& channel) {
    QStringList cells;
    for (const ChannelColumn& column : ChannelColumns())
        if (IsListed(column))
            cells << Q(GridCellText(state, channel, column.field));
    return cells;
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
    for (const ChannelColumn& column : ChannelColumns())
        if (IsListed(column))
            heading << Q(ColumnHeading(column, state.LanguageIndex));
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
