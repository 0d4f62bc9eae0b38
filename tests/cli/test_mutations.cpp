// Seeded mutations of data files, side files and radio images through opening, show and
// unpack: whatever the bytes, nothing crashes, every opened list is sound, and a command that
// fails leaves no output behind. R4MXT_MUTATION_SEED replays another seed.
#include "run_tool.h"
#include "support/temp_home.h"

#include "model/channels.h"
#include "model/datafile.h"
#include "model/file_io.h"
#include "model/image.h"
#include "model/initial_values.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace r4mxt;
using r4mxt::testing::RunTool;
using r4mxt::testing::TempHome;

namespace {

// Enough tool runs to meet every kind of damage, few enough for a few seconds.
constexpr int kToolRunsPerKind = 4;
// Bit-flipped copies opened in-process; these cost far less than tool runs, so they can be many.
constexpr int kInProcessFlips = 800;

// strtoul with base 0 accepts decimal, 0x hex or leading-zero octal; text that does not parse
// gives 0. Without the variable, a fixed seed keeps runs repeatable.
unsigned Seed() {
    if (const char* text = std::getenv("R4MXT_MUTATION_SEED"))
        return static_cast<unsigned>(std::strtoul(text, nullptr, 0));
    return 0x4D7A11u;
}

// Plain writes: the mutated files are many, and a test file needs no crash safety.
void Put(const fs::path& path, const Bytes& bytes) {
    // Truncates so that a shorter mutation leaves no tail of the previous file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// All randomness comes from one generator seeded once, so a seed replays the same sequence of
// mutations only if the calls come in the same order.
class Mutator {
  public:
    explicit Mutator(unsigned seed) : random_(seed) {}
    // Makes 1 to 8 flips, each XORing one random bit of a random byte of the copy. The same bit
    // can be hit twice and cancel out, so the result may equal the input.
    Bytes flipBits(Bytes bytes) {
        const int flips = pick(1, 8);
        for (int i = 0; i < flips; ++i)
            bytes[pick(0, static_cast<int>(bytes.size()) - 1)] ^=
                static_cast<uint8_t>(1 << pick(0, 7));
        return bytes;
    }
    Bytes randomBytes(std::size_t size) {
        Bytes bytes(size);
        for (auto& b : bytes)
            b = static_cast<uint8_t>(pick(0, 255));
        return bytes;
    }
    // Picks a uniformly random element by index.
    template <class T> const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))];
    }
    // Both bounds are inclusive.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::mt19937 random_;
};

// What every opened document must be: a list the rest of the program can trust.
void ExpectSoundList(ProgramState& state, const std::string& what) {
    const Document& doc = state.Doc;
    ASSERT_GE(doc.ChannelCount, 0) << what;
    ASSERT_LE(doc.ChannelCount, kMaxChannels) << what;
    // One bit more than kMaxChannels so that bits can be indexed by channel number; bit 0 stays
    // unused.
    std::bitset<kMaxChannels + 1> seen;
    for (int i = 0; i < doc.ChannelCount; ++i) {
        const int number = doc.ChannelList[i].Number;
        ASSERT_TRUE(number >= 1 && number <= kMaxChannels) << what << " slot " << i + 1;
        ASSERT_FALSE(seen[number]) << what << " channel " << number << " twice";
        seen[number] = true;
    }
    // Cleared first so that bits from an earlier pack cannot satisfy the bitmap check.
    ClearImage(state.Image);
    const ChannelRecord vfo = state.Side.VfoRecord;
    PackImage(state);
    for (int number = 1; number <= kMaxChannels; ++number) {
        const bool present =
            (state.Image[image::kPresentBitmap + (number - 1) / 8] >> ((number - 1) % 8)) & 1;
        ASSERT_EQ(present, seen[number]) << what << " channel " << number;
    }
    if (vfo.InUse == 0) {
        ASSERT_EQ(state.Image[image::kVfoRecord], 0xFF) << what << " absent VFO packed";
    }
}

// A tool run that did not crash and, when it failed, said so in one line.
void ExpectOrderlyEnd(const r4mxt::testing::ToolResult& result, const std::string& what) {
    // Any exit other than 0 or 1, for example from a crash, fails, as does any sanitizer or
    // runtime-error report on stderr.
    ASSERT_TRUE(result.exitCode == 0 || result.exitCode == 1)
        << what << " exit " << result.exitCode << "\n"
        << result.err;
    EXPECT_EQ(result.err.find("Sanitizer"), std::string::npos) << what << "\n" << result.err;
    EXPECT_EQ(result.err.find("runtime error"), std::string::npos) << what << "\n" << result.err;
    if (result.exitCode == 1) {
        // rfind at position 0 is a starts-with test: the failure line must begin with "r4mxt ".
        EXPECT_EQ(result.err.rfind("r4mxt ", 0), 0u) << what << "\n" << result.err;
    }
}

