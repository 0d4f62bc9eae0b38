#pragma once
// What the group tool is doing and what it waits for next. The numbers are the tool's own state
// numbers, so that a trace reads against its tables.

namespace r4mxt::setradio {

enum class ToolState : int {
    Idle = 0,
    Read = 1,
    Write = 2,
    GroupWrite = 3,
};

enum class ToolStep : int {
    Idle = 0,
    AwaitHandshakeAck = 1,
    // A read: the blocks 0x0A80..0x0B90, one after the other.
    AwaitReadBlock = 3,
    // A write: the blocks it needs from the radio first (0x0A80, and the serial number).
    AwaitInfoBlock = 4,
    AwaitWriteAck = 5,
    // "Write every field": each block written is read back and compared.
    AwaitCheckBlock = 6,
    AwaitEndAck = 69,
};

// What the tool tells the user in a message box.
enum class ToolMessage {
    NoComPort,
    CannotOpenPort,
    CommunicationError,
    ReadComplete,
    WriteComplete,
    MulWriteComplete,
    WriteCheckFailed,
};

// The status line under the buttons.
enum class ToolStatus {
    None,
    Writing,       // "Writting Data..."
    WaitingNext,   // "Waitting next..."
    SameRadioStill // the radio just written is still (or again) on the cable
};

} // namespace r4mxt::setradio
