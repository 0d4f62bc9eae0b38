// Damaged documents (a list with impossible or repeated channel numbers, a short model word,
// records a radio marks present without a frequency) through opening, show, pack and unpack.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/datafile.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/initial_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// rx holds the eight frequency digits without a point, as Channel stores them.
struct Slot {
    int number;
    std::string rx; // FreqDigits
};

const std::string kModel = "R4MXT";

// Each case is a document as written to disk, followed by what opening, show, pack and unpack are
// expected to make of it.
struct DamagedCase {
    const char* name;
    std::vector<Slot> slots;                     // slots 1..ChannelCount of the file
    std::vector<Slot> listed;                    // the channel list after opening, in slot order
    std::vector<int> leftOut;                    // numbers moved just above the count, in order
    std::vector<int> unpacked;                   // channel numbers read back from the packed image
    std::string vfoRx = "";                      // "" = no VFO
    int vfoNumber = 0;                           // the VFO record's number in the side file
    int priority = 0;                            // priority channel byte
    std::string modelText = kModel;              // the file's 5 model characters
    void (*damageImage)(Bytes& image) = nullptr; // what a radio changed in the packed image
    std::string modelAfterUnpack = kModel;       // ModelText of the unpacked document
    int firstUnusedAfterUnpack = -1; // Number of the slot above the count (-1 unchecked)
};

// Test names carry the case; the bytes of the case say nothing.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

// The 4 bytes at the start of channel 7's record are the receive frequency that RecordRx reads, so
// all-0xFF turns them into the empty value 0xFFFFFFFF while leaving the present bit set.
void EmptyChannel7(Bytes& image) {
    std::fill_n(image.begin() + ChannelImageOffset(7), 4, 0xFF);
}

void ShortModelFromRadio(Bytes& image) {
    image[image::kIdentityModel + 3] = 0xFF; // "R4M" and two 0xFF bytes
    image[image::kIdentityModel + 4] = 0xFF;
}

// The cases cover: number 0 with and without a VFO; repeated numbers, where the first of each is
// kept and the later ones are left out; numbers outside 1 to 128; a VFO sharing a channel's
// number, which leaves nothing out; priority channel 128; and model words with NUL bytes from the
// file or from the radio.
const DamagedCase kCases[] = {
    {.name = "SlotZeroWithoutVfo",
     .slots = {{1, "44610000"}, {0, "44620000"}, {5, "44630000"}},
     .listed = {{1, "44610000"}, {5, "44630000"}},
     .leftOut = {0},
     .unpacked = {1, 5}},
    {.name = "SlotZeroWithVfo",
     .slots = {{0, "44620000"}, {2, "44630000"}},
     .listed = {{2, "44630000"}},
     .leftOut = {0},
     .unpacked = {2},
     .vfoRx = "44640000"},
    {.name = "DuplicateNumbers",
     .slots = {{3, "44610000"}, {4, "44620000"}, {3, "44630000"}, {4, "44650000"}},
     .listed = {{3, "44610000"}, {4, "44620000"}},
     .leftOut = {3, 4},
     .unpacked = {3, 4}},
    {.name = "NumbersAbove128",
     .slots = {{129, "44610000"}, {128, "44620000"}, {200, "44630000"}, {-1, "44650000"}},
     .listed = {{128, "44620000"}},
     .leftOut = {129, 200, -1},
     .unpacked = {128}},
    {.name = "VfoNumberedAsAChannel",
     .slots = {{2, "44630000"}},
     .listed = {{2, "44630000"}},
     .leftOut = {},
     .unpacked = {2},
     .vfoRx = "44640000",
     .vfoNumber = 2},
    {.name = "Priority128",
     .slots = {{128, "44610000"}},
     .listed = {{128, "44610000"}},
     .leftOut = {},
     .unpacked = {128},
     .priority = 128},
    {.name = "PresentButEmptyChannel",
     .slots = {{1, "44610000"}, {7, "44620000"}},
     .listed = {{1, "44610000"}, {7, "44620000"}},
     .leftOut = {},
     .unpacked = {1},
     .damageImage = EmptyChannel7,
     .firstUnusedAfterUnpack = 7},
    {.name = "ShortModelWord",
     .slots = {{1, "44610000"}},
     .listed = {{1, "44610000"}},
     .leftOut = {},
     .unpacked = {1},
     .modelText = std::string("R4MX\0", 5),
     .modelAfterUnpack = std::string("R4MX\0", 5)},
    {.name = "ShortModelWordFromRadio",
     .slots = {{1, "44610000"}},
     .listed = {{1, "44610000"}},
     .leftOut = {},
     .unpacked = {1},
     .damageImage = ShortModelFromRadio,
     .modelAfterUnpack = std::string("R4M\0\0", 5)},
};

