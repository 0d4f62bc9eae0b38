/*
 * Builds the squelch-unmute and busy-lock-out choice lists from the language texts, trimmed to
 * what the channel's decode tone and optional signalling allow.
 */
#include "editors/channels/dependent_lists.h"

#include "model/channel_texts.h"

namespace r4mxt::ui {

std::vector<std::string> SpUnmuteChoices(int languageIndex, bool hasDecodeTone, bool hasOptSignal) {
    std::vector<std::string> all =
        ChoiceTexts(ChannelField::SpUnmute, languageIndex, hasDecodeTone);
    // Without optional signalling only the first entry stays; an empty list is returned as it is.
    if (!hasOptSignal && !all.empty())
        all.resize(1);
    return all;
}

std::vector<std::string> BusyLockoutChoices(int languageIndex, bool hasDecodeTone,
                                            bool hasOptSignal) {
    // By value: 0 off, 1 carrier, 2 repeater, 3 optional signalling.
    const std::vector<std::string> all = ChoiceTexts(ChannelField::BusyLockout, languageIndex);
    // Off and Carrier are always offered. ChoiceTexts must return at least four entries here, and
    // the entries offered are not numbered by value: with only optional signalling, the third
    // entry offered is value 3.
    std::vector<std::string> offered(all.begin(), all.begin() + 2);
    if (hasDecodeTone)
        offered.push_back(all[2]);
    if (hasOptSignal)
        offered.push_back(all[3]);
    return offered;
}

} // namespace r4mxt::ui