class Mutations : public ::testing::Test {
  protected:
    // Saves a document with channels 128 and 31 added and channel 31 as priority channel, then
    // keeps its data bytes, side-file bytes and packed image as the undamaged sources of each
    // mutation.
    void SetUp() override {
        state.ProgramDir = home.str();
        NewDocument(state);
        AddChannel(state, 128, "446.90000");
        AddChannel(state, 31, "446.10000");
        state.Doc.Scan.PriorityChannel = 31;
        state.DocumentPath = (home / "good.dat").string();
        ASSERT_FALSE(SaveDataFile(state).has_value());
        good = ReadFileBytes(home / "good.dat").value();
        goodSide = ReadFileBytes(home / "good.NVD").value();
        ClearImage(state.Image);
        PackImage(state);
        goodImage.assign(state.Image.begin(), state.Image.end());
    }

    // The side file beside m.dat: `side`, or none.
    void PutSide(const Bytes* side) {
        // Removed first so that a side file from an earlier case never carries over into the next
        // one.
        fs::remove(home / "m.NVD");
        if (side)
            Put(home / "m.NVD", *side);
    }

    // Opens `bytes` as the data file m.dat in-process.
    void OpenInProcess(const Bytes& bytes, const std::string& what) {
        const fs::path path = home / "m.dat";
        Put(path, bytes);
        ProgramState opened = state;
        opened.DocumentPath = path.string();
        const Document before = opened.Doc;
        const OpenResult result = OpenDataFile(opened);
        if (bytes.size() < kDataFileSize) {
            EXPECT_EQ(result.error, Msg::FileVersionError) << what;
            EXPECT_EQ(opened.Doc, before) << what << ": a refused file changes nothing";
            return;
        }
        ASSERT_EQ(result.error, std::nullopt) << what;
        ExpectSoundList(opened, what);
    }

    unsigned seed = Seed();
    Mutator mutate{seed};
    TempHome home;
    ProgramState state;
    Bytes good, goodSide, goodImage;
};

// Runs four rounds: the good file cut at each field start, bit-flipped copies, random files of up
// to 40 bytes over full size without a side file, and then the good file beside damaged side
// files.
TEST_F(Mutations, OpeningNeverLetsADamagedListThrough) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PutSide(&goodSide);
    for (std::size_t cut : DataFileFieldStarts())
        OpenInProcess(Bytes(good.begin(), good.begin() + cut), "cut at " + std::to_string(cut));
    for (int i = 0; i < kInProcessFlips; ++i)
        OpenInProcess(mutate.flipBits(good), "flip " + std::to_string(i));
    PutSide(nullptr);
    for (int i = 0; i < 50; ++i)
        OpenInProcess(mutate.randomBytes(kDataFileSize + mutate.pick(0, 40)),
                      "random " + std::to_string(i));
    std::vector<Bytes> sides;
    for (std::size_t cut : SideFileFieldStarts())
        sides.emplace_back(goodSide.begin(), goodSide.begin() + cut);
    for (int i = 0; i < 20; ++i) {
        sides.push_back(mutate.flipBits(goodSide));
        sides.push_back(mutate.randomBytes(kSideFileSize));
    }
    // A side file one byte too long.
    sides.push_back(Bytes(kSideFileSize + 1, 0xFF));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        PutSide(&sides[i]);
        OpenInProcess(good, "side file " + std::to_string(i));
    }
}