// TxFreq and both tones are all-F, so each channel's frequency is printed only in its receive
// column.
ChannelRecord Channel(int number, const std::string& rx) {
    ChannelRecord c;
    c.Number = static_cast<int16_t>(number);
    c.InUse = 1;
    c.RxFreq = rx;
    c.TxFreq = "FFFFFFFF"; // so that each frequency shows once, in its receive column
    c.RxTone = "FFFF";
    c.TxTone = "FFFF";
    c.ScanAdd = 1;
    c.Spacing = 1;
    return c;
}

// "44610000" as the grid shows it.
std::string Shown(const std::string& digits) {
    // Puts the point after the third digit: "44610000" becomes "446.10000".
    return digits.substr(0, 3) + "." + digits.substr(3);
}

// The search resumes one character past each match, so overlapping matches count: "aa" occurs 3
// times in "aaaa".
int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Reads 4 bytes big-endian: 0x12 0x34 0x56 0x78 give 0x12345678.
uint32_t RecordRx(const Bytes& image, int offset) {
    return uint32_t{image[offset]} << 24 | uint32_t{image[offset + 1]} << 16 |
           uint32_t{image[offset + 2]} << 8 | uint32_t{image[offset + 3]};
}

bool PresentBit(const Bytes& image, int number) {
    // Channel n is bit (n - 1) % 8 of byte (n - 1) / 8: channel 1 is bit 0 of byte 0, channel 9 is
    // bit 0 of byte 1, and channel 128 is bit 7 of byte 15.
    return (image[image::kPresentBitmap + (number - 1) / 8] >> ((number - 1) % 8)) & 1;
}

class DamagedDocuments : public ::testing::TestWithParam<DamagedCase> {
  protected:
    void SetUp() override {
        const DamagedCase& c = GetParam();
        state.ProgramDir = home.str();
        NewDocument(state);
        Document doc = state.Doc;
        // The count and slots are set directly, so repeated or impossible numbers reach the file
        // unchecked.
        doc.ChannelCount = static_cast<int16_t>(c.slots.size());
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            doc.ChannelList[i] = Channel(c.slots[i].number, c.slots[i].rx);
        doc.Scan.PriorityChannel = static_cast<int16_t>(c.priority);
        doc.Model.ModelText = c.modelText;
        SideSettings side = state.Side;
        // The VFO record is always written. Without a VFO it gets a placeholder frequency and
        // InUse 0, so that only the InUse mark tells whether it exists.
        side.VfoRecord = Channel(c.vfoNumber, c.vfoRx.empty() ? "44600000" : c.vfoRx);
        side.VfoRecord.ScanAdd = 0;
        side.VfoRecord.InUse = c.vfoRx.empty() ? 0 : 1;
        // Written as the bytes are, past everything that keeps a list sound.
        ASSERT_TRUE(WriteFileAtomically(file, EncodeDocument(doc)));
        ASSERT_TRUE(SaveSideFile(SideFilePath(file.string()), side));
    }

    // The OpenResult is copied out only when a pointer is given; the open is expected to succeed
    // even for damaged files.
    ProgramState Opened(const fs::path& path, OpenResult* result = nullptr) {
        ProgramState opened;
        opened.ProgramDir = home.str();
        opened.DocumentPath = path.string();
        const OpenResult r = OpenDataFile(opened);
        EXPECT_EQ(r.error, std::nullopt) << path;
        if (result)
            *result = r;
        return opened;
    }

