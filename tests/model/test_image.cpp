// The radio memory image: positions, exact bytes, range checks and pack/unpack round trips.
#include "model/image.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace r4mxt {
namespace {

// Transmit-frequency text a channel holds when it has no transmit frequency; the no-transmit test
// shows an empty text packs the same and reads back as this text.
constexpr const char* kNoTx = "FFFFFFFF";

using Field = std::function<int16_t&(ProgramState&)>;
// Builds an accessor returning a reference to one int16_t member of a ProgramState, so a table row
// can set a field before a pack and read it after an unpack; the argument is pasted after "s." and
// must be a member path.
#define FIELD(path) [](ProgramState& s) -> int16_t& { return s.path; }

// In-use record with the given number and frequencies and both tones "FFFF"; every other field
// keeps its default, so each test sets only the fields it checks.
ChannelRecord Channel(int number, const std::string& rx, const std::string& tx) {
    ChannelRecord c;
    c.Number = static_cast<int16_t>(number);
    c.InUse = 1;
    c.RxFreq = rx;
    c.TxFreq = tx;
    c.RxTone = "FFFF";
    c.TxTone = "FFFF";
    return c;
}

void Append(ProgramState& state, const ChannelRecord& channel) {
    // Writes into the slot at ChannelCount and then raises the count, so channels sit in call
    // order, unsorted, exactly as the pack will see them.
    state.Doc.ChannelList[state.Doc.ChannelCount++] = channel;
}

// Copies length bytes starting at offset at, so regions compare as vectors and a failure prints
// every byte.
std::vector<uint8_t> Bytes(const RadioImage& image, int at, int length) {
    return {image.begin() + at, image.begin() + at + length};
}

void PutBytes(RadioImage& image, int at, const std::vector<uint8_t>& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + at);
}

void PutText(RadioImage& image, int at, const std::string& text) {
    // Copies the characters without a terminator, so the image bytes after the text keep what they
    // held, 0xFF after a clear.
    std::copy(text.begin(), text.end(), image.begin() + at);
}

class ImageTest : public ::testing::Test {
  protected:
    // Each fixture test starts from a cleared image; the tests rely on unwritten regions reading
    // as 0xFF, such as the VFO record at 0x9E0.
    void SetUp() override { ClearImage(state.Image); }

    // A channel record written the way a radio holds it, with its present bit.
    void PutRadioChannel(int number, const std::vector<uint8_t>& record, bool present = true) {
        PutBytes(state.Image, ChannelImageOffset(number), record);
        // The present bit of channel n is bit (n - 1) % 8 of byte (n - 1) / 8; channel 40 gives
        // byte 4, bit 7.
        int byte = image::kPresentBitmap + (number - 1) / 8;
        if (present)
            state.Image[byte] |= static_cast<uint8_t>(1 << ((number - 1) % 8));
        else
            state.Image[byte] &= static_cast<uint8_t>(~(1 << ((number - 1) % 8)));
    }

    ProgramState state;
};

// A complete 16-byte record as a radio holds it; its receive frequency reads back as "44600625".
const std::vector<uint8_t> kRecord446 = {0x1A, 0x95, 0x83, 0xEA, 0x1A, 0x95, 0x83, 0xEA,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF};

TEST(ChannelImageOffsetTest, ThirtyChannelsInEach512ByteBlock) {
    struct Case {
        int number;
        int offset;
    };
    // Each 0x200-byte block holds channels from offset 0x10, 16 bytes apart: channel 30 is 0x10 +
    // 29 × 0x10 = 0x1E0, channel 31 opens the next block at 0x210, and channel 128 is 4 × 0x200 +
    // 0x10 + 7 × 0x10 = 0x880. Number 0 gives 0x9E0, the record the VFO test reads, and numbers
    // outside 0..128 give -1.
    for (Case c : {Case{1, 0x010},
                   {30, 0x1E0},
                   {31, 0x210},
                   {61, 0x410},
                   {91, 0x610},
                   {121, 0x810},
                   {128, 0x880},
                   {0, 0x9E0},
                   {129, -1},
                   {-1, -1}})
        EXPECT_EQ(ChannelImageOffset(c.number), c.offset) << "channel " << c.number;
}

