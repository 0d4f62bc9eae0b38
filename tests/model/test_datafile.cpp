/*
 * Tests the fixed-layout data file and its side file: that encoding puts each field at a set byte
 * offset, that decoding keeps counts inside their lists, and that saving and opening through a
 * ProgramState write, read and compare documents as expected. The DataFile fixture gives each test
 * a temporary folder and a state whose document and side settings hold distinct values, so a field
 * lost or swapped on the way shows up. Saving stamps the program's model and band, and
 * IsDocumentModified must read false right after a save or an open. Failed saves or opens must
 * leave both the state and the files on disk as they were, and the last tests cap the process's
 * file size to make writes fail part-way.
 */
#include "model/datafile.h"
#include "model/file_io.h"
#include "support/model_printers.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace r4mxt {
namespace {

using testing::TempHome;

// Fills `size` bytes with (i * 131 + seed) % 251, so neighbouring bytes differ and every byte
// stays below 251; with seed 7 the first bytes are 7, 138 and 18 (269 % 251).
Bytes Pattern(std::size_t size, unsigned seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 131 + seed) % 251);
    return bytes;
}

// A document whose every field holds a value of its own, slots above the count included.
Document DistinctDocument() {
    // Decoding a full-size pattern gives the fields values of their own; the lines below then set
    // the counts, channel numbers and model by hand.
    Document doc = DecodeDocument(Pattern(kDataFileSize, 7));
    // Three channels leave slot 3 and up above the count, and the fleet count of 5 below leaves
    // entry 6 above it; the modified-state test relies on edits there being ignored.
    doc.ChannelCount = 3;
    for (int16_t slot = 0; slot < doc.ChannelCount; ++slot)
        doc.ChannelList[slot].Number = static_cast<int16_t>(40 + slot); // a sound list
    doc.Autodial.Count = 8;
    doc.Reserved.Count = 16;
    doc.FleetSyncs.Count = 5;
    // Model text "R4MXT" and band index 2 are what saving stamps for the fixture's "400 - 480 MHz"
    // band, so a save-then-open round trip compares equal.
    doc.Model.ModelText = "R4MXT";
    doc.Model.BandIndex = 2;
    return doc;
}

// Returns nothing because gtest's ASSERT macros may only be used in functions returning void.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
}

