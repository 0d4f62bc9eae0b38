// The radio information block with every field filled to its full width and printable text
// in every byte around it, so a field read one byte too long or too short shows.
#include "model/image.h"

#include <gtest/gtest.h>

#include <string>

namespace r4mxt {
namespace {

struct InfoField {
    int offset;
    std::string text; // exactly the field's width
    std::string RadioInfo::*field;
};

// Offsets and widths of the block, each text as long as its field.
const InfoField kFields[] = {
    {0xA81, "R4MXT", &RadioInfo::RadioType},
    {0xA88, "AC12", &RadioInfo::AreaCode},
    {0xA90, "SN34567890123456", &RadioInfo::SerialNumber},
    {0xAA0, "PD2024-01-02/p16", &RadioInfo::ProductionDate},
    {0xAB0, "MC-1-E-8", &RadioInfo::ManufactureCode},
    {0xAB8, "UC04", &RadioInfo::UserCode},
    {0xAC0, "SD2024-03-04/s16", &RadioInfo::ServiceDate},
    {0xAD0, "DEALER-CODE-0016", &RadioInfo::DealerCode},
    {0xAE0, "ST2024-05-06/t16", &RadioInfo::StockDate},
    {0xAF0, "SL2024-07-08/l16", &RadioInfo::SellDate},
    {0xB00, "SELLER-NAME--016", &RadioInfo::Seller},
    {0xB10, std::string(95, 'n') + "N", &RadioInfo::ServiceNote},
};
constexpr int kCapabilities = 0xA80;
constexpr int kBand = 0xA86;
// The programming password sits right after the user code.
constexpr int kPassword = 0xABC;

TEST(RadioInformationFields, EachFieldIsReadToItsExactWidth) {
    ProgramState state;
    state.Image.fill('~');
    state.Image[kCapabilities] = 0x00;
    state.Image[kBand] = 2;
    for (int i = 0; i < 4; ++i)
        state.Image[kPassword + i] = static_cast<uint8_t>("K9Z7"[i]);
    for (const InfoField& f : kFields)
        for (std::size_t i = 0; i < f.text.size(); ++i)
            state.Image[f.offset + static_cast<int>(i)] = static_cast<uint8_t>(f.text[i]);

    UnpackRadioInfo(state);
    for (const InfoField& f : kFields)
        EXPECT_EQ(state.Info.*f.field, f.text) << std::hex << "field at 0x" << f.offset;
    EXPECT_EQ(state.Info.InfoBand, 2);
    EXPECT_EQ(state.Info.UserCode.find("K9"), std::string::npos) << "the password leaked";
}

} // namespace
} // namespace r4mxt
