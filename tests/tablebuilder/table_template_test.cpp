/*
 * Writes table settings to a template file, reads them back, and checks how odd numbers, short
 * files and file names are handled. A template is plain text with one value per line in a fixed
 * order, so a value is found by its line index alone. readTemplateLines() gives the lines or
 * nothing, and settingsFromTemplateLines() turns them into settings.
 */
#include "tablebuilder/table_template.h"

#include "support/test_output.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

namespace {

using namespace tablebuilder;

// Mixes in awkward values on purpose: a comma, quotes, empty pictures and a negative colour.
TableSettings sample()
{
    TableSettings s;
    s.layout = 2;
    s.titleSwitches = { base::Text("Sans titre"), base::Text("Sans titre"), base::Text("Avec titre"), base::Text("Sans titre") };
    s.layoutName = base::Text("Trois colonnes");
    s.rows = base::Text("3");
    s.width = base::Text("12,5");
    s.height = base::Text("\"100\"");
    s.border = base::Text("1");
    s.alignment = base::Text("Centre");
    s.spacing = base::Text("2");
    s.padding = base::Text("4");
    s.columnWidths = { base::Text("20"), base::Text("60"), base::Text("20"), base::Text("0") };
    s.repeatTitle = base::Text("Oui");
    s.titleHeight = base::Text("30");
    s.rowHeight = base::Text("25");
    s.tableColour = 0xFFFFFF;
    s.borderColour = 255;
    s.cellColours = { 1, 0xFF8000, -5, 0x123456 };
    s.titleColour = 0xC0C0C0;
    s.pictures = { base::Text("fond.jpg"), base::Text(), base::Text("b.gif"), base::Text(), base::Text(), base::Text("titre.png") };
    s.tableKind = base::Text("Image");
    s.columnKinds = { base::Text("Couleur"), base::Text("Image"), base::Text("Couleur"), base::Text("Couleur") };
    return s;
}

TEST(TableTemplate, StoresThirtyEightLinesAndLoadsEverySettingBack)
{
    const auto folder = qaros::test::scratchFolder("table_template");
    const TableSettings s = sample();
    ASSERT_TRUE(writeTableTemplate(templatePath(folder, "modele"), s));
    std::ifstream in(folder / "modele.tbl", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(bytes.starts_with("2\r\nSans titre\r\nSans titre\r\nAvec titre\r\nSans titre\r\nTrois colonnes\r\n3\r\n12,5\r\n"));
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), TemplateLineCount);

    const auto lines = readTemplateLines(folder / "modele.tbl");
    ASSERT_TRUE(lines);
    const TableSettings back = settingsFromTemplateLines(*lines);
    // Compared as lines, so the check covers what templateLines() writes.
    EXPECT_EQ(templateLines(back), templateLines(s));
    // A comma or a quote in a value no longer shifts the settings after it.
    EXPECT_EQ(back.width, "12,5");
    EXPECT_EQ(back.height, "\"100\"");
    EXPECT_EQ(back.cellColours[2], -5);
    EXPECT_EQ(back.columnKinds[3], "Couleur");
}

TEST(TableTemplate, ReadsNumbersAsTheirLeadingValueAndRefusesShortFiles)
{
    auto lines = templateLines(TableSettings {});
    // Text without a leading number reads as 0, and 7 comes back unclamped.
    const std::pair<const char*, int> layouts[] = { { "", 0 }, { "abc", 0 }, { "2.5", 2 }, { " 1", 1 }, { "7", 7 } };
    for (const auto& [text, layout] : layouts) {
        lines[0] = text;
        EXPECT_EQ(settingsFromTemplateLines(lines).layout, layout) << text;
    }
    lines[9] = "16777215abc";
    EXPECT_EQ(settingsFromTemplateLines(lines).tableColour, 0xFFFFFF);

    const auto folder = qaros::test::scratchFolder("table_template_short");
    // The temporary stream closes at the end of this statement, so the data is on disk before the
    // file is read.
    std::ofstream(folder / "court.tbl", std::ios::binary) << "1\r\nSans titre\r\n";
    EXPECT_FALSE(readTemplateLines(folder / "court.tbl"));
    EXPECT_FALSE(readTemplateLines(folder / "absent.tbl"));
}

TEST(TableTemplate, NamesArePlainAndTheListShowsTemplateFilesOnly)
{
    for (const char* bad : { "", "..", "../x", "a/b", "a\\b", "c:x" })
        EXPECT_FALSE(isTemplateName(bad)) << bad;
    EXPECT_TRUE(isTemplateName("mon modèle"));

    const auto folder = qaros::test::scratchFolder("table_template_list");
    // The ending counts in either case. A leading dot, another ending or being a folder keeps an
    // entry out of the list.
    for (const char* name : { "a.tbl", "B.TBL", ".cache.tbl", "c.txt", "d.tbl.bak" })
        std::ofstream(folder / name) << "x";
    std::filesystem::create_directory(folder / "e.tbl");
    auto names = listTableTemplates(folder);
    // Directory order is not fixed, so the names are sorted; capitals sort first, hence B before
    // a.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<base::Text> { base::Text("B"), base::Text("a") }));
    EXPECT_TRUE(listTableTemplates(folder / "absent").empty());
}

}