TEST_F(ImageTest, PacksAKnownChannelByteForByte) {
    ChannelRecord c = Channel(31, "44600625", "44612500");
    c.RxTone = "0100";
    c.TxTone = "0373";
    c.Spacing = 1;
    c.Reverse = 1;
    // Spacing 0x40, Reverse 0x10, TxPower 0x04 and BusyLockout 2 in the low bits make byte 12 of
    // the record 0x56; the tones fill bytes 8..11 with the digits of "0100" and "0373".
    c.TxPower = 1;
    c.BusyLockout = 2;
    c.ScanAdd = 1;
    Append(state, c);
    PackImage(state);

    EXPECT_EQ(Bytes(state.Image, 0x210, 16),
              (std::vector<uint8_t>{0x1A, 0x95, 0x83, 0xEA, 0x1A, 0x97, 0x53, 0xC8, 0x01, 0x00,
                                    0x03, 0x73, 0x56, 0xFF, 0xFF, 0xFF}));
    // The 16 bytes after channel 30 complete block 0 and belong to no channel, so they stay
    // cleared.
    EXPECT_EQ(Bytes(state.Image, 0x1F0, 16), std::vector<uint8_t>(16, 0xFF));
    std::vector<uint8_t> bitmap(16, 0x00);
    bitmap[3] = 0x40; // channel 31: byte 30 div 8, bit 30 mod 8
    EXPECT_EQ(Bytes(state.Image, image::kPresentBitmap, 16), bitmap);
    // The scan bitmap uses the same byte and bit per channel as the present bitmap and is set from
    // ScanAdd.
    EXPECT_EQ(Bytes(state.Image, image::kScanBitmap, 16), bitmap);
}

TEST_F(ImageTest, ChannelFlagsByteBothWays) {
    struct Case {
        uint8_t packed; // what the document's fields pack to
        int spacing, talkAround, reverse, txPower, busy;
        // BusyLockout fills the two low bits; 3 packs as 0x03 but reads back as 2.
        int busyReadBack;
    };
    // The last case sets every flag at once: 0x40 | 0x20 | 0x10 | 0x04 | 0x03 = 0x77.
    const Case cases[] = {
        {0x40, 1, 0, 0, 0, 0, 0}, {0x20, 0, 1, 0, 0, 0, 0}, {0x10, 0, 0, 1, 0, 0, 0},
        {0x04, 0, 0, 0, 1, 0, 0}, {0x01, 0, 0, 0, 0, 1, 1}, {0x02, 0, 0, 0, 0, 2, 2},
        {0x03, 0, 0, 0, 0, 3, 2}, {0x77, 1, 1, 1, 1, 3, 2},
    };
    for (const Case& k : cases) {
        ProgramState s;
        ClearImage(s.Image);
        ChannelRecord c = Channel(1, "44600625", "44600625");
        c.Spacing = static_cast<int16_t>(k.spacing);
        c.TalkAround = static_cast<int16_t>(k.talkAround);
        c.Reverse = static_cast<int16_t>(k.reverse);
        c.TxPower = static_cast<int16_t>(k.txPower);
        c.BusyLockout = static_cast<int16_t>(k.busy);
        Append(s, c);
        PackImage(s);
        // Byte 12 of channel 1's record, which starts at 0x010.
        EXPECT_EQ(s.Image[0x010 + 12], k.packed);

        // Unpacking the same state reads the flags from the bytes just packed.
        UnpackImage(s);
        const ChannelRecord& back = s.Doc.ChannelList[0];
        EXPECT_EQ(back.Spacing, k.spacing);
        EXPECT_EQ(back.TalkAround, k.talkAround);
        EXPECT_EQ(back.Reverse, k.reverse);
        EXPECT_EQ(back.TxPower, k.txPower);
        EXPECT_EQ(back.BusyLockout, k.busyReadBack) << "flags " << int{k.packed};
    }
}