Bytes FileBytes(const fs::path& path) {
    // A missing or unreadable file reads as an empty vector, so the result can be compared
    // directly.
    return ReadFileBytes(path).value_or(Bytes{});
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration order is unspecified, so names are sorted before two listings are
    // compared.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataFileLayout, MembersSitAtTheirOffsets) {
    Document doc;
    doc.ChannelCount = 0x0102;
    doc.ChannelList[0].Number = 0x0304;
    doc.ChannelList[0].RxFreq = "44600625";
    doc.ChannelList[0].RxTone = "0102";
    doc.ChannelList[0].TalkAround = 0x0506;
    doc.ChannelList[127].TalkAround = 0x0708;
    doc.Model.ModelText = "ABCDE";
    doc.Model.BandIndex = 0x090A;
    doc.Opt.TOT = 0x0B0C;
    doc.Opt.BotCode = "BOT";
    doc.Opt.VoxFunction = 0x0D0E;
    doc.Opt.Compander = 0x0F10;
    doc.Keys.KeyPf2Long = 0x1112;
    doc.Scan.TxDwell = 0x1314;
    doc.Dtmf.IdCode = "123";
    doc.Dtmf.GroupCode = 0x1516;
    doc.Dtmf.StunCode = "STUN";
    doc.Dtmf.StunType = 0x1718;
    doc.FleetSync.OwnId = 0x191A1B1C;
    doc.FleetSync.PttIdSideTone = 0x1D1E;
    doc.Autodial.Count = 0x1F20;
    doc.Autodial.Entries[7].Code = "DIAL";
    doc.Reserved.Count = 0x2122;
    doc.Reserved.Entries[15].ValueB = 0x2324;
    doc.Messages.Line1 = "LINE1";
    doc.Messages.Line2 = "LINE2";
    doc.FleetSyncs.Count = 0x2526;
    doc.FleetSyncs.Entries[7].Id = -2;

    const Bytes bytes = EncodeDocument(doc);
    // 7965 bytes: a 2-byte channel count, then 128 channel records of 56 bytes each (2 + 128 * 56
    // = 7170, where the model text starts, and slot 127's TalkAround at 56 + 127 * 56 = 7168),
    // then the settings sections.
    ASSERT_EQ(bytes.size(), 7965u);
    // Each case names an offset and the bytes expected there: integers appear low byte first, text
    // shorter than its field is followed by a space, and fleet entry 7's Id of -2 fills the last
    // four bytes as FE FF FF FF, ending exactly at 7965.
    const struct {
        std::size_t offset;
        std::string expected;
    } cases[] = {
        {0, "\x02\x01"},
        {2, "\x04\x03"},
        {6, "44600625"},
        {26, "0102"},
        {56, "\x06\x05"},
        {7168, "\x08\x07"},
        {7170, "ABCDE"},
        {7175, "\x0A\x09"},
        {7177, "\x0C\x0B"},
        {7199, "BOT "},
        {7231, "\x0E\x0D"},
        {7249, "\x10\x0F"},
        {7257, "\x12\x11"},
        {7271, "\x14\x13"},
        {7285, "123 "},
        {7295, "\x16\x15"},
        {7305, "STUN "},
        {7315, "\x18\x17"},
        {7319, "\x1C\x1B\x1A\x19"},
        {7333, "\x1E\x1D"},
        {7335, "\x20\x1F"},
        {7465, "DIAL "},
        {7481, "\x22\x21"},
        {7833, "\x24\x23"},
        {7835, "LINE1 "},
        {7867, "LINE2 "},
        {7899, "\x26\x25"},
        {7961, "\xFE\xFF\xFF\xFF"},
    };
    for (const auto& c : cases) {
        // Only as many bytes as the expected string holds are compared, so the rest of each field
        // is not checked.
        const std::string actual(bytes.begin() + static_cast<long>(c.offset),
                                 bytes.begin() + static_cast<long>(c.offset + c.expected.size()));
        EXPECT_EQ(actual, c.expected) << "offset " << c.offset;
    }
}

TEST(DataFileLayout, SideFileMembersSitAtTheirOffsets) {
    SideSettings side;
    side.AlertLock = 0x0102;
    side.VfoLock = 0x0304;
    side.VfoRecord.Number = 0x0506;
    side.VfoRecord.RxFreq = "15500000";
    side.VfoRecord.TalkAround = 0x0708;
    side.BandExtension = 0x090A;
    side.SteType = 0x0B0C;
    const Bytes bytes = EncodeSideSettings(side);
    // The VFO record starts at 8 with the channel record's layout: Number, RxFreq and TalkAround
    // at 8, 12 and 62 sit 0, 4 and 54 bytes in, just as 2, 6 and 56 do for the data file's first
    // channel.
    ASSERT_EQ(bytes.size(), 70u);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.substr(0, 2), "\x02\x01");
    EXPECT_EQ(text.substr(6, 2), "\x04\x03");
    EXPECT_EQ(text.substr(8, 2), "\x06\x05");
    EXPECT_EQ(text.substr(12, 8), "15500000");
    EXPECT_EQ(text.substr(62, 2), "\x08\x07");
    EXPECT_EQ(text.substr(64, 2), "\x0A\x09");
    EXPECT_EQ(text.substr(68, 2), "\x0C\x0B");
}

TEST(DataFileLayout, DamagedCountsStayWithinTheLists) {
    Bytes bytes = EncodeDocument(Document{});
    bytes[0] = 0x2C; // 300 channels
    bytes[1] = 0x01;
    bytes[7335] = 0xFF; // autodial count -1
    bytes[7336] = 0xFF;
    // Decoding bounds the counts: 0x012C = 300 channels comes back as 128, the list size, and an
    // autodial count of -1 as 0.
    const Document doc = DecodeDocument(bytes);
    EXPECT_EQ(doc.ChannelCount, 128);
    EXPECT_EQ(doc.Autodial.Count, 0);
}

