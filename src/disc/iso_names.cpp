/*
 * Turns file and directory names into ISO 9660 level 1 identifiers and defines their sort order.
 * Letters are mapped to capitals, digits and underscores first and cut to length afterwards.
 * Level1NameSpace remembers what it has handed out, so one object must serve all entries of a
 * directory, and the order of calls decides which of two clashing names is numbered.
 */
#include "disc/iso_names.h"

#include "base/plain_letters.h"
#include "base/text_encoding.h"

#include <algorithm>

namespace disc {

namespace {

char dCharacter(char c)
{
    if (c >= 'a' && c <= 'z')
        return char(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
        return c;
    return '_';
}

// Names are UTF-8 as on disk; each letter becomes one character, so the name
// is taken in Windows-1252 first, its accented letters written plain.
std::string mapped(std::string_view text, std::size_t width)
{
    std::string out;
    for (const char c : base::plainLetters(base::fromUtf8(text).bytes())) {
        if (out.size() == width)
            break;
        out += dCharacter(c);
    }
    return out;
}

struct FileParts {
    std::string base;
    std::string extension;
};

FileParts fileParts(std::string_view name)
{
    // The last dot splits the name: "archive.tar.gz" gives ARCHIVE_ and GZ. A leading dot does not
    // count, so ".profile" becomes _PROFILE without an extension.
    const auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return { mapped(name, 8), "" };
    return { mapped(name.substr(0, dot), 8), mapped(name.substr(dot + 1), 3) };
}

}

IsoSortKey IsoIdentifierSortKey(const std::string& identifier)
{
    const auto semicolon = identifier.find(';');
    const std::string nameExt = identifier.substr(0, semicolon);
    const std::string version = semicolon == std::string::npos ? "" : identifier.substr(semicolon + 1);
    const auto dot = nameExt.find('.');
    std::string name = nameExt.substr(0, dot);
    std::string extension = dot == std::string::npos ? "" : nameExt.substr(dot + 1);
    // Padding with spaces makes a shorter name compare as if filled up to the longer one.
    name.resize(std::max<std::size_t>(name.size(), 31), ' ');
    extension.resize(std::max<std::size_t>(extension.size(), 31), ' ');
    return { name, extension, version };
}

std::string Level1DirectoryName(std::string_view name)
{
    const std::string out = mapped(name, 8);
    return out.empty() ? "_" : out;
}

std::string Level1NameSpace::unique(std::string base, const std::string& tail)
{
    if (base.empty())
        base = "_";
    if (m_taken.insert(base + tail).second)
        return base + tail;
    // Starts after the last number used for this name, so many clashes are not searched from 1
    // each time. A second DOCUMENT becomes DOCUME01, and number 100 gives DOCUM100. The loop goes
    // on when a candidate is itself taken.
    int& last = m_lastNumber[base + tail];
    for (int number = last + 1;; ++number) {
        const std::string digits = std::to_string(number).insert(0, number < 10 ? "0" : "");
        const std::string candidate = base.substr(0, std::min(base.size(), 8 - std::min<std::size_t>(8, digits.size()))) + digits;
        if (m_taken.insert(candidate + tail).second) {
            last = number;
            return candidate + tail;
        }
    }
}

std::string Level1NameSpace::directory(std::string_view name)
{
    return unique(mapped(name, 8), "");
}

std::string Level1NameSpace::file(std::string_view name)
{
    const FileParts parts = fileParts(name);
    // The dot stays without an extension, as in README.;1.
    return unique(parts.base, "." + parts.extension + ";1");
}

bool IsoIdentifierLess(const std::string& a, const std::string& b)
{
    return IsoIdentifierSortKey(a) < IsoIdentifierSortKey(b);
}

}