TEST_F(ImageTest, RoundTripKeepsEveryCarriedFieldAndTheSlotsOwnFields) {
    // Written in slot order 128, 5, 31: a read gives them back sorted by number.
    ChannelRecord a = Channel(128, "44600625", kNoTx);
    a.RxTone = "0201";
    a.TxTone = "0131";
    a.TalkAround = 1;
    a.ScanAdd = 1;
    ChannelRecord b = Channel(5, "14550000", "14560000");
    b.BusyLockout = 1;
    b.Spacing = 1;
    ChannelRecord c = Channel(31, "44700000", "44699375");
    c.TxTone = "0373";
    c.Reverse = 1;
    c.TxPower = 1;
    c.ScanAdd = 1;
    for (const ChannelRecord& r : {a, b, c})
        Append(state, r);
    state.Side.VfoRecord = Channel(0, "44650000", "44650000");
    state.Side.VfoRecord.TxPower = 1;
    state.Doc.Messages.Line1 = WithNul("HELLO");
    // Exactly 32 characters with no NUL, filling the whole line.
    state.Doc.Messages.Line2 = std::string(32, 'Z');
    // The read state starts in the default band, so 400 - 480 MHz there can only come from the
    // band byte this pack writes.
    state.BandText = "400 - 480 MHz";
    PackImage(state);

    ProgramState read;
    read.Image = state.Image;
    // The image does not carry these fields; preset in every slot of the read state and added to
    // the expected records, they show the unpack leaves them as they were.
    for (ChannelRecord& slot : read.Doc.ChannelList) {
        slot.OptSignal = 2;
        slot.PttId = 1;
        slot.Reserved2 = 7;
        slot.TxFlag = 1;
    }
    read.Side.VfoRecord.AutodialIndex = 3;
    read.Doc.Opt.PttIdTiming = 2;
    UnpackImage(read);

    // Only the three written numbers become channels.
    ASSERT_EQ(read.Doc.ChannelCount, 3);
    int slot = 0;
    for (const ChannelRecord& expected : {b, c, a}) {
        ChannelRecord want = expected;
        want.OptSignal = 2;
        want.PttId = 1;
        want.Reserved2 = 7;
        want.TxFlag = 1;
        EXPECT_EQ(read.Doc.ChannelList[slot++], want) << "channel " << expected.Number;
    }
    ChannelRecord vfo = state.Side.VfoRecord;
    vfo.AutodialIndex = 3;
    EXPECT_EQ(read.Side.VfoRecord, vfo);
    EXPECT_EQ(read.Doc.Messages, state.Doc.Messages);
    EXPECT_EQ(read.Doc.Model, state.Doc.Model);
    EXPECT_EQ(read.ModelName, "R4MXT");
    EXPECT_EQ(read.BandText, "400 - 480 MHz");
    // BandHighMHz follows the band read back, not the default band's limit.
    EXPECT_EQ(read.BandHighMHz, 480);
    EXPECT_EQ(read.Doc.Opt.PttIdTiming, 2);
}

TEST_F(ImageTest, NoTransmitFrequencyIsAllOnesBothWays) {
    // Both texts must pack as four 0xFF bytes at offset 4 of channel 2's record at 0x020, and both
    // read back as the no-transmit text.
    for (const char* tx : {kNoTx, ""}) {
        ProgramState s;
        ClearImage(s.Image);
        Append(s, Channel(2, "44600625", tx));
        PackImage(s);
        EXPECT_EQ(Bytes(s.Image, 0x020 + 4, 4), std::vector<uint8_t>(4, 0xFF)) << "'" << tx;
        UnpackImage(s);
        EXPECT_EQ(s.Doc.ChannelList[0].TxFreq.str(), kNoTx);
    }
}

