#pragma once
// The group tool's engine for the information-block protocol: reads the block of one radio,
// writes one radio, or writes radio after radio while the user swaps them on the cable. Driven
// by received bytes, the 500 ms reply timer and port loss; it never blocks.
#include "link/engine/link_host.h"
#include "setradio/info_block.h"
#include "setradio/info_frames.h"
#include "setradio/setradio_state.h"
#include "setradio/setradio_view.h"

#include <set>
#include <string>

namespace r4mxt::setradio {

class SetRadioEngine : public link::LinkEvents {
  public:
    static constexpr int kWaitMilliseconds = 500;
    static constexpr int kFirstBlockAddress = 0x0A70;
    // Timeouts while the radio just written is still connected, before a new radio counts.
    static constexpr int kSwapTicks = 2;
    // Four hours of timer periods without a radio end a group write.
    static constexpr int kMostSilentTicks = 28800;

    SetRadioEngine(link::LinkHost& host, SetRadioView& view);

    // "Write every field": all flags and texts of the 18 blocks, read back and compared, and a
    // radio already written in this group is not written again. Off: bit 0 of the first byte.
    void SetWriteEveryField(bool on) { everyField_ = on; }
    bool WriteEveryField() const { return everyField_; }

    // Each opens the port (false, idle and the user told when it cannot) and sends the handshake.
    bool StartRead();
    bool StartWrite();
    bool StartGroupWrite(int radioTotal);
    // Clears the group write; the port closes on the next timer tick.
    void StopGroupWrite();

    const InfoRecord& Record() const { return record_; }
    void SetRecord(const InfoRecord& record) { record_ = record; }
    const InfoBlock& Block() const { return block_; }
    ToolState State() const { return state_; }
    ToolStep Step() const { return step_; }
    int BlockAddress() const { return blockAddress_; }
    int RadioNumber() const { return radioNumber_; }
    int RadioTotal() const { return radioTotal_; }
    int SilentTicks() const { return silentTicks_; }

    void onBytes(const uint8_t* data, std::size_t length) override;
    void onWaitTimeout() override;
    void onPortLost(const std::string& reason) override;

  private:
    bool Begin(ToolState state);
    void Send(const Bytes& frame, ToolStep next);
    void SendHandshake();
    void HandleReply(const Reply& reply);
    void Advance(const Reply& reply);
    void AdvanceRead(const Reply& reply);
    void AdvanceWrite(const Reply& reply);
    bool StoreBlock(const Reply& reply);
    void StartRadio();
    // False when the operation ended while the question was up.
    bool TakeWindowIntoRecord();
    void WriteRadio();
    void WriteNextBlock();
    void CheckNextBlock(const Reply& reply);
    void SendEnd();
    void FinishRead();
    void FinishWrite();
    void EndRadioUnwritten();
    // The operation ends without success: port closed, the user told, the group ended.
    void Fail(ToolMessage message, RadioResult result, const std::string& detail = {});
    void ReportRadio(RadioResult result);
    void CloseAndIdle();
    bool InSwapWait() const;
    int LastBlockToRead() const;

    link::LinkHost& host_;
    SetRadioView& view_;
    bool everyField_ = false;

    ToolState state_ = ToolState::Idle;
    ToolStep step_ = ToolStep::Idle;
    int blockAddress_ = kFirstBlockAddress;
    int radioTotal_ = 0;
    int radioNumber_ = 0;
    int silentTicks_ = 0;
    Bytes lastFrame_;
    ToolStep lastFrameStep_ = ToolStep::Idle;
    Bytes gathered_; // ReplyBuffer: the bytes since the last send, at most kReplyBufferSize

    InfoRecord record_;
    InfoBlock block_{};         // as read from the radio
    InfoBlock written_{};       // what goes to the radio
    bool radioStarted_ = false; // the radio's blocks are being read or written
    std::string radioModel_;
    int radioBand_ = 0;
    std::string radioSerial_;
    std::string serialWritten_;
    bool sameRadio_ = false;
    std::set<std::string> writtenSerials_; // every field: the serial numbers of this group
    bool asking_ = false;                  // the question is up: replies and timeouts wait
};

} // namespace r4mxt::setradio
