#include "link/engine/transfer_engine.h"

#include "model/image.h"

#include <algorithm>

// The steps of each operation: what follows an accepted reply, and what follows silence.
namespace r4mxt::link {

using enum TransferState;

// The verification of a write runs through the read states.
TransferState& TransferEngine::OperationState() {
    return operation_ == CommOperation::Write && stage_ == TransferStage::Transfer ? writeState_
                                                                                   : readState_;
}

void TransferEngine::AdvanceTransfer() {
    host_.stopWaitTimer();
    if (!IsBusy()) {
        EndTransfer(false);
        return;
    }
    if (AdvancePrelude())
        return;
    if (&OperationState() == &writeState_)
        AdvanceWriteBlocks();
    else
        AdvanceReadBlocks();
}

// The exchange every operation opens with, and the acknowledged end frame that closes it.
// False when the state belongs to the blocks of the operation.
bool TransferEngine::AdvancePrelude() {
    TransferState& state = OperationState();
    const bool programming = IsProgramming(operation_);
    switch (state) {
    case AwaitHandshakeAck:
        state = AwaitIdentity;
        RequestIdentity();
        return true;
    case AwaitIdentity:
        // Only programming data is behind the radio's password.
        state = programming ? AwaitAckBeforePassword : AwaitAckBeforeBlocks;
        SendAck();
        return true;
    case AwaitAckBeforePassword:
        if (!programming)
            break;
        state = AwaitPasswordBlock;
        RequestSpecialBlock(image::kPasswordBlock);
        return true;
    case AwaitPasswordBlock:
        if (!programming)
            break;
        state = AwaitAckBeforeBlocks;
        SendAck();
        return true;
    case AwaitAckBeforeBlocks:
        state = &state == &writeState_ ? AwaitBlockAck : AwaitBlock;
        if (programming && !CheckIdentity())
            return true;
        StartBlocks();
        return true;
    case AwaitEndAck:
        EndOfBlocks();
        return true;
    default:
        return false;
    }
    // A password state in an operation that has no password: something is badly wrong.
    EndTransfer(false);
    return true;
}

// The first block after the prelude; in test-data mode the test block goes first.
void TransferEngine::StartBlocks() {
    const bool writing = &OperationState() == &writeState_;
    // The verification reads back the programming data only.
    const bool withTestBlock =
        IsProgramming(operation_) && state_.Test.TestDataMode && stage_ == TransferStage::Transfer;
    if (writing) {
        if (withTestBlock) {
            writeState_ = AwaitTestBlockAck;
            WriteSpecialBlock(image::kTestBlock, state_.Test.TestData);
        } else {
            SendNextBlock();
        }
    } else if (withTestBlock) {
        RequestSpecialBlock(image::kTestBlock);
    } else {
        RequestNextBlock();
    }
}

void TransferEngine::AdvanceReadBlocks() {
    switch (readState_) {
    case AwaitBlock:
        readState_ = AwaitAckBeforeNextBlock;
        SendAck();
        break;
    case AwaitAckBeforeNextBlock:
        readState_ = AwaitBlock;
        RequestNextBlock();
        break;
    default:
        EndTransfer(false);
        break;
    }
}

void TransferEngine::AdvanceWriteBlocks() {
    switch (writeState_) {
    case AwaitBlockAck:
        // An acknowledged data block (the information block is acknowledged in this state
        // too, before the first data block).
        if (blockAddress_ >= 0 && blockAddress_ < endAddress_)
            writtenBlocks_ = std::max(writtenBlocks_, blockAddress_ / blockLength_ + 1);
        SendNextBlock();
        break;
    case AwaitTestBlockAck:
        writeState_ = AwaitInfoBlock;
        RequestSpecialBlock(image::kRadioInfo);
        break;
    case AwaitInfoBlock:
        writeState_ = AwaitAckBeforeInfoWrite;
        SendAck();
        break;
    case AwaitAckBeforeInfoWrite: {
        writeState_ = AwaitBlockAck;
        TestBlock info = state_.Test.InfoBuffer;
        info[0] = static_cast<uint8_t>((info[0] & ~1) | (state_.Test.FmRadioFlag & 1));
        WriteSpecialBlock(image::kRadioInfo, info);
        break;
    }
    default:
        EndTransfer(false);
        break;
    }
}

void TransferEngine::onWaitTimeout() {
    host_.stopWaitTimer();
    if (!IsBusy())
        return;
    switch (OperationState()) {
    case Idle:
        break;
    case AwaitHandshakeAck:
        if (++retryCount_ < kHandshakeAttempts)
            StartHandshake();
        else
            GiveUpWaiting();
        break;
    case AwaitEndAck:
        // A radio that does not acknowledge the end frame has still taken every block.
        EndOfBlocks();
        break;
    default:
        // The information block exchange of a write must not wait for ever either.
        GiveUpWaiting();
        break;
    }
}

void TransferEngine::GiveUpWaiting() {
    if (IsProgramming(operation_))
        AskRetry(true);
    else
        ReportLinkFailure();
}

} // namespace r4mxt::link
