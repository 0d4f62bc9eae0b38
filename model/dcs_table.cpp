#include "channels.h"
#include "file_io.h"

#include <filesystem>

namespace r4mxt {

std::optional<Msg> LoadDcsTable(ProgramState& state) {
    constexpr std::size_t kEntries = 83;
    // The first 50 entries are the low bytes of codes below 256; the rest lack their 9th bit.
    constexpr std::size_t kLowCodeEntries = 50;
    const auto bytes = ReadFileHead(std::filesystem::path(state.ProgramDir) / "dec.tbl", kEntries);
    if (!bytes || bytes->size() < kEntries) {
        return Msg::ReadDecTblError;
    }
    for (std::size_t i = 1; i <= kEntries; ++i) {
        state.DcsCodeTable[i] = (*bytes)[i - 1] + (i > kLowCodeEntries ? 256 : 0);
    }
    return std::nullopt;
}

} // namespace r4mxt
