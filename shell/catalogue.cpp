/*
 * Joins the per-window text tables into one catalogue and answers lookups by id. Tables builds the
 * list of table spans once, and Index builds a map from each id to its entry once, on first use.
 * TextIn, Text, TextList and PlainText all go through that map, taking the language either as
 * given or from the shared program state.
 */
#include "shell/catalogue.h"

#include "editors/channels/grid_texts.h"
#include "editors/features/feature_window_texts.h"
#include "editors/features/info_window_texts.h"
#include "link/engine/link_messages.h"
#include "link/serial/open_failure.h"
#include "model/channel_columns.h"
#include "model/channel_csv.h"
#include "model/channel_labels.h"
#include "model/channel_texts.h"
#include "model/document_diff.h"
#include "model/feature_texts.h"
#include "model/messages.h"
#include "print/print_texts.h"
#include "shell/app_state.h"
#include "shell/csv_texts.h"
#include "shell/history_texts.h"
#include "shell/shell_texts.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace r4mxt::ui {
namespace {

std::vector<std::span<const TextEntry>> JoinTables() {
    // The model's and the link's messages are shown by their own entries.
    return {MainWindowTexts(),
            MessageBoxTexts(),
            DialogTexts(),
            r4mxt::MessageTexts(),
            link::LinkMessageTexts(),
            link::OpenFailureTexts(),
            FeatureTexts(),
            ChannelGridTexts(),
            ChannelColumnTexts(),
            ChannelValueTexts(),
            ChannelEditTexts(),
            FeatureWindowTexts(),
            InfoWindowTexts(),
            print::PrintTexts(),
            HistoryTexts(),
            CompareTexts(),
            CsvTexts(),
            ChannelCsvTexts()};
}

const std::vector<std::span<const TextEntry>>& Tables() {
    static const std::vector<std::span<const TextEntry>> tables = JoinTables();
    return tables;
}

// Built once; the tables are constant for the whole run. A duplicate id keeps its first
// entry (the completeness test reports duplicates).
const std::unordered_map<std::string_view, const TextEntry*>& Index() {
    // Keys are string_views into the entries' own ids, which stay valid because the tables last
    // the whole run. emplace leaves a key that is already present untouched, which is how the
    // first entry of a duplicate id is kept.
    static const auto index = [] {
        std::unordered_map<std::string_view, const TextEntry*> map;
        for (const auto& table : Tables())
            for (const TextEntry& entry : table)
                map.emplace(entry.id, &entry);
        return map;
    }();
    return index;
}

} // namespace

QString TextIn(std::string_view id, int languageIndex) {
    const auto& index = Index();
    const auto found = index.find(id);
    // The fallback copies the id from data() and size(), since a string_view need not end in a
    // null.
    if (found == index.end())
        return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    return QString::fromUtf8(InLanguage(*found->second, languageIndex));
}

QString Text(std::string_view id) {
    return TextIn(id, State().LanguageIndex);
}

QStringList TextList(std::string_view id) {
    // For example, a text "A\nB" gives {"A", "B"}, and a text with no newline gives a one-item
    // list.
    return Text(id).split(QLatin1Char('\n'));
}

QString PlainText(std::string_view id) {
    // Every '&' is dropped, so "&Read" becomes "Read".
    return Text(id).remove(QLatin1Char('&'));
}

std::span<const std::span<const TextEntry>> AllTextTables() {
    // A span over the static vector, valid for the whole run.
    return Tables();
}

} // namespace r4mxt::ui
