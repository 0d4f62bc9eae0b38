#include "link/engine/transfer_engine.h"

#include "model/document_diff.h"
#include "model/image.h"

#include <algorithm>

// The verification after a write: once the end frame is through, the radio is opened again
// as for a read, the written range 0x0000-0x0A5F is read back into a buffer of its own and
// compared with what was sent. The protocol has no checksum, so this is the only way to see a
// byte garbled on the cable.
namespace r4mxt::link {

void TransferEngine::EnterStage(TransferStage stage) {
    stage_ = stage;
    const int length = stage == TransferStage::Verify ? 32 : 16;
    blockLength_ = length;
    blockAddress_ = -length;
    endAddress_ = image::kWriteEnd;
    lastPercent_ = 0;
    dialogs_.showStage(stage);
    dialogs_.showProgress(0);
}

void TransferEngine::EndOfBlocks() {
    if (operation_ != CommOperation::Write || !verifyAfterWrite_) {
        EndTransfer(true);
        return;
    }
    if (stage_ == TransferStage::Transfer)
        StartVerification();
    else
        FinishVerification();
}

void TransferEngine::StartVerification() {
    host_.stopWaitTimer();
    std::fill(readBack_.begin(), readBack_.end(), 0xFF);
    mismatchAddress_.reset();
    EnterStage(TransferStage::Verify);
    // The radio left programming mode with the end frame; it is opened again from the
    // handshake, with the same identity and password checks.
    if (ReopenPort())
        RestartHandshake();
}

void TransferEngine::FinishVerification() {
    host_.stopWaitTimer();
    const auto end = state_.Image.begin() + image::kWriteEnd;
    const auto [written, read] = std::mismatch(state_.Image.begin(), end, readBack_.begin());
    if (written == end) {
        EndTransfer(true);
        return;
    }
    const int address = static_cast<int>(written - state_.Image.begin());
    mismatchAddress_ = address;
    const std::string text =
        NotAsWrittenText(state_, state_.Image, readBack_, address, state_.LanguageIndex);
    transferActive_ = false;
    bool again = false;
    if (!RunDialog([&] { again = dialogs_.askWriteAgain(text); }))
        return;
    if (!again) {
        EndTransfer(false);
        return;
    }
    // The same image again, from the handshake; it is verified again at its end.
    mismatchAddress_.reset();
    writtenBlocks_ = 0;
    EnterStage(TransferStage::Transfer);
    if (ReopenPort())
        RestartHandshake();
}

} // namespace r4mxt::link
