/*
 * Checks how splitArtistTitle turns a song's file name into an artist and a title, and what it
 * keeps as the parsed name.
 */
#include "soundtools/artist_title.h"

#include <gtest/gtest.h>

namespace {

using soundtools::splitArtistTitle;

TEST(ArtistTitle, TheFileNameIsTakenApart)
{
    struct Case {
        const char* name;
        const char* artist;
        const char* title;
    };
    const Case cases[] = {
        { "01 - artist - title (live).mp3", "Artist", "Title" },
        { "artist_-_title.mp3", "Artist", "Title" },
        { "artist-title.mp3", "Artist", "Title" },
        { "track 07 song.mp3", "??", "Track 07 song" },
        { "01.mp3", "??", "01" },
        { "(live).mp3", "??", "??" },
        { "07: Band.Name : Song", "Band name", "Song" },
        { "c\xE9line - titre.mp3", "Celine", "Titre" }, // an accented letter becomes its plain letter
        { "No\xEBl Caf\xE9 - Soleil \xC9t\xE9.mp3", "Noel cafe", "Soleil ete" },
        { "\x8C" "uvre - Stra\xDF" "e.mp3", "Oeuvre", "Strasse" },
        { "a - b\xA0\x80\xA3.mp3", "A", "B\xA0\x80\xA3" },
        { "a - x!!!y.mp3", "A", "X  y" }, // three blanks in a row keep two
    };
    for (const Case& c : cases) {
        const auto split = splitArtistTitle(c.name);
        EXPECT_EQ(split.artist, c.artist) << c.name;
        EXPECT_EQ(split.title, c.title) << c.name;
    }
    // The parsed name keeps its number and extension, but is trimmed and put in lower case.
    EXPECT_EQ(splitArtistTitle("  01 - Les Vents.MP3 ").parsedName, "01 - les vents.mp3");
}

}
