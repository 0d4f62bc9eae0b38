/*
 * Extracts the programming password from the radio's password block frame and decides whether an
 * entered password opens the radio.
 */
#include "link/engine/radio_password.h"

#include "model/fixed_text.h"

namespace r4mxt::link {

namespace {
constexpr std::size_t kPasswordOffset = 16; // data bytes 12..15 of the block at 0x0AB0
constexpr std::size_t kPasswordLength = 4;
} // namespace

std::string RadioPassword(const Frame& passwordFrame) {
    std::string password;
    for (std::size_t i = kPasswordOffset;
         i < kPasswordOffset + kPasswordLength && i < passwordFrame.size(); ++i) {
        const uint8_t byte = passwordFrame[i];
        if (byte == 0x00 || byte == 0xFF)
            break;
        password.push_back(static_cast<char>(byte));
    }
    return TrimNul(password);
}

bool PasswordMatches(const Frame& passwordFrame, const std::string& enteredPassword) {
    const std::string password = RadioPassword(passwordFrame);
    // An empty radio password accepts any entry, including an empty one.
    return password.empty() || password == enteredPassword;
}

} // namespace r4mxt::link
