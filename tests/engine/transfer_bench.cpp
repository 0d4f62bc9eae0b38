/*
 * Implements the bench that the engine tests run on. FakeHost logs every frame, queues frames for
 * the radio only while the port is open, and only records timer starts. Bench::Run moves queued
 * requests to FakeRadio, hands the replies to the engine in the pieces configured, and fires the
 * timer when nothing is queued, until the engine is idle. The document snapshot lets tests check
 * that a transfer left it untouched.
 */
#include "transfer_bench.h"

#include <algorithm>

namespace r4mxt::testing {

bool FakeHost::openPort() {
    // openFails lets a test make the open fail; opened counts only successful opens.
    if (openFails)
        return false;
    open = true;
    ++opened;
    return true;
}

void FakeHost::send(const link::Frame& frame) {
    // Every frame is logged, but only frames sent while the port is open reach the radio.
    sent.push_back(frame);
    if (open)
        outbox.push_back(frame);
}

void FakeHost::startWaitTimer(int milliseconds) {
    // Only records the request; Run fires it once nothing is left to deliver.
    timerRunning = true;
    timerMilliseconds = milliseconds;
}

Bench::Bench() {
    engine.SetEnded([this](link::CommOperation op, bool ok) { ended.emplace_back(op, ok); });
    operations.SetReadCompleted([this] { ++readCompleted; });
    operations.SetRadioInfoCompleted([this] { ++radioInfoCompleted; });
    // A snapshot at construction, so a bench that never runs a transfer counts as untouched.
    RememberDocument();
}

void Bench::Run() {
    // Generous bound: a full read is a few hundred exchanges; a stuck engine must not hang.
    for (int step = 0; step < 20000 && engine.IsBusy(); ++step) {
        // Queued requests go first, so the timer fires only when the line is quiet.
        if (!host.outbox.empty()) {
            const link::Frame request = host.outbox.front();
            host.outbox.pop_front();
            Bytes reply = radio.Answer(request);
            if (glueCopy)
                reply.insert(reply.end(), reply.begin(), reply.end());
            // chunkSize 0 sends the reply whole; with 5, a 68-byte reply arrives as 13 pieces of 5
            // and a last one of 3.
            const std::size_t piece = chunkSize == 0 ? reply.size() : chunkSize;
            for (std::size_t at = 0; at < reply.size(); at += piece)
                engine.onBytes(reply.data() + at, std::min(piece, reply.size() - at));
        } else if (host.timerRunning) {
            // Clearing the flag first lets each start of the timer fire at most once.
            host.timerRunning = false;
            ++timeouts;
            engine.onWaitTimeout();
        } else {
            break; // busy, yet waiting for nothing: the engine would hang here
        }
    }
}

void Bench::GiveDocumentOneChannel() {
    ChannelRecord& channel = state.Doc.ChannelList[0];
    channel.Number = 1;
    channel.InUse = 1;
    // The same text the read test expects for 446006250 Hz.
    channel.RxFreq = "44600625";
    channel.TxFreq = "44600625";
    channel.RxTone = "FFFF";
    channel.TxTone = "FFFF";
    state.Doc.ChannelCount = 1;
    // What packing the image stores there anyway.
    state.Doc.Model.ModelText = "R4MXT";
    state.Doc.Model.BandIndex = 3;
}

void Bench::RememberDocument() {
    savedDoc_ = state.Doc;
    savedPath_ = state.DocumentPath;
    savedUntitled_ = state.DocumentIsUntitled;
}

bool Bench::DocumentUntouched() const {
    // Untouched means the document, its path and its untitled flag all equal the snapshot.
    return state.Doc == savedDoc_ && state.DocumentPath == savedPath_ &&
           state.DocumentIsUntitled == savedUntitled_;
}

} // namespace r4mxt::testing
