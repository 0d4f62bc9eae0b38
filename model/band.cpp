#include "band.h"

#include "numbers.h"

namespace r4mxt {

namespace {

// A band edge as the radio family writes it: the leading number of a short field (blanks
// ignored), 0 when the field starts with no number at all.
double LeadingNumber(std::string_view field) {
    std::string number;
    bool seenPoint = false;
    for (const char c : field) {
        if (c == ' ') {
            continue;
        }
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c < '0' || c > '9') {
            break;
        }
        number.push_back(c);
    }
    return ParseNumber(number).value_or(0.0);
}

} // namespace

std::string BandTextFromIndex(int bandIndex) {
    if (bandIndex < 0 || bandIndex >= static_cast<int>(kBandTexts.size())) {
        return std::string(kBandTexts[2]);
    }
    return std::string(kBandTexts[static_cast<std::size_t>(bandIndex)]);
}

int BandIndexFromText(std::string_view bandText) {
    for (std::size_t i = 0; i < kBandTexts.size(); ++i) {
        if (kBandTexts[i] == bandText) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

BandEdges BandLimitsFromText(std::string_view bandText) {
    BandEdges edges;
    edges.low = LeadingNumber(bandText.substr(0, 3));
    if (bandText.size() > 6) {
        edges.high = LeadingNumber(bandText.substr(6, 3));
    }
    return edges;
}

} // namespace r4mxt