class DataFile : public ::testing::Test {
  protected:
    void SetUp() override {
        state.ProgramDir = home.str();
        state.SetBand("400 - 480 MHz");
        state.Doc = DistinctDocument();
        // Another seed (11) gives the side settings values unlike the document's.
        state.Side = DecodeSideSettings(Pattern(kSideFileSize, 11));
        state.Side.VfoRecord.Number = 0;
        // The side file of this path becomes radio1.NVD in the same folder.
        state.DocumentPath = (home / "radio1.dat").string();
    }
    TempHome home{false};
    ProgramState state;
};

TEST_F(DataFile, SaveThenOpenGivesBackEveryField) {
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    EXPECT_FALSE(state.DocumentIsUntitled);
    EXPECT_EQ(FileBytes(home / "radio1.dat").size(), 7965u);
    EXPECT_EQ(FileBytes(home / "radio1.NVD").size(), 70u);
    EXPECT_FALSE(fs::exists(home / "radio1.ted")); // test-data mode is off

    // A fresh state opens the file, so nothing carries over from `state` except the path.
    ProgramState loaded;
    loaded.DocumentPath = state.DocumentPath;
    ASSERT_EQ(OpenDataFile(loaded).error, std::nullopt);
    EXPECT_EQ(loaded.Doc, state.Doc);
    EXPECT_EQ(loaded.Side, state.Side);
    // Band text, band limit and model name come from the file, since `loaded` never had a band
    // set.
    EXPECT_EQ(loaded.BandText, "400 - 480 MHz");
    EXPECT_EQ(loaded.BandHighMHz, 480);
    EXPECT_EQ(loaded.ModelName, "R4MXT");
    EXPECT_FALSE(loaded.DocumentIsUntitled);
    EXPECT_FALSE(IsDocumentModified(loaded));
}

TEST_F(DataFile, SaveStampsTheProgramsModelAndBand) {
    state.Doc.Model.ModelText = "XXXXX";
    state.Doc.Model.BandIndex = 3;
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    const Bytes bytes = FileBytes(home / "radio1.dat");
    // The file holds the program's model text and band index 2, not the "XXXXX" and 3 put into the
    // document; the snapshot gets the stamped index too, so later comparisons are against what was
    // written.
    EXPECT_EQ(std::string(bytes.begin() + 7170, bytes.begin() + 7175), "R4MXT");
    EXPECT_EQ(bytes[7175], 2);
    EXPECT_EQ(state.DocumentSnapshot.Model.BandIndex, 2);
}

TEST_F(DataFile, OpensAFileOfAnotherModelAndBand) {
    Document foreign = DistinctDocument();
    foreign.Model.ModelText = "AB   ";
    foreign.Model.BandIndex = 7;
    WriteBytes(home / "other.dat", EncodeDocument(foreign));
    state.SetBand("136 - 174 MHz");
    state.DocumentPath = (home / "other.dat").string();
    // Opening takes model and band from the file, replacing the "136 - 174 MHz" set just before;
    // trailing spaces of "AB   " are dropped, and band index 7 reads as "400 - 480 MHz".
    ASSERT_EQ(OpenDataFile(state).error, std::nullopt);
    EXPECT_EQ(state.ModelName, "AB");
    EXPECT_EQ(state.BandText, "400 - 480 MHz");
    EXPECT_EQ(state.BandLowMHz, 400);
}