TEST_F(ImageTest, OnlyPresentRecordsWithAReceiveFrequencyBecomeChannels) {
    std::vector<uint8_t> emptyRx = kRecord446;
    // Bytes 0..3 hold the receive frequency; all 0xFF leaves channel 2 present but without one.
    std::fill_n(emptyRx.begin(), 4, 0xFF);
    PutRadioChannel(1, kRecord446);
    PutRadioChannel(2, emptyRx);
    // Record written but its present bit cleared, so channel 3 is skipped whatever the record
    // holds.
    PutRadioChannel(3, kRecord446, false);
    PutRadioChannel(40, kRecord446);
    // Preset so the test can see slot 2 keep its receive frequency through the unpack.
    state.Doc.ChannelList[2].RxFreq = "12345678";
    state.Doc.ChannelList[3].Number = 99; // beyond every slot the unpack takes: left as it was
    UnpackImage(state);

    ASSERT_EQ(state.Doc.ChannelCount, 2);
    EXPECT_EQ(state.Doc.ChannelList[0].Number, 1);
    EXPECT_EQ(state.Doc.ChannelList[1].Number, 40);
    EXPECT_EQ(state.Doc.ChannelList[1].RxFreq.str(), "44600625");
    EXPECT_EQ(state.Doc.ChannelList[1].InUse, 1);
    // A present record without a receive frequency marks the slot above the count before it
    // is found empty; beyond 40 every record is such (the cleared bitmap is all ones), so the
    // last of them stays there, with the slot's other fields as they were.
    EXPECT_EQ(state.Doc.ChannelList[2].Number, 128);
    EXPECT_EQ(state.Doc.ChannelList[2].InUse, 1);
    EXPECT_EQ(state.Doc.ChannelList[2].ScanAdd, 1);
    EXPECT_EQ(state.Doc.ChannelList[2].RxFreq.str(), "12345678");
    EXPECT_EQ(state.Doc.ChannelList[3].Number, 99);
}

TEST_F(ImageTest, PackWritesOneRecordPerChannelNumberAndNothingElse) {
    // A list no open lets through: slot 0, a repeated number, numbers beyond the channels.
    struct Case {
        const char* name;
        bool vfo;
        std::vector<uint8_t> vfoRx; // what the VFO record holds after the pack
    };
    // The VFO record comes only from the VFO: its own frequency when in use, four 0xFF bytes when
    // not, never the channel numbered 0.
    for (const Case& c : {Case{"with VFO", true, {0x1A, 0x9D, 0x0C, 0xA0}},
                          Case{"without VFO", false, {0xFF, 0xFF, 0xFF, 0xFF}}}) {
        ProgramState s;
        ClearImage(s.Image);
        s.Side.VfoRecord = Channel(0, "44650000", kNoTx);
        s.Side.VfoRecord.InUse = c.vfo ? 1 : 0;
        // Numbers 0, 129 and -3 have no channel slot; 5 comes twice with different frequencies.
        for (const auto& [number, rx] : std::vector<std::pair<int, const char*>>{{0, "44611000"},
                                                                                 {5, "44612000"},
                                                                                 {5, "44613000"},
                                                                                 {129, "44614000"},
                                                                                 {-3, "44615000"}})
            Append(s, Channel(number, rx, kNoTx));
        PackImage(s);
        EXPECT_EQ(Bytes(s.Image, image::kVfoRecord, 4), c.vfoRx) << c.name;
        // The expected bytes are those of 44612000, the first of the two channels numbered 5.
        EXPECT_EQ(Bytes(s.Image, ChannelImageOffset(5), 4),
                  (std::vector<uint8_t>{0x1A, 0x97, 0x40, 0x40}))
            << c.name << ": the first slot of a number is the channel";
        std::vector<uint8_t> present(16, 0x00);
        // Bit 4 of byte 0 is channel 5 alone; 0, 129 and -3 set no bit.
        present[0] = 0x10;
        EXPECT_EQ(Bytes(s.Image, image::kPresentBitmap, 16), present) << c.name;
    }
}

TEST_F(ImageTest, VfoWithoutReceiveFrequencyIsAbsentAndStaysAbsent) {
    ChannelRecord vfo = Channel(0, "44600625", kNoTx);
    vfo.RxTone = "0100";
    state.Side.VfoRecord = vfo;
    UnpackImage(state); // 0x9E0 is all 0xFF
    // An all-0xFF record reads as an absent VFO: InUse drops to 0 and the other fields keep their
    // values.
    EXPECT_EQ(state.Side.VfoRecord.InUse, 0);
    EXPECT_EQ(state.Side.VfoRecord.RxTone.str(), "0100");

    PackImage(state);
    // An absent VFO packs as 16 bytes of 0xFF, whatever its other fields hold.
    EXPECT_EQ(Bytes(state.Image, image::kVfoRecord, 16), std::vector<uint8_t>(16, 0xFF));

    PutBytes(state.Image, image::kVfoRecord, kRecord446);
    UnpackImage(state);
    // A real record makes the VFO present again, and its tones now come from the record.
    EXPECT_EQ(state.Side.VfoRecord.InUse, 1);
    EXPECT_EQ(state.Side.VfoRecord.ScanAdd, 0);
    EXPECT_EQ(state.Side.VfoRecord.RxTone.str(), "FFFF");
}

