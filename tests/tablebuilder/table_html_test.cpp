/*
 * Compares the HTML a generator writes from a set of dialog settings, mostly as exact text.
 * freshDialog() fills the settings with numbered texts of the language table, applyPreset() adds
 * the column widths of a layout, and each test then changes some fields and looks at what table()
 * returns. A generator keeps the last good row count from one table to the next, so the order of
 * calls on one instance matters and one check needs a fresh one.
 */
#include "tablebuilder/table_html.h"

#include "base/language_table.h"
#include "support/test_output.h"
#include "tablebuilder/column_layout.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

using tablebuilder::TableHtmlGenerator;
using tablebuilder::TableSettings;

// The settings a freshly opened dialog holds.
TableSettings freshDialog(const base::LanguageTable& texts)
{
    // Choices are held as display texts taken from the language table the generator also gets.
    // Going by the tags expected below, 166, 167 and 168 align left, centre and right, 532 means
    // colour and 531 picture, 515 and 528 turn a title off and on, and 533 repeats it where 534
    // does not. Fields not set here keep their defaults, seen in the output as width=400 and
    // height=0.
    TableSettings s;
    s.alignment = base::Text(texts.text(166));
    s.tableKind = base::Text(texts.text(532));
    s.columnKinds.fill(base::Text(texts.text(532)));
    s.titleKind = base::Text(texts.text(532));
    s.repeatTitle = base::Text(texts.text(534));
    s.titleSwitches.fill(base::Text(texts.text(515)));
    s.layoutName = base::Text(texts.text(514));
    return s;
}

// Replaces all four widths whatever the layout, so none of an earlier preset stays behind. The
// tests pass 0 to 3.
void applyPreset(TableSettings& s, int layout)
{
    s.layout = layout;
    const auto& preset = tablebuilder::columnPreset(layout);
    for (std::size_t k = 0; k < 4; ++k)
        s.columnWidths[k] = base::Text(preset.widths[k]);
}

std::string lines(std::initializer_list<const char*> list)
{
    // The last line gets its line end too, because the text of table() ends with one.
    std::string text;
    for (const char* line : list)
        text += std::string(line) + "\r\n";
    return text;
}

TEST(TableHtml, TwoColumnsWithTitleColoursAndAPictureGiveTheTableOfTheExample)
{
    base::LanguageTable texts;
    TableSettings s = freshDialog(texts);
    applyPreset(s, 1);
    s.titleSwitches[1] = base::Text(texts.text(528));
    s.border = base::Text("1");
    s.spacing = base::Text("2");
    s.padding = base::Text("3");
    s.alignment = base::Text(texts.text(167));
    // Colours are held as 0x00BBGGRR and written as #RRGGBB: 255 becomes #FF0000 and 0xFF8000
    // becomes #0080FF.
    s.tableColour = 0xFFFFFF;
    s.borderColour = 255;
    s.titleColour = 0xC0C0C0;
    s.columnKinds[0] = base::Text(texts.text(531));
    // pictures[0] belongs to the table, 1 to 4 to the columns and 5 to the title, so column 0
    // takes its picture from index 1, while cellColours[1] is the colour of column 1.
    s.pictures[1] = base::Text("fond.jpg");
    s.cellColours[1] = 0xFF8000;
    TableHtmlGenerator generator(texts);
    const std::string expected = lines({
        "<table align=center border=1 bordercolor=#FF0000 cellspacing=2 cellpadding=3 width=400 height=0 bgcolor=#FFFFFF>",
        "<tr valign=top>",
        "<td valign=top colspan=2 height=20 bgcolor=#C0C0C0 valign=top>",
        "</td>",
        "</tr>",
        "<tr>",
        "<td width=50% height=20 background='fond.jpg' valign=top>",
        "</td>",
        "<td width=50% height=20 bgcolor=#0080FF valign=top>",
        "</td>",
        "</tr>",
        "</table>",
    });
    EXPECT_EQ(generator.table(s), expected);

    // The title row repeated before the data row takes the plain row tag.
    s.repeatTitle = base::Text(texts.text(533));
    const std::string repeated = generator.table(s);
    EXPECT_NE(repeated.find("</tr>\r\n<tr>\r\n<td valign=top colspan=2 height=20 bgcolor=#C0C0C0 valign=top>\r\n</td>\r\n</tr>\r\n<tr>\r\n<td width=50%"),
        std::string::npos)
        << repeated;

    // The file holds the text and one more line end; the preview page wraps it.
    const auto folder = qaros::test::scratchFolder("table_html_file");
    ASSERT_TRUE(TableHtmlGenerator::write(folder / tablebuilder::ResultFileName, expected));
    // Binary mode keeps the line ends as they were written; text mode could hide a difference on
    // Windows.
    std::ifstream in(folder / tablebuilder::ResultFileName, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected + "\r\n");
    // page() puts a line end of its own after the table text, hence the empty line before the
    // closing tags.
    EXPECT_EQ(TableHtmlGenerator::page("<table>\r\n"),
        "<html><head><title>Test tableau</title></head><body leftMargin=0 topMargin=0 rightmargin=0 bottommargin=0>\r\n<table>\r\n\r\n</body></html>");
}

