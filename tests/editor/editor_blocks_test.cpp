/*
 * Checks the text functions behind the editor on small programs written out in place. Bookmarks
 * and error lines come back as optional start and length pairs, which the tests cut out of the
 * source text to see exactly what would be selected. The remaining cases cover the gauge, the
 * listing and the text of a new program.
 */
#include "editor/editor_blocks.h"
#include "editor/new_program.h"

#include "base/keyword_table.h"

#include <gtest/gtest.h>

namespace {

// Expected bookmarks, as the list gives them.
struct Marks : std::vector<base::Text> {
    // Builds a base::Text from each literal, so a braced list compares directly with bookmarkList.
    // Uses inside a macro need outer parentheses, or the commas would split the arguments.
    Marks(std::initializer_list<const char*> names) : std::vector<base::Text>(names.begin(), names.end()) { }
};

TEST(EditorBlocks, BookmarksNeedALineBreakAfterThem)
{
    // The literal is split after \xE9 because the b of "but" would otherwise be read as another
    // hex digit. The final "!?x" has no line break, so it is neither listed nor found.
    const std::string text = "!\tmain\r\n! !? D\xE9" "but\r\nBLOC(1)\r\n!?fin\r\nTERMINE(B)\r\n!?x";
    EXPECT_EQ(editor::bookmarkList(text), (Marks { "D\xE9" "but", "Fin" }));
    const auto found = editor::findBookmark(text, "d\xC9" "BUT");
    ASSERT_TRUE(found);
    EXPECT_EQ(text.substr(found->start, found->length), "!? D\xE9" "but");
    EXPECT_FALSE(editor::findBookmark(text, "x"));
    EXPECT_FALSE(editor::findBookmark(text, "  "));
}

TEST(EditorBlocks, ASecondMarkOnALineRunsToTheSameLineEnd)
{
    const std::string text = "!? un\t!? deux\r\n";
    // The first mark keeps the second one in its name but loses the tab.
    EXPECT_EQ(editor::bookmarkList(text), (Marks { "Un!? deux", "Deux" }));
}

TEST(EditorBlocks, ErrorLineSelectsTheWholeLine)
{
    const std::string text = "!\tnom\r\nBLOC(1)\r\n\r\n\tFAUX(Z)\r\nTERMINE(B)";
    const auto third = editor::errorLineSelection(text, 3);
    ASSERT_TRUE(third);
    EXPECT_EQ(text.substr(third->start, third->length), "\tFAUX(Z)");
    const auto last = editor::errorLineSelection(text, 4);
    ASSERT_TRUE(last);
    EXPECT_EQ(text.substr(last->start, last->length), "TERMINE(B)");
    EXPECT_FALSE(editor::errorLineSelection(text, 0));
    EXPECT_FALSE(editor::errorLineSelection(text, 9));
    EXPECT_EQ(editor::compileErrorMessage("Erreur dans le script a la ligne ", 3), "Erreur dans le script a la ligne  :  4");
}

TEST(EditorBlocks, GaugeAndListingText)
{
    EXPECT_EQ(editor::gaugeToolTip(32768), "10%");
    EXPECT_EQ(editor::gaugeToolTip(0), "0%");
    EXPECT_EQ(editor::gaugeToolTip(editor::CodeAreaSize), "100%");
    EXPECT_EQ(editor::editorTextOfListing("BLOC(1)\r\nTERMINE(B)\r\n"), "BLOC(1)\r\nTERMINE(B)");
    // An empty listing gives no text at all, which differs from an empty string.
    EXPECT_EQ(editor::editorTextOfListing(""), std::nullopt);
}

TEST(NewProgram, IsFifteenLinesInTheCurrentKeywordNames)
{
    base::KeywordTable keywords;
    auto text = editor::newProgramText(keywords);
    // Fifteen lines hold 14 line feeds, as the last line has none.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
    EXPECT_TRUE(text.starts_with("!\t---\r\n!\tKIV\r\n!\t---\r\n!\r\nBLOC(1)\r\n\tMENU(B,5,0,1)\r\n\tPAGE(F,2,V1)"));
    EXPECT_TRUE(text.ends_with("\tPAGE(V)\r\nTERMINE(B)"));
    // The text is built again after the rename, since the string already returned keeps the old
    // name.
    keywords.setName(43, "FENETRE");
    text = editor::newProgramText(keywords);
    EXPECT_NE(text.find("\tFENETRE(A,1152,700)\r\n"), std::string::npos);
    EXPECT_EQ(text.find("PAGE"), std::string::npos);
}

}
