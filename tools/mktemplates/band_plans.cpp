#include "shipped_data.h"

#include "model/band.h"
#include "model/numbers.h"

#include <cmath>

namespace r4mxt::mktemplates {

namespace {

constexpr double kRasterMHz = 0.0125;

// The licence-free band: its 16 channels, 12.5 kHz apart from 446.00625 MHz.
std::vector<std::string> Pmr446Channels() {
    std::vector<std::string> channels;
    for (int n = 0; n < 16; ++n)
        channels.push_back(FormatMHz(446.00625 + n * kRasterMHz));
    return channels;
}

// Eight channels at the centres of eight equal parts of the band, on the 12.5 kHz raster,
// a starting point that the dealer retunes.
std::vector<std::string> SpreadChannels(double low, double high) {
    std::vector<std::string> channels;
    for (int n = 0; n < 8; ++n) {
        const double centre = low + (high - low) * (2 * n + 1) / 16;
        channels.push_back(FormatMHz(std::round(centre / kRasterMHz) * kRasterMHz));
    }
    return channels;
}

} // namespace

std::vector<std::string> TemplateChannels(int bandIndex) {
    if (bandIndex == 3)
        return Pmr446Channels();
    const BandEdges edges = BandLimitsFromText(BandTextFromIndex(bandIndex));
    return SpreadChannels(edges.low, edges.high);
}

} // namespace r4mxt::mktemplates
