// The tone lists as the radio's tone tables define them, typed in here on their own so that a
// changed entry of the program's table shows: every CTCSS tone, every DCS code, every entry
// of the 283-entry list with the code it is stored as and read back from.
#include "model/tones.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace r4mxt {
namespace {

const std::vector<std::string> kCtcssTones = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

const std::vector<std::string> kDcsCodes = {
    "017", "023", "025", "026", "031", "032", "036", "043", "047", "050", "051", "053", "054",
    "055", "065", "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132",
    "134", "135", "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212",
    "217", "223", "225", "226", "243", "244", "245", "246", "251", "252", "254", "255", "261",
    "263", "265", "266", "271", "274", "305", "306", "311", "315", "325", "331", "332", "343",
    "345", "346", "351", "356", "364", "365", "371", "411", "412", "413", "423", "425", "431",
    "432", "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "534", "546", "565", "606", "612", "624", "627", "631", "632", "645",
    "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754", "765"};

struct Entry {
    int index;
    std::string text;
    std::string code;
};

std::string Code(int group, int indexInGroup) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X", group, indexInGroup);
    return text;
}

// The list in its order: "OFF", the CTCSS tones (group 01), the DCS codes with "N" (group
// 02), the same codes with "I" (group 03); the code's low byte counts within the group.
std::vector<Entry> ExpectedList() {
    std::vector<Entry> list = {{0, "OFF", "FFFF"}};
    for (std::size_t i = 0; i < kCtcssTones.size(); ++i)
        list.push_back({static_cast<int>(list.size()), kCtcssTones[i], Code(1, int(i))});
    for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
        list.push_back({static_cast<int>(list.size()), "D" + kDcsCodes[i] + "N", Code(2, int(i))});
    for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
        list.push_back({static_cast<int>(list.size()), "D" + kDcsCodes[i] + "I", Code(3, int(i))});
    return list;
}

TEST(ToneTables, ListSizesAsTheRadioDefinesThem) {
    EXPECT_EQ(kCtcssTones.size(), 50u);
    EXPECT_EQ(kDcsCodes.size(), 116u);
    EXPECT_EQ(ExpectedList().size(), 283u);
    ASSERT_EQ(ToneList().size(), 283u);
}

TEST(ToneTables, EveryEntryHasItsTextAndCode) {
    const auto& list = ToneList();
    for (const Entry& e : ExpectedList()) {
        ASSERT_LT(e.index, static_cast<int>(list.size()));
        EXPECT_EQ(list[static_cast<std::size_t>(e.index)], e.text) << "entry " << e.index;
        if (e.index == 0)
            continue;
        EXPECT_EQ(ToneTextToCode(e.text, 1), e.code) << e.text;
        EXPECT_EQ(ToneTextToCode(e.text, 2), e.code) << e.text << " (Chinese)";
        EXPECT_EQ(ToneCodeToText(e.code, 1), e.text) << e.code;
    }
}

TEST(ToneTables, DcsCodeValuesInListOrder) {
    const auto& codes = DcsCodes();
    ASSERT_EQ(codes.size(), kDcsCodes.size());
    for (std::size_t i = 0; i < kDcsCodes.size(); ++i)
        EXPECT_EQ(codes[i], std::stoi(kDcsCodes[i])) << "DCS code " << i;
}

} // namespace
} // namespace r4mxt
