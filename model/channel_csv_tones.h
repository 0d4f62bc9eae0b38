#pragma once
// The tone columns of the channel CSV (Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity,
// RxDtcsCode, CrossMode) to and from a channel's encode and decode tones.
#include "records.h"

#include <string>

namespace r4mxt {

struct CsvToneCells {
    std::string tone;
    std::string rToneFreq = "88.5";
    std::string cToneFreq = "88.5";
    std::string dtcsCode = "023";
    std::string dtcsPolarity = "NN";
    std::string rxDtcsCode = "023";
    std::string crossMode = "Tone->Tone";
};

// The cells for a channel's tones; every cell the tone mode does not use keeps its default.
CsvToneCells ToneCellsOf(const ChannelRecord& channel);

// Stores the tones the cells name into channel.RxTone and channel.TxTone. On a refusal the
// channel is left as it was and the reason is returned (a text id of ChannelCsvTexts and the
// value it names).
struct ToneRefusal {
    const char* reasonId = nullptr;
    std::string value;
};
ToneRefusal StoreToneCells(const CsvToneCells& cells, ChannelRecord& channel);

} // namespace r4mxt