    TempHome home;
    ProgramState state;
    // file depends on home, which is declared before it.
    fs::path file = home / "damaged.dat";
};

TEST_P(DamagedDocuments, OpenLeavesTheDamagedSlotsOutAndSaysHowMany) {
    const DamagedCase& c = GetParam();
    OpenResult result;
    const ProgramState opened = Opened(file, &result);
    // Opening compacts the list. The kept slots stay in their order, and the left-out ones follow
    // just above the count in the same order as in the file.
    EXPECT_EQ(result.leftOutSlots, static_cast<int>(c.leftOut.size()));
    ASSERT_EQ(opened.Doc.ChannelCount, static_cast<int>(c.listed.size()));
    for (std::size_t i = 0; i < c.listed.size(); ++i) {
        EXPECT_EQ(opened.Doc.ChannelList[i].Number, c.listed[i].number) << "slot " << i + 1;
        EXPECT_EQ(opened.Doc.ChannelList[i].RxFreq.str(), c.listed[i].rx) << "slot " << i + 1;
    }
    for (std::size_t i = 0; i < c.leftOut.size(); ++i)
        EXPECT_EQ(opened.Doc.ChannelList[c.listed.size() + i].Number, c.leftOut[i])
            << "a left-out slot is kept above the count";
    // The repairs made on opening do not mark the document modified, and the model text keeps its
    // NUL bytes.
    EXPECT_FALSE(IsDocumentModified(opened));
    EXPECT_EQ(opened.Doc.Model.ModelText.str(), c.modelText);
}

