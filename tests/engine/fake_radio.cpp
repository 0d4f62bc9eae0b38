/*
 * Plays the radio end of the programming link for the engine tests. Answer records every frame in
 * received and stays silent when the radio is unpowered. Otherwise a Tamper whose match and
 * occurrence fit replaces the reply, and any other frame goes to NormalAnswer, which dispatches on
 * the first byte and reads or writes the 4096-byte memory. Count, HandshakeCount, BlockWrites and
 * ReadRequests then inspect received, and the free matcher functions build Tamper::match
 * predicates.
 */
#include "fake_radio.h"

#include <algorithm>

namespace r4mxt::testing {

// Example: byte 0x101 gets (0x101*7 + 1) & 0xFF, that is (0x707 + 1) & 0xFF = 0x08.
FakeRadio::FakeRadio() {
    // Distinct bytes everywhere, so that a block stored at the wrong place shows.
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<uint8_t>((i * 7 + i / 256) & 0xFF);
    // An all-0xFF password over the pattern at 0x0ABC..0x0ABF.
    SetPassword({0xFF, 0xFF, 0xFF, 0xFF});
}

// Copies every byte given, starting at 0x0ABC.
void FakeRadio::SetPassword(const Bytes& fourBytes) {
    std::copy(fourBytes.begin(), fourBytes.end(), memory.begin() + 0x0ABC);
}

bool IsHandshake(const Bytes& request) {
    return request == Bytes{'P', 'R', 'O', 'G', 'R', 'A', 'M'};
}

std::function<bool(const Bytes&)> ReadRequestFor(int address) {
    return [address](const Bytes& r) {
        // The length byte r[3] goes unchecked. The address is big-endian, so 0x280 matches bytes
        // 0x02 and 0x80.
        return r.size() == 4 && r[0] == 'R' && r[1] * 256 + r[2] == address;
    };
}

std::function<bool(const Bytes&)> FirstByteIs(uint8_t command) {
    // The handshake starts with 'P', so without this exclusion FirstByteIs('P') would match it
    // too.
    return [command](const Bytes& r) { return !r.empty() && r[0] == command && !IsHandshake(r); };
}

// Builds 14 bytes: 'P', the first five model characters padded with zeros, the band, then the
// seven tail bytes.
Bytes FakeRadio::IdentityReply() const {
    Bytes reply{'P'};
    for (std::size_t i = 0; i < 5; ++i)
        reply.push_back(i < model.size() ? static_cast<uint8_t>(model[i]) : 0);
    reply.push_back(band);
    reply.insert(reply.end(), identityTail.begin(), identityTail.end());
    return reply;
}

Bytes FakeRadio::NormalAnswer(const Bytes& request) {
    if (IsHandshake(request))
        return {0x06};
    if (request.empty())
        return {};
    // Bytes 1 and 2 give a big-endian address; frames shorter than three bytes use 0.
    const int address = request.size() >= 3 ? request[1] * 256 + request[2] : 0;
    switch (request[0]) {
    case 0x02:
        return IdentityReply();
    case 0x06:
    case 'E':
        // An 'E' frame goes unanswered when answersEnd is false; 0x06 is always acknowledged.
        return request[0] == 'E' && !answersEnd ? Bytes{} : Bytes{0x06};
    case 'R': {
        const int length = request.at(3);
        // The reply repeats the request's address and length bytes after a 'W', then appends that
        // many memory bytes; memory.at throws if the read runs past 4096.
        Bytes reply{'W', request[1], request[2], request[3]};
        for (int i = 0; i < length; ++i)
            reply.push_back(memory.at(address + i));
        return reply;
    }
    case 'W':
        // Everything after the four-byte header is stored at the address; the length byte is not
        // used.
        std::copy(request.begin() + 4, request.end(), memory.begin() + address);
        return {0x06};
    default:
        return {};
    }
}

Bytes FakeRadio::Answer(const Bytes& request) {
    // Recorded before the power check, so a silent radio still counts the handshakes sent to it.
    received.push_back(request);
    if (!powered)
        return {};
    // Resized on every call because tampers may be added after earlier requests; new counters
    // start at 0.
    tamperCounts_.resize(tampers.size());
    for (std::size_t i = 0; i < tampers.size(); ++i) {
        if (!tampers[i].match(request))
            continue;
        // Each matching request increments its counter, and only the one whose earlier count
        // equals occurrence is replaced, so occurrence 4 hits the fifth match.
        if (tamperCounts_[i]++ == tampers[i].occurrence) {
            // A misbehaving radio does not act on the request either.
            Bytes copy(memory.begin(), memory.end());
            Bytes normal = NormalAnswer(request);
            std::copy(copy.begin(), copy.end(), memory.begin());
            return tampers[i].replace(request, normal);
        }
    }
    return NormalAnswer(request);
}

int FakeRadio::Count(uint8_t command) const {
    return static_cast<int>(std::count_if(received.begin(), received.end(), [&](const Bytes& r) {
        return !r.empty() && r[0] == command && !IsHandshake(r);
    }));
}

int FakeRadio::HandshakeCount() const {
    return static_cast<int>(std::count_if(received.begin(), received.end(), IsHandshake));
}

std::vector<Bytes> FakeRadio::BlockWrites() const {
    std::vector<Bytes> writes;
    std::copy_if(received.begin(), received.end(), std::back_inserter(writes),
                 [](const Bytes& r) { return !r.empty() && r[0] == 'W'; });
    return writes;
}

std::vector<Bytes> FakeRadio::ReadRequests() const {
    std::vector<Bytes> reads;
    std::copy_if(received.begin(), received.end(), std::back_inserter(reads),
                 [](const Bytes& r) { return !r.empty() && r[0] == 'R'; });
    return reads;
}

} // namespace r4mxt::testing
