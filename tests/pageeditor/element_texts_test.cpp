/*
 * Checks the text-building side of the page editor without opening a window: the font list reader
 * and the functions that turn dialog answers into page markup. Each test feeds plain values to a
 * function and compares the exact string it returns, so spacing, letter case and line ends are
 * part of what is fixed here. The tests share no state and can run in any order. Only the font
 * list test touches the disk, in a scratch folder of its own.
 */
#include "pageeditor/element_dialogs.h"
#include "pageeditor/element_markup.h"
#include "pageeditor/font_list.h"
#include "pageeditor/page_scripts.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

TEST(FontList, ItemsEndAtLineEndsAndCommas)
{
    const auto folder = qaros::test::scratchFolder("pageeditor-fonts");
    // The list covers the edge cases of the reader: an empty line gives no item, a comma inside
    // closed quotes does not split, and blanks around a name go. A quote left open ends with its
    // line and stays in the name, so it cannot swallow Tahoma on the next line.
    base::writeWholeFile(folder / "listefonte.txt", "Arial, Verdana\r\n\r\n\"Courier New\"\r\n\"Un, deux\"\r\n  @Mincho  \r\n\"ouvert\r\nTahoma");
    const auto names = pageeditor::readFontList(folder / "listefonte.txt");
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string> { "Arial", "Verdana", "Courier New", "Un, deux", "@Mincho", "\"ouvert", "Tahoma" }));
    // A file that is not there gives no value at all, which a caller can tell from an empty list.
    EXPECT_FALSE(pageeditor::readFontList(folder / "absent.txt"));
}