TEST_P(DamagedDocuments, ShowListsEveryChannelOnceAndNotesWhatWasLeftOut) {
    const DamagedCase& c = GetParam();
    const auto shown = RunTool(home.path(), {"show", file.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Channels: " + std::to_string(c.listed.size()) + "\n"),
              std::string::npos)
        << shown.out;
    // The model is printed with its NULs trimmed, and no NUL byte may reach the output.
    EXPECT_NE(shown.out.find("Model: " + TrimNul(c.modelText) + "\n"), std::string::npos);
    EXPECT_EQ(shown.out.find('\0'), std::string::npos);
    for (const Slot& slot : c.slots) {
        const bool listed = std::any_of(c.listed.begin(), c.listed.end(),
                                        [&](const Slot& s) { return s.rx == slot.rx; });
        // A listed channel's frequency appears exactly once and a left-out one never appears.
        EXPECT_EQ(Occurrences(shown.out, Shown(slot.rx)), listed ? 1 : 0) << slot.rx;
    }
    // The settings below the listing have captions of their own that start with "VFO".
    const std::string listing = shown.out.substr(0, shown.out.find("\n["));
    EXPECT_EQ(Occurrences(listing, "\nVFO "), c.vfoRx.empty() ? 0 : 1);
    if (!c.vfoRx.empty()) {
        EXPECT_EQ(Occurrences(shown.out, Shown(c.vfoRx)), 1);
    }
    EXPECT_EQ(shown.err.find("damaged channel entries") != std::string::npos, !c.leftOut.empty())
        << shown.err;

    const auto chinese = RunTool(home.path(), {"show", file.string(), "--lang", "zh"});
    ASSERT_EQ(chinese.exitCode, 0) << chinese.err;
    EXPECT_EQ(chinese.err.find("损坏的信道记录") != std::string::npos, !c.leftOut.empty())
        << chinese.err;
}

TEST_P(DamagedDocuments, PackAndUnpackKeepOneRecordPerChannel) {
    const DamagedCase& c = GetParam();
    const auto img = home / "damaged.img";
    const auto packed = RunTool(home.path(), {"pack", file.string(), img.string()});
    ASSERT_EQ(packed.exitCode, 0) << packed.err;
    EXPECT_EQ(packed.err.find("damaged channel entries") != std::string::npos, !c.leftOut.empty());
    Bytes image = ReadFileBytes(img).value_or(Bytes{});
    ASSERT_EQ(image.size(), 4096u);
    for (int number = 1; number <= 128; ++number) {
        const auto listed = std::find_if(c.listed.begin(), c.listed.end(),
                                         [&](const Slot& s) { return s.number == number; });
        EXPECT_EQ(PresentBit(image, number), listed != c.listed.end()) << number;
        const uint32_t rx = RecordRx(image, ChannelImageOffset(number));
        // The image stores the frequency digits times ten: "44620000" becomes 446200000. Numbers
        // not listed keep 0xFFFFFFFF.
        EXPECT_EQ(rx, listed == c.listed.end() ? 0xFFFFFFFFu : std::stoul(listed->rx) * 10)
            << number;
    }
    EXPECT_EQ(RecordRx(image, image::kVfoRecord),
              c.vfoRx.empty() ? 0xFFFFFFFFu : std::stoul(c.vfoRx) * 10)
        << "nothing but the VFO lands on the VFO record";
    // The priority byte is compared as a number; 128 still fits in one byte.
    EXPECT_EQ(image[image::kScanBytes + 1], c.priority);
    const std::string identity(image.begin() + image::kIdentityModel,
                               image.begin() + image::kIdentityModel + 5);
    // The identity is the model trimmed of NULs, padded back to 5 bytes with NULs: "R4MX\0" stays
    // "R4MX" plus one NUL.
    EXPECT_EQ(identity, TrimNul(c.modelText) + std::string(5 - TrimNul(c.modelText).size(), '\0'));

    // The image is changed on disk before both unpack runs below, so that they read what a radio
    // would have sent.
    if (c.damageImage) {
        c.damageImage(image);
        ASSERT_TRUE(WriteFileAtomically(img, image));
    }
    const auto back = home / "back.dat";
    const auto onBase = home / "onbase.dat";
    const auto unpacked = RunTool(home.path(), {"unpack", img.string(), back.string()});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
    // --base takes the unlisted settings from the damaged original, so this run reports the damage
    // exactly when the original had left-out slots.
    const auto based =
        RunTool(home.path(), {"unpack", img.string(), onBase.string(), "--base", file.string()});
    ASSERT_EQ(based.exitCode, 0) << based.err;
    EXPECT_EQ(based.err.find("damaged channel entries") != std::string::npos, !c.leftOut.empty());

    // Both unpacked documents must open with nothing left out, with the expected numbers, the same
    // priority and the expected model word.
    for (const fs::path& out : {back, onBase}) {
        OpenResult reopened;
        const ProgramState read = Opened(out, &reopened);
        EXPECT_EQ(reopened.leftOutSlots, 0) << out;
        std::vector<int> numbers;
        for (int i = 0; i < read.Doc.ChannelCount; ++i)
            numbers.push_back(read.Doc.ChannelList[i].Number);
        EXPECT_EQ(numbers, c.unpacked) << out;
        EXPECT_EQ(read.Doc.Scan.PriorityChannel, c.priority) << out;
        EXPECT_EQ(read.Doc.Model.ModelText.str(), c.modelAfterUnpack) << out;
        // The slot above the count was filled before the record was found empty: its number is 7
        // and its InUse and ScanAdd marks stay set.
        if (c.firstUnusedAfterUnpack >= 0) {
            // The slot that took the empty record holds the marks set before the record was
            // found empty.
            const ChannelRecord& unused = read.Doc.ChannelList[read.Doc.ChannelCount];
            EXPECT_EQ(unused.Number, c.firstUnusedAfterUnpack) << out;
            EXPECT_EQ(unused.InUse, 1) << out;
            EXPECT_EQ(unused.ScanAdd, 1) << out;
        }
    }
}

// Each test is named after its case's name, so case names must be valid test-name identifiers.
INSTANTIATE_TEST_SUITE_P(Files, DamagedDocuments, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
