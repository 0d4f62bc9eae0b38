#include "link/engine/radio_operations.h"

#include "model/image.h"

namespace r4mxt::link {

RadioOperations::RadioOperations(ProgramState& state, LinkHost& host, TransferDialogs& dialogs)
    : state_(state), dialogs_(dialogs), engine_(state, host, dialogs) {
    engine_.SetHandOff([this](CommOperation operation) { TakeOver(operation); });
}

bool RadioOperations::OpenAndConfirm(CommOperation operation) {
    if (!engine_.OpenPortForTransfer(operation))
        return false;
    const bool confirmed =
        operation == CommOperation::Read ? dialogs_.confirmRead() : dialogs_.confirmWrite();
    // The port may have gone away while the question was up; the engine is idle then.
    if (!confirmed || engine_.Operation() != operation) {
        engine_.CancelBeforeHandshake();
        return false;
    }
    return true;
}

bool RadioOperations::StartRead() {
    if (engine_.IsBusy() || !OpenAndConfirm(CommOperation::Read))
        return false;
    // The document is rebuilt only from a complete image, so a failed read leaves it alone.
    ClearImage(state_.Image);
    dialogs_.openProgress(CommOperation::Read);
    engine_.StartTransfer();
    return true;
}

bool RadioOperations::StartWrite() {
    if (engine_.IsBusy())
        return false;
    if (state_.Doc.ChannelCount <= 0) {
        dialogs_.showNoChannelToWrite();
        return false;
    }
    if (!OpenAndConfirm(CommOperation::Write))
        return false;
    // A cleared image first, so that no byte of an earlier read is written back.
    ClearImage(state_.Image);
    PackImage(state_);
    dialogs_.openProgress(CommOperation::Write);
    engine_.StartTransfer();
    return true;
}

bool RadioOperations::StartRadioInfoRead() {
    if (!engine_.OpenPortForTransfer(CommOperation::RadioInfo))
        return false;
    ClearImage(state_.Image);
    engine_.StartTransfer();
    return true;
}

void RadioOperations::TakeOver(CommOperation operation) {
    if (operation == CommOperation::Read) {
        UnpackImage(state_);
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