TEST_F(DataFile, OpenChecksTheLength) {
    const Bytes file = EncodeDocument(DistinctDocument());
    // Sizes around the full 7965 bytes: anything shorter is refused as a version error, while the
    // exact size or longer is read and the extra 0x55 byte is ignored.
    const struct {
        std::size_t size;
        std::optional<Msg> result;
    } cases[] = {
        {0, Msg::FileVersionError},
        {7964, Msg::FileVersionError},
        {7965, std::nullopt},
        {7966, std::nullopt},
    };
    for (const auto& c : cases) {
        Bytes bytes = file;
        bytes.resize(c.size, 0x55);
        WriteBytes(home / "sized.dat", bytes);
        ProgramState target;
        target.DocumentPath = (home / "sized.dat").string();
        const ProgramState before = target;
        EXPECT_EQ(OpenDataFile(target).error, c.result) << c.size << " bytes";
        // A refused file must leave the document, side settings and untitled flag of the target
        // untouched.
        if (c.result) {
            EXPECT_EQ(target.Doc, before.Doc) << c.size << " bytes";
            EXPECT_EQ(target.Side, before.Side) << c.size << " bytes";
            EXPECT_TRUE(target.DocumentIsUntitled) << c.size << " bytes";
        } else {
            // An accepted file decodes to exactly the written document, so only its first 7965
            // bytes decide the result.
            EXPECT_EQ(target.Doc, DistinctDocument()) << c.size << " bytes";
        }
    }
}

TEST_F(DataFile, UnreadableFileLeavesTheDocument) {
    // Both a missing file and a path that is a folder give FileError.
    for (const fs::path& path : {home / "missing.dat", home.path()}) {
        ProgramState target;
        target.Doc.ChannelCount = 4;
        target.DocumentPath = path.string();
        EXPECT_EQ(OpenDataFile(target).error, Msg::FileError) << path;
        EXPECT_EQ(target.Doc.ChannelCount, 4);
        EXPECT_TRUE(target.DocumentIsUntitled);
    }
}

TEST(SideFile, NameReplacesTheLastThreeCharacters) {
    EXPECT_EQ(SideFilePath("C:/x/a.dat"), "C:/x/a.NVD");
    // Exactly the last three characters are replaced, with no search for a dot: "abc" becomes
    // "NVD", and capital "DAT" is replaced the same way.
    EXPECT_EQ(SideFilePath("C:/x/abc"), "C:/x/NVD");
    EXPECT_EQ(SideFilePath("radio1.dat"), "radio1.NVD");
    EXPECT_EQ(SideFilePath("/data/Radio.DAT"), "/data/Radio.NVD");
}

TEST_F(DataFile, SideFileOfAnotherLengthGivesTheBandMiddle) {
    state.SetBand("136 - 174 MHz");
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    // Each pass resizes the side file the previous pass left (70 to 69, then to 71 padded with 1,
    // then to 0); any length other than 70 is ignored.
    for (const std::size_t size : {69u, 71u, 0u}) {
        Bytes side = FileBytes(home / "radio1.NVD");
        side.resize(size, 1);
        WriteBytes(home / "radio1.NVD", side);
        ProgramState loaded;
        loaded.DocumentPath = state.DocumentPath; // opened while the program is in band 3
        ASSERT_EQ(OpenDataFile(loaded).error, std::nullopt);
        // Defaults are used instead: the VFO receive frequency is the middle of the saved 136 -
        // 174 MHz band, (136 + 174) / 2 = 155 MHz, stored as "15500000".
        EXPECT_EQ(loaded.Side.VfoRecord.RxFreq.str(), "15500000") << size << " bytes";
        EXPECT_EQ(loaded.Side.VfoRecord.InUse, 1);
        EXPECT_EQ(loaded.Side.AlertLock, 0);
        EXPECT_EQ(loaded.Side.SteType, 0);
        // The defaults count as the opened state, so the document is not reported modified.
        EXPECT_FALSE(IsDocumentModified(loaded));
    }
}

// One table row: a label for failure messages, the edit to apply, and whether that edit alone must
// make IsDocumentModified true.
struct Change {
    const char* what;
    std::function<void(ProgramState&)> apply;
    bool modifies;
};

