// Whether the document changed since it was last loaded or saved. Channels and list entries
// are matched by their number, not by their slot, so reordering alone is no change.
#include "datafile.h"

#include <algorithm>

namespace r4mxt {

namespace {

int InRange(int count, std::size_t capacity) {
    return std::clamp(count, 0, static_cast<int>(capacity));
}

// Each snapshot entry must have an equal document entry with the same key: the entry in the
// same slot when the keys match, else the first with that key.
template <class Entries, class Key>
bool EntriesDiffer(const Entries& saved, const Entries& current, int count, Key key) {
    for (int i = 0; i < count; ++i) {
        const auto& old = saved[static_cast<std::size_t>(i)];
        auto match = current.begin() + i;
        if (key(*match) != key(old))
            match = std::find_if(current.begin(), current.begin() + count,
                                 [&](const auto& e) { return key(e) == key(old); });
        if (match == current.begin() + count || !(*match == old))
            return true;
    }
    return false;
}

} // namespace

bool IsDocumentModified(const ProgramState& state) {
    const Document& doc = state.Doc;
    const Document& saved = state.DocumentSnapshot;

    if (doc.ChannelCount != saved.ChannelCount)
        return true;
    const auto channelNumber = [](const ChannelRecord& c) { return c.Number; };
    if (EntriesDiffer(saved.ChannelList, doc.ChannelList,
                      InRange(doc.ChannelCount, doc.ChannelList.size()), channelNumber))
        return true;

    if (doc.Autodial.Count != saved.Autodial.Count ||
        doc.FleetSyncs.Count != saved.FleetSyncs.Count ||
        doc.Reserved.Count != saved.Reserved.Count)
        return true;
    const auto row = [](const auto& e) { return e.Row; };
    if (EntriesDiffer(saved.Autodial.Entries, doc.Autodial.Entries,
                      InRange(doc.Autodial.Count, doc.Autodial.Entries.size()), row) ||
        EntriesDiffer(saved.FleetSyncs.Entries, doc.FleetSyncs.Entries,
                      InRange(doc.FleetSyncs.Count, doc.FleetSyncs.Entries.size()), row) ||
        EntriesDiffer(saved.Reserved.Entries, doc.Reserved.Entries,
                      InRange(doc.Reserved.Count, doc.Reserved.Entries.size()),
                      [](const ReservedEntry& e) { return e.Key; }))
        return true;

    return doc.Model != saved.Model || doc.Messages != saved.Messages || doc.Dtmf != saved.Dtmf ||
           doc.FleetSync != saved.FleetSync || doc.Keys != saved.Keys || doc.Opt != saved.Opt ||
           doc.Scan != saved.Scan || state.Side != state.SideBuffer;
}

} // namespace r4mxt