TEST_F(ImageTest, IdentityBytes) {
    struct Case {
        std::string modelName;
        std::string band;
        std::vector<uint8_t> bytes; // 0xA51..0xA56
    };
    const Case cases[] = {
        {"R4MXT", "446 - 447 MHz", {'R', '4', 'M', 'X', 'T', 3}},
        {"AB", "136 - 174 MHz", {'A', 'B', 0, 0, 0, 0}},
        {"R4MXT", "no such band", {'R', '4', 'M', 'X', 'T', 0}},
    };
    for (const Case& c : cases) {
        ProgramState s;
        ClearImage(s.Image);
        s.ModelName = c.modelName;
        s.BandText = c.band;
        PackImage(s);
        EXPECT_EQ(Bytes(s.Image, 0xA51, 6), c.bytes) << c.modelName << " " << c.band;
        // The byte before the identity bytes and the nine after them stay cleared.
        EXPECT_EQ(s.Image[0xA50], 0xFF);
        EXPECT_EQ(Bytes(s.Image, 0xA57, 9), std::vector<uint8_t>(9, 0xFF));
        // Pack also copies the name and band index into the document's Model fields.
        EXPECT_EQ(TrimNul(s.Doc.Model.ModelText.str()), c.modelName);
        EXPECT_EQ(s.Doc.Model.BandIndex, c.bytes[5]);
    }
}

TEST_F(ImageTest, IdentityIsReadBackAsModelNameAndBand) {
    struct Case {
        std::vector<uint8_t> bytes; // 0xA51..0xA56
        std::string modelName;
        std::string band;
    };
    const Case cases[] = {
        {{'R', '4', 'M', 'X', 'T', 3}, "R4MXT", "446 - 447 MHz"},
        // Blanks are trimmed, NULs (and 0xFF read as NUL) are kept, as a data file keeps them.
        {{'R', '4', 'M', 0xFF, 0xFF, 0}, std::string("R4M\0\0", 5), "136 - 174 MHz"},
        {{' ', 'R', '4', ' ', 0, 7}, std::string("R4 \0", 4), "400 - 480 MHz"},
        {{' ', 'R', '4', ' ', ' ', 2}, "R4", "400 - 480 MHz"},
    };
    for (const Case& c : cases) {
        ProgramState s;
        ClearImage(s.Image);
        PutBytes(s.Image, 0xA51, c.bytes);
        UnpackImage(s);
        EXPECT_EQ(s.ModelName, c.modelName);
        EXPECT_EQ(s.BandText, c.band);
        EXPECT_EQ(s.Doc.Model.BandIndex, c.bytes[5]);
    }
    EXPECT_EQ(state.BandLowMHz, 446); // untouched state as a baseline
    // Band index 7 sets both limits of 400 - 480 MHz on the fixture state.
    PutBytes(state.Image, 0xA51, {'R', '4', 'M', 0xFF, 0xFF, 7});
    UnpackImage(state);
    EXPECT_EQ(state.Doc.Model.ModelText.str(), std::string("R4M\0\0", 5));
    EXPECT_EQ(state.BandLowMHz, 400);
    EXPECT_EQ(state.BandHighMHz, 480);
}

