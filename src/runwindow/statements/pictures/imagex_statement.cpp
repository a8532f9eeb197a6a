/*
 * Carries out one IMAGEX statement: run picks the action by the option letter and works on the
 * selection shape or decoration lines of a target, where 0 to 24 are frames and 25 is the sheet.
 * The lines belong to frames, so options on them stop at 24. Positions on the sheet are given
 * relative to the current page: the page offset is added when a Left is set and taken off when it
 * is read. Edit settings live in the FrameEditState obtained from the host, so they outlast the
 * statement that sets them.
 */
#include "base/number_text.h"

#include "runwindow/statements/pictures/imagex_statement.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/picture_box.h"

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

// Decoration lines: Line1 and Line2 the cross-hair, Line3 to Line6 the guides.
constexpr int crossLines[] = { 1, 2 };
// Options X and Y number the guides 0 to 3 and add 3 to reach these lines, so the four must stay
// consecutive.
constexpr int guideLines[] = { 3, 4, 5, 6 };

struct ImageX {
    StatementIo& io;
    StatementHost& host;
    FrameEditState& state;

    // With an offset of 800, a sheet selection placed at 20 gets Left 820, and option F answers 20
    // again. A new use of the sheet shape's Left needs the same correction.
    double pageOffset() const { return host.pages().pageOffset; }

    std::optional<std::vector<double>> operands(int count) { return io.numbers(count, true); }

    // io.number is cut to a whole number here before the range is applied, so 2.7 counts as 2, in
    // line with the operands read in groups.
    std::optional<int> single(int low, int high)
    {
        const auto n = io.number();
        if (!n)
            return std::nullopt;
        return kiv::wholeInRange(std::trunc(*n), low, high);
    }

    // Stops at the first store that fails. The values are all worked out before the first one is
    // stored.
    void store(std::initializer_list<double> values)
    {
        for (const double v : values)
            if (!io.storeNumber(v))
                return;
    }

    forms::Control* shape(int f) { return selectionShape(host, f); }

    // The room of a selection for the statements: the frame's size or the sheet's.
    std::pair<double, double> room(int f)
    {
        const forms::Control* surface = pictureTarget(host, f);
        return { numberProperty(surface, "Width"), numberProperty(surface, "Height") };
    }

    void sizeSelection()
    {
        const auto v = operands(3);
        if (!v)
            return;
        const int f = kiv::wholeInRange((*v)[0], 0, 25);
        forms::Control* s = shape(f);
        const auto [w, h] = room(f);
        // Left is brought back to page terms so that it can be set against the room's width. In a
        // frame 300 wide, a selection at 100 can be at most 200 wide, which keeps its right edge
        // inside.
        const double left = numberProperty(s, "Left") - (f == sheetTarget ? pageOffset() : 0);
        const double top = numberProperty(s, "Top");
        // A sheet selection keeps at least 4 each way; one in a frame may shrink to 0.
        const double least = f == sheetTarget ? 4 : 0;
        setProperty(s, "Width", kiv::ClampValue((*v)[1], least, w - left));
        setProperty(s, "Height", kiv::ClampValue((*v)[2], least, h - top));
    }

    void moveSelection()
    {
        const auto v = operands(3);
        if (!v)
            return;
        const int f = kiv::wholeInRange((*v)[0], 0, 25);
        forms::Control* s = shape(f);
        const auto [w, h] = room(f);
        // The size stays and the place gives way: in a room 300 wide, a selection 80 wide goes no
        // further right than 220.
        const double x = kiv::ClampValue((*v)[1], 0, w - numberProperty(s, "Width"));
        const double y = kiv::ClampValue((*v)[2], 0, h - numberProperty(s, "Height"));
        // The offset is added after limiting, since the limits 0 and w count from the page's edge.
        setProperty(s, "Left", x + (f == sheetTarget ? pageOffset() : 0));
        setProperty(s, "Top", y);
    }

    void placeSheetSelection()
    {
        const auto flag = single(0, 1);
        if (!flag)
            return;
        forms::Control* s = shape(sheetTarget);
        // Flag 0 also shrinks the selection to 8 by 8; flag 1 keeps its size. Either way it goes
        // to the top left of the current page.
        if (*flag == 0) {
            setProperty(s, "Width", 8);
            setProperty(s, "Height", 8);
        }
        setProperty(s, "Top", 0);
        setProperty(s, "Left", pageOffset());
    }

