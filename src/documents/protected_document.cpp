#include "documents/protected_document.h"

#include "base/compression.h"
#include "base/text.h"

namespace documents {

namespace {

// Offsets of the high and the low hexadecimal digit of a data byte: the stored characters
// lie in 0x60..0x76 and 0x70..0x86, never a blank, a comma, a quotation mark or a line end.
constexpr int highOffset = 0x30;
constexpr int lowOffset = 0x40;
constexpr std::size_t bytesPerLine = 1000;
// The largest document a protected file expands to.
constexpr std::size_t expandLimit = std::size_t { 256 } << 20;

constexpr std::string_view hexDigits = "0123456789ABCDEF";

int hexValue(int c)
{
    const auto at = hexDigits.find(static_cast<char>(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The byte of one stored pair: the two digits read as a hexadecimal number, a character that is
// not a digit ending it.
char decodePair(unsigned char first, unsigned char second)
{
    const int high = hexValue(first - highOffset);
    if (high < 0)
        return 0;
    const int low = hexValue(second - lowOffset);
    return static_cast<char>(low < 0 ? high : high * 16 + low);
}

std::string_view nextLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

}

std::string transformedPassword(base::TextView typed)
{
    std::string password = base::trimBlanks(typed).bytes();
    for (char& c : password) {
        if (c == ' ')
            c = 'a';
    }
    return base::upperCase(password);
}

bool isPlainDocument(std::string_view fileBytes)
{
    return fileBytes.starts_with("{\\rtf");
}

std::string protectDocument(std::string_view rtf, std::string_view transformed, const base::TextCipher& cipher)
{
    const std::string data = base::compressBytes(rtf);
    std::string inner = cipher.encrypt(transformed) + "\r\n";
    inner.reserve(inner.size() + data.size() * 2 + data.size() / bytesPerLine * 2 + 2);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        inner += static_cast<char>(hexDigits[byte >> 4] + highOffset);
        inner += static_cast<char>(hexDigits[byte & 0x0F] + lowOffset);
        if ((i + 1) % bytesPerLine == 0 || i + 1 == data.size())
            inner += "\r\n";
    }
    return base::compressBytes(inner);
}

OpenedDocument openProtectedDocument(std::string_view fileBytes, std::string_view transformed, const base::TextCipher& cipher)
{
    std::string inner;
    if (!base::expandBytes(fileBytes, inner, expandLimit))
        inner.clear();
    else if (inner.empty())
        return { OpenStatus::Empty, {} };
    std::string_view rest = inner;
    if (cipher.encrypt(nextLine(rest)) != transformed)
        return { OpenStatus::Refused, {} };
    std::string data;
    while (!rest.empty()) {
        const std::string_view line = nextLine(rest);
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            data += decodePair(static_cast<unsigned char>(line[i]), static_cast<unsigned char>(line[i + 1]));
    }
    OpenedDocument opened { OpenStatus::Opened, {} };
    if (!base::expandBytes(data, opened.rtf, expandLimit))
        opened.rtf.clear();
    return opened;
}

}