TEST_F(DataFile, ModifiedAfterEachKindOfChange) {
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    ASSERT_FALSE(IsDocumentModified(state));
    // Each change is tried alone on a copy of the just-saved state.
    const ProgramState saved = state;
    // Reordering channels or autodial entries counts as no change, and so does editing a slot at
    // or above its list's count (channel slot 3 with count 3, fleet entry 6 with count 5); every
    // other edit, reserved fields included, counts.
    const Change changes[] = {
        {"channel count", [](ProgramState& s) { s.Doc.ChannelCount = 2; }, true},
        {"channel field", [](ProgramState& s) { s.Doc.ChannelList[2].TalkAround ^= 1; }, true},
        {"channel text", [](ProgramState& s) { s.Doc.ChannelList[0].TxTone = "FFFF"; }, true},
        {"reserved channel field", [](ProgramState& s) { s.Doc.ChannelList[1].Reserved3 += 1; },
         true},
        {"channel number", [](ProgramState& s) { s.Doc.ChannelList[1].Number = 500; }, true},
        {"autodial count", [](ProgramState& s) { s.Doc.Autodial.Count = 7; }, true},
        {"autodial code", [](ProgramState& s) { s.Doc.Autodial.Entries[3].Code = "1"; }, true},
        {"reserved entry", [](ProgramState& s) { s.Doc.Reserved.Entries[15].ValueB += 1; }, true},
        {"fleet list entry", [](ProgramState& s) { s.Doc.FleetSyncs.Entries[4].Id += 1; }, true},
        {"model text", [](ProgramState& s) { s.Doc.Model.ModelText = "R4MXU"; }, true},
        {"band index", [](ProgramState& s) { s.Doc.Model.BandIndex = 1; }, true},
        {"message line", [](ProgramState& s) { s.Doc.Messages.Line2 = "HELLO"; }, true},
        {"DTMF", [](ProgramState& s) { s.Doc.Dtmf.StunType += 1; }, true},
        {"FleetSync", [](ProgramState& s) { s.Doc.FleetSync.OwnId += 1; }, true},
        {"keys", [](ProgramState& s) { s.Doc.Keys.KeyPf1Long += 1; }, true},
        {"option text", [](ProgramState& s) { s.Doc.Opt.EotCode = "9"; }, true},
        {"option number", [](ProgramState& s) { s.Doc.Opt.CallResponse += 1; }, true},
        {"scan", [](ProgramState& s) { s.Doc.Scan.TxDwell += 1; }, true},
        {"side lock", [](ProgramState& s) { s.Side.VfoLock += 1; }, true},
        {"VFO", [](ProgramState& s) { s.Side.VfoRecord.RxFreq = "15500000"; }, true},
        {"side tail", [](ProgramState& s) { s.Side.SteType += 1; }, true},
        {"channels reordered",
         [](ProgramState& s) { std::swap(s.Doc.ChannelList[0], s.Doc.ChannelList[2]); }, false},
        {"autodial reordered",
         [](ProgramState& s) { std::swap(s.Doc.Autodial.Entries[0], s.Doc.Autodial.Entries[5]); },
         false},
        {"slot above the count", [](ProgramState& s) { s.Doc.ChannelList[3].InUse ^= 1; }, false},
        {"fleet entry above the count",
         [](ProgramState& s) { s.Doc.FleetSyncs.Entries[6].Id += 1; }, false},
    };
    // `all` collects every change in turn, so it is finally saved with all of them at once and
    // must read back unmodified after reopening.
    ProgramState all = saved;
    for (const Change& change : changes) {
        ProgramState changed = saved;
        change.apply(changed);
        EXPECT_EQ(IsDocumentModified(changed), change.modifies) << change.what;
        change.apply(all);
    }
    ASSERT_EQ(SaveDataFile(all), std::nullopt);
    EXPECT_FALSE(IsDocumentModified(all));
    ProgramState reopened;
    reopened.DocumentPath = all.DocumentPath;
    ASSERT_EQ(OpenDataFile(reopened).error, std::nullopt);
    EXPECT_FALSE(IsDocumentModified(reopened));
}

TEST_F(DataFile, FailedSaveReportsAndKeepsTheSnapshot) {
    // The folder "missing" does not exist, so the save fails before anything is written.
    state.DocumentPath = (home / "missing" / "radio1.dat").string();
    EXPECT_EQ(SaveDataFile(state), Failure(Msg::FileError, Msg::FolderMissing));
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_TRUE(IsDocumentModified(state));
    // The temporary home stays empty: no data file, side file or temporary file is left.
    EXPECT_TRUE(FolderEntries(home.path()).empty());
}

