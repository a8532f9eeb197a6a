/*
 * Checks the grid statements by running one statement letter at a time against a host and then
 * looking at the grid element that results. The fixture's grid() packs a letter and its operands
 * into a scripted io, hands it to execGrid and returns it, so a test can read what the statement
 * stored. What lasts between calls lives in the host: letters that act on the current cell depend
 * on the last R, and the counts must be set before cells are chosen. Grid files and pictures pass
 * through the install folder.
 */
#include "test_host.h"
#include "scripted_io.h"

#include "runwindow/statements/views/grid_statements.h"

#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "forms/grid.h"

#include "support/test_output.h"

#include <QTableWidget>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::S;
using runwindow::test::ScriptedIo;
using runwindow::test::TestHost;

struct Grids : ::testing::Test {
    TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    ScriptedIo grid(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        ScriptedIo io(install, letter, std::move(operands));
        execGrid(io, host, layer);
        // Refused statements come through here too, so a statement has to read all its operands
        // even when it then changes nothing.
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }
    forms::Grid& element(int n = 1, int kind = kind::Grid)
    {
        return *dynamic_cast<forms::Grid*>(host.element(kind, n));
    }
    // A grid of rows × columns whose cell (r, c) holds "rc".
    void fill(int rows, int columns, int n = 1, Layer layer = Layer::Sheet)
    {
        // Operand two of O picks rows (1) or columns (0). Both counts must be set before the loop,
        // because R ignores a cell outside them and S would then write into whatever cell was
        // current before.
        grid('O', { double(n), 1.0, double(rows) }, layer);
        grid('O', { double(n), 0.0, double(columns) }, layer);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // R takes the column before the row, the reverse of cell(r, c) and of the digits
                // in the text: row 1, column 2 is chosen with 2, 1 and holds "12".
                grid('R', { double(n), double(c), double(r) }, layer);
                grid('S', { double(n), std::to_string(r) + std::to_string(c) }, layer);
            }
    }
    std::string cell(int r, int c, int n = 1) { return element(n).cellText(r, c).bytes(); }

    // Every test starts with sheet grid 1 in place, 300 by 200 at (10, 10). The final operands 60
    // and 2 become its tag "60:2". Other grids, such as 2 and 3, are used below without an A of
    // their own.
    void SetUp() override
    {
        host.windowControl().show();
        grid('A', { 1.0, 10.0, 10.0, 300.0, 200.0, S("Arial"), 9.0, 1.0, 1.0, 60.0, 2.0 });
    }
};

TEST_F(Grids, CreateAndPlace)
{
    forms::Grid& g = element();
    EXPECT_TRUE(g.isShownFlag());
    EXPECT_EQ(g.tag(), "60:2");
    EXPECT_EQ(g.property("BackColorBkg").toNumber(), host.sheet()->property("BackColor").toNumber());
    fill(3, 3);
    // The same operands as in SetUp, now on a grid that has cells. The reference g is read
    // afterwards, so this also relies on A reusing the element.
    grid('A', { 1.0, 10.0, 10.0, 300.0, 200.0, S("Arial"), 9.0, 1.0, 1.0, 60.0, 2.0 });
    EXPECT_EQ(g.rows(), 3); // the counts stay, the texts go
    EXPECT_EQ(cell(1, 1), "");
    const auto place = grid('C', { 1.0 });
    EXPECT_EQ(place.result(2), 300);
}

