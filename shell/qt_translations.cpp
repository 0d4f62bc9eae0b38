/*
 * Swaps Qt's own translators when the interface language changes. The translators installed last
 * time are removed and destroyed. For language 2, each listed Qt catalogue is then loaded from
 * Qt's translations folder in its zh_CN form. Installed() owns the translators, so they live on
 * after the call for as long as the application uses them.
 */
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace r4mxt::ui {
namespace {

// The catalogues of the Qt modules whose texts a user of this program sees.
constexpr const char* kCatalogues[] = {"qtbase", "qtserialport"};

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

bool UseQtTranslations(int languageIndex) {
    // Each translator is removed from the application before clear destroys it.
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    if (languageIndex != 2)
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    for (const char* catalogue : kCatalogues) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that is missing is skipped. The result is true if at least one catalogue
        // loaded.
        if (!translator->load(QString::fromLatin1(catalogue) + QStringLiteral("_zh_CN"), folder))
            continue;
        QCoreApplication::installTranslator(translator.get());
        Installed().push_back(std::move(translator));
        loaded = true;
    }
    return loaded;
}

} // namespace r4mxt::ui
