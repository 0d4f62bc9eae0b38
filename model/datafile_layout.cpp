// One description of the file records, walked by an encoder and a decoder alike, so that
// the two directions cannot drift apart.
#include "datafile.h"
#include "file_io.h"

#include <algorithm>
#include <stdexcept>

namespace r4mxt {

namespace {

// Writes each field to the end of out in walk order. at compares the bytes written so far with the
// offset the description names, so a field added, dropped or resized without moving the offsets in
// datafile.h throws logic_error instead of writing a shifted file.
class Encoder {
  public:
    explicit Encoder(Bytes& out) : out_(out), writer_(out) {}
    void at(std::size_t offset) const {
        if (out_.size() != offset)
            throw std::logic_error("data file layout out of step at offset " +
                                   std::to_string(offset));
    }
    // The overloads take non-const references only so that one description also serves the
    // Decoder; that is why EncodeDocument and EncodeSideSettings walk a copy.
    void field(int16_t& v) { writer_.i16(v); }
    void field(int32_t& v) { writer_.i32(v); }
    template <std::size_t N> void field(FixedText<N>& t) { writer_.text(t.str()); }

  private:
    Bytes& out_;
    LittleEndianWriter writer_;
};

// Reads the fields in the same walk order and checks the reader's position at each offset; the
// input must hold the whole record, which OpenDataFile and LoadSideFile check by size before
// decoding.
class Decoder {
  public:
    explicit Decoder(const Bytes& in) : reader_(in) {}
    void at(std::size_t offset) const {
        if (reader_.position() != offset)
            throw std::logic_error("data file layout out of step at offset " +
                                   std::to_string(offset));
    }
    void field(int16_t& v) { v = reader_.i16(); }
    void field(int32_t& v) { v = reader_.i32(); }
    template <std::size_t N> void field(FixedText<N>& t) {
        // Exactly N characters go into the fixed bytes, padding included.
        const std::string s = reader_.text(N);
        std::copy_n(s.begin(), N, t.bytes.begin());
    }

  private:
    LittleEndianReader reader_;
};

// Notes where each field starts, walking the same description without touching any bytes.
class FieldStarts {
  public:
    // at does nothing here: the starts come from the widths alone, so the walk works on a default
    // record and never throws.
    void at(std::size_t) const {}
    void field(int16_t&) { advance(2); }
    void field(int32_t&) { advance(4); }
    template <std::size_t N> void field(FixedText<N>&) { advance(N); }
    std::vector<std::size_t> starts;