TEST(TableHtml, EachColumnLayoutWritesItsCellsTitlesAndColours)
{
    base::LanguageTable texts;
    struct Case {
        int layout;
        const char* titleRowTag;
        const char* titleCell;
        std::vector<std::string> cells;
    };
    // The odd spacing in bgcolor =#0000FF and background = 't.gif' is part of the expected text,
    // so tidying it breaks the comparison. Layout 0 alone has a title row without valign and a
    // title cell without colspan.
    const Case cases[] = {
        { 0, "<tr>", "<td valign=top height=20 background='t.gif' valign=top>",
            { "<td height=20 bgcolor=#0000FF valign=top>" } },
        { 1, "<tr valign=top>", "<td valign=top colspan=2 height=20 background='t.gif' valign=top>",
            { "<td width=50% height=20 bgcolor =#0000FF valign=top>", "<td width=50% height=20 bgcolor=#00FF00 valign=top>" } },
        { 2, "<tr valign=top>", "<td valign=top colspan=3 height=20 background = 't.gif' valign=top>",
            { "<td width=33% height=20 bgcolor=#0000FF valign=top>", "<td width=34% height=20 bgcolor=#00FF00 valign=top>",
                "<td width=33% height=20 bgcolor=#FF0000 valign=top>" } },
        { 3, "<tr valign=top>", "<td valign=top colspan=4 height=20 background='t.gif' valign=top>",
            { "<td width=25% height=20 bgcolor=#0000FF valign=top>", "<td width=25% height=20 bgcolor=#00FF00 valign=top>",
                "<td width=25% height=20 bgcolor=#FF0000 valign=top>", "<td width=25% height=20 background='c.png' valign=top>" } },
    };
    for (const Case& c : cases) {
        TableSettings s = freshDialog(texts);
        applyPreset(s, c.layout);
        s.titleSwitches[static_cast<std::size_t>(c.layout)] = base::Text(texts.text(528));
        s.border = base::Text("2");
        s.borderColour = 0x00FF00;
        // In the output these read #0000FF, #00FF00 and #FF0000. The fourth column shows a
        // picture, so its colour is not written.
        s.cellColours = { 0xFF0000, 0x00FF00, 0x0000FF, 0 };
        s.columnKinds[3] = base::Text(texts.text(531));
        s.pictures[4] = base::Text("c.png");
        s.titleKind = base::Text(texts.text(531));
        s.pictures[5] = base::Text("t.gif");
        s.tableKind = base::Text(texts.text(531));
        s.pictures[0] = base::Text("fond.jpg");
        // Two rows with a title that is not repeated give one title row and then the same data row
        // twice.
        s.rows = base::Text("2");
        TableHtmlGenerator generator(texts);
        std::string row = "<tr>\r\n";
        for (const std::string& cell : c.cells)
            row += cell + "\r\n</td>\r\n";
        row += "</tr>\r\n";
        const std::string expected = "<table align=left border=2 bordercolor=#00FF00 cellspacing=0 cellpadding=0 width=400 height=0 background='fond.jpg'>\r\n"
            + std::string(c.titleRowTag) + "\r\n" + c.titleCell + "\r\n</td>\r\n</tr>\r\n" + row + row + "</table>\r\n";
        EXPECT_EQ(generator.table(s), expected) << "layout " << c.layout;
    }
}

