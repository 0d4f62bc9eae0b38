#pragma once
// The fields of a channel that the channel windows show and store. 1 to 17 are the items
// under which a cell's text is stored (SetChannelField); the edit dialog, the batch editor and
// the grid all name a field by these.
namespace r4mxt {

enum class ChannelField : int {
    None = 0, // no field: the grid column that opens the channel edit dialog
    RxFreq = 1,
    TxFreq = 2,
    RxTone = 3,
    TxTone = 4,
    TxPower = 5,
    ScanAdd = 6,
    OptSignal = 7,
    PttId = 8,
    Spacing = 9,
    SpUnmute = 10,
    BusyLockout = 11,
    AutodialIndex = 12,
    Reserved2 = 13,
    Reserved3 = 14,
    ScanAddNumber = 15, // ScanAdd as a number (the edit dialog's check box)
    Reverse = 16,
    TalkAround = 17,
    Number = 18, // the channel number ("VFO" for 0): shown, never stored
};

} // namespace r4mxt
