/*
 * Draws colour gradients and maintains a table of gradient colours that outlives the statement in
 * the drawing state. Rectangles and line gradients take their two colours from the operands, while
 * strips take theirs from the table. Table entries are addressed either directly, from 0 to 2047,
 * or as an offset in a block given by a size operand and a block number. An option first reads all
 * its operands into one vector, and the helpers then pick them by position.
 */
#include "runwindow/statements/drawing/degrade_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/colour.h"
#include "forms/picture_surface.h"
#include "gfx/gradient_fill.h"

#include <QImage>

#include <cmath>

namespace runwindow {

namespace {

using gfx::GradientTable;

// Operands are numbered from 0 in v, so the helpers taking an index are valid only after read()
// has succeeded with a large enough count.
struct Degrade {
    StatementIo& io;
    StatementHost& host;
    DrawingState& state = drawingState(host);
    std::vector<double> v;

    bool read(int count)
    {
        auto a = io.numbers(count, true);
        if (!a)
            return false;
        // The vector is replaced only on success, so a false result means v must not be used.
        v = std::move(*a);
        return true;
    }
    int i(std::size_t k) const { return toInt32(v[k]); }
    int clamped(std::size_t k, int low, int high) const { return kiv::wholeInRange(v[k], low, high); }
    GradientTable& table() { return state.gradients(); }
    // The index of entry `offsetAt` of the block given by operands k and k + 1.
    int entry(std::size_t k, std::size_t offsetAt)
    {
        // The offset is held within the block, so an entry asked for past its end cannot land in
        // the next block.
        const int size = GradientTable::blockSize(i(k));
        return GradientTable::blockStart(i(k), i(k + 1)) + clamped(offsetAt, 0, size - 1);
    }

    void rectangle()
    {
        if (!read(8))
            return;
        // Targets go up to 65535 here because memory bitmaps are accepted too. They are drawn
        // through the image, which is why the test is on image and not on surface.
        const DrawingTarget t = drawingTarget(host, targets::withMemoryDcs, clamped(0, 0, 65535));
        if (!t.image)
            return;
        // On the sheet, horizontal positions are shifted by the offset of the current page; other
        // targets take them as given.
        const int offset = t.kind == SurfaceKind::Sheet ? host.pages().pageOffset : 0;
        // Operands do not go in reading order: 4 is passed before 3, and colour 7 before colour 6.
        gfx::fillGradientRect(*t.image, i(2) + offset, i(4), i(3), i(5), static_cast<gfx::Rgb>(i(7)), static_cast<gfx::Rgb>(i(6)),
            clamped(1, 0, 1) == 1 ? gfx::GradientDirection::Vertical : gfx::GradientDirection::Horizontal);
    }

    void lineGradient(TargetTable surfaces, int highest)
    {
        if (!read(9))
            return;
        const DrawingTarget t = drawingTarget(host, surfaces, clamped(0, 0, highest));
        const double count = v[7];
        // A negative count draws nothing; a count of 0 still draws the edge lines.
        if (!t.surface || count < 0)
            return;
        const double x1 = v[1], y1 = v[2], x2 = v[3], y2 = v[4];
        const int pattern = clamped(8, 0, 2);
        auto colourAt = [&](double step) {
            // The share of the second colour grows from edge to centre: step 5 of 20 gives 25
            // percent. The test for 0 avoids a division by zero.
            const double percent = count == 0 ? 0 : step * 100 / count;
            return static_cast<gfx::Rgb>(base::blendColours(i(5), i(6), percent));
        };
        // Rows close in from the top and bottom edges. Pattern 0 draws both rows and columns, 1
        // rows alone, 2 columns alone. The loop includes both ends, so a count of 20 makes 21
        // steps.
        if (pattern != 2)
            for (double step = 0; step <= count; ++step) {
                const gfx::Rgb c = colourAt(step);
                t.surface->line(x1, y1 + step, x2, y1 + step, c);
                t.surface->line(x1, y2 - step, x2, y2 - step, c);
            }
        if (pattern != 1)
            for (double step = 0; step <= count; ++step) {
                const gfx::Rgb c = colourAt(step);
                // With pattern 0 the columns shorten as they move inward: at step 3 they run from
                // y1 + 3 to y2 - 3. Together with the rows already drawn, this leaves nested
                // frames of one colour each.
                const double inset = pattern == 0 ? step : 0;
                t.surface->line(x1 + step, y1 + inset, x1 + step, y2 - inset, c);
                t.surface->line(x2 - step, y1 + inset, x2 - step, y2 - inset, c);
            }
    }

