/*
 * Looks up a numbered text in an INI-style language file. The number picks the section by range,
 * and LanguageTextFrom scans the file line by line for that section and key. LanguageText only
 * builds the path of the current language file below the program directory.
 */
#include "shell/language_text.h"

#include "shell/app_state.h"

#include <QDir>
#include <QFile>

namespace r4mxt::ui {

// For example, 9500 falls in Msg and 30000 in Others, while any negative number lands in OTHER.
const char* LanguageSection(long id) {
    if (id <= 8999)
        return "OTHER";
    if (id <= 9999)
        return "Msg";
    if (id <= 29999)
        return "CHBatch";
    return "Others";
}

QString LanguageTextFrom(const QString& filePath, long id) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString section = QString::fromLatin1(LanguageSection(id));
    const QString key = QString::number(id);
    bool inSection = false;
    // Section and key names compare without regard to case, as initialisation files do.
    for (const QByteArray& rawLine : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // A header without ']' also ends the section. A later header with the same name
            // reopens it, so keys found there count too.
            inSection = close > 0 &&
                        line.mid(1, close - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // The first matching key wins. Its value is cut to 254 characters and trimmed again,
        // because the cut can leave trailing blanks.
        return line.mid(equals + 1).trimmed().left(254).trimmed();
    }
    return {};
}

QString LanguageText(long id) {
    const QString path =
        QDir(QString::fromStdString(State().ProgramDir))
            .filePath(QStringLiteral("language/") + QString::fromLatin1(LanguageFileName()));
    return LanguageTextFrom(path, id);
}

} // namespace r4mxt::ui
