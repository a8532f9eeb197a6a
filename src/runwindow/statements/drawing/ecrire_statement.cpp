/*
 * Runs one text statement: an option letter picks a method, which reads its operands, picks a
 * target surface and then draws, measures or changes the font or position. Every method that
 * touches a surface goes through choose() first, which also sets the sheet's page offset. The
 * wrapped lines are the one thing kept here between statements: option M fills the list, N counts
 * it, O reads a line and P replaces one. Results go back through io, and a second number is stored
 * only if the first was accepted.
 */
#include "runwindow/statements/drawing/ecrire_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/text.h"
#include "forms/control.h"
#include "forms/picture_surface.h"
#include "gfx/extruded_text.h"
#include "gfx/font_measurer.h"
#include "gfx/rounding.h"

#include <cmath>

namespace runwindow {

namespace {

// Pixels of one character cell: 120 twips across, 240 down.
constexpr double cellWidth = 120.0 / forms::twipsPerPixel;
constexpr double cellHeight = 240.0 / forms::twipsPerPixel;

// Lives for a single statement. target and offset mean nothing until choose() has returned true,
// and s() dereferences the surface without a test, so no method may call it earlier.
struct Ecrire {
    StatementIo& io;
    StatementHost& host;
    // A reference into the run's state, not a copy: what wrap() puts here must still be there when
    // a later statement asks for a line.
    std::vector<base::Text>& lines = drawingState(host).writtenLines;
    DrawingTarget target;
    int offset = 0;

    // Returns false when the target has no surface, and the caller then leaves without drawing.
    // Frames and the window get offset 0; the sheet alone shifts x to its current page.
    bool choose(double n)
    {
        target = drawingTarget(host, targets::standard, kiv::wholeInRange(n, 0, 26));
        offset = target.kind == SurfaceKind::Sheet ? host.pages().pageOffset : 0;
        return target.surface != nullptr;
    }
    forms::PictureSurface& s() { return *target.surface; }
    // On page 1 there is nothing to add, as pageCells() would be 0.
    bool onSheetPage() const { return target.kind == SurfaceKind::Sheet && host.pages().currentPage > 1; }
    // The x of the shown page in pixels, counted as character cells by the cell unit.
    double pageCells() const { return (host.pages().currentPage - 1.0) * host.pages().pageWidth; }

    // Prints at (x, y) in the colour, then puts the colour and pen width back.
    struct Pen {
        // Must be declared before the first printAt(), because it reads the colour and width to
        // restore when it is made. s has to stay the first member: the initialisers of the other
        // two use it. The current position is not put back.
        forms::PictureSurface& s;
        gfx::Rgb colour = s.foreColor();
        int width = s.drawWidth();
        ~Pen()
        {
            s.setForeColor(colour);
            base::Text refused;
            s.setProperty("DrawWidth", width, refused);
        }
    };
    // Leaves the colour, pen width and current position changed, so callers hold a Pen around it.
    // x is relative to the page, since the offset is added here; callers must not add it
    // themselves.
    void printAt(double x, double y, gfx::Rgb colour, base::TextView text)
    {
        s().setForeColor(colour);
        base::Text refused;
        s().setProperty("DrawWidth", 1, refused);
        s().setCurrent(x + offset, y);
        s().print(text, true);
    }

    // Operands: target, x, y, colour, x step, y step, then the text.
    void colourText()
    {
        const auto a = io.numbers(6, true);
        const auto text = a ? io.text() : std::nullopt;
        if (!text || !choose((*a)[0]))
            return;
        const Pen saved { s() };
        double x = (*a)[1], y = (*a)[2];
        const auto colour = static_cast<gfx::Rgb>(toInt32((*a)[3]));
        if ((*a)[5] == 0) {
            printAt(x, y, colour, *text);
        } else {
            // Runs once more than there are letters, printing an empty text one step past the
            // last. Three letters from x 10 with an x step of 8 go to 10, 18 and 26, and the empty
            // text to 34. An empty text still gets its one turn.
            for (std::size_t i = 0; i <= text->size(); ++i) {
                printAt(x, y, colour, text->substr(i, i < text->size() ? 1 : 0));
                x += (*a)[4];
                y += (*a)[5];
            }
        }
    }

    // Draws the text repeatedly in the outline colour on a square grid around (x, y), then once in
    // its own colour on top.
    void outlinedText()
    {
        const auto a = io.numbers(6, true);
        const auto text = a ? io.text() : std::nullopt;
        if (!text || !choose((*a)[0]))
            return;
        const Pen saved { s() };
        const int thickness = kiv::wholeInRange((*a)[5], 0, 7);
        // Thickness is rounded up to an even reach: 3 gives reach 4 and step 2, so offsets -4, -2,
        // 0, 2, 4 and 25 prints. Any thickness from 1 to 7 costs the same 25; thickness 0 uses
        // reach 1 and costs 9.
        const int reach = thickness == 0 ? 1 : (thickness + 1) / 2 * 2;
        const int step = thickness == 0 ? 1 : reach / 2;
        const double x = (*a)[1], y = (*a)[2];
        const auto outline = static_cast<gfx::Rgb>(toInt32((*a)[4]));
        for (int dx = -reach; dx <= reach; dx += step)
            for (int dy = -reach; dy <= reach; dy += step)
                printAt(x + dx, y + dy, outline, *text);
        // Has to come last: the grid includes the centre and its neighbours, and would cover the
        // text.
        printAt(x, y, static_cast<gfx::Rgb>(toInt32((*a)[3])), *text);
    }

