#include "media/music_names.h"

#include "base/plain_letters.h"
#include "base/text.h"

#include <algorithm>

namespace media {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first character of a text, an accented letter as its plain letter (É as E, Œ as O).
char firstPlainCharacter(base::TextView text)
{
    return base::plainLetters(text.substr(0, 1).bytes()).front();
}

base::Text withoutAll(base::Text text, base::TextView piece)
{
    if (piece.empty())
        return text;
    for (auto at = text.find(piece); at != base::Text::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
    return text;
}

base::Text withoutSeparators(base::Text text)
{
    const auto kept = std::remove_if(text.begin(), text.end(), [](char c) { return c == '-' || c == ':' || c == '(' || c == ')'; });
    text.erase(static_cast<base::Text::size_type>(kept - text.begin()));
    return text;
}

std::size_t separatorOf(const base::Text& text)
{
    for (const char separator : { '-', ':', '(' })
        if (const auto at = text.find(separator); at != base::Text::npos)
            return at;
    return base::Text::npos;
}

// The text from two characters after the separator (one skipped), trimmed.
base::Text titleAfter(const base::Text& text, std::size_t separator)
{
    const std::size_t start = separator + 2;
    return start >= text.size() ? base::Text() : base::trimBlanks(text.substr(start));
}

}

base::Text tabCaption(int tab)
{
    return tab == DigitTab ? base::Text("*") : base::Text(1, char('A' + tab));
}

std::optional<int> tabForText(base::TextView text)
{
    if (text.empty())
        return std::nullopt;
    const char first = base::upperCase(firstPlainCharacter(text));
    if (isDigit(first))
        return DigitTab;
    if (first >= 'A' && first <= 'Z')
        return first - 'A';
    return std::nullopt;
}

bool selectedByTab(base::TextView name, int tab)
{
    if (name.empty())
        return false;
    if (tab == DigitTab)
        return isDigit(name[0]);
    return base::lowerCase(firstPlainCharacter(name)) == base::lowerCase(char('A' + tab));
}

bool selectedBySearch(base::TextView name, base::TextView text)
{
    return std::search(name.begin(), name.end(), text.begin(), text.end()) != name.end() || text.empty();
}

bool selectedByArtist(base::TextView name, base::TextView artist)
{
    return name.size() > artist.size() && std::equal(artist.begin(), artist.end(), name.begin()) && name.size() > artist.size() + 1
        && name[artist.size() + 1] == '-';
}

base::Text musicDisplayText(base::TextView lowerFileName)
{
    return withoutAll(base::Text(lowerFileName), ".mp3");
}

MusicName splitMusicName(base::TextView displayText)
{
    const base::Text text(displayText);
    const std::size_t separator = separatorOf(text);
    // Without a separator the whole text is both the name and the title.
    if (separator == base::Text::npos) {
        const base::Text whole = base::trimBlanks(text);
        return { whole, whole };
    }
    return { base::trimBlanks(withoutSeparators(text.substr(0, separator))), titleAfter(text, separator) };
}

MusicName splitRenamedMusicName(base::TextView renamed)
{
    const base::Text text(renamed);
    // As in the listing, a text without a separator is both the name and the title.
    if (separatorOf(text) == base::Text::npos)
        return splitMusicName(text);
    const base::Text title = titleAfter(text, separatorOf(text));
    return { base::trimBlanks(withoutSeparators(withoutAll(text, title))), title };
}

base::Text runningNumber(int row)
{
    std::string number = std::to_string(row);
    if (row < 100)
        number.insert(0, "0");
    if (row < 10)
        number.insert(0, "0");
    return base::Text(std::move(number));
}

base::Text playingTime(int seconds)
{
    const int rest = seconds % 60;
    return base::Text(std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest));
}

std::vector<NameRun> nameRuns(const std::vector<base::Text>& names)
{
    std::vector<NameRun> runs;
    NameRun current;
    for (const auto& name : names) {
        if (name.empty())
            continue;
        if (current.count == 0) {
            current = { name, 1 };
        } else if (name == current.name) {
            ++current.count;
        } else {
            runs.push_back(current);
            current = { name, 1 };
        }
    }
    if (current.count > 0)
        runs.push_back(current);
    return runs;
}

}