TEST(TableHtml, RowCountsAlignmentsWidthsAndPictureKinds)
{
    base::LanguageTable texts;
    // Counts plain row tags only. The titles are off where it is used, so the hits are the data
    // rows.
    auto rowsOf = [](const std::string& html) {
        int rows = 0;
        for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1))
            ++rows;
        return rows;
    };
    {
        TableHtmlGenerator generator(texts);
        TableSettings s = freshDialog(texts);
        // Empty or non-numeric text and counts below 1 give one row. Halves go to the even
        // neighbour: 2.5 gives 2 and 3.5 gives 4. The entry with 3 has to stay last, because the
        // next check expects that count to be kept.
        const std::pair<const char*, int> counts[] = { { "", 1 }, { "0", 1 }, { "-3", 1 }, { "abc", 1 }, { "2.5", 2 }, { "3.5", 4 }, { " 3", 3 } };
        for (const auto& [text, rows] : counts) {
            s.rows = base::Text(text);
            EXPECT_EQ(rowsOf(generator.table(s)), rows) << text;
        }
        // Out of 16 bits: the count read last stands.
        s.rows = base::Text("70000");
        EXPECT_EQ(rowsOf(generator.table(s)), 3);
        // A new generator has no earlier count to keep, so the same text gives one row.
        TableHtmlGenerator fresh(texts);
        EXPECT_EQ(rowsOf(fresh.table(s)), 1);
    }
    TableHtmlGenerator generator(texts);
    TableSettings s = freshDialog(texts);
    EXPECT_NE(generator.table(s).find("<table align=left "), std::string::npos);
    s.alignment = base::Text(texts.text(168));
    EXPECT_NE(generator.table(s).find("<table align=right "), std::string::npos);
    // An unlisted text gives right here, directly after a right-aligned table from the same
    // generator.
    s.alignment = base::Text("typed");
    EXPECT_NE(generator.table(s).find("<table align=right "), std::string::npos);

    applyPreset(s, 3);
    // A lone * is written as it stands. The other texts lose their outer spaces and get a % sign,
    // so an empty one gives % and 50% gives 50%%. The space closing each search text makes the
    // whole value count.
    s.columnWidths = { base::Text("*"), base::Text(""), base::Text("50%"), base::Text(" 10 ") };
    const std::string widths = generator.table(s);
    for (const char* cell : { "<td width=* ", "<td width=% ", "<td width=50%% ", "<td width=10% " })
        EXPECT_NE(widths.find(cell), std::string::npos) << cell;

    // A picture kind without a picture writes neither colour nor picture; a kind typed otherwise means colour.
    s.tableKind = base::Text(texts.text(531));
    s.columnKinds[0] = base::Text(texts.text(531));
    s.columnKinds[1] = base::Text("image");
    const std::string kinds = generator.table(s);
    EXPECT_NE(kinds.find("height=0>\r\n"), std::string::npos);
    EXPECT_NE(kinds.find("<td width=* height=20 valign=top>"), std::string::npos);
    EXPECT_NE(kinds.find("<td width=% height=20 bgcolor=#000000 valign=top>"), std::string::npos);

    // Only the title switch of the current layout counts.
    s.titleSwitches[0] = base::Text(texts.text(528));
    EXPECT_EQ(generator.table(s).find("colspan"), std::string::npos);
}

TEST(TableHtml, TypedValuesStayInsideTheirAttributes)
{
    base::LanguageTable texts;
    TableHtmlGenerator generator(texts);
    TableSettings s = freshDialog(texts);
    // The width stands in its tag without quotes, where a space would end the value and begin a
    // new attribute. Space and equals sign are therefore expected as character references.
    s.width = base::Text("400 onmouseover=alert(1)");
    s.tableKind = base::Text(texts.text(531));
    // This value stands between single quotes, so its own quote would end it early if written
    // unchanged.
    s.pictures[0] = base::Text("a'><script>x</script>.jpg");
    const std::string html = generator.table(s);
    EXPECT_NE(html.find(" width=400&#32;onmouseover&#61;alert(1) "), std::string::npos) << html;
    EXPECT_NE(html.find("background='a&#39;&gt;&lt;script&gt;x&lt;/script&gt;.jpg'>"), std::string::npos) << html;
    EXPECT_EQ(html.find("<script>"), std::string::npos);
}

}