    // Changes a copy of the current font and sets it back, so size and style survive a change of
    // family.
    void fontName()
    {
        const auto a = io.numbers(1, true);
        const auto name = a ? io.text() : std::nullopt;
        if (!name || !choose((*a)[0]))
            return;
        QFont f = s().font();
        f.setFamily(qttext::toQString(*name));
        s().setFont(f);
    }

    // Sizes of zero or less are ignored, as Qt requires a point size above zero.
    void fontSize()
    {
        const auto a = io.numbers(2, true);
        if (!a || !choose((*a)[0]) || (*a)[1] <= 0)
            return;
        QFont f = s().font();
        f.setPointSizeF((*a)[1]);
        s().setFont(f);
    }

    void fontStyle()
    {
        const auto a = io.numbers(3, true);
        if (!a || !choose((*a)[0]))
            return;
        // Style 0 switches all four attributes together, 1 to 4 just one. Style 2 with 1 turns
        // italic on and leaves bold, underline and strikeout alone.
        const int style = kiv::wholeInRange((*a)[1], 0, 4);
        const bool on = kiv::wholeInRange((*a)[2], 0, 1) == 1;
        QFont f = s().font();
        if (style == 0 || style == 1)
            f.setBold(on);
        if (style == 0 || style == 2)
            f.setItalic(on);
        if (style == 0 || style == 3)
            f.setUnderline(on);
        if (style == 0 || style == 4)
            f.setStrikeOut(on);
        s().setFont(f);
    }

    // Operands: target, x, y, x step, y step, depth, font size, start colour, end colour, then the
    // text and a texture frame.
    void extrudedText()
    {
        const auto a = io.numbers(9, true);
        const auto text = a ? io.text() : std::nullopt;
        const auto texture = text ? io.numbers(1, true) : std::nullopt;
        if (!texture || !choose((*a)[0]))
            return;
        const int textureFrame = kiv::wholeInRange((*texture)[0], 0, 24);
        const QImage* textureImage = nullptr;
        // Frame 0 means no texture, and a target named as its own texture counts as none too, so
        // the image being drawn on is not also read from. A frame without an image leaves the
        // pointer null.
        if (textureFrame != 0 && textureFrame != kiv::wholeInRange((*a)[0], 0, 26))
            if (const DrawingTarget t = drawingTarget(host, targets::framesOnly, textureFrame); t.image)
                textureImage = t.image;
        const QFont saved = s().font();
        QFont f = saved;
        // A size of zero or less keeps the target's own size.
        if ((*a)[6] > 0)
            f.setPointSizeF((*a)[6]);
        gfx::ExtrudedText params;
        params.depth = static_cast<float>((*a)[5]);
        params.startColour = static_cast<std::uint32_t>(toInt32((*a)[7]));
        params.endColour = static_cast<std::uint32_t>(toInt32((*a)[8]));
        params.stepX = static_cast<float>((*a)[3]);
        params.stepY = static_cast<float>((*a)[4]);
        params.text = *text;
        params.x = toInt32((*a)[1]) + offset;
        params.y = toInt32((*a)[2]);
        gfx::drawExtrudedText(s().image(), f, params, textureImage);
        s().setFont(saved);
    }

    // An empty text stores 0 for both numbers; without the special case its height would still be
    // that of the font.
    void measure()
    {
        const auto a = io.numbers(1, true);
        const auto text = a ? io.text() : std::nullopt;
        if (!text || !choose((*a)[0]))
            return;
        const gfx::FontMeasurer m(s().font());
        const bool empty = text->empty();
        if (io.storeNumber(empty ? 0 : m.width(*text)))
            io.storeNumber(empty ? 0 : m.height());
    }

    void sizeInCells()
    {
        const auto a = io.numbers(1, true);
        if (!a || !choose((*a)[0]))
            return;
        double width = gfx::roundHalfEven(s().width() / cellWidth);
        // With pages defined, the sheet reports the width of one page, which is already in cells,
        // not that of the whole surface. The height comes from the surface in either case.
        if (target.kind == SurfaceKind::Sheet && host.pages().pageCount != 0)
            width = host.pages().pageWidth;
        if (io.storeNumber(width))
            io.storeNumber(static_cast<double>(gfx::roundHalfEven(s().height() / cellHeight)));
    }

    void setPosition()
    {
        const auto a = io.numbers(4, true);
        if (!a || !choose((*a)[0]))
            return;
        double x = kiv::wholeInRange((*a)[2], 0, 65535), y = kiv::wholeInRange((*a)[3], 0, 65535);
        if (kiv::wholeInRange((*a)[1], 0, 1) == 1) {
            // The page shift is itself in cells, so it must be added before the conversion to
            // pixels. With 80 cells to a page, column 5 on page 3 becomes 5 + 2 * 80 = 165. In
            // pixel mode the offset does this job.
            if (onSheetPage())
                x += pageCells();
            x *= cellWidth;
            y *= cellHeight;
        } else {
            x += offset;
        }
        s().setCurrent(s().fromPixelX(x), s().fromPixelY(y));
    }