// Each kind is run kToolRunsPerKind times through the tool. Only a cut data file may fail; a
// damaged or odd-sized side file, or a folder in its place, must still let show succeed.
TEST_F(Mutations, ShowSurvivesEveryKindOfDamage) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path path = home / "m.dat";
    const std::vector<std::size_t> cuts = DataFileFieldStarts();
    struct Kind {
        const char* name;
        std::function<void()> make;
        bool fails; // the data file is too short to open
    };
    const std::vector<Kind> kinds = {
        {"flip", [&] { Put(path, mutate.flipBits(good)); }, false},
        {"random", [&] { Put(path, mutate.randomBytes(kDataFileSize)); }, false},
        {"cut", [&] { Put(path, Bytes(good.begin(), good.begin() + mutate.oneOf(cuts))); }, true},
        {"odd side file",
         [&] {
             Put(path, good);
             Put(home / "m.NVD", mutate.randomBytes(kSideFileSize + mutate.pick(-1, 1)));
         },
         false},
        {"side file is a folder",
         [&] {
             Put(path, good);
             fs::create_directory(home / "m.NVD");
         },
         false},
    };
    for (const Kind& kind : kinds) {
        for (int i = 0; i < kToolRunsPerKind; ++i) {
            // The error_code form lets remove_all clear a folder left by the previous kind and
            // ignore a path that is missing.
            std::error_code ignored;
            fs::remove_all(home / "m.NVD", ignored);
            kind.make();
            const auto shown = RunTool(home.path(), {"show", path.string()});
            const std::string what = std::string(kind.name) + " " + std::to_string(i);
            ExpectOrderlyEnd(shown, what);
            EXPECT_EQ(shown.exitCode, kind.fails ? 1 : 0) << what << "\n" << shown.err;
        }
    }
}

// Damaged images and damaged base documents are fed to unpack. A cut image holds at most 16 * 255
// = 4080 bytes, short of the 4096 a packed image holds, so it must fail like a too-long one. A run
// that fails must leave neither output file, and a run that succeeds must write both at full size
// with a sound list.
TEST_F(Mutations, UnpackWritesAWholeDocumentOrNothing) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path img = home / "m.img";
    const fs::path base = home / "base.dat";
    const fs::path out = home / "out.dat";
    const std::vector<std::size_t> cuts = DataFileFieldStarts();
    struct Kind {
        const char* name;
        std::function<void()> make; // writes img and base
        bool withBase;
        bool fails;
    };
    const std::vector<Kind> kinds = {
        {"image flip", [&] { Put(img, mutate.flipBits(goodImage)); }, false, false},
        {"image random", [&] { Put(img, mutate.randomBytes(image::kSize)); }, false, false},
        {"image cut",
         [&] { Put(img, Bytes(goodImage.begin(), goodImage.begin() + 16 * mutate.pick(0, 255))); },
         false, true},
        {"image too long", [&] { Put(img, mutate.randomBytes(image::kSize + 1)); }, false, true},
        {"base flip",
         [&] {
             Put(img, mutate.flipBits(goodImage));
             Put(base, mutate.flipBits(good));
         },
         true, false},
        {"base random",
         [&] {
             Put(img, goodImage);
             Put(base, mutate.randomBytes(kDataFileSize));
         },
         true, false},
        {"base cut",
         [&] {
             Put(img, goodImage);
             Put(base, Bytes(good.begin(), good.begin() + mutate.oneOf(cuts)));
         },
         true, true},
    };
    for (const Kind& kind : kinds) {
        for (int i = 0; i < kToolRunsPerKind; ++i) {
            // Outputs are removed before each run, so a file left by an earlier success cannot
            // hide a failure that should leave nothing.
            fs::remove(out);
            fs::remove(home / "out.NVD");
            kind.make();
            std::vector<std::string> arguments = {"unpack", img.string(), out.string()};
            if (kind.withBase)
                arguments.insert(arguments.end(), {"--base", base.string()});
            const auto result = RunTool(home.path(), arguments);
            const std::string what = std::string(kind.name) + " " + std::to_string(i);
            ExpectOrderlyEnd(result, what);
            ASSERT_EQ(result.exitCode, kind.fails ? 1 : 0) << what << "\n" << result.err;
            if (kind.fails) {
                EXPECT_FALSE(fs::exists(out)) << what;
                EXPECT_FALSE(fs::exists(home / "out.NVD")) << what;
                continue;
            }
            EXPECT_EQ(fs::file_size(out), kDataFileSize) << what;
            EXPECT_EQ(fs::file_size(home / "out.NVD"), kSideFileSize) << what;
            ProgramState read;
            read.ProgramDir = home.str();
            read.DocumentPath = out.string();
            const OpenResult reopened = OpenDataFile(read);
            ASSERT_EQ(reopened.error, std::nullopt) << what;
            // On reopening, no slot is left out, so unpack itself wrote only sound records.
            EXPECT_EQ(reopened.leftOutSlots, 0) << what << ": an unpacked list is sound";
            ExpectSoundList(read, what);
        }
    }
}

} // namespace
