/*
 * Runs one serial transfer with the radio as a state machine driven by outside events. Each
 * request goes through SendFrame, which records the reply length and address awaited and starts
 * the wait timer. onBytes gathers bytes up to that length, and HandleReply sorts the reply and
 * calls AdvanceTransfer. A transfer opens the port, shakes hands with "PROGRAM", checks identity
 * and password, moves blocks from blockAddress_ up to endAddress_, then sends the end frame.
 * EndTransfer resets every field and reports through handOff_ and ended_. Callers go on after a
 * dialog only when RunDialog returned true.
 */
#include "link/engine/transfer_engine.h"

#include "link/engine/frames.h"
#include "link/engine/radio_password.h"
#include "model/fixed_text.h"
#include "model/image.h"

#include <algorithm>
#include <cmath>

namespace r4mxt::link {

namespace {

// A range's block size in bytes, its first block address, and its end address, which is exclusive.
struct BlockRange {
    int blockLength;
    int firstBlock;
    int endAddress;
};

// A verification reads the written range back in blocks that end exactly at its end.
constexpr int kVerifyBlockLength = 32;

// A read takes 64-byte blocks from 0x0000 to 0x1000, which is 64 requests. A write sends 16-byte
// blocks up to image::kWriteEnd, and its verification reads that same range back in 32-byte
// blocks.
BlockRange RangeOf(CommOperation operation, TransferStage stage = TransferStage::Transfer) {
    if (operation == CommOperation::Write && stage == TransferStage::Verify)
        return {kVerifyBlockLength, 0x0000, image::kWriteEnd};
    switch (operation) {
    case CommOperation::Read:
        return {64, 0x0000, 0x1000};
    case CommOperation::Write:
        // Stops short of 0x0A60: the password and the radio information are never written.
        return {16, 0x0000, image::kWriteEnd};
    case CommOperation::RadioInfo:
        return {16, image::kRadioInfo, image::kRadioInfoEnd};
    case CommOperation::None:
        break;
    }
    return {0, 0, 0};
}

} // namespace

TransferEngine::TransferEngine(ProgramState& state, LinkHost& host, TransferDialogs& dialogs)
    : state_(state), host_(host), dialogs_(dialogs) {}

bool TransferEngine::OpenPortForTransfer(CommOperation operation) {
    // Refuses while busy and for None. Every per-transfer field is reset before the port opens, so
    // nothing of an earlier transfer, such as a write band or the as-is flag, carries over.
    if (IsBusy() || operation == CommOperation::None)
        return false;
    const BlockRange range = RangeOf(operation);
    operation_ = operation;
    ++session_;
    readState_ = TransferState::Idle;
    writeState_ = TransferState::Idle;
    blockLength_ = range.blockLength;
    // Starts one block before the first, because RequestNextBlock and SendNextBlock add the length
    // before using it. A read starts at 0 - 64 = -64, and its first request is for 0x0000.
    blockAddress_ = range.firstBlock - range.blockLength;
    endAddress_ = range.endAddress;
    lastPercent_ = 0;
    writtenBlocks_ = 0;
    stage_ = TransferStage::Transfer;
    mismatchAddress_.reset();
    writeBand_.reset();
    imageAsIs_ = false;
    identity_.clear();
    transferActive_ = false;
    // A port that is still open is closed first, so openPort is always called on a closed port.
    if (host_.isPortOpen())
        host_.closePort();
    if (!host_.openPort()) {
        operation_ = CommOperation::None;
        // The operation is dropped before the message is shown, so the engine is idle while the
        // user reads it.
        dialogs_.showCannotOpenPort(host_.openError());
        return false;
    }
    return true;
}

void TransferEngine::StartTransfer() {
    // Does nothing unless OpenPortForTransfer set an operation. The port is reopened if it closed
    // meanwhile, and the retry count starts at zero.
    if (IsBusy() && ReopenPort())
        RestartHandshake();
}

bool TransferEngine::ReopenPort() {
    // An open port is kept as it is. The error text is taken before EndTransfer, which closes the
    // port.
    if (host_.isPortOpen() || host_.openPort())
        return true;
    const std::string reason = host_.openError();
    EndTransfer(false);
    dialogs_.showCannotOpenPort(reason);
    return false;
}

void TransferEngine::Abort() {
    if (IsBusy())
        EndTransfer(false);
}

int TransferEngine::WriteBlockCount() const {
    const BlockRange range = RangeOf(CommOperation::Write);
    // The number of blocks a write sends: the write range divided by its 16-byte block length, in
    // integer division.
    return (range.endAddress - range.firstBlock) / range.blockLength;
}

void TransferEngine::CancelBeforeHandshake() {
    if (host_.isPortOpen())
        host_.closePort();
    // Unlike EndTransfer, nothing is shown and neither handOff_ nor ended_ is called, because the
    // transfer never began.
    ++session_;
    operation_ = CommOperation::None;
    readState_ = TransferState::Idle;
    writeState_ = TransferState::Idle;
    transferActive_ = false;
}

// ---- Frames out ----

void TransferEngine::SendFrame(const Frame& frame, std::size_t expectedReplyLength,
                               int awaitedAddress) {
    // Bytes left from an earlier reply are dropped before each request.
    received_.clear();
    expectedReplyLength_ = expectedReplyLength;
    awaitedAddress_ = awaitedAddress;
    host_.startWaitTimer(kWaitMilliseconds);
    host_.send(frame);
}

void TransferEngine::RestartHandshake() {
    retryCount_ = 0;
    StartHandshake();
}

void TransferEngine::StartHandshake() {
    readState_ = TransferState::Idle;
    writeState_ = TransferState::Idle;
    if (!IsBusy())
        return;
    // OperationState() is assignable and yields the state of the running operation.
    OperationState() = TransferState::AwaitHandshakeAck;
    // onBytes ignores everything until this is set, so bytes before the handshake are never taken
    // for a reply.
    transferActive_ = true;
    SendFrame(HandshakeFrame(), 1);
}

void TransferEngine::RequestIdentity() {
    SendFrame({kIdentityRequest}, kIdentityReplyLength);
}

void TransferEngine::SendAck() {
    SendFrame({kAck}, 1);
}

void TransferEngine::RequestSpecialBlock(int address) {
    // The expected reply is 4 header bytes plus one block; with 16-byte blocks that is 20 bytes,
    // exactly kMinimumSpecialFrame.
    SendFrame(ReadRequestFrame(address, blockLength_), kBlockHeaderLength + blockLength_, address);
}

void TransferEngine::RequestNextBlock() {
    // The address is advanced first and tested after, so the last block sent starts at endAddress_
    // - blockLength_; for a read that is 0x0FC0.
    blockAddress_ += blockLength_;
    if (blockAddress_ >= endAddress_) {
        FinishTransfer();
        return;
    }
    SendFrame(ReadRequestFrame(blockAddress_, blockLength_), kBlockHeaderLength + blockLength_,
              blockAddress_);
}

void TransferEngine::SendNextBlock() {
    blockAddress_ += blockLength_;
    if (blockAddress_ >= endAddress_) {
        FinishTransfer();
        return;
    }
    UpdateProgress();
    const auto data = std::span<const uint8_t>(state_.Image).subspan(blockAddress_, blockLength_);
    SendFrame(WriteBlockFrame(blockAddress_, data), 1);
}

void TransferEngine::WriteSpecialBlock(int address, const TestBlock& data) {
    SendFrame(WriteBlockFrame(address, data), 1);
}

void TransferEngine::FinishTransfer() {
    OperationState() = TransferState::AwaitEndAck;
    SendFrame({kEndCommand}, 1);
}

void TransferEngine::StoreBlock(const Frame& reply) {
    RadioImage& target = stage_ == TransferStage::Verify ? readBack_ : state_.Image;
    // The data after the 4-byte header goes to the block's own address. During verification it
    // goes into readBack_, so the sent image stays as it was for the comparison.
    std::copy_n(reply.begin() + kBlockHeaderLength, blockLength_, target.begin() + blockAddress_);
    if (IsProgramming(operation_))
        UpdateProgress();
}

void TransferEngine::UpdateProgress() {
    // The rounded share of the range done: block 0x0800 of 0x1000 gives 50. A value is shown only
    // when it rose by at least one over the last one shown.
    const int percent = static_cast<int>(std::lround(blockAddress_ * 100.0 / endAddress_));
    if (percent - lastPercent_ >= 1) {
        lastPercent_ = percent;
        dialogs_.showProgress(percent);
    }
}

// ---- Replies in ----

void TransferEngine::onBytes(const uint8_t* data, std::size_t length) {
    // Bytes are ignored outside an active exchange and once expectedReplyLength_ is 0, as it is
    // after EndTransfer.
    if (!transferActive_ || !IsBusy() || expectedReplyLength_ == 0)
        return;
    received_.insert(received_.end(), data, data + length);
    if (received_.size() < expectedReplyLength_)
        return;
    // One reply per request: whatever came with it is stale by the time the next request goes.
    Frame reply(received_.begin(), received_.begin() + expectedReplyLength_);
    received_.clear();
    HandleReply(reply);
}

void TransferEngine::HandleReply(const Frame& reply) {
    // The tests run in order. A single 0x06 counts as an ack whatever was requested, a 14-byte
    // frame starting with 'P' counts as the identity, and anything else must parse as the awaited
    // block.
    if (IsAck(reply)) {
        AdvanceTransfer();
        return;
    }
    if (IsIdentityReply(reply)) {
        if (IsProgramming(operation_))
            TakeIdentity(reply);
        AdvanceTransfer();
        return;
    }
    const auto block = ParseBlockFrame(reply);
    if (!block || block->address != awaitedAddress_)
        return; // the wait timer keeps running and decides
    // Replies of 20 bytes and more count as special, so with 16-byte blocks every block reply
    // qualifies; the address and the state decide what it is.
    const bool special = reply.size() >= kMinimumSpecialFrame;
    if (special && block->address == image::kTestBlock && operation_ == CommOperation::Read &&
        readState_ == TransferState::AwaitBlock) {
        std::copy_n(block->data.begin(), state_.Test.TestData.size(), state_.Test.TestData.begin());
        AdvanceTransfer();
    } else if (special && block->address == image::kRadioInfo &&
               operation_ == CommOperation::Write && writeState_ == TransferState::AwaitInfoBlock) {
        std::copy_n(block->data.begin(), state_.Test.InfoBuffer.size(),
                    state_.Test.InfoBuffer.begin());
        AdvanceTransfer();
    } else if (special && block->address == image::kPasswordBlock && IsProgramming(operation_) &&
               OperationState() == TransferState::AwaitPasswordBlock) {
        if (PasswordMatches(reply, enteredPassword_))
            AdvanceTransfer();
        else
            HandlePasswordMismatch(reply);
    } else if (block->address == blockAddress_ && block->length == blockLength_) {
        StoreBlock(reply);
        AdvanceTransfer();
    }
}

void TransferEngine::TakeIdentity(const Frame& reply) {
    // Reply bytes 1..5 hold the model and byte 6 holds the band.
    radioModel_.assign(reply.begin() + 1, reply.begin() + 6);
    radioBand_ = reply[6];
    identity_ = reply;
    // The verification compares with the image as it was sent, identity bytes included.
    if (stage_ == TransferStage::Verify || imageAsIs_)
        return;
    // Byte 6 is the radio's band: the image keeps the document's band there.
    for (std::size_t i = 0; i < kIdentityReplyLength; ++i) {
        // All 14 identity bytes are copied into the image at image::kIdentity except byte 6.
        if (i != 6)
            state_.Image[image::kIdentity + i] = reply[i];
    }
}

void TransferEngine::HandlePasswordMismatch(const Frame& passwordFrame) {
    // The timer is stopped so that no timeout fires while the password dialog is up.
    host_.stopWaitTimer();
    if (!RunDialog([&] { dialogs_.askPassword(enteredPassword_); }))
        return;
    enteredPassword_ = TrimNul(enteredPassword_);
    if (PasswordMatches(passwordFrame, enteredPassword_)) {
        // A matching password starts again from the handshake without a question: AskRetry(false)
        // skips the question but still reopens the port and resets the block address.
        AskRetry(false);
        return;
    }
    // A password that still does not match ends the transfer once the failure message is closed.
    if (RunDialog([&] { dialogs_.showPasswordFailure(); }))
        EndTransfer(false);
}

// Ends the transfer itself when the radio is refused; false whenever the transfer is over.
bool TransferEngine::CheckIdentity() {
    host_.stopWaitTimer();
    const std::string pcModel = TrimNul(state_.ModelName);
    const std::string radioModel = TrimNul(radioModel_);
    if (pcModel != radioModel) {
        if (RunDialog([&] { dialogs_.showModelWrong(pcModel, radioModel); }))
            EndTransfer(false);
        return false;
    }
    // A read takes the radio's band over through the image; a write never changes a band.
    const int band = writeBand_.value_or(state_.BandNumber());
    if (band != radioBand_ && operation_ == CommOperation::Write) {
        if (RunDialog([&] { dialogs_.showBandDifferent(); }))
            EndTransfer(false);
        return false;
    }
    return true;
}

// ---- Failures ----

void TransferEngine::AskRetry(bool ask, const std::string& reason) {
    // Replies stop counting until the handshake restarts.
    transferActive_ = false;
    if (ask) {
        bool retry = false;
        if (!RunDialog([&] { retry = dialogs_.askRetry(reason); }))
            return;
        if (!retry) {
            EndTransfer(false);
            return;
        }
    }
    if (!ReopenPort())
        return;
    // The address goes back to one block before the range of the current stage, so a retry during
    // verification repeats the verification rather than the write.
    blockAddress_ = RangeOf(operation_, stage_).firstBlock - blockLength_;
    lastPercent_ = 0;
    if (IsProgramming(operation_))
        dialogs_.showProgress(0);
    RestartHandshake();
}

void TransferEngine::ReportLinkFailure() {
    if (RunDialog([&] { dialogs_.showLinkFailure(); }))
        EndTransfer(false);
}

void TransferEngine::onPortLost(const std::string& reason) {
    if (!IsBusy())
        return;
    host_.stopWaitTimer();
    if (host_.isPortOpen())
        host_.closePort();
    const TransferState step = OperationState();
    if (step == TransferState::AwaitEndAck) {
        // Every block is through; a radio that hangs up instead of acknowledging the end
        // frame is as done as one that stays silent.
        EndOfBlocks();
        return;
    }
    // Before the handshake, during another question, or in a radio information read there
    // is nothing to retry: the transfer ends and says why.
    if (!IsProgramming(operation_) || step == TransferState::Idle || dialogsUp_ > 0) {
        EndTransfer(false, reason);
        return;
    }
    // The partial reply is dropped before the question, so a retry starts with an empty buffer.
    received_.clear();
    AskRetry(true, reason);
}

void TransferEngine::EndTransfer(bool success, const std::optional<std::string>& lostReason) {
    // Kept because operation_ is reset below, while the progress, hand-off and ended_ calls still
    // need it.
    const CommOperation operation = operation_;
    ++session_;
    if (host_.isPortOpen())
        host_.closePort();
    host_.stopWaitTimer();
    // Idle before anything is shown, so nothing that arrives meanwhile is taken for a reply.
    retryCount_ = 0;
    transferActive_ = false;
    expectedReplyLength_ = 0;
    received_.clear();
    operation_ = CommOperation::None;
    readState_ = TransferState::Idle;
    writeState_ = TransferState::Idle;
    // The progress window closes before any message appears.
    if (IsProgramming(operation))
        dialogs_.closeProgress();
    if (lostReason)
        dialogs_.portLost(*lostReason);
    if (success) {
        // The hand-off runs before showCompleted, so after a read the document is already rebuilt
        // when the completion message shows.
        if (handOff_)
            handOff_(operation);
        if (IsProgramming(operation))
            dialogs_.showCompleted(operation);
    }
    // ended_ is called for every end, whether it succeeded or failed.
    if (ended_)
        ended_(operation, success);
}

} // namespace r4mxt::link
