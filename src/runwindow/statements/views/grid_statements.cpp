/*
 * Runs one grid statement: execGrid chooses the element kind from the layer, and run offers the
 * option letter to the shared place and state options before its own switch. Simple options set or
 * read named properties of the control, while cell, file and picture work goes through
 * forms::Grid. Several options act on the grid's current row and column, which are therefore
 * shared state: option R sets them, and saving, exporting and searching move them.
 */
#include "runwindow/statements/views/grid_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "kiv/engine/script_path.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "base/grid_file.h"
#include "base/replacing_file.h"
#include "forms/grid.h"
#include "gfx/picture.h"

#include <array>

namespace runwindow {

namespace {

// Script sizes are pixels, the grid's row heights and column widths twips.
constexpr int twipsPerPixel = forms::twipsPerPixel;

// The alignment codes of choices 0..9.
constexpr std::array<int, 10> alignmentCodes { 5, 4, 3, 9, 2, 1, 0, 8, 7, 6 };

// The colour pairs of option L: the first colour, then the second.
constexpr std::array<std::array<const char*, 2>, 5> colourPairs { { { "BackColor", "ForeColor" },
    { "BackColorFixed", "ForeColorFixed" }, { "BackColorSel", "ForeColorSel" }, { "GridColor", "GridColorFixed" },
    { "BackColorBkg", "BackColor" } } };

// Row p deleted (which 0) or an empty row inserted at p (which 1); only the texts move.
void moveRows(forms::Grid& grid, bool insert, int p)
{
    const int rows = grid.rows();
    if (p > rows)
        return;
    const int columns = grid.columns();
    // Rows are copied upwards in ascending order, so each is read before it is overwritten. With 5
    // rows and p 2, row 3 goes to 2 and 4 to 3, and then the count drops to 4.
    if (!insert) {
        for (int r = p + 1; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                grid.setCellText(r - 1, c, grid.cellText(r, c));
        grid.setRows(rows - 1);
        return;
    }
    // A row can be inserted only before an existing one, so p equal to the row count does nothing.
    // The grid must grow first to make room for the last row; if it cannot, the texts stay as they
    // are.
    if (p >= rows || !grid.setRows(rows + 1))
        return;
    // Runs from the bottom so that no row is overwritten before it is copied. With 5 rows and p 2,
    // 4 goes to 5, 3 to 4 and 2 to 3, which leaves row 2 to be emptied below.
    for (int r = rows; r > p; --r)
        for (int c = 0; c < columns; ++c)
            grid.setCellText(r, c, grid.cellText(r - 1, c));
    for (int c = 0; c < columns; ++c)
        grid.setCellText(p, c, base::TextView());
}

struct Grid : SheetStatement {
    // Null when there is no such element or it is not a grid, so test the result before calling a
    // method on it.
    forms::Grid* grid(double n) { return dynamic_cast<forms::Grid*>(element(n)); }

    // Operands are read in three parts because the font name is a text between two groups of five
    // numbers. A failure part way keeps what was already set: without the last group, the font
    // name has changed but the grid has not been placed.
    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* found = element((*p)[0]);
        const auto font = io.text();
        if (!font)
            return;
        setProperty(found, "FontName", *font);
        const auto rest = io.numbers(5, true);
        if (!rest)
            return;
        setProperty(found, "FontSize", (*rest)[0]);
        setProperty(found, "Appearance", (*rest)[1]);
        setProperty(found, "BorderStyle", (*rest)[2]);
        bindHandlerTag(found, (*rest)[3], (*rest)[4]);
        // The area behind the cells takes the sheet's own back colour.
        setProperty(found, "BackColorBkg", numberProperty(host.sheet(), "BackColor"));
        place(host, layer, found, *p, 1);
        if (auto* g = dynamic_cast<forms::Grid*>(found))
            g->clear();
        zOrder(found, 0);
        setProperty(found, "Visible", true);
    }

    void cellPicture()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Grid* g = grid((*a)[0]);
        // 1 asks for the current column and row to be resized to the picture.
        const bool fit = kiv::ClampValue((*a)[1], 0, 1) == 1;
        const auto path = io.text();
        // The path operand is read before the grid is tested, so it is consumed even when there is
        // no grid.
        if (!path || !g)
            return;
        const std::filesystem::path file = io.filePath(trimSpaces(*path));
        if (!kiv::scriptFileExists(file))
            return;
        const QImage picture = gfx::loadPicture(io.openFoundFile(file), file);
        // A picture that failed to load has no size to fit, so the cell keeps its width and
        // height.
        if (fit && !picture.isNull()) {
            g->setIndexedProperty("ColWidth", g->column(), picture.width() * twipsPerPixel);
            g->setIndexedProperty("RowHeight", g->row(), picture.height() * twipsPerPixel);
        }
        g->setCellPicture(picture);
    }