    void setEndHandler()
    {
        const auto v = operands(3);
        if (!v)
            return;
        // One array holds two runs: the keys at f and their arguments at f + selectionCount. Keys
        // are rounded down to tens, so 347 becomes 340. The least key is 10, which leaves 0 to
        // mean that no handler was set, as option P tests. An argument of 40000 is kept as -25536.
        const auto f = static_cast<std::size_t>(kiv::wholeInRange((*v)[0], 0, 25));
        state.endHandlers[f] = static_cast<std::int16_t>(kiv::wholeInRange((*v)[1], 10, 640) / 10 * 10);
        // Arguments above 32767 wrap to 16 bits, as the run window passes them on.
        state.endHandlers[f + selectionCount] = static_cast<std::int16_t>(kiv::wholeInRange((*v)[2], 0, 65535));
    }

    // f 0..24 and one more operand.
    std::optional<std::pair<int, double>> frameAndValue()
    {
        // The second value is handed back without a range, because each option applies its own: 0
        // to 1, 0 to 2, 0 to 6 or a colour.
        const auto v = operands(2);
        if (!v)
            return std::nullopt;
        return std::pair(kiv::wholeInRange((*v)[0], 0, 24), (*v)[1]);
    }

    // Taking the array by reference lets N be deduced, so one loop serves the two cross lines and
    // the four guides.
    template <std::size_t N>
    void setOnLines(int f, const int (&lines)[N], const char* name, double value)
    {
        for (const int line : lines)
            setProperty(frameLine(host, line, f), name, value);
    }

    void crossHair()
    {
        const auto v = frameAndValue();
        if (!v)
            return;
        const auto [f, flag] = *v;
        // Hiding leaves the lines where they are, but showing always puts them back through the
        // middle, so a place given by option S is lost when R shows them again.
        if (kiv::wholeInRange(flag, 0, 1) == 0) {
            setOnLines(f, crossLines, "Visible", false);
            return;
        }
        const auto [w, h] = room(f);
        // Cut twice so the centre is whole: 301.5 becomes 301, half of that is 150.5, and the
        // lines meet at 150.
        const double x = std::trunc(std::trunc(w) / 2), y = std::trunc(std::trunc(h) / 2);
        setLine(frameLine(host, 1, f), 0, y, std::trunc(w), y);
        setLine(frameLine(host, 2, f), x, 0, x, std::trunc(h));
        setOnLines(f, crossLines, "Visible", true);
    }

    void moveCrossHair()
    {
        const auto v = operands(3);
        if (!v)
            return;
        // Visibility is not touched, so a hidden cross-hair moves unseen. Limiting x and y to the
        // frame's whole size keeps both lines within it, edges included.
        const int f = kiv::wholeInRange((*v)[0], 0, 24);
        const auto [w, h] = room(f);
        const double width = std::trunc(w), height = std::trunc(h);
        const double x = kiv::ClampValue((*v)[1], 0, width), y = kiv::ClampValue((*v)[2], 0, height);
        setLine(frameLine(host, 1, f), 0, y, width, y);
        setLine(frameLine(host, 2, f), x, 0, x, height);
    }

    void guides()
    {
        const auto v = frameAndValue();
        if (!v)
            return;
        const auto [f, value] = *v;
        const int mode = kiv::wholeInRange(value, 0, 2);
        // There is one follow flag for all frames, not one each: the latest option U decides it,
        // whichever frame it names. Mode 0 hides the guides, 1 shows them where they lie, and 2
        // first lays them along the selection.
        state.guidesFollow = mode == 2 ? 1 : 0;
        if (mode == 2)
            layGuidesAlongSelection(host, f);
        setOnLines(f, guideLines, "Visible", mode != 0);
    }

