#pragma once
// The process-wide state of the programming application: start-up values, the document,
// the radio image and the test data. One instance lives for the whole run; tests make their own.
#include "band.h"
#include "batch_selection.h"
#include "records.h"

#include <array>
#include <cstdint>
#include <string>

namespace r4mxt {

using RadioImage = std::array<uint8_t, 4096>;
using FeatureFlags = std::array<int16_t, 5>;
using TestBlock = std::array<uint8_t, 16>;

inline constexpr const char* kModelWord = "R4MXT";
inline constexpr const char* kUntitledPath = "new.dat";

struct TestDataState {
    bool TestDataMode = false;
    TestBlock TestData{};      // exchanged with the radio at 0x0C10
    TestBlock TestDataStage{}; // travels with the data file
    TestBlock InfoBuffer{};    // first 16 bytes of the information block during a write
    int16_t FmRadioFlag = 0;
    std::string TestDataPath;
};

struct ProgramState {
    // Start-up values.
    std::string ProgramDir; // templates, language files and settings files live here
    int LanguageIndex = 1;  // 1 English, 2 Chinese
    std::string ModelName = kModelWord;
    std::string BandText = "446 - 447 MHz";
    double BandLowMHz = 446;
    double BandHighMHz = 447;
    std::array<std::array<double, 2>, 6> BandLimits{};
    // TestFreqDefaults[row][j], j = 1..32 (entry 0 unused): 1-16 receive, 17-32 transmit.
    std::array<std::array<std::string, 33>, 6> TestFreqDefaults{};
    std::array<int, 84> DcsCodeTable{}; // entries 1..83
    int16_t ComPort = 0;
    int16_t Handshaking = 0;
    int16_t StopBit = 0;
    bool IsFirstRun = false;
    FeatureFlags Flags{};
    BatchFunRecord BatchFun = DefaultBatchFun(); // the batch editor's field selection

    // The document.
    Document Doc;
    SideSettings Side;
    Document DocumentSnapshot; // taken at the last load or save
    SideSettings SideBuffer;   // side-file buffer of the last load or save
    std::string DocumentPath = kUntitledPath;
    bool DocumentIsUntitled = true;
    RadioImage Image{};
    RadioInfo Info;
    ChannelRecord Clipboard; // the channel clipboard; InUse 0 = empty

    TestDataState Test;

    // Sets BandText and the limits parsed from it.
    void SetBand(const std::string& bandText);
    int BandNumber() const; // band number of BandText
};

} // namespace r4mxt
