/*
 * Turns lower-case music file names into what the list shows, and decides which of them a tab, a
 * search or a name selects. The functions keep no state between calls and can be used in any
 * order. Both splitting functions find their cut with separatorOf and take the title through
 * titleAfter, so they agree on where a title starts. Choosing a tab and selecting by tab both
 * reduce the first character with firstPlainCharacter, which needs a text that is not empty.
 */
#include "media/music_names.h"

#include "base/plain_letters.h"
#include "base/text.h"

namespace media {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The first character of a text, an accented letter as its plain letter (É as E, Œ as O).
char firstPlainCharacter(std::string_view text)
{
    return base::plainLetters(text.substr(0, 1)).front();
}

std::string withoutAll(std::string text, std::string_view piece)
{
    // find() matches an empty piece at every position and erase() would remove nothing, so the
    // loop would not end.
    if (piece.empty())
        return text;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
    return text;
}

std::string withoutSeparators(std::string text)
{
    std::erase_if(text, [](char c) { return c == '-' || c == ':' || c == '(' || c == ')'; });
    return text;
}

// The order of the separators counts, not their place: "a (b) - c" is cut at the "-" although the
// "(" comes first.
std::size_t separatorOf(std::string_view text)
{
    for (const char separator : { '-', ':', '(' })
        if (const auto at = text.find(separator); at != std::string_view::npos)
            return at;
    return std::string_view::npos;
}

// The text from two characters after the separator (one skipped), trimmed.
std::string titleAfter(std::string_view text, std::size_t separator)
{
    const std::size_t start = separator + 2;
    // substr() throws when the start lies past the end, as it does for a text that ends in its
    // separator.
    return start >= text.size() ? std::string() : base::trimBlanks(text.substr(start)).bytes();
}

}

std::string tabCaption(int tab)
{
    return tab == DigitTab ? "*" : std::string(1, char('A' + tab));
}

std::optional<int> tabForText(std::string_view text)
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

bool selectedByTab(std::string_view name, int tab)
{
    if (name.empty())
        return false;
    if (tab == DigitTab)
        return isDigit(name.front());
    return base::lowerCase(firstPlainCharacter(name)) == base::lowerCase(char('A' + tab));
}

bool selectedBySearch(std::string_view name, std::string_view text)
{
    // An empty search text is found at position 0 and so selects every name.
    return name.find(text) != std::string_view::npos;
}

bool selectedByArtist(std::string_view name, std::string_view artist)
{
    // For "orion" the "-" must stand at index 6, one character after the name, so "orion - soleil"
    // matches and "orion-soleil" does not.
    return name.size() > artist.size() && name.starts_with(artist) && name.size() > artist.size() + 1
        && name[artist.size() + 1] == '-';
}

std::string musicDisplayText(std::string_view lowerFileName)
{
    return withoutAll(std::string(lowerFileName), ".mp3");
}

MusicName splitMusicName(std::string_view displayText)
{
    const std::size_t separator = separatorOf(displayText);
    // Without a separator the whole text is both the name and the title.
    if (separator == std::string_view::npos) {
        const std::string whole = base::trimBlanks(displayText).bytes();
        return { whole, whole };
    }
    return { base::trimBlanks(base::TextView(withoutSeparators(std::string(displayText.substr(0, separator))))).bytes(), titleAfter(displayText, separator) };
}

MusicName splitRenamedMusicName(std::string_view text)
{
    // As in the listing, a text without a separator is both the name and the title.
    if (separatorOf(text) == std::string_view::npos)
        return splitMusicName(text);
    const std::string title = titleAfter(text, separatorOf(text));
    // "orion - soleil" loses "soleil", then the "-", and the trim leaves "orion".
    return { base::trimBlanks(base::TextView(withoutSeparators(withoutAll(std::string(text), title)))).bytes(), title };
}

std::string runningNumber(int row)
{
    std::string number = std::to_string(row);
    if (row < 100)
        number.insert(0, "0");
    if (row < 10)
        number.insert(0, "0");
    return number;
}

std::string playingTime(int seconds)
{
    const int rest = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::vector<NameRun> nameRuns(const std::vector<std::string>& names)
{
    std::vector<NameRun> runs;
    NameRun current;
    for (const auto& name : names) {
        if (name.empty())
            continue;
        // A count of 0 means that no run is open yet.
        if (current.count == 0) {
            current = { name, 1 };
        } else if (name == current.name) {
            ++current.count;
        } else {
            runs.push_back(current);
            current = { name, 1 };
        }
    }
    // No following name closes the last run, so it is added here.
    if (current.count > 0)
        runs.push_back(current);
    return runs;
}

}
