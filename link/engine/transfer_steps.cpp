#include "link/engine/transfer_engine.h"

#include "model/image.h"

#include <algorithm>

// The steps of each operation: what follows an accepted reply, and what follows silence.
namespace r4mxt::link {

void TransferEngine::AdvanceTransfer() {
    host_.stopWaitTimer();
    switch (operation_) {
    case CommOperation::Read:
        AdvanceRead();
        break;
    case CommOperation::Write:
        AdvanceWrite();
        break;
    case CommOperation::RadioInfo:
        AdvanceRadioInfo();
        break;
    case CommOperation::None:
        EndTransfer(false);
        break;
    }
}

void TransferEngine::AdvanceRead() {
    switch (readState_) {
    case 1:
        readState_ = 2;
        RequestIdentity();
        break;
    case 2:
        readState_ = 31;
        SendAck();
        break;
    case 31:
        readState_ = 32;
        RequestSpecialBlock(image::kPasswordBlock);
        break;
    case 32:
        readState_ = 3;
        SendAck();
        break;
    case 3:
        readState_ = 4;
        if (!CheckIdentity())
            return;
        if (state_.Test.TestDataMode)
            RequestSpecialBlock(image::kTestBlock);
        else
            RequestNextBlock();
        break;
    case 4:
        readState_ = 5;
        SendAck();
        break;
    case 5:
        readState_ = 4;
        RequestNextBlock();
        break;
    case kEndState:
        EndTransfer(true);
        break;
    default:
        EndTransfer(false);
        break;
    }
}

void TransferEngine::AdvanceWrite() {
    switch (writeState_) {
    case 1:
        writeState_ = 2;
        RequestIdentity();
        break;
    case 2:
        writeState_ = 31;
        SendAck();
        break;
    case 31:
        writeState_ = 32;
        RequestSpecialBlock(image::kPasswordBlock);
        break;
    case 32:
        writeState_ = 3;
        SendAck();
        break;
    case 3:
        writeState_ = 4;
        if (!CheckIdentity())
            return;
        if (state_.Test.TestDataMode) {
            writeState_ = 5;
            WriteSpecialBlock(image::kTestBlock, state_.Test.TestData);
        } else {
            SendNextBlock();
        }
        break;
    case 4:
        // An acknowledged data block (the information block is acknowledged in this state
        // too, before the first data block).
        if (blockAddress_ >= 0 && blockAddress_ < endAddress_)
            writtenBlocks_ = std::max(writtenBlocks_, blockAddress_ / blockLength_ + 1);
        SendNextBlock();
        break;
    case 5:
        writeState_ = 51;
        RequestSpecialBlock(image::kRadioInfo);
        break;
    case 51:
        writeState_ = 52;
        SendAck();
        break;
    case 52: {
        writeState_ = 4;
        TestBlock info = state_.Test.InfoBuffer;
        info[0] = static_cast<uint8_t>((info[0] & ~1) | (state_.Test.FmRadioFlag & 1));
        WriteSpecialBlock(image::kRadioInfo, info);
        break;
    }
    case kEndState:
        EndTransfer(true);
        break;
    default:
        EndTransfer(false);
        break;
    }
}

void TransferEngine::AdvanceRadioInfo() {
    switch (readState_) {
    case 1:
        readState_ = 2;
        RequestIdentity();
        break;
    case 2:
        readState_ = 3;
        SendAck();
        break;
    case 3:
    case 5:
        readState_ = 4;
        RequestNextBlock();
        break;
    case 4:
        readState_ = 5;
        SendAck();
        break;
    case kEndState:
        EndTransfer(true);
        break;
    default:
        EndTransfer(false);
        break;
    }
}

void TransferEngine::onWaitTimeout() {
    host_.stopWaitTimer();
    if (operation_ == CommOperation::RadioInfo) {
        if (readState_ == 1) {
            if (++retryCount_ < kHandshakeAttempts)
                StartHandshake();
            else
                ReportLinkFailure();
        } else if (readState_ >= 2 && readState_ <= 5) {
            ReportLinkFailure();
        } else if (readState_ == kEndState) {
            EndTransfer(true);
        }
        return;
    }
    if (!IsProgramming(operation_))
        return;
    switch (operation_ == CommOperation::Read ? readState_ : writeState_) {
    case 1:
        if (++retryCount_ < kHandshakeAttempts)
            StartHandshake();
        else
            AskRetry(true);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 31:
    case 32:
    case 51: // the information block exchange of a write must not wait for ever either
    case 52:
        AskRetry(true);
        break;
    case kEndState:
        // A radio that does not acknowledge the end frame has still taken every block.
        EndTransfer(true);
        break;
    default:
        break;
    }
}

} // namespace r4mxt::link