TEST_F(DataFile, FailedSideFileFailsTheSave) {
    // A folder named like the side file makes that write fail; the data file is then not created
    // either.
    fs::create_directory(home / "radio1.NVD");
    EXPECT_EQ(SaveDataFile(state), Failure(Msg::FileError, Msg::NotARegularFile));
    EXPECT_FALSE(fs::exists(home / "radio1.dat"));
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_TRUE(IsDocumentModified(state));
}

// Keeps every file write of this process below `limit` bytes while it lives, the way a full
// disk cuts a write short.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t limit) {
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit capped = old_;
        // Only the soft limit is lowered; the hard limit stays, so the destructor can raise it
        // back.
        capped.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    // Restores the saved limits when the scope ends.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }

  private:
    rlimit old_{};
};

TEST_F(DataFile, CutShortWriteLeavesThePreviousFiles) {
    ASSERT_EQ(SaveDataFile(state), std::nullopt);
    const Bytes before = FileBytes(home / "radio1.dat");
    const auto entries = FolderEntries(home.path());
    // The document is changed and marked untitled so the test can see that the failed save neither
    // writes it nor clears the flag.
    state.Doc.ChannelCount = 1;
    state.DocumentIsUntitled = true;
    {
        // 1000 bytes lets a 70-byte side file through but cuts the 7965-byte data file short.
        FileSizeLimit limit(1000);
        EXPECT_EQ(SaveDataFile(state), Failure(Msg::FileError, Msg::DiskFull));
    }
    // The earlier data file survives whole.
    EXPECT_EQ(FileBytes(home / "radio1.dat"), before);
    EXPECT_EQ(FolderEntries(home.path()), entries); // no temporary file left behind
    EXPECT_TRUE(state.DocumentIsUntitled);
    EXPECT_TRUE(IsDocumentModified(state));
}

TEST(FileWrites, ReplaceWholeAndKeepNothingElse) {
    TempHome home(false);
    const fs::path target = home / "file.bin";
    ASSERT_TRUE(WriteFileAtomically(target, Pattern(5000, 1)));
    ASSERT_TRUE(WriteFileAtomically(target, Pattern(10, 2)));
    // A shorter second write replaces the whole file: 10 bytes remain, not 10 new bytes over the
    // older 5000.
    EXPECT_EQ(FileBytes(target), Pattern(10, 2));
    EXPECT_EQ(FolderEntries(home.path()), std::vector<std::string>{"file.bin"});
    {
        FileSizeLimit limit(100);
        // A 5000-byte write under a 100-byte cap fails, and the old content and folder listing
        // stay.
        EXPECT_FALSE(WriteFileAtomically(target, Pattern(5000, 3)));
    }
    EXPECT_EQ(FileBytes(target), Pattern(10, 2));
    EXPECT_EQ(FolderEntries(home.path()), std::vector<std::string>{"file.bin"});
    // Writing into a folder that does not exist fails.
    EXPECT_FALSE(WriteFileAtomically(home / "no" / "file.bin", Pattern(10, 2)));
}

TEST(FileWrites, ReadsTheHeadOrNothing) {
    TempHome home(false);
    const Bytes content = Pattern(100, 4);
    WriteBytes(home / "f", content);
    // ReadFileHead returns the first n bytes, or the whole file when it is shorter, as asking for
    // 1000 gives 100.
    EXPECT_EQ(ReadFileHead(home / "f", 10), Bytes(content.begin(), content.begin() + 10));
    EXPECT_EQ(ReadFileHead(home / "f", 1000)->size(), 100u);
    // ReadFileBytes yields no value for a missing file or for a folder.
    EXPECT_FALSE(ReadFileBytes(home / "missing"));
    EXPECT_FALSE(ReadFileBytes(home.path()));
}

} // namespace
} // namespace r4mxt
