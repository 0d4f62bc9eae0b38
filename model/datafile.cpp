#include "datafile.h"

#include "band.h"
#include "file_commit.h"
#include "file_io.h"
#include "initial_values.h"
#include "testdata.h"
#include "trim.h"

#include <algorithm>
#include <bitset>
#include <filesystem>

namespace fs = std::filesystem;

namespace r4mxt {

namespace {

// What a save writes: the document with the program's model and band, the side settings and
// the test data; held apart so that a failed write changes nothing.
struct SaveRecords {
    Document doc;
    SideSettings side;
    TestBlock testData;
};

SaveRecords RecordsToSave(const ProgramState& state) {
    SaveRecords records{state.Doc, state.Side, state.Test.TestDataStage};
    if (state.Test.TestDataMode)
        records.testData = state.Test.TestData;
    records.doc.Model.ModelText = WithNul(state.ModelName);
    records.doc.Model.BandIndex = static_cast<int16_t>(state.BandNumber());
    return records;
}

// After this the document counts as unmodified.
void TakeAsSaved(ProgramState& state, const SaveRecords& records) {
    state.SideBuffer = records.side;
    state.Test.TestDataStage = records.testData;
    state.Doc.Model = records.doc.Model;
    state.DocumentSnapshot = records.doc;
}

// The rest of a load once the data record is read: nothing below can fail, so the document
// is replaced whole. The side settings fall back to the middle of the loaded band. True when
// a test data file came with the data file (into TestDataStage).
bool TakeLoaded(ProgramState& state, const Document& doc, const std::string& dataPath) {
    state.ModelName = Trim(doc.Model.ModelText.str(), kBlanks);
    state.SetBand(BandTextFromIndex(doc.Model.BandIndex));
    const SideSettings side = LoadSideFile(state, SideFilePath(dataPath));
    bool testDataLoaded = false;
    if (state.Test.TestDataMode) {
        const std::string ted = CompanionTestDataPath(dataPath);
        if (!ted.empty())
            testDataLoaded = LoadTestDataFile(state, ted, state.Test.TestDataStage);
    }
    state.SideBuffer = side;
    state.Side = side;
    state.DocumentSnapshot = doc;
    state.Doc = doc;
    return testDataLoaded;
}

} // namespace

std::string SideFilePath(const std::string& dataPath) {
    const std::size_t keep = dataPath.size() >= 3 ? dataPath.size() - 3 : 0;
    return dataPath.substr(0, keep) + "NVD";
}

bool SaveSideFile(const std::string& path, const SideSettings& side) {
    return WriteFileAtomically(path, EncodeSideSettings(side));
}

SideSettings LoadSideFile(const ProgramState& state, const std::string& path) {
    const auto bytes = ReadFileHead(path, kSideFileSize + 1);
    if (!bytes || bytes->size() != kSideFileSize)
        return InitialSideSettings(state);
    SideSettings side = DecodeSideSettings(*bytes);
    side.VfoRecord.Number = 0; // whatever a damaged file says, the VFO is no channel
    return side;
}

std::optional<Failure> SaveDataFile(ProgramState& state) {
    const SaveRecords records = RecordsToSave(state);
    const std::string& path = state.DocumentPath;
    const std::string ted = state.Test.TestDataMode ? CompanionTestDataPath(path) : "";
    // The files of one document change together or not at all.
    std::vector<FileWrite> files{{path, EncodeDocument(records.doc)},
                                 {SideFilePath(path), EncodeSideSettings(records.side)}};
    if (!ted.empty())
        files.push_back({ted, Bytes(records.testData.begin(), records.testData.end())});
    if (const auto fault = CommitFiles(files))
        return WriteFailure(*fault);
    if (!ted.empty())
        state.Test.TestDataPath = ted;
    TakeAsSaved(state, records);
    state.DocumentIsUntitled = false;
    return std::nullopt;
}

int LeaveOutDamagedSlots(Document& doc) {
    const int count = std::clamp<int>(doc.ChannelCount, 0, kMaxChannels);
    std::bitset<kMaxChannels + 1> seen;
    const auto taken = [&seen](const ChannelRecord& slot) {
        if (slot.Number < 1 || slot.Number > kMaxChannels || seen[slot.Number])
            return false;
        seen[slot.Number] = true;
        return true;
    };
    const auto first = doc.ChannelList.begin();
    const int kept = static_cast<int>(std::stable_partition(first, first + count, taken) - first);
    doc.ChannelCount = static_cast<int16_t>(kept);
    return count - kept;
}

OpenResult OpenDataFile(ProgramState& state) {
    const auto bytes = ReadFileHead(state.DocumentPath, kDataFileSize);
    if (!bytes)
        return {Msg::FileError};
    if (bytes->size() < kDataFileSize)
        return {Msg::FileVersionError};
    Document doc = DecodeDocument(*bytes);
    const int leftOut = LeaveOutDamagedSlots(doc);
    // The test data that came with the file are the document's from now on: a later save
    // writes them again and a write to the radio carries them.
    if (TakeLoaded(state, doc, state.DocumentPath))
        state.Test.TestData = state.Test.TestDataStage;
    state.DocumentIsUntitled = false;
    return {std::nullopt, leftOut};
}

std::optional<Msg> LoadTemplate(ProgramState& state) {
    const fs::path folder = fs::path(state.ProgramDir) / "Init";
    const fs::path own =
        folder / (state.ModelName + "_" + std::to_string(state.BandNumber()) + ".dat");
    std::error_code ignored;
    const bool hasOwn = fs::exists(own, ignored);
    const fs::path path = hasOwn ? own : folder / "R4MXT_3.dat";

    const auto bytes = ReadFileHead(path, kDataFileSize + 1);
    if (!bytes || bytes->size() != kDataFileSize) {
        // The new document keeps its initial values and counts as unmodified.
        TakeAsSaved(state, RecordsToSave(state));
        return bytes ? std::optional(Msg::FileVersionError) : std::nullopt;
    }
    Document doc = DecodeDocument(*bytes);
    LeaveOutDamagedSlots(doc); // a template is a data file like any other
    if (!hasOwn) {
        doc.Model.ModelText = WithNul(state.ModelName);
        doc.Model.BandIndex = static_cast<int16_t>(state.BandNumber());
        doc.ChannelCount = 0;
    }
    TakeLoaded(state, doc, path.string());
    return std::nullopt;
}

} // namespace r4mxt