    // The reverse of setPosition(): scale units to pixels, then cells if asked, then the page
    // shift taken off.
    void readPosition()
    {
        const auto a = io.numbers(2, true);
        if (!a || !choose((*a)[0]))
            return;
        const double px = s().toPixelX(s().currentX()), py = s().toPixelY(s().currentY());
        double x = 0, y = 0;
        if (kiv::wholeInRange((*a)[1], 0, 1) == 1) {
            x = static_cast<double>(gfx::roundHalfEven(px / cellWidth));
            y = static_cast<double>(gfx::roundHalfEven(py / cellHeight));
            // A position on another page is held to the edge of this one: with 80 cells to a page
            // and page 3 shown, cell 165 reads as 5, but cell 100 gives -60 and reads as 0. The
            // pixel branch has no such limit and can store a negative x.
            if (onSheetPage())
                x = std::clamp(x - pageCells(), 0.0, static_cast<double>(host.pages().pageWidth));
        } else {
            x = static_cast<double>(gfx::roundHalfEven(px)) - offset;
            y = static_cast<double>(gfx::roundHalfEven(py));
        }
        if (io.storeNumber(x))
            io.storeNumber(y);
    }

    // Uses the colour, pen width and position as they stand, and adds no offset because the
    // position already belongs to the surface.
    void printHere()
    {
        const auto a = io.numbers(1, true);
        const auto text = a ? io.text() : std::nullopt;
        if (!text || !choose((*a)[0]))
            return;
        s().print(*text, true);
    }

    // Pure conversion from pixels to cells: the first operand is read but not used, and no target
    // is chosen.
    void cellsOfBox()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        const double w = kiv::wholeInRange((*a)[1], 0, 65535), h = kiv::wholeInRange((*a)[2], 0, 65535);
        if (io.storeNumber(static_cast<double>(gfx::roundHalfEven(w / cellWidth))))
            io.storeNumber(static_cast<double>(gfx::roundHalfEven(h / cellHeight)));
    }

    void wrap()
    {
        const auto a = io.numbers(1, true);
        const auto text = a ? io.text() : std::nullopt;
        const auto width = text ? io.numbers(1, true) : std::nullopt;
        if (!width)
            return;
        // Cleared before the target is chosen, so an empty text or a target without a surface
        // leaves an empty list and stores 0. Missing operands return earlier and keep the old
        // list.
        lines.clear();
        if (!text->empty() && choose((*a)[0]))
            lines = gfx::wrapTextToWidth(gfx::FontMeasurer(s().font()), *text, toInt32((*width)[0]), false);
        io.storeNumber(static_cast<double>(lines.size()));
    }

    // Zero-based. The list must not be empty, or the upper limit would be -1; both callers test
    // for that first.
    std::size_t lineIndex(double n) const
    {
        return static_cast<std::size_t>(kiv::wholeInRange(n, 0, static_cast<int>(lines.size()) - 1));
    }

    // Works on the text given and leaves the wrapped list alone.
    void justify()
    {
        const auto a = io.numbers(1, true);
        const auto text = a ? io.text() : std::nullopt;
        const auto width = text ? io.numbers(1, true) : std::nullopt;
        if (!width || !choose((*a)[0]))
            return;
        io.storeText(gfx::justifyTextLine(gfx::FontMeasurer(s().font()), *text, kiv::wholeInRange((*width)[0], 10, 65535)));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': colourText(); return;
        case 'B': outlinedText(); return;
        case 'C': fontName(); return;
        case 'D': fontSize(); return;
        case 'E': fontStyle(); return;
        case 'F': extrudedText(); return;
        case 'G': measure(); return;
        case 'H': sizeInCells(); return;
        case 'I': setPosition(); return;
        case 'J': readPosition(); return;
        case 'K': printHere(); return;
        case 'L': cellsOfBox(); return;
        case 'M': wrap(); return;
        case 'N': io.storeNumber(static_cast<double>(lines.size())); return;
        case 'O':
            if (const auto a = io.numbers(1, true))
                io.storeText(lines.empty() ? base::Text() : lines[lineIndex((*a)[0])]);
            return;
        case 'P':
            // The text operand is read before the list is tested, so it is consumed even when
            // there is no line to replace.
            if (const auto a = io.numbers(1, true))
                if (const auto text = io.text(); text && !lines.empty())
                    lines[lineIndex((*a)[0])] = *text;
            return;
        case 'Q': justify(); return;
        default: return;
        }
    }
};

}

void execEcrire(StatementIo& io, StatementHost& host)
{
    // The braces fill the members in the order they are declared, so a member added among them
    // must be added here too.
    Ecrire statement { io, host, drawingState(host).writtenLines, {}, 0 };
    statement.run(io.option());
}

}
