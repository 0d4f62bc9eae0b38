/*
 * Wraps a TransferEngine with the steps before and after a transfer. Each Start method checks that
 * the engine is idle, opens the port and asks through the engine, prepares state_.Image, then
 * opens the progress window and starts the transfer. When the engine ends a transfer well it calls
 * TakeOver through the hand-off set in the constructor. TakeOver records a history entry for reads
 * and writes. Then, by operation and by whether a compare handler waits, it passes the image to
 * that handler, rebuilds the document, or unpacks the radio information.
 */
#include "link/engine/radio_operations.h"

#include "model/image.h"
#include "model/trim.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace r4mxt::link {

RadioOperations::RadioOperations(ProgramState& state, LinkHost& host, TransferDialogs& dialogs)
    : state_(state), dialogs_(dialogs), engine_(state, host, dialogs) {
    // EndTransfer calls this hand-off only on success, and before the completion message is shown.
    engine_.SetHandOff([this](CommOperation operation) { TakeOver(operation); });
}

bool RadioOperations::OpenAndConfirm(CommOperation operation) {
    if (!engine_.OpenPortForTransfer(operation))
        return false;
    const bool confirmed =
        operation == CommOperation::Read ? dialogs_.confirmRead() : dialogs_.confirmWrite();
    // The port may have gone away while the question was up; the engine is idle then.
    if (!confirmed || engine_.Operation() != operation) {
        // This closes the port and moves the engine's session on, without showing anything or
        // reporting an end.
        engine_.CancelBeforeHandshake();
        return false;
    }
    return true;
}

bool RadioOperations::StartRead() {
    if (engine_.IsBusy() || !OpenAndConfirm(CommOperation::Read))
        return false;
    // Cleared so that a plain read never hands its image to a handler left from an earlier compare
    // read; StartCompareRead sets it again after this returns.
    imageRead_ = nullptr;
    // The document is rebuilt only from a complete image, so a failed read leaves it alone.
    ClearImage(state_.Image);
    dialogs_.openProgress(CommOperation::Read);
    engine_.StartTransfer();
    return true;
}

bool RadioOperations::StartWrite() {
    if (engine_.IsBusy())
        return false;
    // Checked before the port is opened, so a document without channels never touches the line.
    if (state_.Doc.ChannelCount <= 0) {
        dialogs_.showNoChannelToWrite();
        return false;
    }
    if (!OpenAndConfirm(CommOperation::Write))
        return false;
    // A cleared image first, so that no byte of an earlier read is written back.
    ClearImage(state_.Image);
    PackImage(state_);
    return BeginWrite();
}

bool RadioOperations::BeginWrite() {
    dialogs_.openProgress(CommOperation::Write);
    engine_.StartTransfer();
    return true;
}

bool RadioOperations::StartCompareRead(std::function<void(const RadioImage&)> imageRead) {
    if (!StartRead())
        return false;
    // Stored only after StartRead succeeded, because StartRead itself clears imageRead_.
    imageRead_ = std::move(imageRead);
    return true;
}

bool RadioOperations::StartRestore(const RadioImage& image) {
    if (engine_.IsBusy() || !OpenAndConfirm(CommOperation::Write))
        return false;
    // OpenPortForTransfer resets the write band and the as-is flag, so both must be set after
    // OpenAndConfirm. The band check then uses the image's band byte, and TakeIdentity leaves the
    // image's identity bytes untouched.
    state_.Image = image;
    engine_.SetWriteBand(image[image::kIdentityBand]);
    engine_.SetSendImageAsIs();
    return BeginWrite();
}

bool RadioOperations::StartRadioInfoRead() {
    // Neither a question nor a progress window is used for this operation; a busy engine is
    // refused by OpenPortForTransfer itself.
    if (!engine_.OpenPortForTransfer(CommOperation::RadioInfo))
        return false;
    ClearImage(state_.Image);
    engine_.StartTransfer();
    return true;
}

void RadioOperations::KeepHistory(HistoryOperation operation) {
    // Both results are reset first, so after each completed transfer they describe that transfer
    // alone, even when no folder is set.
    lastHistoryId_.clear();
    historyFault_.reset();
    if (historyFolder_.empty())
        return;
    HistoryEntry entry;
    entry.time = std::time(nullptr);
    entry.operation = operation;
    entry.model = TrimNul(engine_.RadioModel());
    entry.band = engine_.RadioBand();
    const Frame& identity = engine_.RadioIdentity();
    // Copies at most as many identity bytes as the entry holds. A shorter identity frame, such as
    // an empty one, leaves the rest of entry.identity as initialised.
    std::copy_n(identity.begin(), std::min(identity.size(), entry.identity.size()),
                entry.identity.begin());
    entry.image = state_.Image;
    // The result holds either the new entry's id or a WriteFault, and it sets lastHistoryId_ or
    // historyFault_ accordingly.
    const auto kept = KeepHistoryEntry(historyFolder_, entry);
    if (const auto* id = std::get_if<std::string>(&kept))
        lastHistoryId_ = *id;
    else
        historyFault_ = std::get<WriteFault>(kept);
}

void RadioOperations::TakeOver(CommOperation operation) {
    // A write keeps its history and stops here: its image came from the document, so nothing is
    // taken back.
    if (operation == CommOperation::Write) {
        KeepHistory(HistoryOperation::Write);
        return;
    }
    if (operation == CommOperation::Read)
        KeepHistory(HistoryOperation::Read);
    if (operation == CommOperation::Read && imageRead_) {
        // The exchange clears imageRead_ before the call, so the handler runs once and a read
        // started from inside it is not treated as a compare read.
        const auto handler = std::exchange(imageRead_, nullptr);
        handler(state_.Image);
    } else if (operation == CommOperation::Read) {
        UnpackImage(state_);
        // A document rebuilt from the radio belongs to no file, so the path and the flag are set
        // to untitled.
        state_.DocumentPath = kUntitledPath;
        state_.DocumentIsUntitled = true;
        if (readCompleted_)
            readCompleted_();
    } else if (operation == CommOperation::RadioInfo) {
        UnpackRadioInfo(state_);
        if (radioInfoCompleted_)
            radioInfoCompleted_();
    }
}

} // namespace r4mxt::link
