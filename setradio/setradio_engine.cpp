/*
 * Runs the start, stop and event side of the information-block protocol, while AdvanceRead and
 * AdvanceWrite take each reply. Every operation starts through Begin, which opens the port and
 * sends the handshake. Each frame goes out through Send, which remembers the frame, sets the
 * awaited step and arms the reply timer. Incoming bytes gather until ClassifyReply reports a
 * reply. Timeouts and port loss end the operation through Fail, except while a group write waits
 * for its next radio. ReportRadio hands the view a radio's outcome at most once for each
 * StartRadio, guarded by radioStarted_.
 */
#include "setradio/setradio_engine.h"

namespace r4mxt::setradio {

SetRadioEngine::SetRadioEngine(link::LinkHost& host, SetRadioView& view)
    : host_(host), view_(view) {}

// Refuses a second operation while one runs. The state is set before openPort() and put back to
// Idle when the port cannot open.
bool SetRadioEngine::Begin(ToolState state) {
    if (state_ != ToolState::Idle)
        return false;
    state_ = state;
    step_ = ToolStep::Idle;
    radioStarted_ = false;
    if (!host_.openPort()) {
        state_ = ToolState::Idle;
        view_.showMessage(ToolMessage::CannotOpenPort, host_.openError());
        return false;
    }
    // A read first asks for kFirstBlockAddress plus one block length, because AdvanceRead adds
    // kBlockLength when the handshake is accepted.
    block_.fill(0xFF);
    blockAddress_ = kFirstBlockAddress;
    SendHandshake();
    return true;
}

bool SetRadioEngine::StartRead() {
    return Begin(ToolState::Read);
}

bool SetRadioEngine::StartWrite() {
    return Begin(ToolState::Write);
}

bool SetRadioEngine::StartGroupWrite(int radioTotal) {
    if (state_ != ToolState::Idle)
        return false;
    // The counters are set before Begin so that the view shows radio 1 at once. A failed start
    // still calls groupEnded(), so the view learns that the group is over.
    radioTotal_ = radioTotal;
    radioNumber_ = 1;
    silentTicks_ = 0;
    writtenSerials_.clear();
    view_.showRadioNumber(radioNumber_);
    if (!Begin(ToolState::GroupWrite)) {
        view_.groupEnded();
        return false;
    }
    view_.showStatus(ToolStatus::Writing);
    return true;
}

void SetRadioEngine::StopGroupWrite() {
    if (state_ != ToolState::GroupWrite)
        return;
    // The port stays open here; the next timer tick finds the state Idle and closes it. A radio in
    // progress is logged as stopped.
    ReportRadio(RadioResult::Stopped);
    state_ = ToolState::Idle;
    step_ = ToolStep::Idle;
    view_.showStatus(ToolStatus::None);
    view_.groupEnded();
}

void SetRadioEngine::Send(const Bytes& frame, ToolStep next) {
    // gathered_ is emptied for each frame, so a reply is classified only from bytes received after
    // this send. lastFrame_ and its step let a NotAccepted reply resend the same frame.
    gathered_.clear();
    lastFrame_ = frame;
    lastFrameStep_ = next;
    step_ = next;
    host_.send(frame);
    host_.startWaitTimer(kWaitMilliseconds);
}

void SetRadioEngine::SendHandshake() {
    Send(HandshakeFrame(), ToolStep::AwaitHandshakeAck);
}

void SetRadioEngine::SendEnd() {
    Send(EndFrame(), ToolStep::AwaitEndAck);
}

void SetRadioEngine::onBytes(const uint8_t* data, std::size_t length) {
    // While the overwrite question is up, incoming bytes are dropped rather than gathered.
    if (state_ == ToolState::Idle || asking_)
        return;
    // Bytes beyond what the reply buffer holds are dropped; no reply of the radio is that long.
    const std::size_t room = kReplyBufferSize - gathered_.size();
    gathered_.insert(gathered_.end(), data, data + std::min(length, room));
    const Reply reply = ClassifyReply(gathered_, gathered_);
    if (reply.kind != ReplyKind::Nothing)
        HandleReply(reply);
}

void SetRadioEngine::HandleReply(const Reply& reply) {
    if (reply.kind == ReplyKind::NotAccepted) {
        // The radio did not take the last frame: the same frame again.
        Send(lastFrame_, lastFrameStep_);
        return;
    }
    if (state_ == ToolState::Read)
        AdvanceRead(reply);
    else
        AdvanceWrite(reply);
}

void SetRadioEngine::onWaitTimeout() {
    if (asking_)
        return;
    if (state_ == ToolState::Idle) {
        host_.closePort(); // after "Stop &MulWrite"
        return;
    }
    // While waiting for a new radio, each silent 500 ms period counts. After kMostSilentTicks of
    // them (28800 × 500 ms, four hours) the group ends; until then the handshake is sent again.
    if (InSwapWait()) {
        if (++silentTicks_ > kMostSilentTicks)
            Fail(ToolMessage::CommunicationError, RadioResult::CommunicationError);
        else
            SendHandshake();
        return;
    }
    Fail(ToolMessage::CommunicationError, RadioResult::CommunicationError);
}

void SetRadioEngine::onPortLost(const std::string& reason) {
    if (state_ == ToolState::Idle)
        return;
    Fail(ToolMessage::CommunicationError, RadioResult::CommunicationError, reason);
}

bool SetRadioEngine::InSwapWait() const {
    // True only between radios of a group write, from radio 2 on, while the handshake is
    // unanswered.
    return state_ == ToolState::GroupWrite && step_ == ToolStep::AwaitHandshakeAck &&
           radioNumber_ >= 2;
}

void SetRadioEngine::CloseAndIdle() {
    host_.stopWaitTimer();
    host_.closePort();
    state_ = ToolState::Idle;
    step_ = ToolStep::Idle;
    radioStarted_ = false;
}

void SetRadioEngine::ReportRadio(RadioResult result) {
    if (!radioStarted_)
        return;
    radioStarted_ = false;
    RadioOutcome outcome;
    // A single read or write always reports radio number 1 and no group.
    outcome.radioNumber = state_ == ToolState::GroupWrite ? radioNumber_ : 1;
    outcome.inGroup = state_ == ToolState::GroupWrite;
    outcome.model = radioModel_;
    outcome.band = radioBand_;
    outcome.radioSerial = radioSerial_;
    outcome.everyField = everyField_;
    outcome.serialWritten = everyField_ ? serialWritten_ : std::string();
    outcome.result = result;
    view_.radioFinished(outcome);
}

void SetRadioEngine::Fail(ToolMessage message, RadioResult result, const std::string& detail) {
    ReportRadio(result);
    // The group state is read before CloseAndIdle() sets it to Idle. ReportRadio runs first for
    // the same reason, since it reads state_.
    const bool group = state_ == ToolState::GroupWrite;
    CloseAndIdle();
    if (group) {
        view_.showStatus(ToolStatus::None);
        view_.groupEnded();
    }
    view_.showMessage(message, detail);
}

} // namespace r4mxt::setradio