    // Paints entries first to last of the table from left to right, one vertical line per unit of
    // width. Nothing is drawn when last is below first.
    void strip(int targetNumber, int first, int last, double x0, double y, double width, double height)
    {
        const DrawingTarget t = drawingTarget(host, targets::standard, targetNumber);
        if (!t.surface || last < first)
            return;
        // Table entries to advance per column: 0 to 255 over a width of 51 gives 5, so the columns
        // use entries 0, 5, 10 and so on up to 250. With a width of 0 the loop does not run and
        // the quotient is not used.
        const float step = static_cast<float>(last - first) / static_cast<float>(width);
        float position = static_cast<float>(first);
        std::int32_t colour = table().at(first);
        for (double x = x0; x < x0 + width; ++x) {
            t.surface->line(x, y, x, y + height, static_cast<gfx::Rgb>(colour));
            position += step;
            // The colour for the next column is fetched even after the final one, and the float
            // sum can drift, so this lookup is the clamped one.
            colour = table().clampedAt(static_cast<long long>(std::floor(position)));
        }
    }

    void run(char option)
    {
        // The table is fetched before operands are read, so this happens even if the read then
        // fails. M and N are left out because they test state.gradientTable themselves.
        if (std::string_view("DEFGHIJKLOP").find(option) != std::string_view::npos)
            table();
        switch (option) {
        case 'A': rectangle(); return;
        case 'B': lineGradient(targets::windowViewportSheet, 2); return;
        case 'C': lineGradient(targets::framesOnly, 24); return;
        case 'D':
            if (read(4))
                table().ramp(i(0), i(1), i(2), i(3));
            return;
        case 'E':
            if (read(3))
                io.storeNumber(table().at(entry(0, 2)));
            return;
        case 'F':
            if (read(4))
                table().set(entry(0, 2), i(3));
            return;
        case 'G':
            if (read(2))
                table().clearBlock(i(0), i(1));
            return;
        case 'H':
            if (read(7))
                strip(clamped(0, 0, 26), clamped(1, 0, 2047), clamped(2, 0, 2047), v[3], v[4], v[5], v[6]);
            return;
        case 'I':
            if (read(7)) {
                const int first = GradientTable::blockStart(i(1), i(2));
                // The last entry is inclusive, hence the minus 1: a block of 256 entries starting
                // at 256 ends at 511.
                strip(clamped(0, 0, 26), first, first + GradientTable::blockSize(i(1)) - 1, v[3], v[4], v[5], v[6]);
            }
            return;
        case 'J':
            if (read(4))
                table().shade(i(0), i(1), clamped(2, 0, 1) == 1, clamped(3, 0, 255));
            return;
        case 'K':
            if (read(2))
                table().reverse(clamped(0, 0, 2047), clamped(1, 0, 2047));
            return;
        case 'L':
            if (read(2)) {
                const int first = GradientTable::blockStart(i(0), i(1));
                table().reverse(first, first + GradientTable::blockSize(i(0)) - 1);
            }
            return;
        case 'M':
            if (const auto n = io.number()) {
                const int index = kiv::wholeInRange(std::trunc(*n), 0, 2047);
                // Without a table the answer is 0, and asking does not go through table().
                io.storeNumber(state.gradientTable ? state.gradientTable->at(index) : 0);
            }
            return;
        case 'N':
            // The operands are consumed even when there is no table to write to.
            if (read(2) && state.gradientTable)
                state.gradientTable->set(clamped(0, 0, 2047), i(1));
            return;
        case 'O':
            if (read(3))
                table().copyBlock(i(0), i(1), i(2));
            return;
        case 'P':
            if (read(3))
                table().swapBlocks(i(0), i(1), i(2));
            return;
        default: return;
        }
    }
};

}

void execDegrade(StatementIo& io, StatementHost& host)
{
    Degrade statement { io, host, drawingState(host), {} };
    statement.run(io.option());
}

}
