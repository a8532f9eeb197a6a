#include "soundtools/artist_title.h"

#include "base/plain_letters.h"
#include "base/text.h"
#include "common/user_messages.h"

namespace soundtools {

namespace {

base::Text replaced(base::Text text, base::TextView from, base::TextView to)
{
    for (std::size_t at = text.find(from); at != base::Text::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Blanks at both ends removed (only blanks).
base::Text trimmed(const base::Text& text)
{
    const std::size_t first = text.find_first_not_of(" ");
    if (first == base::Text::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" ") - first + 1);
}

base::Text beforeParenthesis(const base::Text& text)
{
    const std::size_t at = text.find('(');
    return trimmed(at == base::Text::npos ? text : text.substr(0, at));
}

// Letters a to z, digits, the apostrophe, the ampersand and a few marks stay, an accented letter
// as its plain letter; the rest becomes blanks.
base::Text filtered(const base::Text& lowerText)
{
    base::Text text(base::plainLetters(lowerText.bytes()));
    for (char& c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool kept = (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '\'' || u == '&' || u == 160 || u == 163
            || (u >= 128 && u <= 151);
        if (!kept)
            c = ' ';
    }
    return text;
}

base::Text shown(const base::Text& part)
{
    // Two blanks become one in a single pass.
    const base::Text text = replaced(trimmed(filtered(part)), "  ", " ");
    return text.empty() ? base::Text("??") : common::CapitalizeFirst(text);
}

}

ArtistTitle splitArtistTitle(base::TextView fileName)
{
    ArtistTitle result;
    result.parsedName = trimmed(base::lowerCase(base::Text(fileName)));
    base::Text s = trimmed(replaced(replaced(replaced(result.parsedName, ".mp3", ""), "_", " "), ".", " "));
    // A track number in front goes, unless the name is digits alone.
    std::size_t digits = 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9')
        ++digits;
    if (digits > 0 && digits < s.size())
        s = s.substr(digits);
    s = trimmed(s);
    if (!s.empty() && (s[0] == '-' || s[0] == ':'))
        s = trimmed(s.substr(1));
    base::Text artist;
    base::Text title = s;
    if (const std::size_t at = s.find_first_of("-:"); at != base::Text::npos) {
        artist = s.substr(0, at);
        title = s.substr(at + 1);
    }
    result.artist = shown(beforeParenthesis(trimmed(artist)));
    result.title = shown(beforeParenthesis(trimmed(title)));
    return result;
}

}