TEST_F(ImageTest, MessageLinesAreTextThenFillBytes) {
    state.Doc.Messages.Line1 = WithNul("HELLO");
    state.Doc.Messages.Line2 = "TRAILING   "; // blanks at the end are not sent
    PackImage(state);
    std::vector<uint8_t> line1(32, 0xFF);
    // Expected line: the text bytes, then 0xFF up to 32.
    std::copy_n("HELLO", 5, line1.begin());
    std::vector<uint8_t> line2(32, 0xFF);
    std::copy_n("TRAILING", 8, line2.begin());
    EXPECT_EQ(Bytes(state.Image, 0xA10, 32), line1);
    EXPECT_EQ(Bytes(state.Image, 0xA30, 32), line2);

    // Overwrites the start of HELLO; the bytes after the NUL must not come back.
    PutBytes(state.Image, 0xA10, {'H', 'I', 0x00, 'X', 'Y'});
    UnpackImage(state);
    // Read back as 32 characters: the text through its first NUL, then blanks.
    EXPECT_EQ(state.Doc.Messages.Line1.str(), std::string("HI\0", 3) + std::string(29, ' '));
    // Line2's first 0xFF fill byte reads as the NUL that ends TRAILING.
    EXPECT_EQ(state.Doc.Messages.Line2.str(), std::string("TRAILING\0", 9) + std::string(23, ' '));
}

TEST_F(ImageTest, BytesThePackDoesNotOwnStayCleared) {
    Append(state, Channel(1, "44600625", "44600625"));
    PackImage(state);
    // The header, the two bytes at 0x8CD, the span from 0x8D4 up to the VFO record at 0x9E0, the
    // 32 bytes after that record, and everything from 0xA5E to the end.
    for (auto [at, length] : {std::pair{0x000, 16},
                              {0x8CD, 2},
                              {0x8D4, 0x9E0 - 0x8D4},
                              {0x9F0, 0x20},
                              {0xA5E, image::kSize - 0xA5E}})
        EXPECT_EQ(Bytes(state.Image, at, length), std::vector<uint8_t>(length, 0xFF))
            << std::hex << at;
}

// One option byte: its image offset, its inclusive valid range, the value read for any byte
// outside it, and the field it maps to.
struct RangeCase {
    int offset;
    int low, high, fallback;
    Field field;
};

const std::vector<RangeCase>& RangeCases() {
    static const std::vector<RangeCase> cases = {
        {0x8B0, 0, 40, 4, FIELD(Doc.Opt.TOT)},
        {0x8B1, 0, 10, 0, FIELD(Doc.Opt.TOTWarning)},
        {0x8B2, 0, 3, 0, FIELD(Doc.Opt.VoicePrompt)},
        {0x8B3, 0, 4, 0, FIELD(Doc.Opt.CallResponse)},
        {0x8B4, 0, 10, 4, FIELD(Doc.Opt.SquelchLevel)},
        {0x8B5, 0, 1, 0, FIELD(Doc.Opt.BatterySave)},
        {0x8B6, 0, 1, 1, FIELD(Doc.Opt.Beep)},
        {0x8B7, 0, 1, 0, FIELD(Doc.Opt.CancelOperation)},
        {0x8B8, 0, 1, 0, FIELD(Doc.Opt.VfoMode)},
        {0x8B9, 0, 1, 0, FIELD(Doc.Opt.VoxFunction)},
        {0x8BA, 0, 9, 4, FIELD(Doc.Opt.VoxLevel)},
        {0x8BB, 0, 27, 1, FIELD(Doc.Opt.VoxDelay)},
        {0x8BC, 0, 1, 0, FIELD(Doc.Opt.VoxProceedTone)},
        {0x8BD, 0, 1, 0, FIELD(Doc.Opt.Compander)},
        {0x8BF, 0, 1, 0, FIELD(Doc.Opt.SteNoSignalling)},
        {0x8C0, 0, 2, 0, FIELD(Doc.Scan.PriorityMode)},
        {0x8C1, 0, 128, 255, FIELD(Doc.Scan.PriorityChannel)},
        {0x8C2, 1, 50, 10, FIELD(Doc.Scan.LookBackA)},
        {0x8C3, 1, 50, 10, FIELD(Doc.Scan.LookBackB)},
        {0x8C4, 0, 3, 1, FIELD(Doc.Scan.RevertChannel)},
        {0x8C5, 0, 50, 30, FIELD(Doc.Scan.DropoutDelay)},
        {0x8C6, 0, 50, 30, FIELD(Doc.Scan.TxDwell)},
        {0x8C7, 0, 1, 1, FIELD(Side.ResetAllowed)},
        {0x8C8, 0, 1, 0, FIELD(Side.AlertLock)},
        {0x8C9, 0, 1, 0, FIELD(Side.FunctionLock)},
        {0x8CA, 0, 4, 0, FIELD(Side.VfoStep)},
        {0x8CB, 0, 1, 0, FIELD(Side.VfoLock)},
        {0x8CC, 0, 1, 0, FIELD(Side.BandExtension)},
        {0x8CF, 0, 3, 0, FIELD(Side.SteType)},
    };
    return cases;
}

