/*
 * Converts Windows-1252 text one byte at a time and passes paths and Utf8 text through Qt's UTF-8
 * conversions, with no state kept.
 */
#include "qttext/qt_text.h"

#include "base/windows1252.h"

namespace qttext {

QString toQString(base::TextView windows1252)
{
    const std::string_view bytes = windows1252.bytes();
    // One byte gives exactly one QChar, so the full size is known and the characters can be left
    // unset until the loop writes them.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(static_cast<char16_t>(base::windows1252ToCodePoint(static_cast<unsigned char>(byte))));
    return text;
}

base::Text fromQString(const QString& text)
{
    base::Text bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character in two QChars, so both are consumed for a single '?':
        // "A" and an emoji, three QChars, give "A?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes += '?';
            ++i;
        } else {
            bytes += base::codePointToWindows1252(c.unicode());
        }
    }
    return bytes;
}

QString pathToQString(const std::filesystem::path& path)
{
    return QString::fromStdString(path.native());
}

std::filesystem::path pathFromQString(const QString& text)
{
    return std::filesystem::path(text.toStdString());
}

QUrl fileUrl(const std::filesystem::path& path)
{
    return QUrl::fromLocalFile(pathToQString(path));
}

QString toQString(const base::Utf8& utf8)
{
    return QString::fromStdString(utf8.bytes());
}

base::Utf8 utf8FromQString(const QString& text)
{
    return base::Utf8(text.toStdString());
}

}
