/*
 * Checks the text rules behind the music lists: splitting a file name into name and title,
 * choosing and matching letter tabs, searching, formatting columns and counting runs of names. The
 * functions work on text alone, so no file, panel or player is needed. Accented letters appear
 * here as single Windows-1252 bytes, such as \xE9 for "é".
 */
#include "media/music_names.h"

#include <gtest/gtest.h>

namespace {

using namespace media;

TEST(MusicNames, SplitIntoNameAndTitle)
{
    // Parentheses are dropped from the name and blanks around it are trimmed. In "- x" the
    // separator comes first, which leaves the name empty.
    const struct {
        const char* display;
        const char* name;
        const char* title;
    } cases[] = {
        { "orion - soleil", "orion", "soleil" },
        { "orion (live) - soleil", "orion live", "soleil" },
        // One character after the separator is always skipped.
        { "orion-soleil", "orion", "oleil" },
        { "orion : soleil", "orion", "soleil" },
        { "01 - intro", "01", "intro" },
        { "- x", "", "x" },
        // No separator: the whole text is the name and the title.
        { "soleil", "soleil", "soleil" },
        { " a ", "a", "a" },
    };
    for (const auto& c : cases) {
        const auto split = splitMusicName(c.display);
        EXPECT_EQ(split.name, c.name) << c.display;
        EXPECT_EQ(split.title, c.title) << c.display;
    }
    // A doubled ending is removed completely, not just its last copy.
    EXPECT_EQ(musicDisplayText("a.mp3.mp3"), "a");
    EXPECT_EQ(musicDisplayText("a.mp3"), "a");
}

TEST(MusicNames, RenamedTextRemovesTheTitleFromTheName)
{
    // The title "b" is taken out of "ab", leaving "a". "soleil live" does not occur in "orion", so
    // that name stays whole, and a text without separator keeps its name although it equals the
    // title.
    const auto split = splitRenamedMusicName("ab - b");
    EXPECT_EQ(split.name, "a");
    EXPECT_EQ(split.title, "b");
    const auto live = splitRenamedMusicName("orion - soleil live");
    EXPECT_EQ(live.name, "orion");
    EXPECT_EQ(live.title, "soleil live");
    const auto whole = splitRenamedMusicName("bolero");
    EXPECT_EQ(whole.name, "bolero");
    EXPECT_EQ(whole.title, "bolero");
}

TEST(MusicNames, SelectionByTabSearchAndArtist)
{
    // Tabs count from 0 for A, so S is 18, E is 4 and O is 14.
    EXPECT_EQ(tabForText("soleil"), 18);
    EXPECT_EQ(tabForText("2"), DigitTab);
    // An accented letter chooses the tab of its plain letter; a sign chooses none.
    EXPECT_EQ(tabForText("\xE9t\xE9"), 4);
    EXPECT_EQ(tabForText("\xC9t\xE9"), 4);
    EXPECT_EQ(tabForText("\x8C" "uvre"), 14);
    EXPECT_EQ(tabForText("_intro"), std::nullopt);
    EXPECT_EQ(tabForText("\x80 5"), std::nullopt);
    EXPECT_EQ(tabCaption(DigitTab), "*");
    EXPECT_EQ(tabCaption(14), "O");

    EXPECT_TRUE(selectedByTab("orion - soleil.mp3", 14));
    EXPECT_TRUE(selectedByTab("01 - intro.mp3", DigitTab));
    EXPECT_TRUE(selectedByTab("\xE9t\xE9 - x.mp3", 4));
    EXPECT_TRUE(selectedByTab("\x9C" "uvre - y.mp3", 14));
    EXPECT_FALSE(selectedByTab("\xE9t\xE9 - x.mp3", 19));
    EXPECT_FALSE(selectedByTab("_intro.mp3", 4));
    EXPECT_FALSE(selectedByTab("_intro.mp3", DigitTab));

    // The search covers the file name with its ending, so "mp3" finds any song.
    EXPECT_TRUE(selectedBySearch("orion - soleil.mp3", "mp3"));
    EXPECT_TRUE(selectedBySearch("\xE9t\xE9 - x.mp3", "x"));

    // The name must start with the artist and have its dash exactly one character later. In
    // "orionx-y" the dash is at index 6 and matches; in "orion-soleil" it is at 5 and in "orions -
    // x" at 7, so neither does.
    EXPECT_TRUE(selectedByArtist("orion - soleil.mp3", "orion"));
    EXPECT_TRUE(selectedByArtist("orionx-y.mp3", "orion"));
    EXPECT_FALSE(selectedByArtist("orion-soleil.mp3", "orion"));
    EXPECT_FALSE(selectedByArtist("orions - x.mp3", "orion"));
    EXPECT_FALSE(selectedByArtist("orion", "orion"));
}

TEST(MusicNames, ColumnTexts)
{
    EXPECT_EQ(runningNumber(1), "001");
    EXPECT_EQ(runningNumber(10), "010");
    EXPECT_EQ(runningNumber(99), "099");
    EXPECT_EQ(runningNumber(100), "100");
    // Three digits are a minimum width, so larger numbers are not cut. Likewise, minutes go past
    // 59 without turning into hours.
    EXPECT_EQ(runningNumber(1000), "1000");
    EXPECT_EQ(playingTime(65), "1:05");
    EXPECT_EQ(playingTime(3600), "60:00");
    EXPECT_EQ(playingTime(0), "0:00");
}

TEST(MusicNames, RunsOfNames)
{
    // An empty name is passed over without ending the run, so the first run counts 3. The last
    // "orion" follows "lyra" and starts a new run: equal names are joined only when they are
    // neighbours.
    const auto runs = nameRuns({ base::Text("orion"), base::Text("orion"), base::Text(), base::Text("orion"), base::Text("lyra"), base::Text("orion") });
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].name, "orion");
    EXPECT_EQ(runs[0].count, 3);
    EXPECT_EQ(runs[1].name, "lyra");
    EXPECT_EQ(runs[2].count, 1);
    EXPECT_TRUE(nameRuns({ base::Text(), base::Text() }).empty());
}

}