    void setGuide()
    {
        // Read uncut so the four coordinates keep their fractions; the frame and guide numbers are
        // therefore cut by hand below. The coordinates are not limited to the frame.
        const auto v = io.numbers(6, false);
        if (!v)
            return;
        const int f = kiv::wholeInRange(std::trunc((*v)[0]), 0, 24), k = kiv::wholeInRange(std::trunc((*v)[1]), 0, 3);
        setLine(frameLine(host, k + 3, f), (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
    }

    static void setLine(forms::Control* line, double x1, double y1, double x2, double y2)
    {
        setProperty(line, "X1", x1);
        setProperty(line, "Y1", y1);
        setProperty(line, "X2", x2);
        setProperty(line, "Y2", y2);
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto v = operands(2))
                setProperty(shape(kiv::wholeInRange((*v)[0], 0, 25)), "Visible", kiv::wholeInRange((*v)[1], 0, 1) == 1);
            return;
        case 'B':
            // The shape is tested for null before its flag is read; without a shape the answer is
            // 0.
            if (const auto f = single(0, 25))
                io.storeNumber(shape(*f) && shape(*f)->isShownFlag() ? 1 : 0);
            return;
        case 'C': sizeSelection(); return;
        case 'D':
            if (const auto f = single(0, 25))
                store({ numberProperty(shape(*f), "Width"), numberProperty(shape(*f), "Height") });
            return;
        case 'E': moveSelection(); return;
        case 'F':
            if (const auto f = single(0, 25))
                store({ numberProperty(shape(*f), "Left") - (*f == sheetTarget ? pageOffset() : 0),
                    numberProperty(shape(*f), "Top") });
            return;
        case 'G':
            // The statement's flag and FillStyle run opposite ways: 1 is stored as 0, and 0 as 1.
            // Option H turns it back, answering 1 for every style other than 1.
            if (const auto v = operands(2))
                setProperty(shape(kiv::wholeInRange((*v)[0], 0, 25)), "FillStyle", kiv::wholeInRange((*v)[1], 0, 1) == 1 ? 0 : 1);
            return;
        case 'H':
            if (const auto f = single(0, 25))
                io.storeNumber(numberProperty(shape(*f), "FillStyle") == 1 ? 0 : 1);
            return;
        case 'I':
            if (const auto mode = single(0, 2))
                state.mode = static_cast<std::int16_t>(*mode);
            return;
        case 'J': io.storeNumber(state.mode); return;
        case 'K': placeSheetSelection(); return;
        case 'L':
            if (const auto flag = single(0, 1))
                state.rightResizeOff = static_cast<std::int16_t>(*flag);
            return;
        case 'M': io.storeNumber(state.rightResizeOff); return;
        case 'N': setEndHandler(); return;
        case 'O':
            // The stored 16-bit values are answered as they are, so an argument given as 40000
            // comes back as -25536.
            if (const auto f = single(0, 25))
                store({ static_cast<double>(state.endHandlers[static_cast<std::size_t>(*f)]),
                    static_cast<double>(state.endHandlers[static_cast<std::size_t>(*f + selectionCount)]) });
            return;
        case 'P':
            if (const auto f = single(0, 25)) {
                // Nothing is run for a target without a key. Otherwise key and argument are handed
                // to io together, and this statement carries on to its end.
                const std::int16_t key = state.endHandlers[static_cast<std::size_t>(*f)];
                if (key != 0)
                    io.runAfterStatement(key, state.endHandlers[static_cast<std::size_t>(*f + selectionCount)]);
            }
            return;
        case 'Q':
            if (const auto v = frameAndValue()) {
                // Cross-hair and selection shape share one colour here, and one line style in
                // option T; the guides have their own in V and W.
                const double colour = static_cast<double>(toInt32(v->second));
                setOnLines(v->first, crossLines, "BorderColor", colour);
                setProperty(shape(v->first), "BorderColor", colour);
            }
            return;
        case 'R': crossHair(); return;
        case 'S': moveCrossHair(); return;
        case 'T':
            if (const auto v = frameAndValue()) {
                const int style = kiv::wholeInRange(v->second, 0, 6);
                setOnLines(v->first, crossLines, "BorderStyle", style);
                setProperty(shape(v->first), "BorderStyle", style);
            }
            return;
        case 'U': guides(); return;
        case 'V':
            if (const auto v = frameAndValue())
                setOnLines(v->first, guideLines, "BorderColor", static_cast<double>(toInt32(v->second)));
            return;
        case 'W':
            if (const auto v = frameAndValue())
                setOnLines(v->first, guideLines, "BorderStyle", kiv::wholeInRange(v->second, 0, 6));
            return;
        case 'X': setGuide(); return;
        case 'Y':
            if (const auto v = operands(2)) {
                const forms::Control* line = frameLine(host, kiv::wholeInRange((*v)[1], 0, 3) + 3, kiv::wholeInRange((*v)[0], 0, 24));
                store({ numberProperty(line, "X1"), numberProperty(line, "Y1"), numberProperty(line, "X2"),
                    numberProperty(line, "Y2") });
            }
            return;
        default: return;
        }
    }
};

}

void execImageX(StatementIo& io, StatementHost& host)
{
    // The object is a temporary, but its state member refers to the host's record, so what options
    // I, L, N and U write there is found by later statements.
    ImageX { io, host, frameEditState(host) }.run(io.option());
}

}
