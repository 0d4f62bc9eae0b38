#pragma once
// The texts of the messages and questions of a transfer, in English and Chinese, so that the
// windows and the command-line tool show the same words. The engine only says which message.
#include "model/text_entry.h"

#include <string>

namespace r4mxt::link {

enum class LinkMessage {
    CannotOpenPort,   // the serial port could not be opened
    CheckConnection,  // no answer from the radio (a question with OK/Cancel, or OK alone)
    ReadCompleted,    // a read of the programming data ended well
    WriteCompleted,   // a write of the programming data ended well
    ModelWrong,       // first line only; ModelWrongText adds the two models
    BandDifferent,    // a write to a radio of another band, always refused
    PasswordFailure,  // the password entered does not open the radio
    ConfirmRead,      // asked before a read
    ConfirmWrite,     // asked before a write
    NoChannelToWrite, // a document without channels is not written
    ConnectionLost,   // the port went away in the middle of a transfer
    // Why the port went away, shown under the retry question or ConnectionLost.
    RadioHungUp,      // the line is still there but the radio end closed it
    AdapterUnplugged, // the serial device itself is gone
    PortFailed,       // the driver stopped the port for another reason
    // The end of a refused or interrupted write, as the command-line tool reports it.
    NothingWritten,
    PartlyWritten,         // %1 blocks of %2: see PartlyWrittenText
    GivenPasswordMismatch, // a password given beforehand does not open the radio
};

// The texts of the messages, one entry a message ("link.CheckConnection" for
// LinkMessage::CheckConnection); the windows' catalogue joins this table.
std::span<const TextEntry> LinkMessageTexts();

// The id of a message's entry, and its text: languageIndex 2 gives Chinese, anything else
// English.
const char* LinkMessageId(LinkMessage message);
std::string LinkMessageText(LinkMessage message, int languageIndex);

// The model message with the model words of the PC and of the radio on their own lines.
std::string ModelWrongText(const std::string& pcModel, const std::string& radioModel,
                           int languageIndex);

// How far an ended write got: LinkMessage::PartlyWritten with the numbers filled in.
std::string PartlyWrittenText(int writtenBlocks, int totalBlocks, int languageIndex);

} // namespace r4mxt::link
