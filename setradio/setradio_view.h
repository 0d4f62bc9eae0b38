#pragma once
// What the group tool's engine needs from its window: the record as typed, a place to show it,
// the one question, the messages, the status line and the radio number; and where each radio's
// outcome goes (the production log). Tests implement it with a scripted user.
#include "setradio/info_block.h"
#include "setradio/setradio_state.h"

#include <string>

namespace r4mxt::setradio {

enum class RadioResult {
    Written,            // written (and, for every field, read back the same)
    CheckFailed,        // every field: a block read back differs from the block written
    CommunicationError, // no answer, or the port went away, before the end
    Stopped,            // the user stopped the group write during this radio
};

// One radio written (or tried), as the production log keeps it.
struct RadioOutcome {
    int radioNumber = 0; // 1.. within a group; 1 for a single write
    bool inGroup = false;
    std::string model;         // read from the radio
    int band = 0;              // read from the radio
    std::string radioSerial;   // the serial number the radio held before the write
    bool everyField = false;   // all fields written, or bit 0 of the first byte only
    std::string serialWritten; // everyField: the serial number written
    RadioResult result = RadioResult::Written;
};

class SetRadioView {
  public:
    virtual ~SetRadioView() = default;
    // GetDataByShow: the record as the window holds it now.
    virtual InfoRecord windowRecord() = 0;
    // ShowByData.
    virtual void showRecord(const InfoRecord& record) = 0;
    // "Frequencys is different. Overwrite?": true for OK.
    virtual bool askOverwrite() = 0;
    // detail: why, for a port that could not be opened or went away; may be empty.
    virtual void showMessage(ToolMessage message, const std::string& detail) = 0;
    virtual void showStatus(ToolStatus status) = 0;
    // 0 clears "Radio No.:".
    virtual void showRadioNumber(int number) = 0;
    // A group write ended, well or not: the buttons go back to their idle form.
    virtual void groupEnded() = 0;
    virtual void radioFinished(const RadioOutcome& outcome) = 0;
};

} // namespace r4mxt::setradio