TEST(ParagraphMarkup, AlignmentIdentifierAndMargins)
{
    using Margins = std::array<int, 4>;
    // The four margins stand in the order left, right, top, bottom: { 10, 0, 0, 5 } writes
    // margin-left and margin-bottom. Zero and negative margins are left out, as the -5 shows, and
    // without a margin above zero there is no STYLE attribute. An identifier of blanks alone
    // writes no ID.
    const struct {
        const char* alignment;
        const char* identifier;
        Margins margins;
        const char* expected;
    } cases[] = {
        { "left", "", { 0, 0, 0, 0 }, "<DIV align=left>Paragraphe</DIV>" },
        { "center", " intro ", { 10, 0, 0, 5 }, "<DIV align=center ID=intro STYLE=\" margin-left:10px; margin-bottom:5px;\">Paragraphe</DIV>" },
        { "justify", "   ", { -5, 2, 4, 0 }, "<DIV align=justify STYLE=\" margin-right:2px; margin-top:4px;\">Paragraphe</DIV>" },
        // What a name holds stays inside the one attribute.
        { "right", "x\"><b>", { 0, 0, 0, 0 }, "<DIV align=right ID=x&quot;&gt;&lt;b&gt;>Paragraphe</DIV>" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageeditor::paragraphMarkup(c.alignment, c.identifier, c.margins), c.expected) << c.identifier;

    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Reading stops at the
    // first character that cannot continue the number (12px, the second point of 7.2.1), text
    // without digits gives 0, and a number too long for an int is held at 1000000000.
    const std::pair<const char*, int> numbers[] = { { "10", 10 }, { " 12px", 12 }, { "2.5", 2 }, { "3.5", 4 }, { "-5", -5 }, { "abc", 0 },
        { "", 0 }, { ".", 0 }, { "7.2.1", 7 }, { "99999999999999999999999", 1000000000 } };
    for (const auto& [text, expected] : numbers)
        EXPECT_EQ(pageeditor::leadingWholeNumber(text), expected) << text;
}

TEST(RolloverMarkup, LinkTargetsAlignmentsAndLayerRollovers)
{
    using pageeditor::Rollover;
    const std::string swap = " onMouseOut=\"MM_swapImgRestore()\" onMouseOver=\"MM_swapImage('r1','','b.gif',0)\"";
    const std::string picture = "><img name=\"r1\" border=0 src=\"a.gif\"";
    // Destination 2 replaces the address by a step back in the history, and 3 writes no target.
    // Destination 4 takes the frame name, and with an empty name writes no target either.
    // Alignments 1, 2 and 3 give left, center and right; 0 leaves the attribute out.
    const struct {
        int destination;
        std::string frameName;
        int alignment;
        std::string expected;
    } cases[] = {
        { 0, "", 0, "<a href=\"p.php\"" + swap + " target =\"_self\"" + picture + " alt =bulle></a>\r\n" },
        { 1, "", 1, "<a href=\"p.php\"" + swap + " target =\"_top\"" + picture + " align=left alt =bulle></a>\r\n" },
        { 2, "", 2, "<a href=\"javascript:history.go(-1)\"" + swap + " target=_self" + picture + " align=center alt =bulle></a>\r\n" },
        { 3, "", 3, "<a href=\"p.php\"" + swap + picture + " align=right alt =bulle></a>\r\n" },
        { 4, "haut", 0, "<a href=\"p.php\"" + swap + " target =\"haut\"" + picture + " alt =bulle></a>\r\n" },
        { 4, "", 0, "<a href=\"p.php\"" + swap + picture + " alt =bulle></a>\r\n" },
    };
    for (const auto& c : cases) {
        const Rollover r { false, base::Text("a.gif"), base::Text("b.gif"), base::Text("r1"), base::Text("bulle"), base::Text("p.php"), c.destination, base::Text(c.frameName), c.alignment };
        EXPECT_EQ(pageeditor::rolloverTag(r), c.expected) << c.destination << " " << c.alignment;
    }

    // A layer rollover toggles its layer by the lower-case name and ends without a line break.
    const Rollover toLayer { true, base::Text(" a.gif "), base::Text("b.gif"), base::Text("r1"), base::Text(" Voir "), base::Text("Calque1"), 0, base::Text(""), 3 };
    // Blanks around the picture and the tooltip are dropped. Destination 0 adds no target here,
    // although it does for a page link.
    EXPECT_EQ(pageeditor::rolloverTag(toLayer),
        "<a onClick=\"clicklayer('calque1')\"" + swap + "><img src=\"a.gif\" name=\"r1\"  alt='Voir' border=0 align=right></a>");

    // A tooltip of several words stays one attribute; quotes stay inside their script string.
    const Rollover odd { false, base::Text("a.gif"), base::Text("l'autre.gif"), base::Text("r1"), base::Text("mon image"), base::Text("p.php"), 3, base::Text(""), 0 };
    const std::string tag = pageeditor::rolloverTag(odd);
    // The alt value stands without quotes, so a plain space would end it; the space is written as
    // a character reference. The apostrophe needs two guards: the reference keeps the attribute
    // whole, and the backslash before it keeps the script string whole once the browser has
    // decoded the reference.
    EXPECT_NE(tag.find(" alt =mon&#32;image>"), std::string::npos) << tag;
    EXPECT_NE(tag.find("MM_swapImage('r1','','l\\&#39;autre.gif',0)"), std::string::npos) << tag;
}

TEST(LinkButtonMarkup, TheAddressStaysInsideItsScriptString)
{
    EXPECT_EQ(pageeditor::linkButton(base::Text(" page.htm ")),
        "<form><input type=button value='Liaison' onClick=window.location.href='page.htm'></form>");
    // An apostrophe, as in many French names, neither ends the string nor the attribute.
    EXPECT_EQ(pageeditor::linkButton(base::Text("l'ecole.htm")),
        "<form><input type=button value='Liaison' onClick=window.location.href='l\\&#39;ecole.htm'></form>");
}

TEST(LayerMarkup, StyleColourPictureAndPlaceInTheBody)
{
    // The values are name, width, height, z-index, left, top, visibility, colour and picture.
    // Sizes are written as given, with no unit added to 100. The colour 000000 and an empty
    // picture each leave their style entry out.
    pageeditor::Layer layer { base::Text("Calque1"), base::Text("200px"), base::Text("100"), base::Text("3"), base::Text("10"), base::Text("20"), base::Text("hidden"), base::Text("000000"), base::Text("") };
    EXPECT_EQ(pageeditor::layerTag(layer),
        "<div id='calque1' style='position:absolute; width:200px; height:100; z-index:3; left:10; top:20; visibility:hidden'>\r\n</div>\r\n");
    layer.colour = base::Text("FF8000");
    layer.picture = base::Text("fond.jpg");
    EXPECT_EQ(pageeditor::layerTag(layer),
        "<div id='calque1' style='position:absolute; width:200px; height:100; z-index:3; left:10; top:20; visibility:hidden; "
        "background-color:#FF8000; background-image:url(fond.jpg)'>\r\n</div>\r\n");

    // What follows the body's end tag is replaced by a fixed ending: the line break before the
    // html end tag goes in the first case, and the missing end tag is supplied in the second.
    // Without a body end there is no value, so the caller can tell that nothing was added.
    const struct {
        const char* document;
        std::optional<std::string> expected;
    } cases[] = {
        { "<html><body><p>a</p></BODY>\r\n</html>", "<html><body><p>a</p>[L]</BODY></HTML>" },
        { "<HTML><BODY>x</body>", "<HTML><BODY>x[L]</BODY></HTML>" },
        { "<html><p>sans corps</p></html>", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageeditor::appendToBody(c.document, "[L]"), c.expected) << c.document;
}

TEST(PageScripts, TheBlockGoesOnceIntoTheHead)
{
    const std::string block = pageeditor::pageScriptLines();
    EXPECT_TRUE(block.starts_with("var layerList = new Array();\r\nfunction MM_swapImgRestore() {\r\n")) << block;
    // The closing script tag is put right after the block, so the block has to end its own last
    // line.
    EXPECT_TRUE(block.ends_with("\r\n"));
    for (const char* name : { "function MM_findObj(n, d) {", "function MM_swapImage() {", "function clicklayer(", "function getLayer(",
             "function hideLayer(", "function showLayer(", "function isVisible(" })
        EXPECT_NE(block.find(name), std::string::npos) << name;

    const std::string element = "<script language=\"JavaScript\">\r\n" + block + "</script>\r\n";
    const struct {
        std::string document;
        std::string expected;
    } cases[] = {
        // A head without a script: an element of its own before the head's end.
        { "<html><head><title>t</title></head><body></body></html>", "<html><head><title>t</title>" + element + "</head><body></body></html>" },
        // A head with a script: the lines go inside the first one.
        { "<HTML><HEAD><SCRIPT>var a;</SCRIPT><script>b();</script></HEAD><BODY></BODY>",
            "<HTML><HEAD><SCRIPT>var a;" + block + "</SCRIPT><script>b();</script></HEAD><BODY></BODY>" },
        // A script of the body only: the head still gets its own element.
        { "<html><head></head><body><script>c();</script></body>", "<html><head>" + element + "</head><body><script>c();</script></body>" },
        // A page with the block, in any letter case: unchanged.
        { "<html><head><script>FUNCTION mm_SwapImgRestore() {}</script></head></html>",
            "<html><head><script>FUNCTION mm_SwapImgRestore() {}</script></head></html>" },
        // No head: the element starts the document.
        { "<p>seul</p>", element + "<p>seul</p>" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pageeditor::withPageScripts(c.document), c.expected) << c.document;
    // Running the function over its own result must change nothing, because a page receives the
    // block again with each rollover added to it.
    const std::string once = pageeditor::withPageScripts(cases[0].document);
    EXPECT_EQ(pageeditor::withPageScripts(once), once);
}

}