TEST_F(Grids, CellsSizesColoursAndAlignment)
{
    fill(3, 3);
    grid('R', { 1.0, 2.0, 1.0 });
    const auto current = grid('Q', { 1.0 });
    EXPECT_EQ(current.result(0), 2);
    EXPECT_EQ(current.result(1), 1);
    EXPECT_EQ(grid('T', { 1.0 }).textResult(0), "12");
    grid('R', { 1.0, 3.0, 3.0 }); // Cols and Rows are no cells: the current cell stays
    EXPECT_EQ(grid('Q', { 1.0 }).result(0), 2);

    grid('U', { 1.0, 0.5 });
    EXPECT_EQ(grid('T', { 1.0 }).textResult(0), "0.5");
    // V takes the number at the start of the text: the blank is skipped and reading stops at the
    // "a", which leaves 12.
    grid('S', { 1.0, S(" 12abc") });
    EXPECT_EQ(grid('V', { 1.0 }).result(0), 12);

    // Operand two picks a column width (0) or a row height (1). Sizes are given in pixels and kept
    // in twips, 15 to the pixel, so 40 becomes 600 and 30 becomes 450.
    grid('J', { 1.0, 0.0, 1.0, 40.0 });
    EXPECT_EQ(element().indexedProperty("ColWidth", 1).toNumber(), 40 * 15);
    grid('J', { 1.0, 1.0, 2.0, 30.0 });
    EXPECT_EQ(element().indexedProperty("RowHeight", 2).toNumber(), 30 * 15);
    grid('J', { 1.0, 1.0, 3.0, 99.0 }); // index Rows: no row

    grid('L', { 1.0, 4.0, 255.0, 65280.0 });
    EXPECT_EQ(element().property("BackColorBkg").toNumber(), 255);
    EXPECT_EQ(element().property("BackColor").toNumber(), 65280);
    grid('X', { 1.0, 3.0 });
    EXPECT_EQ(element().indexedProperty("ColAlignment", 2).toNumber(), 9);
    EXPECT_EQ(element().indexedProperty("ColAlignment", 1).toNumber(), 9);
    grid('X', { 1.0, 8.0 });
    EXPECT_EQ(element().indexedProperty("ColAlignment", 2).toNumber(), 7);

    const auto counts = grid('P', { 1.0, 1.0 });
    EXPECT_EQ(counts.result(0), 3);
    grid('O', { 1.0, 1.0, -4.0 }); // refused: nothing changes
    EXPECT_EQ(element().rows(), 3);
    grid('M', { 1.0, 1.0 });
    EXPECT_EQ(cell(0, 0), "");
}

TEST_F(Grids, RowsAreDeletedAndInserted)
{
    fill(5, 2);
    // K deletes with 0 and inserts with 1. Taking row 2 out of rows 0 to 4 moves the later ones
    // up, so "30" is found in row 2 and "41" in row 3.
    grid('K', { 1.0, 0.0, 2.0 });
    EXPECT_EQ(element().rows(), 4);
    EXPECT_EQ(cell(2, 0), "30");
    EXPECT_EQ(cell(3, 1), "41");
    grid('K', { 1.0, 0.0, 5.0 }); // beyond the rows: nothing
    EXPECT_EQ(element().rows(), 4);
    grid('K', { 1.0, 0.0, 4.0 }); // p = rows removes the last row
    EXPECT_EQ(element().rows(), 3);
    grid('K', { 1.0, 1.0, 3.0 }); // inserting at rows: nothing
    EXPECT_EQ(element().rows(), 3);
    // The remaining rows begin with 00, 10 and 30. A blank row at 0 pushes each down by one, which
    // puts the old "31" in row 3.
    grid('K', { 1.0, 1.0, 0.0 });
    EXPECT_EQ(element().rows(), 4);
    EXPECT_EQ(cell(0, 0), "");
    EXPECT_EQ(cell(1, 0), "00");
    EXPECT_EQ(cell(3, 1), "31");
}

