#include "link/serial/typed_password.h"

#include "model/fixed_text.h"

#include <QList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace r4mxt::link {

namespace {

// Qt names GBK through ICU; a build without ICU knows only Latin-1 of these, which equals
// Windows-1252 for every letter a password may hold.
const char* CodePage(int languageIndex) {
    return languageIndex == 2 ? "GBK" : "windows-1252";
}

} // namespace

std::string EncodeTypedPassword(const QString& typed, int languageIndex) {
    std::string bytes;
    // One character at a time, so that one the code page lacks becomes a '?' of its own.
    for (const uint ch : typed.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        QStringEncoder single(CodePage(languageIndex));
        if (!single.isValid())
            single = QStringEncoder(QStringConverter::Latin1);
        const QByteArray encoded = single.encode(one);
        if (single.hasError() || encoded.isEmpty())
            bytes.push_back('?');
        else
            bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    return TrimNul(bytes);
}

QString DecodeTypedPassword(const std::string& password, int languageIndex) {
    QStringDecoder decoder(CodePage(languageIndex));
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringConverter::Latin1);
    return decoder.decode(QByteArrayView(password.data(), static_cast<qsizetype>(password.size())));
}

} // namespace r4mxt::link
