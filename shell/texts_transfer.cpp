// The messages of a transfer, taken over from the transfer engine's own table so that the
// windows and the command-line tool say the same.
#include "link/engine/link_messages.h"
#include "shell/shell_texts.h"

#include <array>
#include <string>

namespace r4mxt::ui {
namespace {

using link::LinkMessage;

// Holds only the lookup id and the engine's message; the two texts are fetched from the engine
// when the table is built.
struct TransferText {
    const char* id;
    LinkMessage message;
};
// Adding a message here is enough: kCount and the Table arrays size themselves from this list.
constexpr TransferText kTransferTexts[] = {
    {"link.CannotOpenPort", LinkMessage::CannotOpenPort},
    {"link.CheckConnection", LinkMessage::CheckConnection},
    {"link.ReadCompleted", LinkMessage::ReadCompleted},
    {"link.WriteCompleted", LinkMessage::WriteCompleted},
    {"link.ModelWrong", LinkMessage::ModelWrong},
    {"link.BandDifferent", LinkMessage::BandDifferent},
    {"link.PasswordFailure", LinkMessage::PasswordFailure},
    {"link.ConfirmRead", LinkMessage::ConfirmRead},
    {"link.ConfirmWrite", LinkMessage::ConfirmWrite},
    {"link.NoChannelToWrite", LinkMessage::NoChannelToWrite},
    {"link.ConnectionLost", LinkMessage::ConnectionLost},
};
constexpr std::size_t kCount = std::size(kTransferTexts);

// entries holds raw c_str() pointers into english and chinese, so the strings must live in the
// same object and must not be changed after construction, or the pointers would dangle.
struct Table {
    std::array<std::string, kCount> english;
    std::array<std::string, kCount> chinese;
    std::array<TextEntry, kCount> entries;
    Table() {
        for (std::size_t i = 0; i < kCount; ++i) {
            // The two calls fill the english and chinese slots of the same index, and the entry
            // built next points at both.
            english[i] = link::LinkMessageText(kTransferTexts[i].message, 1);
            chinese[i] = link::LinkMessageText(kTransferTexts[i].message, 2);
            entries[i] = {kTransferTexts[i].id, english[i].c_str(), chinese[i].c_str()};
        }
    }
};

} // namespace

std::span<const TextEntry> TransferMessageTexts() {
    // The function-local static is built once, on first call and thread-safely, so every call
    // returns the same entries and the pointers inside them stay valid until exit.
    static const Table table;
    return table.entries;
}

} // namespace r4mxt::ui