TEST(CheckImageValueTest, EveryOptionByteKeepsItsRangeAndReplacesTheRest) {
    for (const RangeCase& c : RangeCases())
        for (int v = 0; v <= 255; ++v) {
            // For example, TOT byte 41 reads as 4 and PriorityChannel byte 129 as 255.
            int expected = v >= c.low && v <= c.high ? v : c.fallback;
            ASSERT_EQ(CheckImageValue(c.offset, static_cast<uint8_t>(v)), expected)
                << std::hex << c.offset << std::dec << " byte " << v;
        }
}

TEST_F(ImageTest, EveryOptionByteGoesToItsOwnField) {
    // The highest valid value packs at its offset and comes back; one above it falls back.
    for (const RangeCase& c : RangeCases()) {
        ProgramState s;
        ClearImage(s.Image);
        c.field(s) = static_cast<int16_t>(c.high);
        PackImage(s);
        EXPECT_EQ(s.Image[c.offset], c.high) << std::hex << c.offset;
        // -1 is no valid byte, so a field holding high afterwards proves the unpack wrote it.
        c.field(s) = -1;
        UnpackImage(s);
        EXPECT_EQ(c.field(s), c.high) << std::hex << c.offset;
        // One above the range, such as 41 at 0x8B0 or 129 at 0x8C1.
        s.Image[c.offset] = static_cast<uint8_t>(c.high + 1);
        UnpackImage(s);
        EXPECT_EQ(c.field(s), c.fallback) << std::hex << c.offset;
    }
}

TEST_F(ImageTest, TxPowerAllHighIsThreeInTheRadio) {
    for (auto [value, byte] : {std::pair{0, 0}, {1, 1}, {2, 3}}) {
        state.Doc.Opt.TxPowerAll = static_cast<int16_t>(value);
        // Document value 2 packs as 3; 0 and 1 pack as themselves.
        PackImage(state);
        EXPECT_EQ(state.Image[0x8BE], byte);
    }
    for (int v = 0; v <= 255; ++v) {
        state.Image[0x8BE] = static_cast<uint8_t>(v);
        UnpackImage(state);
        // Any byte above 1 reads as 2, so the 3 from a pack returns as 2.
        ASSERT_EQ(state.Doc.Opt.TxPowerAll, v <= 1 ? v : 2) << "byte " << v;
    }
}

TEST_F(ImageTest, KeyFunctionsOutsideTheKnownSetMeanNone) {
    const std::vector<Field> keys = {FIELD(Doc.Keys.KeyPf1), FIELD(Doc.Keys.KeyPf2),
                                     FIELD(Doc.Keys.KeyPf1Long), FIELD(Doc.Keys.KeyPf2Long)};
    for (int v = 0; v <= 255; ++v) {
        // Values 0..9, 11..16 and 255 are kept; 10 and 17..254 read as 255.
        bool known = v <= 9 || (v >= 11 && v <= 16) || v == 255;
        for (int k = 0; k < 4; ++k)
            state.Image[0x8D0 + k] = static_cast<uint8_t>(v);
        UnpackImage(state);
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(keys[k](state), known ? v : 255) << "key " << k << " byte " << v;
    }
    for (int k = 0; k < 4; ++k)
        keys[k](state) = static_cast<int16_t>(11 + k);
    PackImage(state);
    EXPECT_EQ(Bytes(state.Image, 0x8D0, 4), (std::vector<uint8_t>{11, 12, 13, 14}));
}

