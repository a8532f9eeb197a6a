/*
 * Keeps a grid for each of 25 picture frames and converts between cells and coordinates. A grid is
 * defined either by its number of cells or by its cell size, stored in the shared drawing state,
 * and then used by the options that read it. The frame is measured when the grid is defined, so
 * after the frame changes size the grid has to be defined again to match.
 */
#include "runwindow/statements/drawing/coordinate_statements.h"

#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/number_text.h"
#include "forms/control.h"
#include "gfx/rounding.h"

#include <QWidget>

#include <cmath>

namespace runwindow {

namespace {

// The order of the six numbers in a stored grid. The brace lists of options B and C and the pairs
// read by option D rely on it, so a change here has to be made there too.
enum Field { Columns, Rows, CellWidth, CellHeight, OffsetX, OffsetY };

// a \ b: both rounded (halves to even), then divided toward zero; 0 for a divisor of 0.
double wholeDivision(double a, double b)
{
    const long long divisor = gfx::roundHalfEven(b);
    return divisor == 0 ? 0 : static_cast<double>(gfx::roundHalfEven(a) / divisor);
}

// The cell of a coordinate: 1-based, 0 outside the grid.
double cellOf(double v, double offset, double size, double count)
{
    const double i = wholeDivision(v - offset, size);
    return i >= 0 && i < count ? i + 1 : 0;
}

}

void execQuadrillage(StatementIo& io, StatementHost& host)
{
    const char option = io.option();
    auto& grids = drawingState(host).grids;
    // A frame without a control measures 0 by 0.
    auto frameSize = [&](int n) {
        const DrawingTarget t = drawingTarget(host, targets::framesOnly, n);
        return t.control ? std::pair<double, double>(t.control->width(), t.control->height()) : std::pair(0.0, 0.0);
    };
    switch (option) {
    case 'A':
        if (const auto a = io.numbers(1, true)) {
            // 0 to 24 clears one grid, 25 clears them all.
            const int n = kiv::wholeInRange((*a)[0], 0, 25);
            for (int k = 0; k < 25; ++k)
                if (n == 25 || k == n)
                    grids[static_cast<std::size_t>(k)] = {};
        }
        return;
    case 'B':
        if (const auto a = io.numbers(3, true)) {
            const int n = kiv::wholeInRange((*a)[0], 0, 24);
            const auto [w, h] = frameSize(n);
            // At least 1, so the divisions below are never by zero. The cells share out the whole
            // frame, fractions included, which is why the offsets are 0: a width of 200 in 8
            // columns gives cells of 25.
            const double c = kiv::wholeInRange((*a)[1], 1, 1024), r = kiv::wholeInRange((*a)[2], 1, 1024);
            grids[static_cast<std::size_t>(n)] = { c, r, w / c, h / r, 0, 0 };
        }
        return;
    case 'C':
        if (const auto a = io.numbers(3, false)) {
            const int n = kiv::wholeInRange(std::trunc((*a)[0]), 0, 24);
            const auto [w, h] = frameSize(n);
            const double cw = kiv::ClampValue((*a)[1], 0.1, w), ch = kiv::ClampValue((*a)[2], 0.1, h);
            const double c = wholeDivision(w, cw), r = wholeDivision(h, ch);
            grids[static_cast<std::size_t>(n)] = { c, r, cw, ch, wholeDivision(std::trunc(w - c * cw), 2),
                wholeDivision(std::trunc(h - r * ch), 2) };
        }
        return;
    case 'D':
        if (const auto a = io.numbers(2, true)) {
            const FrameGrid& g = grids[static_cast<std::size_t>(kiv::wholeInRange((*a)[0], 0, 24))];
            // Picks a pair: 0 for columns and rows, 1 for the cell size, 2 for the offsets.
            const auto part = static_cast<std::size_t>(kiv::wholeInRange((*a)[1], 0, 2));
            if (io.storeNumber(g[2 * part]))
                io.storeNumber(g[2 * part + 1]);
        }
        return;
    case 'E':
        if (const auto a = io.numbers(3, true)) {
            const FrameGrid& g = grids[static_cast<std::size_t>(kiv::wholeInRange((*a)[0], 0, 24))];
            // The upper limit is applied last, so a cleared grid gives column 0, and its zero cell
            // width makes the stored result 0. Otherwise the result is the left edge of the cell:
            // column 3 with a width of 20 and an offset of 2 gives 42.
            const double column = std::min(std::max((*a)[1], 1.0), g[Columns]);
            const double row = std::min(std::max((*a)[2], 1.0), g[Rows]);
            if (io.storeNumber((column - 1) * g[CellWidth] + g[OffsetX]))
                io.storeNumber((row - 1) * g[CellHeight] + g[OffsetY]);
        }
        return;
    case 'F':
        if (const auto a = io.numbers(3, true)) {
            const FrameGrid& g = grids[static_cast<std::size_t>(kiv::wholeInRange((*a)[0], 0, 24))];
            if (io.storeNumber(cellOf((*a)[1], g[OffsetX], g[CellWidth], g[Columns])))
                io.storeNumber(cellOf((*a)[2], g[OffsetY], g[CellHeight], g[Rows]));
        }
        return;
    default: return;
    }
}

}