  private:
    void advance(std::size_t width) {
        // The start is noted before moving past the field, so the first start is 0.
        starts.push_back(position_);
        position_ += width;
    }
    std::size_t position_ = 0;
};

template <class Io, class... Fields> void Each(Io& io, Fields&... fields) {
    (io.field(fields), ...);
}

template <class Io> void ChannelSlot(Io& io, ChannelRecord& c) {
    // One 56-byte slot in file order; the 128 channel slots and the side file's VFO record share
    // this layout, so changing it moves both records.
    Each(io, c.Number, c.InUse, c.RxFreq, c.TxFreq, c.Reserved1, c.TxFlag, c.RxTone, c.TxTone,
         c.OptSignal, c.SpUnmute, c.TxPower, c.Spacing, c.BusyLockout, c.PttId, c.AutodialIndex,
         c.Reserved2, c.ScanAdd, c.Reserved3, c.Reverse, c.TalkAround);
}

template <class Io> void DocumentRecord(Io& io, Document& d) {
    namespace at = datafile_offset;
    io.at(at::ChannelCount);
    io.field(d.ChannelCount);
    io.at(at::ChannelSlots);
    // All 128 slots are walked whatever ChannelCount says, so unused slots go to the file and come
    // back unchanged; the check at ModelText holds because 2 + 128 × 56 = 7170.
    for (ChannelRecord& slot : d.ChannelList)
        ChannelSlot(io, slot);

    io.at(at::ModelText);
    io.field(d.Model.ModelText);
    io.at(at::BandIndex);
    io.field(d.Model.BandIndex);

    io.at(at::OptFeatures);
    OptFeatures& o = d.Opt;
    Each(io, o.TOT, o.TOTWarning, o.SquelchLevel, o.MicSensitivity, o.VoicePrompt, o.BatterySave,
         o.Beep, o.ScramblerActivation, o.ScramblerBackup, o.PttIdType, o.PttIdTiming, o.BotCode,
         o.EotCode, o.VoxFunction, o.VoxLevel, o.VoxDelay, o.CancelOperation, o.VoxProceedTone,
         o.VfoMode, o.TxPowerAll, o.SteNoSignalling, o.CallResponse, o.Compander);

    io.at(at::KeyAssignment);
    Each(io, d.Keys.KeyPf1, d.Keys.KeyPf2, d.Keys.KeyPf1Long, d.Keys.KeyPf2Long);

    io.at(at::ScanSettings);
    ScanSettings& s = d.Scan;
    Each(io, s.PriorityMode, s.PriorityChannel, s.LookBackA, s.LookBackB, s.RevertChannel,
         s.DropoutDelay, s.TxDwell);

    io.at(at::DtmfSettings);
    DtmfSettings& t = d.Dtmf;
    Each(io, t.DtmfSpeed, t.FirstDigitTime, t.FirstDigitDelay, t.StarHashTone, t.DCodeAssignment,
         t.DtmfSideTone, t.IdCode, t.GroupCode, t.AutoResetTimer, t.CallAlert, t.Transpond,
         t.ClearToTranspond, t.StunCode, t.StunType);

    io.at(at::FleetSyncSettings);
    FleetSyncSettings& f = d.FleetSync;
    Each(io, f.OwnFleet, f.OwnId, f.FleetBaudRate, f.DataTxDelay, f.MessageModeTimer,
         f.PttIdSideTone);

    io.at(at::AutodialCount);
    io.field(d.Autodial.Count);
    io.at(at::AutodialEntries);
    // As with the channels, every entry is walked, not only the first Count.
    for (AutodialEntry& e : d.Autodial.Entries)
        Each(io, e.Row, e.Code);

    io.at(at::ReservedCount);
    io.field(d.Reserved.Count);
    io.at(at::ReservedEntries);
    for (ReservedEntry& e : d.Reserved.Entries)
        Each(io, e.Key, e.TextA, e.TextB, e.ValueA, e.ValueB);

    io.at(at::MessageLine1);
    io.field(d.Messages.Line1);
    io.at(at::MessageLine2);
    io.field(d.Messages.Line2);

    io.at(at::FleetSyncListCount);
    io.field(d.FleetSyncs.Count);
    io.at(at::FleetSyncListEntries);
    for (FleetSyncEntry& e : d.FleetSyncs.Entries)
        Each(io, e.Row, e.Fleet, e.Id);
    // The last entries end at 7901 + 8 × 8 = 7965, the whole record; any other total throws.
    io.at(kDataFileSize);
}

template <class Io> void SideRecord(Io& io, SideSettings& s) {
    io.at(sidefile_offset::Locks);
    Each(io, s.AlertLock, s.FunctionLock, s.VfoStep, s.VfoLock);
    // The four lock fields fill bytes 0..7, the VFO slot 8..63 (8 + 56 = 64) and the three tail
    // fields the last 6 bytes up to 70.
    io.at(sidefile_offset::VfoRecord);
    ChannelSlot(io, s.VfoRecord);
    io.at(sidefile_offset::Tail);
    Each(io, s.BandExtension, s.ResetAllowed, s.SteType);
    io.at(kSideFileSize);
}

// Every window walks the lists up to their counts; a damaged file must not lead them out of
// the records.
void ClampCount(int16_t& count, std::size_t capacity) {
    // For the channel list, -5 becomes 0 and 300 becomes 128; the cast back to int16_t cannot
    // overflow since no capacity here exceeds 128.
    count = static_cast<int16_t>(std::clamp<int>(count, 0, static_cast<int>(capacity)));
}

} // namespace

Bytes EncodeDocument(const Document& doc) {
    Document copy = doc;
    Bytes out;
    out.reserve(kDataFileSize);
    Encoder encoder(out);
    // The final at check guarantees exactly kDataFileSize bytes come out, matching the reserve.
    DocumentRecord(encoder, copy);
    return out;
}

Document DecodeDocument(const Bytes& bytes) {
    Document doc;
    Decoder decoder(bytes);
    DocumentRecord(decoder, doc);
    // The walk reads every slot whatever the counts say; the counts are clamped only afterwards,
    // so that code walking up to them stays inside the arrays.
    ClampCount(doc.ChannelCount, doc.ChannelList.size());
    ClampCount(doc.Autodial.Count, doc.Autodial.Entries.size());
    ClampCount(doc.Reserved.Count, doc.Reserved.Entries.size());
    ClampCount(doc.FleetSyncs.Count, doc.FleetSyncs.Entries.size());
    return doc;
}

std::vector<std::size_t> DataFileFieldStarts() {
    Document doc;
    FieldStarts walker;
    // A default document is enough, since only the field widths decide the starts.
    DocumentRecord(walker, doc);
    return walker.starts;
}

std::vector<std::size_t> SideFileFieldStarts() {
    SideSettings side;
    FieldStarts walker;
    SideRecord(walker, side);
    return walker.starts;
}

Bytes EncodeSideSettings(const SideSettings& side) {
    SideSettings copy = side;
    Bytes out;
    out.reserve(kSideFileSize);
    Encoder encoder(out);
    SideRecord(encoder, copy);
    return out;
}

SideSettings DecodeSideSettings(const Bytes& bytes) {
    SideSettings side;
    Decoder decoder(bytes);
    // Nothing is clamped here; LoadSideFile sets the VFO's number to 0 itself.
    SideRecord(decoder, side);
    return side;
}

} // namespace r4mxt
