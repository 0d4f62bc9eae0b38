// The information block's fields, the serial number's advance and the protocol's frames.
#include "setradio/info_block.h"
#include "setradio/info_frames.h"

#include <gtest/gtest.h>

#include <cstring>

namespace r4mxt::setradio {
namespace {

TEST(SerialNumber, AdvancesTheNumberBehindTheFirstEightCharacters) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The first eight characters are kept. A tail made only of digits is incremented and padded to
    // at least eight digits, so for "123456789" the tail "9" becomes "00000010". At most eight
    // characters are incremented as a whole when numeric and padded to eight, so "2026121" becomes
    // "02026122". Anything not numeric, and the empty string, comes back unchanged.
    for (const Case c : {
             Case{"2026121300000009", "2026121300000010"},  // carry, first 8 unchanged
             Case{"ABCDEFGH00000099", "ABCDEFGH00000100"},  // the first 8 need not be digits
             Case{"2026121399999999", "20261213100000000"}, // grows past 8 digits
             Case{"123456789", "1234567800000010"},         // a short tail gets 8 digits
             Case{"202612130000000X", "202612130000000X"},  // tail not numeric: stays
             Case{"2026121", "02026122"},                   // up to 8 characters, numeric
             Case{"12", "00000013"},
             Case{"12A", "12A"},
             Case{"", ""},
         })
        EXPECT_EQ(AdvanceSerialNumber(c.before), c.after) << c.before;
}

TEST(InfoBlock, EveryFieldGoesToItsPlaceAndComesBack) {
    InfoBlock block;
    block.fill(0xFF);
    block[7] = 0x5A; // belongs to no field
    block[0] = 0xC0; // the two bits no flag uses
    InfoRecord record = DefaultInfoRecord({2026, 3, 4}, "2026-03-04");
    // The default serial number is the date's digits followed by "00000001".
    EXPECT_EQ(record.Text(InfoText::SerialNumber), "2026030400000001");
    EXPECT_EQ(record.Text(InfoText::ManufactureCode), "03-1-E-1");
    record.flags = {true, false, false, true, true, false}; // Radio, Squelch 2, Shock
    record.band = 1;
    record.Text(InfoText::Seller) = "A seller with a name too long";
    record.Text(InfoText::ProgramPassword) = "1234";
    EncodeInfoBlock(record, block);

    // 0xC0 is kept from the block as it was, and the three set flags add bits 0x01, 0x10 and 0x08.
    EXPECT_EQ(block[0], 0xC0 | 0x01 | 0x10 | 0x08);
    EXPECT_EQ(block[7], 0x5A);
    EXPECT_EQ(block[6], 1);
    EXPECT_EQ(std::memcmp(&block[1], "R4MXT", 5), 0);
    // The serial number sits at block offset 16, which is memory address 0x0A90.
    EXPECT_EQ(std::memcmp(&block[16], "2026030400000001", 16), 0);
    EXPECT_EQ(std::memcmp(&block[60], "1234", 4), 0);
    EXPECT_EQ(block[56 + 4 - 1], 'A'); // "001A" fills its four bytes
    EXPECT_EQ(block[8], 0xFF);         // an empty text is all 0xFF

    InfoRecord back;
    // Version has no place in the block, so DecodeInfoBlock leaves back's "V9" alone.
    back.Text(InfoText::Version) = "V9";
    DecodeInfoBlock(block, back);
    record.Text(InfoText::Seller) = "A seller with a "; // cut to its 16 bytes
    record.Text(InfoText::Version) = "V9";              // only in the window
    EXPECT_EQ(back, record);
}

TEST(InfoBlock, BandTextsAndNumbers) {
    // An index with no text of its own, such as 7, gives the same text as 2. A text that matches
    // no band gives 0.
    EXPECT_EQ(GetFreStr(0), "136 - 174 MHz");
    EXPECT_EQ(GetFreStr(3), "446 - 447 MHz");
    EXPECT_EQ(GetFreStr(2), "400 - 480 MHz");
    EXPECT_EQ(GetFreStr(7), "400 - 480 MHz");
    EXPECT_EQ(GetFreIndex("200 - 260 MHz"), 1);
    EXPECT_EQ(GetFreIndex("446 - 447 MHz"), 3);
    EXPECT_EQ(GetFreIndex("900 MHz"), 0);
}

TEST(InfoFrames, WriteFrameCarriesItsChecksumAndTrailer) {
    uint8_t data[16];
    for (int i = 0; i < 16; ++i)
        data[i] = static_cast<uint8_t>(0xF0 + i);
    // The frame layout is: opcode, two address bytes, length 0x10, 16 data bytes, checksum at byte
    // 20, then 0x06.
    const Bytes frame = WriteFrame(0x0A90, data);
    ASSERT_EQ(frame.size(), 22u);
    EXPECT_EQ(frame[0], 0x57);
    EXPECT_EQ(frame[1], 0x0A);
    EXPECT_EQ(frame[2], 0x90);
    EXPECT_EQ(frame[3], 0x10);
    // The checksum covers the address, the length and the data, but not the opcode. Worked
    // through: 170 + 3960 = 4130, and 4130 % 256 = 34.
    int sum = 0x0A + 0x90 + 0x10;
    for (int i = 0; i < 16; ++i)
        sum += 0xF0 + i;
    EXPECT_EQ(frame[20], sum % 256);
    EXPECT_EQ(frame[21], 0x06);
    EXPECT_EQ(ReadFrame(0x0B90), (Bytes{0x52, 0x0B, 0x90, 0x10}));
    EXPECT_EQ(HandshakeFrame(), (Bytes{'Q', 'U', 'O', 'B', 'L', 'E', 'X'}));
    EXPECT_EQ(EndFrame(), (Bytes{0x45, 0x4E, 0x44}));
}

TEST(InfoFrames, RepliesAreSortedByTheirBytes) {
    Bytes block(22, 0x00);
    block[0] = 0x57;
    block[1] = 0x0A;
    block[2] = 0xA0;
    block[3] = 0x10;
    block[4] = 0x33;
    block[21] = 0x06;
    Bytes shortBlock(block.begin(), block.end() - 1);
    Bytes badTrailer = block;
    badTrailer[21] = 0x00;
    Bytes wrongLength = block;
    wrongLength[3] = 0x11;
    struct Case {
        Bytes event;
        Bytes gathered;
        ReplyKind kind;
    };
    // A lone 0x06 counts as accepted even after other gathered bytes, and a lone 0x0A as not
    // accepted. Two ACKs at once, a lone 'Q', or a frame with the wrong length byte, size or
    // trailer count as nothing.
    const Case cases[] = {
        {{0x06}, {0x06}, ReplyKind::Accepted},
        {{0x06}, {'Q', 'X', 0x06}, ReplyKind::Accepted},
        {{'X', 0x06}, {'Q', 'X', 0x06}, ReplyKind::Accepted},
        {{0x0A}, {0x0A}, ReplyKind::NotAccepted},
        {{0x06, 0x06}, {0x06, 0x06}, ReplyKind::Nothing},
        {{'Q'}, {'Q'}, ReplyKind::Nothing},
        {block, block, ReplyKind::DataFrame},
        {shortBlock, shortBlock, ReplyKind::Nothing},
        {badTrailer, badTrailer, ReplyKind::Nothing},
        {wrongLength, wrongLength, ReplyKind::Nothing},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Reply reply = ClassifyReply(cases[i].event, cases[i].gathered);
        EXPECT_EQ(reply.kind, cases[i].kind) << "case " << i;
        if (reply.kind == ReplyKind::DataFrame) {
            // The address comes from bytes 1 and 2 and the data from byte 4 on.
            EXPECT_EQ(reply.address, 0x0AA0);
            ASSERT_EQ(reply.data.size(), 16u);
            EXPECT_EQ(reply.data[0], 0x33);
        }
    }
}

} // namespace
} // namespace r4mxt::setradio