TEST_F(Grids, FirstFilledCellOutsideTheHeaders)
{
    grid('O', { 1.0, 1.0, 5.0 });
    grid('O', { 1.0, 0.0, 4.0 });
    grid('R', { 1.0, 0.0, 1.0 });
    grid('S', { 1.0, S("en-tête") });
    grid('R', { 1.0, 2.0, 3.0 });
    grid('S', { 1.0, S("x") });
    // Rows 0 and 3 both lead to the "x" in column 2, so row 0 is not taken as the header row
    // alone. Row 1 has text only in header column 0, which does not count as found, and gives 0.
    for (const auto& [r, column] : { std::pair { 0.0, 2.0 }, { 3.0, 2.0 }, { 1.0, 0.0 } })
        EXPECT_EQ(grid('Z', { 1.0, r }).result(0), column) << r;
    grid('O', { 2.0, 1.0, 5.0 }, Layer::Fixed);
    grid('O', { 2.0, 0.0, 4.0 }, Layer::Fixed);
    // The "y" sits in column 3, row 2, yet on the Fixed layer the expected answer is 1, not the
    // column number.
    grid('R', { 2.0, 3.0, 2.0 }, Layer::Fixed);
    grid('S', { 2.0, S("y") }, Layer::Fixed);
    EXPECT_EQ(grid('Z', { 2.0, 0.0 }, Layer::Fixed).result(0), 1);
    // Cutting the grid to one row drops row 2 and the "y" with it, so nothing is left to find.
    grid('O', { 2.0, 1.0, 1.0 }, Layer::Fixed);
    EXPECT_EQ(grid('Z', { 2.0, 0.0 }, Layer::Fixed).result(0), 0);
}

TEST_F(Grids, GridFileAndGridTextRoundTrip)
{
    fill(3, 3);
    // Three cells are made special for the round trips: (1, 1) has blanks around its text, (2, 2)
    // holds a lone underscore and (2, 0) holds only blanks.
    grid('R', { 1.0, 1.0, 1.0 });
    grid('S', { 1.0, S(" x ") });
    grid('R', { 1.0, 2.0, 2.0 });
    grid('S', { 1.0, S("_") });
    grid('R', { 1.0, 0.0, 2.0 });
    grid('S', { 1.0, S("   ") });
    const std::filesystem::path file = install / "grille.grd";
    std::ofstream(file, std::ios::binary) << std::string(5000, 'z'); // a longer old file
    grid('W', { 1.0, 1.0, " " + base::fileNameText(file).bytes() + " " });
    const base::GridCells written = element().cells();

    // Grid 2 starts larger than the saved one, so 3 rows and 3 columns afterwards can only come
    // from the file.
    fill(6, 5, 2);
    grid('W', { 2.0, 0.0, base::fileNameText(file).bytes() });
    forms::Grid& back = element(2);
    EXPECT_EQ(back.rows(), 3);
    EXPECT_EQ(back.columns(), 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The file path trims " x " to "x", and both the underscore and the blank cell come
            // back empty.
            const std::string expected = r == 1 && c == 1 ? "x" : (r == 2 && c == 2) || (r == 2 && c == 0) ? "" : std::to_string(r) + std::to_string(c);
            EXPECT_EQ(back.cellText(r, c).bytes(), expected) << r << c;
        }
    // Had the old 5000 bytes been overwritten in place, their tail would remain and the size would
    // exceed that of the encoded cells.
    EXPECT_EQ(std::filesystem::file_size(file), base::encodeGridFile(written).size());

    const auto asText = grid('Y', { 1.0, 0.0 });
    // The two counts come first, then the cells row by row, each closed by a bar. Unlike the file,
    // the text keeps the blanks of " x "; the blank cell (2, 0) is written as an underscore, just
    // like the real underscore in (2, 2).
    EXPECT_EQ(asText.textResult(0), "3|3|00|01|02|10| x |12|_|21|_|");
    EXPECT_EQ(asText.result(1), 1);
    fill(2, 2, 3);
    EXPECT_EQ(grid('Y', { 3.0, 1.0, asText.textResult(0) }).result(0), 1);
    // Both underscores are read as empty cells, so (2, 0) and (2, 2) differ from the source while
    // (1, 1) keeps its blanks.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(element(3).cellText(r, c), r == 2 && c != 1 ? base::Text() : element(1).cellText(r, c)) << r << c;
    // Counts with no cell after them are refused with 0 and leave the 3 rows alone. One cell is
    // enough: "3|3|a" replaces (0, 0) and leaves the cells it does not mention, such as "01".
    EXPECT_EQ(grid('Y', { 3.0, 1.0, S("2|2|") }).result(0), 0);
    EXPECT_EQ(element(3).rows(), 3);
    EXPECT_EQ(grid('Y', { 3.0, 1.0, S("3|3|a") }).result(0), 1);
    EXPECT_EQ(element(3).cellText(0, 0), "a");
    EXPECT_EQ(element(3).cellText(0, 1), "01");
}

