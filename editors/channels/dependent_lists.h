#pragma once
// The squelch-unmute and busy-lock-out choices the channel edit dialog offers: what makes
// sense depends on whether the channel decodes a tone and uses optional signalling.
#include <string>
#include <vector>

namespace r4mxt::ui {

// The "Carrier" family without a decode tone, the "QT/DQT" family with one; the two entries
// that combine with optional signalling only when the channel uses it.
std::vector<std::string> SpUnmuteChoices(int languageIndex, bool hasDecodeTone, bool hasOptSignal);
// "Off", "Carrier", then "Repeater" with a decode tone, then "Option Signalling" with optional
// signalling.
std::vector<std::string> BusyLockoutChoices(int languageIndex, bool hasDecodeTone,
                                            bool hasOptSignal);

} // namespace r4mxt::ui
