#include "soundtools/artist_title.h"

#include "base/plain_letters.h"
#include "base/text.h"
#include "common/user_messages.h"

namespace soundtools {

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Blanks at both ends removed (only blanks).
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string beforeParenthesis(const std::string& text)
{
    const std::size_t at = text.find('(');
    return trimmed(at == std::string::npos ? text : text.substr(0, at));
}

// Letters a to z, digits, the apostrophe, the ampersand and a few marks stay, an accented letter
// as its plain letter; the rest becomes blanks.
std::string filtered(std::string_view lowerText)
{
    std::string text = base::plainLetters(lowerText);
    for (char& c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool kept = (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '\'' || u == '&' || u == 160 || u == 163
            || (u >= 128 && u <= 151);
        if (!kept)
            c = ' ';
    }
    return text;
}

base::Text shown(const std::string& part)
{
    // Two blanks become one in a single pass.
    const std::string text = replaced(trimmed(filtered(part)), "  ", " ");
    return text.empty() ? base::Text("??") : common::CapitalizeFirst(base::TextView(text));
}

}

ArtistTitle splitArtistTitle(base::TextView fileName)
{
    ArtistTitle result;
    const std::string parsedName = trimmed(base::lowerCase(fileName.bytes()));
    result.parsedName = base::Text(parsedName);
    std::string s = trimmed(replaced(replaced(replaced(parsedName, ".mp3", ""), "_", " "), ".", " "));
    // A track number in front goes, unless the name is digits alone.
    std::size_t digits = 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9')
        ++digits;
    if (digits > 0 && digits < s.size())
        s = s.substr(digits);
    s = trimmed(s);
    if (!s.empty() && (s[0] == '-' || s[0] == ':'))
        s = trimmed(s.substr(1));
    std::string artist;
    std::string title = s;
    if (const std::size_t at = s.find_first_of("-:"); at != std::string::npos) {
        artist = s.substr(0, at);
        title = s.substr(at + 1);
    }
    result.artist = shown(beforeParenthesis(trimmed(artist)));
    result.title = shown(beforeParenthesis(trimmed(title)));
    return result;
}

}
