#include "pageeditor/element_dialogs.h"
#include "pageeditor/font_list.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

TEST(FontList, ItemsEndAtLineEndsAndCommas)
{
    const auto folder = qaros::test::scratchFolder("pageeditor-fonts");
    base::writeWholeFile(folder / "listefonte.txt", "Arial, Verdana\r\n\r\n\"Courier New\"\r\n\"Un, deux\"\r\n  @Mincho  \r\n\"ouvert\r\nTahoma");
    const auto names = pageeditor::readFontList(folder / "listefonte.txt");
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string> { "Arial", "Verdana", "Courier New", "Un, deux", "@Mincho", "\"ouvert", "Tahoma" }));
    EXPECT_FALSE(pageeditor::readFontList(folder / "absent.txt"));
}

TEST(ParagraphMarkup, AlignmentIdentifierAndMargins)
{
    const int margins[4] = { 10, 0, 5, 2 };
    EXPECT_EQ(pageeditor::paragraphMarkup("center", "p1", nullptr), "<DIV align=center id=\"p1\">Paragraphe</DIV>");
    EXPECT_EQ(pageeditor::paragraphMarkup("left", "x\"><b>", margins),
        "<DIV align=left id=\"x&quot;&gt;&lt;b&gt;\" STYLE=\"margin-left:10px;margin-top:0px;margin-right:5px;margin-bottom:2px\">Paragraphe</DIV>");
}

}
