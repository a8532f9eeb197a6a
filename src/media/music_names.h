#pragma once

// The music list's reading of file names "name - title.mp3" (Windows-1252
// text): which files a letter tab, a search or a name selects, how a name is
// cut into name and title, and the texts of the list's columns.

#include "base/text_encoding.h"

#include <optional>
#include <vector>

namespace media {

// The tabs of the music list: "A" to "Z" are 0 to 25, "*" (a leading digit) is 26.
inline constexpr int DigitTab = 26;
base::Text tabCaption(int tab);

// The tab a search or name text chooses by its first character, an accented
// letter by its plain letter; nullopt for a character that is neither a letter
// nor a digit.
std::optional<int> tabForText(base::TextView text);

// Selection of one lower-case file name ("orion - soleil.mp3").
bool selectedByTab(base::TextView name, int tab);
bool selectedBySearch(base::TextView name, base::TextView text);
bool selectedByArtist(base::TextView name, base::TextView artist);

struct MusicName {
    base::Text name;
    base::Text title;
};

// The lower-case file name with every ".mp3" removed.
base::Text musicDisplayText(base::TextView lowerFileName);

// Cuts at the first "-", else ":", else "("; the title starts two characters
// after the separator, the name is what comes before it without "-", ":", "("
// and ")". Both trimmed.
MusicName splitMusicName(base::TextView displayText);

// A renamed entry: the title as for splitMusicName, the name the whole text
// without every occurrence of the title and without "-", ":", "(" and ")".
MusicName splitRenamedMusicName(base::TextView text);

// "001", "010", "100", "1000".
base::Text runningNumber(int row);
// Minutes, ":" and two-digit seconds: "1:05", "60:00".
base::Text playingTime(int seconds);

struct NameRun {
    base::Text name;
    int count = 0;
};

// The runs of equal consecutive names (empty names neither count nor end a run).
std::vector<NameRun> nameRuns(const std::vector<base::Text>& names);

}
