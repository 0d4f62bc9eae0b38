#pragma once
// The transfer engine: one transfer at a time between the radio image and one radio, driven by
// received bytes, reply timeouts and port loss. It never blocks; it waits for the next event.
#include "link/engine/link_host.h"
#include "link/engine/transfer_dialogs.h"
#include "link/engine/transfer_state.h"
#include "model/program_state.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace r4mxt::link {

class TransferEngine : public LinkEvents {
  public:
    static constexpr int kWaitMilliseconds = 300;
    static constexpr int kHandshakeAttempts = 3;

    // Called on success of any operation, before the completion message: after a read or a
    // radio information read the image is complete and may be unpacked; after a write it
    // holds what was written (and, with verification, what the radio gave back).
    using HandOff = std::function<void(CommOperation)>;
    // Called whenever a transfer that had started ends, well or not, after its messages.
    using Ended = std::function<void(CommOperation, bool success)>;

    TransferEngine(ProgramState& state, LinkHost& host, TransferDialogs& dialogs);

    void SetHandOff(HandOff handOff) { handOff_ = std::move(handOff); }
    void SetEnded(Ended ended) { ended_ = std::move(ended); }

    // Sets the operation and its block range and opens the port. False, and idle again, when
    // the port cannot be opened (the user has been told) or another transfer is running.
    bool OpenPortForTransfer(CommOperation operation);
    // Starts the opened operation from the handshake, reopening the port if it was closed.
    void StartTransfer();
    // The user declined before the handshake: closes the port and returns to idle.
    void CancelBeforeHandshake();

    // Ends a running transfer at once as after a failure (port closed, nothing shown), e.g.
    // when the user interrupts the command-line tool.
    void Abort();

    // Whether a write reads the written range back after its end frame and compares it.
    void SetVerifyAfterWrite(bool verify) { verifyAfterWrite_ = verify; }
    bool VerifyAfterWrite() const { return verifyAfterWrite_; }
    // The band a write must find in the radio: by default the document's; a restore gives the
    // band of the image it writes. Reset when a transfer opens its port.
    void SetWriteBand(int band) { writeBand_ = band; }
    // A restore sends its image exactly as it was read: the identity bytes are not taken over
    // from the radio's reply. Reset when a transfer opens its port.
    void SetSendImageAsIs() { imageAsIs_ = true; }

    // The password the user entered for this run; kept in memory only.
    std::string& EnteredPassword() { return enteredPassword_; }

    CommOperation Operation() const { return operation_; }
    bool IsBusy() const { return operation_ != CommOperation::None; }
    TransferState ReadState() const { return readState_; }
    TransferState WriteState() const { return writeState_; }
    TransferStage Stage() const { return stage_; }
    // The first address a verification found different, and the bytes the radio gave back.
    std::optional<int> MismatchAddress() const { return mismatchAddress_; }
    const RadioImage& ReadBack() const { return readBack_; }
    // The radio's identity reply of the current or last programming transfer.
    const Frame& RadioIdentity() const { return identity_; }
    int BlockAddress() const { return blockAddress_; }
    const std::string& RadioModel() const { return radioModel_; }
    int RadioBand() const { return radioBand_; }
    // The data blocks of the current write the radio has acknowledged (the most of any
    // attempt, since a retry writes the same blocks again from the first).
    int WrittenBlocks() const { return writtenBlocks_; }
    int WriteBlockCount() const;

    void onBytes(const uint8_t* data, std::size_t length) override;
    void onWaitTimeout() override;
    void onPortLost(const std::string& reason) override;

  private:
    void RestartHandshake();
    void StartHandshake();
    void SendFrame(const Frame& frame, std::size_t expectedReplyLength, int awaitedAddress = -1);
    void RequestIdentity();
    void SendAck();
    void RequestSpecialBlock(int address);
    void RequestNextBlock();
    void SendNextBlock();
    void WriteSpecialBlock(int address, const TestBlock& data);
    void FinishTransfer();
    void StoreBlock(const Frame& reply);
    void UpdateProgress();
    // Sets the stage and its block range, and tells the progress window.
    void EnterStage(TransferStage stage);
    // The end frame was answered (or the radio went quiet or away after it): the transfer
    // is done, or its verification starts, or the verification compares.
    void EndOfBlocks();
    void StartVerification();
    void FinishVerification();

    void HandleReply(const Frame& reply);
    void TakeIdentity(const Frame& reply);
    void HandlePasswordMismatch(const Frame& passwordFrame);
    // The state of the running operation: the read state of a read or a radio information
    // read, the write state of a write.
    TransferState& OperationState();
    void AdvanceTransfer();
    bool AdvancePrelude();
    void StartBlocks();
    void AdvanceReadBlocks();
    void AdvanceWriteBlocks();
    // No answer in time: asks the user whether to try again, or ends the transfer.
    void GiveUpWaiting();
    bool CheckIdentity();
    // reason: why the question is asked when the port went away, in the user's language.
    void AskRetry(bool ask, const std::string& reason = {});
    // Opens the port again after it was closed; ends the transfer (the user is told) if not.
    bool ReopenPort();
    void ReportLinkFailure();
    void EndTransfer(bool success, const std::optional<std::string>& lostReason = {});
    // Runs a dialog with replies shut out; false when the transfer ended meanwhile
    // (the port went away while the dialog was up).
    template <typename Dialog> bool RunDialog(Dialog&& dialog);

    ProgramState& state_;
    LinkHost& host_;
    TransferDialogs& dialogs_;
    HandOff handOff_;
    Ended ended_;
    std::string enteredPassword_;

    CommOperation operation_ = CommOperation::None;
    TransferState readState_ = TransferState::Idle;
    TransferState writeState_ = TransferState::Idle;
    int blockAddress_ = 0;
    int blockLength_ = 0;
    int endAddress_ = 0;
    int retryCount_ = 0;
    bool transferActive_ = false;
    std::size_t expectedReplyLength_ = 0;
    int awaitedAddress_ = -1; // the block asked for; a frame for any other is ignored
    int lastPercent_ = 0;
    std::string radioModel_;
    int radioBand_ = 0;
    Frame received_;
    int writtenBlocks_ = 0;
    bool verifyAfterWrite_ = false;
    std::optional<int> writeBand_;
    bool imageAsIs_ = false;
    TransferStage stage_ = TransferStage::Transfer;
    RadioImage readBack_{};
    std::optional<int> mismatchAddress_;
    Frame identity_;
    int dialogsUp_ = 0;    // a question or message of the transfer is being shown
    uint64_t session_ = 0; // changes whenever a transfer starts or ends
};

// In the header: the steps of the engine live in several files (transfer_steps.cpp,
// transfer_verify.cpp) and all of them ask questions.
template <typename Dialog> bool TransferEngine::RunDialog(Dialog&& dialog) {
    const uint64_t session = session_;
    const bool wasActive = transferActive_;
    transferActive_ = false;
    ++dialogsUp_;
    dialog();
    --dialogsUp_;
    if (session != session_)
        return false;
    transferActive_ = wasActive;
    return true;
}

} // namespace r4mxt::link
