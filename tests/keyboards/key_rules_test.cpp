/*
 * Checks the keyboards' rules without opening a window: editing on a text with a caret, captions
 * and case, key sizes in twips, and the layout tables. The editing rules take a BoxText and return
 * a new one, so a table of before and after pairs covers them. The layout test walks both key sets
 * and marks the places their keys take.
 */
#include "keyboards/key_rules.h"
#include "keyboards/key_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace {

using namespace keyboards;

TEST(KeyRules, PlainBoxEditing)
{
    // The caret is an offset in characters where "\r\n" counts as two, yet moves and deletions
    // treat the pair as one: right from 1 in "a\r\nb" gives 3.
    struct Case {
        const char* what;
        std::function<BoxText(const BoxText&)> rule;
        BoxText before;
        BoxText after;
    };
    const auto type = [](const char* chars) { return [chars](const BoxText& b) { return typed(b, chars); }; };
    const auto box = [](const char* text, int caret) { return BoxText { base::Text(text), caret }; };
    const std::vector<Case> cases {
        { "type at the end", type("x"), box("ab", 2), box("abx", 3) },
        { "type in the middle", type("x"), box("abc", 1), box("axbc", 2) },
        { "type at the start", type("x"), box("abc", 0), box("xabc", 1) },
        { "line break at the end of two letters", type("\r\n"), box("ab", 2), box("ab\r\n", 4) },
        { "tab in the middle", type("\t"), box("abcd", 2), box("ab\tcd", 3) },
        { "a caret past the end types at the end", type("x"), box("ab", 57), box("abx", 3) },
        { "delete forward", deletedForward, box("abc", 1), box("ac", 1) },
        { "delete forward at the end", deletedForward, box("abc", 3), box("abc", 3) },
        { "delete forward on empty", deletedForward, box("", 0), box("", 0) },
        { "delete forward a line break", deletedForward, box("a\r\nb", 1), box("ab", 1) },
        { "delete backward", deletedBackward, box("abc", 2), box("ac", 1) },
        { "delete backward at the start", deletedBackward, box("abc", 0), box("abc", 0) },
        { "delete backward on empty", deletedBackward, box("", 0), box("", 0) },
        { "delete backward a line break", deletedBackward, box("a\r\nb", 3), box("ab", 1) },
        { "caret left", caretLeft, box("abc", 2), box("abc", 1) },
        { "caret left at the start", caretLeft, box("abc", 0), box("abc", 0) },
        { "caret left over a line break", caretLeft, box("a\r\nb", 3), box("a\r\nb", 1) },
        { "caret right", caretRight, box("abc", 2), box("abc", 3) },
        { "caret right at the end", caretRight, box("abc", 3), box("abc", 3) },
        { "caret right on empty", caretRight, box("", 0), box("", 0) },
        { "caret right over a line break", caretRight, box("a\r\nb", 1), box("a\r\nb", 3) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule(c.before), c.after) << c.what;
}

TEST(KeyRules, CaptionsAndCase)
{
    EXPECT_EQ(keyCharacter("&&"), "&");
    EXPECT_EQ(keyCharacter(" ESPACE"), " ");
    // One byte, é in Latin-1; it has to pass through unchanged.
    EXPECT_EQ(keyCharacter("\xE9"), "\xE9");
    EXPECT_TRUE(shiftsToUpper("a"));
    EXPECT_FALSE(shiftsToUpper("A"));
    EXPECT_EQ(letterCaption("q", true), "Q");
    EXPECT_EQ(letterCaption("Q", false), "q");
    EXPECT_EQ(letterCaption("\xE9", true), "\xE9") << "accented keys never change";
}

TEST(KeyRules, KeyWidthAndColumnsFollowThePanel)
{
    // A window 19200 twips wide inside has a key panel of 18720.
    EXPECT_EQ(keyWidth(18720), 1481);
    const auto lefts = columnLefts(1481);
    // The step is the key's width plus a gap: 1481 + 195 = 1676.
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(lefts[static_cast<std::size_t>(k)], 240 + 1676 * k);
    EXPECT_EQ(lefts[10] + 1481, 18481);
    EXPECT_EQ(keyWidth(10140 - 480), 657);
    // 39 / 11 is 3.55 and rounds up; the next line's 38 / 11 is 3.45 and rounds down.
    EXPECT_EQ(keyWidth(2430 + 11 * 3 + 6), 4) << "the nearest whole number";
    EXPECT_EQ(keyWidth(2430 + 11 * 3 + 5), 3);
    // The one-line keyboard's fixed columns.
    EXPECT_EQ(columnLefts(645)[10], 8640);
}

TEST(KeyRules, BothKeySetsHoldEveryIndexOnce)
{
    for (const auto& [keyboard, count] : { std::pair { Keyboard::RichText, 84 }, std::pair { Keyboard::OneLine, 82 } }) {
        std::set<int> indexes;
        // One set of taken places for the main panel and one for the digit panel, since keys of
        // the two may share a row and column.
        std::set<std::pair<int, int>> places[2];
        for (const Key& k : keySet(keyboard)) {
            EXPECT_TRUE(indexes.insert(k.index).second) << k.index;
            for (int c = k.column; c < k.column + k.span; ++c)
                for (int r = k.row; r < k.row + k.rows && k.row > 0; ++r)
                    EXPECT_TRUE(places[k.digitPanel].insert({ r, c }).second) << "key " << k.index << " overlaps";
        }
        EXPECT_EQ(static_cast<int>(indexes.size()), count);
        // With no index repeated and none negative, this count and this largest index leave no gap
        // from 0.
        EXPECT_EQ(*indexes.rbegin(), count - 1);
    }
}

}