    void file()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Grid* g = grid((*a)[0]);
        // 1 writes the grid to the file, 0 reads it back.
        const bool write = kiv::ClampValue((*a)[1], 0, 1) == 1;
        const auto path = io.text();
        if (!path)
            return;
        const std::filesystem::path target = io.filePath(trimSpaces(*path));
        if (write) {
            // Only writing is refused in restricted mode, and the test comes before the file is
            // touched.
            if (io.refusedInRestrictedMode() || !g)
                return;
            // The old file is replaced only by a complete new one.
            io.writeFoundFile(target, base::encodeGridFile(g->cells()));
            // Saving leaves the current cell at the last row and column, as exporting the text
            // does.
            g->setCurrentCell(g->rows() - 1, g->columns() - 1);
            return;
        }
        std::string bytes;
        // The order counts: the file is opened only once there is a grid to fill and the file is
        // known to exist.
        if (!g || !kiv::scriptFileExists(target) || !base::readOpenFile(io.openFoundFile(target), bytes))
            return;
        // A file that does not fit its counts leaves the grid as it was.
        const auto cells = base::decodeGridFile(bytes);
        // Multiplied in 64 bits, since 70000 rows by 70000 columns is 4900000000, more than 32
        // bits hold. The limit is checked before the grid is cleared.
        if (!cells || static_cast<std::int64_t>(cells->rows) * cells->columns > forms::Grid::maxCells)
            return;
        g->clear();
        g->setCells(*cells);
        refresh(g);
    }

