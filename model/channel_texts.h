#pragma once
// Display texts of the channel fields in both languages, and the field items that
// SetChannelField understands.
#include "records.h"

#include <string>
#include <vector>

namespace r4mxt {

enum ChannelItem : int {
    kRxFreqItem = 1,
    kTxFreqItem = 2,
    kRxToneItem = 3,
    kTxToneItem = 4,
    kTxPowerItem = 5,
    kScanAddItem = 6,
    kOptSignalItem = 7,
    kPttIdItem = 8,
    kSpacingItem = 9,
    kSpUnmuteItem = 10,
    kBusyLockoutItem = 11,
    kAutodialItem = 12,
    kReserved2Item = 13,
    kReserved3Item = 14,
    kScanAddNumberItem = 15,
    kReverseItem = 16,
    kTalkAroundItem = 17,
};

// "None" in the language ("None" / "无").
std::string NoneText(int languageIndex);

// The text lists by value of items 5 to 11 in a language. Item 10 depends on whether the
// channel has a decode tone; item 3 gives the tone list with entry 0 replaced by "None".
std::vector<std::string> ChoiceTexts(int item, int languageIndex, bool hasDecodeTone = false);

// The display text of a field of a channel (items 3 to 12; item 3 reads RxTone, 4 TxTone).
std::string CellText(const ChannelRecord& channel, int item, int languageIndex);

// "VFO" for 0, else the decimal number.
std::string ChannelNumberText(int number);

} // namespace r4mxt
