// The steps of a read and of a write, one reply at a time.
#include "setradio/setradio_engine.h"

#include <algorithm>

namespace r4mxt::setradio {

int SetRadioEngine::LastBlockToRead() const {
    // A write needs the first block (flags, model, band) and, for the log, the serial number;
    // writing every field needs the whole block to keep the bytes that belong to no field.
    return everyField_ ? kLastBlockAddress : kInfoBlockStart + kBlockLength;
}

bool SetRadioEngine::StoreBlock(const Reply& reply) {
    if (reply.kind != ReplyKind::DataFrame || reply.address != blockAddress_)
        return false; // not the block asked for: wait for it or the timer
    if (reply.address >= kInfoBlockStart && reply.address <= kLastBlockAddress)
        std::copy(reply.data.begin(), reply.data.end(),
                  block_.begin() + (reply.address - kInfoBlockStart));
    return true;
}

void SetRadioEngine::AdvanceRead(const Reply& reply) {
    switch (step_) {
    case ToolStep::AwaitHandshakeAck:
        if (reply.kind != ReplyKind::Accepted)
            return;
        blockAddress_ += kBlockLength;
        Send(ReadFrame(blockAddress_), ToolStep::AwaitReadBlock);
        return;
    case ToolStep::AwaitReadBlock:
        if (!StoreBlock(reply))
            return;
        blockAddress_ += kBlockLength;
        if (blockAddress_ > kLastBlockAddress)
            SendEnd();
        else
            Send(ReadFrame(blockAddress_), ToolStep::AwaitReadBlock);
        return;
    case ToolStep::AwaitEndAck:
        if (reply.kind == ReplyKind::Accepted)
            FinishRead();
        return;
    default:
        return;
    }
}

void SetRadioEngine::AdvanceWrite(const Reply& reply) {
    switch (step_) {
    case ToolStep::AwaitHandshakeAck:
        if (reply.kind != ReplyKind::Accepted)
            return;
        if (InSwapWait() && silentTicks_ < kSwapTicks) {
            // The radio just written is still on the cable.
            silentTicks_ = 0;
            SendHandshake();
            return;
        }
        StartRadio();
        return;
    case ToolStep::AwaitInfoBlock:
        if (!StoreBlock(reply))
            return;
        if (blockAddress_ < LastBlockToRead()) {
            blockAddress_ += kBlockLength;
            Send(ReadFrame(blockAddress_), ToolStep::AwaitInfoBlock);
            return;
        }
        radioModel_ = BlockText(block_, kModelField);
        radioBand_ = block_[kBandOffset];
        radioSerial_ = BlockText(block_, TextField(InfoText::SerialNumber));
        if (!TakeWindowIntoRecord())
            return;
        if (everyField_ && state_ == ToolState::GroupWrite && writtenSerials_.count(radioSerial_)) {
            // A radio of this group again (switched off and on): not written twice.
            radioStarted_ = false;
            sameRadio_ = true;
            SendEnd();
            return;
        }
        WriteRadio();
        return;
    case ToolStep::AwaitWriteAck:
        if (reply.kind != ReplyKind::Accepted)
            return;
        blockAddress_ += kBlockLength;
        if (!everyField_) {
            SendEnd(); // only the first block is written
        } else if (blockAddress_ <= kLastBlockAddress) {
            WriteNextBlock();
        } else {
            blockAddress_ = kInfoBlockStart;
            Send(ReadFrame(blockAddress_), ToolStep::AwaitCheckBlock);
        }
        return;
    case ToolStep::AwaitCheckBlock:
        CheckNextBlock(reply);
        return;
    case ToolStep::AwaitEndAck:
        if (reply.kind != ReplyKind::Accepted)
            return;
        if (sameRadio_)
            EndRadioUnwritten();
        else
            FinishWrite();
        return;
    default:
        return;
    }
}

void SetRadioEngine::StartRadio() {
    radioStarted_ = true;
    sameRadio_ = false;
    radioModel_.clear();
    radioBand_ = 0;
    radioSerial_.clear();
    serialWritten_.clear();
    block_.fill(0xFF);
    if (state_ == ToolState::GroupWrite)
        view_.showStatus(ToolStatus::Writing);
    blockAddress_ = kInfoBlockStart;
    Send(ReadFrame(blockAddress_), ToolStep::AwaitInfoBlock);
}

bool SetRadioEngine::TakeWindowIntoRecord() {
    InfoRecord window = view_.windowRecord();
    // A single write compares with the radio; a group write with the record, so that every
    // radio of the group gets the window's model and band without asking each time.
    const bool single = state_ == ToolState::Write;
    const std::string model = single ? radioModel_ : record_.model;
    const int band = single ? radioBand_ : record_.band;
    if (model != window.model || band != window.band) {
        host_.stopWaitTimer();
        asking_ = true;
        const bool overwrite = view_.askOverwrite();
        asking_ = false;
        if (state_ == ToolState::Idle) {
            host_.closePort(); // stopped while the question was up
            return false;
        }
        if (!overwrite) {
            window.model = model;
            window.band = band;
            view_.showRecord(window);
        }
    }
    record_ = window;
    return true;
}

void SetRadioEngine::WriteRadio() {
    written_ = block_;
    if (everyField_) {
        EncodeInfoBlock(record_, written_);
        serialWritten_ = record_.Text(InfoText::SerialNumber);
    } else {
        written_[0] =
            static_cast<uint8_t>((block_[0] & ~1u) | (record_.Flag(InfoFlag::Radio) ? 1u : 0u));
    }
    blockAddress_ = kInfoBlockStart;
    WriteNextBlock();
}

void SetRadioEngine::WriteNextBlock() {
    Send(WriteFrame(blockAddress_, written_.data() + (blockAddress_ - kInfoBlockStart)),
         ToolStep::AwaitWriteAck);
}

void SetRadioEngine::CheckNextBlock(const Reply& reply) {
    if (reply.kind != ReplyKind::DataFrame || reply.address != blockAddress_)
        return;
    const auto expected = written_.begin() + (blockAddress_ - kInfoBlockStart);
    if (!std::equal(reply.data.begin(), reply.data.end(), expected)) {
        Fail(ToolMessage::WriteCheckFailed, RadioResult::CheckFailed);
        return;
    }
    blockAddress_ += kBlockLength;
    if (blockAddress_ > kLastBlockAddress)
        SendEnd();
    else
        Send(ReadFrame(blockAddress_), ToolStep::AwaitCheckBlock);
}

void SetRadioEngine::FinishRead() {
    CloseAndIdle();
    DecodeInfoBlock(block_, record_);
    view_.showRecord(record_);
    view_.showMessage(ToolMessage::ReadComplete, {});
}

void SetRadioEngine::FinishWrite() {
    host_.stopWaitTimer();
    ReportRadio(RadioResult::Written);
    if (everyField_)
        writtenSerials_.insert(serialWritten_);
    const bool group = state_ == ToolState::GroupWrite;
    if (!group)
        CloseAndIdle();
    record_.Text(InfoText::SerialNumber) =
        AdvanceSerialNumber(record_.Text(InfoText::SerialNumber));
    view_.showRecord(record_);
    if (!group) {
        view_.showMessage(ToolMessage::WriteComplete, {});
        return;
    }
    ++radioNumber_;
    if (radioNumber_ > radioTotal_) {
        CloseAndIdle();
        view_.showStatus(ToolStatus::None);
        view_.groupEnded();
        view_.showMessage(ToolMessage::MulWriteComplete, {});
        return;
    }
    view_.showRadioNumber(radioNumber_);
    silentTicks_ = 0;
    SendHandshake();
    view_.showStatus(ToolStatus::WaitingNext);
}

void SetRadioEngine::EndRadioUnwritten() {
    // Back to waiting for the next radio; this one stays counted as it was.
    sameRadio_ = false;
    silentTicks_ = 0;
    SendHandshake();
    view_.showStatus(ToolStatus::SameRadioStill);
}

} // namespace r4mxt::setradio
