// The radio information block: the radio's own identification and service record, and the
// capability byte that raises the feature flags.
#include "image.h"

#include <string>

namespace r4mxt {
namespace {

struct InfoText {
    int offset;
    int length;
    std::string RadioInfo::*field;
};

const InfoText kInfoTexts[] = {
    {0xA81, 5, &RadioInfo::RadioType},       {0xA88, 4, &RadioInfo::AreaCode},
    {0xA90, 16, &RadioInfo::SerialNumber},   {0xAA0, 16, &RadioInfo::ProductionDate},
    {0xAB0, 8, &RadioInfo::ManufactureCode}, {0xAB8, 4, &RadioInfo::UserCode},
    {0xAC0, 16, &RadioInfo::ServiceDate},    {0xAD0, 16, &RadioInfo::DealerCode},
    {0xAE0, 16, &RadioInfo::StockDate},      {0xAF0, 16, &RadioInfo::SellDate},
    {0xB00, 16, &RadioInfo::Seller},         {0xB10, 96, &RadioInfo::ServiceNote},
};
constexpr int kInfoBand = 0xA86;

// Bits of the capability byte for FeatureFlags 1..5; bit 4 raises none.
constexpr int kFeatureFlagBits[] = {0, 1, 2, 3, 5};
constexpr int kTestDataBit = 0;

} // namespace

void UpdateFeatureFlags(ProgramState& state) {
    int capabilities = state.Image[image::kRadioInfo];
    // A feature once seen on any radio stays available.
    for (std::size_t i = 0; i < state.Flags.size(); ++i)
        if (state.Flags[i] == 0)
            state.Flags[i] = static_cast<int16_t>((capabilities >> kFeatureFlagBits[i]) & 1);
    state.Test.FmRadioFlag = static_cast<int16_t>((capabilities >> kTestDataBit) & 1);
}

void UnpackRadioInfo(ProgramState& state) {
    for (const InfoText& text : kInfoTexts)
        state.Info.*text.field = ImageText(state.Image, text.offset, text.length);
    state.Info.InfoBand = state.Image[kInfoBand];
    UpdateFeatureFlags(state);
}

} // namespace r4mxt