    void text()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Grid* g = grid((*a)[0]);
        // 0 exports the cells and then stores 1; 1 takes a text in and stores whether it was
        // accepted.
        if (kiv::ClampValue((*a)[1], 0, 1) == 0) {
            // Without a grid an empty set of cells is exported, so the script's variables are
            // still filled.
            const base::GridCells cells = g ? g->cells() : base::GridCells {};
            if (g)
                g->setCurrentCell(g->rows() - 1, g->columns() - 1);
            io.storeText(base::TextView(base::gridText(cells))) && io.storeNumber(1);
            return;
        }
        const auto text = io.text();
        if (!text)
            return;
        const auto cells = base::parseGridText(text->bytes());
        // Stores 1 only if the text parsed, the grid exists and it took the cells; any other
        // outcome stores 0.
        io.storeNumber(cells && g && g->setCells(*cells) ? 1 : 0);
    }

    // The column of the first filled cell outside row 0 and column 0 (1 on the window), or 0.
    void firstFilledCell()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Grid* g = grid((*a)[0]);
        const int rows = g ? g->rows() : 0;
        // 0 searches every row from 1 on, and a higher number only that row.
        const int r = kiv::wholeInRange((*a)[1], 0, rows);
        int found = 0;
        // With fewer than two rows or columns there is no cell outside row 0 and column 0.
        if (g && rows >= 2 && g->columns() >= 2) {
            if (r >= 1)
                g->setCurrentCell(r, g->column());
            // The row is read back from the grid, not taken from r, so the search covers the row
            // the grid really made current.
            const int first = r >= 1 ? g->row() : 1;
            const int last = r >= 1 ? g->row() : rows - 1;
            // The break below leaves only the inner loop; found being set is what ends this one.
            for (int row = first; row <= last && found == 0; ++row)
                for (int c = 1; c < g->columns(); ++c) {
                    // The current cell moves along with the search and stays on the filled cell,
                    // or on the last one tried. If that is row 2, column 3, the sheet gets 3 and
                    // the window gets 1, and the script can ask for the row with option Q.
                    g->setCurrentCell(row, c);
                    if (!g->cellText(row, c).empty()) {
                        found = layer == Layer::Sheet ? c : 1;
                        break;
                    }
                }
        }
        io.storeNumber(found);
    }

    void run(char option)
    {
        // The switch sees only the letters that this call declines.
        if (runPlaceAndState(option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'I': setFont(); return;
        case 'J':
            if (const auto a = io.numbers(4, true))
                if (forms::Grid* g = grid((*a)[0])) {
                    // 1 sets a row's height and 0 a column's width; this also decides which count
                    // bounds the index.
                    const bool rowHeight = kiv::ClampValue((*a)[1], 0, 1) == 1;
                    const int index = kiv::wholeInRange((*a)[2], 0, rowHeight ? g->rows() : g->columns());
                    g->setIndexedProperty(rowHeight ? "RowHeight" : "ColWidth", index, (*a)[3] * twipsPerPixel);
                }
            return;
        case 'K':
            if (const auto a = io.numbers(3, true))
                if (forms::Grid* g = grid((*a)[0]))
                    moveRows(*g, kiv::ClampValue((*a)[1], 0, 1) == 1, kiv::wholeInRange((*a)[2], 0, 65535));
            return;
        case 'L':
            if (const auto a = io.numbers(4, true)) {
                forms::Control* found = element((*a)[0]);
                // The bounds 0..4 match the five entries of colourPairs, so a new pair needs both
                // changed.
                const auto& pair = colourPairs[static_cast<std::size_t>(kiv::wholeInRange((*a)[1], 0, 4))];
                setProperty(found, pair[0], (*a)[2]);
                setProperty(found, pair[1], (*a)[3]);
            }
            return;
        case 'M':
            if (const auto a = io.numbers(2, true)) {
                forms::Grid* g = grid((*a)[0]);
                if (g && kiv::ClampValue((*a)[1], 0, 1) == 1)
                    g->clear();
                else
                    refresh(g);
            }
            return;
        case 'N': cellPicture(); return;
        case 'O':
            // 1 sets the number of rows, 0 the number of columns; option P reads them by the same
            // choice.
            if (const auto a = io.numbers(3, true))
                setProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "Rows" : "Cols", (*a)[2]);
            return;
        case 'P':
            if (const auto a = io.numbers(2, true))
                io.storeNumber(numberProperty(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? "Rows" : "Cols"));
            return;
        case 'Q':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "Col")) && io.storeNumber(numberProperty(*found, "Row"));
            return;
        case 'R':
            if (const auto a = io.numbers(3, true)) {
                forms::Control* found = element((*a)[0]);
                setProperty(found, "Col", kiv::ClampValue((*a)[1], 0, numberProperty(found, "Cols")));
                setProperty(found, "Row", kiv::ClampValue((*a)[2], 0, numberProperty(found, "Rows")));
            }
            return;
        case 'S': setText("Text"); return;
        case 'T': storeText("Text"); return;
        case 'U':
            // The number is stored as the text io would show for it, and a fractional element
            // number is cut, 2.7 naming grid 2.
            if (const auto a = io.numbers(2, false))
                setProperty(element(truncated((*a)[0])), "Text", io.numberShown((*a)[1]));
            return;
        case 'V':
            if (const auto found = elementAlone())
                io.storeNumber(base::leadingNumber(trimSpaces(textProperty(*found, "Text")), kiv::TextNumber));
            return;
        case 'W': file(); return;
        case 'X':
            if (const auto a = io.numbers(2, true))
                if (forms::Grid* g = grid((*a)[0]))
                    g->setIndexedProperty("ColAlignment", g->column(),
                        alignmentCodes[static_cast<std::size_t>(kiv::wholeInRange((*a)[1], 0, 9))]);
            return;
        case 'Y': text(); return;
        case 'Z': firstFilledCell(); return;
        default: return;
        }
    }
};

}

void execGrid(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base; a layer other than Sheet gives the window's
    // kind.
    Grid grid { { io, host, layer, layer == Layer::Sheet ? kind::Grid : kind::FGrid } };
    grid.run(io.option());
}

}
