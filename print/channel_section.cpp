#include "model/channel_columns.h"
#include "model/channel_labels.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "print/listing_sections.h"
#include "print/print_texts.h"

#include <algorithm>
#include <vector>

namespace r4mxt::print {
namespace {

constexpr int kBlocksPerPage = 8;
constexpr int kRowsPerBlock = 6; // the caption and five rows of two pairs
// At most this much of a line between two blocks, when the page has room for it.
constexpr double kMostGapInLines = 0.6;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The channels in use by number, then the VFO when it holds data.
std::vector<const ChannelRecord*> ListedChannels(const ProgramState& state) {
    std::vector<const ChannelRecord*> channels;
    for (int number : FillChannelNumberList(state))
        if (number > 0)
            if (const ChannelRecord* channel = ChannelByNumber(state, number))
                channels.push_back(channel);
    if (state.Side.VfoRecord.InUse == 1)
        channels.push_back(&state.Side.VfoRecord);
    return channels;
}

class ChannelBlock {
  public:
    explicit ChannelBlock(const ProgramState& state) : state_(state) {}

    void Print(ListingPages& pages, const ChannelRecord& channel) const {
        const int language = state_.LanguageIndex;
        pages.Row(
            {{0.05, 1,
              Q(PrintText("print.Channel", language) + " " + ChannelNumberText(channel.Number))}});
        Pairs(pages, "RxFreq", Frequency(channel, ChannelField::RxFreq), "TxFreq",
              Frequency(channel, ChannelField::TxFreq));
        Pairs(pages, "RxTone", Grid(channel, ChannelField::RxTone), "TxTone",
              Grid(channel, ChannelField::TxTone));
        Pairs(pages, "TxPower", Grid(channel, ChannelField::TxPower), "Spacing",
              Grid(channel, ChannelField::Spacing));
        Pairs(pages, "BusyLockout", Q(CellText(channel, ChannelField::BusyLockout, language)),
              "ScanAddNumber", OnOff(channel.ScanAdd));
        Pairs(pages, "Reverse", OnOff(channel.Reverse), "TalkAround", OnOff(channel.TalkAround));
    }

  private:
    // A label of the channel edit dialog, by the name of its field.
    QString Label(const char* field) const {
        return Q(TextFrom(ChannelEditTexts(), std::string("chedit.label.") + field,
                          state_.LanguageIndex));
    }

    QString Grid(const ChannelRecord& channel, ChannelField field) const {
        return Q(GridCellText(state_, channel, field));
    }

    // A frequency as the grid shows it, in MHz; nothing for a channel that does not transmit.
    QString Frequency(const ChannelRecord& channel, ChannelField field) const {
        const QString shown = Grid(channel, field);
        return shown.isEmpty() ? shown : shown + QStringLiteral(" MHz");
    }

    QString OnOff(int value) const {
        return Q(PrintText(value > 0 ? "print.On" : "print.Off", state_.LanguageIndex));
    }

    void Pairs(ListingPages& pages, const char* first, const QString& firstValue,
               const char* second, const QString& secondValue) const {
        pages.Row({{0.10, 0.30, Label(first)},
                   {0.30, 0.55, firstValue},
                   {0.55, 0.75, Label(second)},
                   {0.75, 1, secondValue}});
    }

    const ProgramState& state_;
};

} // namespace

void PrintChannels(ListingPages& pages, const ProgramState& state) {
    const std::vector<const ChannelRecord*> channels = ListedChannels(state);
    const ChannelBlock block(state);
    // A document without channels still prints its page, so that the section is there.
    std::size_t next = 0;
    do {
        pages.StartPage();
        const std::size_t onPage = std::min<std::size_t>(kBlocksPerPage, channels.size() - next);
        // Spread what room the page has left between the blocks, a little at most.
        const double blocksHeight = onPage * kRowsPerBlock * pages.LineHeight();
        const double gap = onPage == 0 ? 0
                                       : std::clamp((pages.SpaceLeft() - blocksHeight) / onPage,
                                                    0.0, kMostGapInLines * pages.LineHeight());
        for (std::size_t i = 0; i < onPage; ++i, ++next) {
            block.Print(pages, *channels[next]);
            pages.Skip(gap);
        }
        pages.EndPage();
    } while (next < channels.size());
}

} // namespace r4mxt::print