TEST_F(Grids, GridFilesThatDoNotFitAreRefused)
{
    fill(2, 2);
    const std::filesystem::path file = install / "g.grd";
    grid('W', { 1.0, 1.0, base::fileNameText(file).bytes() });
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(file, bytes));
    // Grid 2 has 3 rows and the file 2, so a damaged file that was accepted even in part would
    // show in the row count or in cell (1, 1).
    fill(3, 3, 2);
    const std::string truncated = bytes.substr(0, bytes.size() - 2);
    std::string tooMany = bytes;
    tooMany[0] = '\x7F'; // 127 rows in a file of 4 cells
    for (const std::string& bad : { truncated, tooMany }) {
        ASSERT_TRUE(base::writeWholeFile(file, bad));
        grid('W', { 2.0, 0.0, base::fileNameText(file).bytes() });
        EXPECT_EQ(element(2).rows(), 3);
        EXPECT_EQ(cell(1, 1, 2), "11"); // nothing lost
    }
    grid('W', { 2.0, 0.0, base::fileNameText(install / "absent.grd").bytes() });
    EXPECT_EQ(cell(1, 1, 2), "11");
}

TEST_F(Grids, WritingIsRefusedInRestrictedMode)
{
    // Answers that writing is refused and counts how often it was asked; the comma expression
    // increments first and then yields true. The test calls execGrid itself because grid() builds
    // a plain ScriptedIo.
    struct RestrictedIo : ScriptedIo {
        using ScriptedIo::ScriptedIo;
        bool refusedInRestrictedMode() override { return ++refusals, true; }
        int refusals = 0;
    };
    RestrictedIo io(install, 'W', { 1.0, 1.0, base::fileNameText(install / "g.grd").bytes() });
    execGrid(io, host, Layer::Sheet);
    EXPECT_EQ(io.refusals, 1);
    EXPECT_FALSE(std::filesystem::exists(install / "g.grd"));
}

}

namespace {

TEST_F(Grids, CellPicturesComeFromFilesAndCanFitTheirCell)
{
    fill(3, 3);
    const auto file = install / "case.png";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    forms::Grid& g = element();
    grid('R', { 1.0, 1.0, 2.0 });
    const double width = g.indexedProperty("ColWidth", 1).toNumber();
    // The missing file is tried while the cell has no picture yet, so a false CellPicture shows
    // that nothing was set.
    grid('N', { 1.0, 0.0, base::fileNameText(install / "absent.png").bytes() });
    EXPECT_FALSE(g.property("CellPicture").toBool());
    grid('N', { 1.0, 0.0, " " + base::fileNameText(file).bytes() + " " });
    EXPECT_TRUE(g.property("CellPicture").toBool());
    EXPECT_EQ(g.indexedProperty("ColWidth", 1).toNumber(), width); // which 0 keeps the size
    EXPECT_EQ(cell(2, 1), "21"); // the text stays beside the picture
    grid('R', { 1.0, 2.0, 1.0 });
    grid('N', { 1.0, 7.0, base::fileNameText(file).bytes() }); // which clamped to 1 fits the cell
    EXPECT_EQ(g.indexedProperty("ColWidth", 2).toNumber(), 40 * forms::twipsPerPixel);
    EXPECT_EQ(g.indexedProperty("RowHeight", 1).toNumber(), 30 * forms::twipsPerPixel);
    // The size actually drawn is read from the inner table. Its item() takes the row first, so
    // item(1, 2) is the cell that R chose with column 2, row 1.
    auto* table = g.findChild<QTableWidget*>();
    ASSERT_TRUE(table);
    const QPixmap shown = table->item(1, 2)->data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(shown.size(), QSize(40, 30)); // shown at its own size
}

}