TEST(FeatureFlagsTest, RaisedFromTheCapabilityByteButNeverLowered) {
    struct Case {
        FeatureFlags before;
        uint8_t capabilities;
        FeatureFlags after;
        int fmRadio;
    };
    // Bits 0, 1, 2, 3 and 5 raise the five flags in order, and bit 0 also sets the FM radio flag:
    // 0x09 has bits 0 and 3, giving flags one and four and FM 1. A flag already set, even to 5, is
    // left as it was.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0x2F, {1, 1, 1, 1, 1}, 1},
        {{0, 0, 0, 0, 0}, 0x10, {0, 0, 0, 0, 0}, 0}, // bit 4 raises nothing
        {{0, 0, 0, 0, 0}, 0x20, {0, 0, 0, 0, 1}, 0},
        {{0, 0, 0, 0, 0}, 0x09, {1, 0, 0, 1, 0}, 1},
        {{1, 1, 5, 1, 1}, 0x00, {1, 1, 5, 1, 1}, 0},
        {{0, 0, 5, 0, 0}, 0x04, {0, 0, 5, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        ProgramState s;
        ClearImage(s.Image);
        s.Flags = c.before;
        // The FM radio flag starts opposite to the expected value, so the unpack must set it
        // either way, unlike the feature flags.
        s.Test.FmRadioFlag = 1 - c.fmRadio;
        s.Image[0xA80] = c.capabilities;
        UnpackImage(s);
        EXPECT_EQ(s.Flags, c.after) << "capabilities " << int{c.capabilities};
        EXPECT_EQ(s.Test.FmRadioFlag, c.fmRadio);
    }
}

TEST_F(ImageTest, RadioInformationFields) {
    struct Case {
        int offset;
        std::string bytes; // as the radio holds them
        std::string RadioInfo::*field;
        std::string expected;
    };
    // Each case places a field's bytes at its offset and names the RadioInfo member that must read
    // them back, trimmed.
    const Case cases[] = {
        {0xA81, "R4MXT", &RadioInfo::RadioType, "R4MXT"}, // the band byte follows directly
        {0xA88, "AB", &RadioInfo::AreaCode, "AB"},
        {0xA90, std::string("12345\0  ", 8), &RadioInfo::SerialNumber, "12345"},
        {0xAA0, std::string(16, '2') + "X", &RadioInfo::ProductionDate, std::string(16, '2')},
        {0xAB0, "MFG-CODE", &RadioInfo::ManufactureCode, "MFG-CODE"},
        {0xAB8, "USR1", &RadioInfo::UserCode, "USR1"},
        {0xAC0, "2024-01-02", &RadioInfo::ServiceDate, "2024-01-02"},
        {0xAD0, "DEALER", &RadioInfo::DealerCode, "DEALER"},
        {0xAE0, "2024-03-04", &RadioInfo::StockDate, "2024-03-04"},
        {0xAF0, "2024-05-06", &RadioInfo::SellDate, "2024-05-06"},
        {0xB00, "SHOP", &RadioInfo::Seller, "SHOP"},
        {0xB10, std::string(96, 'n'), &RadioInfo::ServiceNote, std::string(96, 'n')},
    };
    // Preset so the test shows the unpack replaces old text.
    state.Info.AreaCode = "OLD";
    for (const Case& c : cases)
        PutText(state.Image, c.offset, c.bytes);
    // 0xA86 is the band byte right after the five RadioType bytes at 0xA81.
    state.Image[0xA86] = 2;
    // Capability 0x02 raises only the second feature flag.
    state.Image[0xA80] = 0x02;
    UnpackRadioInfo(state);
    for (const Case& c : cases)
        EXPECT_EQ(state.Info.*c.field, c.expected) << std::hex << c.offset;
    EXPECT_EQ(state.Info.InfoBand, 2);
    EXPECT_EQ(state.Flags, (FeatureFlags{0, 1, 0, 0, 0}));
}

TEST_F(ImageTest, EmptyRadioInformationGivesEmptyTexts) {
    state.Info.Seller = "OLD";
    // InfoBand takes the raw byte 7, while every text of the cleared image reads as empty.
    state.Image[0xA86] = 7;
    UnpackRadioInfo(state);
    EXPECT_EQ(state.Info.Seller, "");
    EXPECT_EQ(state.Info.InfoBand, 7);
}

} // namespace
} // namespace r4mxt
