#pragma once
// The radio's programming password: up to four characters in the password block, which the
// program only compares and never stores, writes or shows.
#include "link/engine/link_host.h"

#include <string>

namespace r4mxt::link {

// The password held in a password block frame: frame bytes 16..19 up to the first 0x00 or 0xFF,
// trailing blanks removed. Empty when the radio has none.
std::string RadioPassword(const Frame& passwordFrame);

// True when the radio has no password or the entered one equals it exactly.
bool PasswordMatches(const Frame& passwordFrame, const std::string& enteredPassword);

} // namespace r4mxt::link
