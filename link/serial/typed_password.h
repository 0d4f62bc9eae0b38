#pragma once
// A password typed by the user, as the radio holds it: the bytes of the code page of the
// computer that set it, Windows-1252 for the English interface and GBK for the Chinese one,
// so that a password with letters above 0x7F set there matches here.
#include <QString>
#include <string>

namespace r4mxt::link {

// The typed text in the interface language's code page, trailing blanks and anything from a
// NUL on removed (as the password dialog takes it). Characters the code page lacks cannot be
// in a radio password; they become '?' and so never match.
std::string EncodeTypedPassword(const QString& typed, int languageIndex);

// The entered password shown again for editing.
QString DecodeTypedPassword(const std::string& password, int languageIndex);

} // namespace r4mxt::link
