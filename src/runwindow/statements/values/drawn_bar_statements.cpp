/*
 * Runs progress bars whose controls are set up for 0 to 100, while the range a script works in is
 * kept apart, by layer and element. create resets that range, setRange changes it, and setBar
 * turns a value into a percentage with percentOfRange before it reaches the control. A range that
 * was never set is 0 to 0 and yields 0 percent.
 */
#include "runwindow/statements/values/drawn_bar_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

#include <array>
#include <cmath>

namespace runwindow {

namespace {

struct Range {
    double low = 0;
    double high = 0;
};

// The ranges of the elements 0..127 of each array; kept for the whole program, across runs.
std::array<Range, maxElementIndex + 1>& ranges(Layer layer)
{
    static std::array<Range, maxElementIndex + 1> sheet;
    static std::array<Range, maxElementIndex + 1> fixed;
    return layer == Layer::Sheet ? sheet : fixed;
}

struct DrawnBar : SheetStatement {
    // Element n (truncated) made to exist: its index and the control.
    std::pair<int, forms::Control*> bar(double n)
    {
        const int index = host.ensureElement(kind, toInt32(n));
        return { index, host.element(kind, index) };
    }

    // The index must lie within the array, as [] doesn't check it; the callers pass the one that
    // bar returned.
    Range& rangeOf(int index) { return ranges(layer)[static_cast<std::size_t>(index)]; }

    void create()
    {
        const auto a = io.numbers(7, true);
        if (!a)
            return;
        const auto [index, element] = bar((*a)[0]);
        // Both layers place x on the shown page.
        setProperty(element, "Left", toInt32(placedX(host, Layer::Sheet, (*a)[1])));
        setProperty(element, "Top", toInt32((*a)[2]));
        setProperty(element, "Width", toInt32((*a)[3]));
        setProperty(element, "Height", toInt32((*a)[4]));
        setProperty(element, "Orientation", kiv::ClampValue((*a)[5], 0, 1));
        setProperty(element, "Scrolling", kiv::ClampValue((*a)[6], 0, 9));
        setProperty(element, "max", 100);
        setProperty(element, "min", 0);
        setProperty(element, "Value", 0);
        zOrder(element, 0);
        setProperty(element, "Visible", true);
        // Ranges outlive a run, so without this a new bar would start with one left from before.
        rangeOf(index) = { 0, 100 };
    }

    void setRange()
    {
        const auto a = io.numbers(3, false);
        if (!a)
            return;
        const auto [index, element] = bar(truncated((*a)[0]));
        // Negating the less-than refuses equal bounds and NaN as well as reversed ones, which
        // keeps the divisor in percentOfRange above zero. The bar has been made to exist by then
        // all the same.
        if (!((*a)[1] < (*a)[2]))
            return;
        rangeOf(index) = { (*a)[1], (*a)[2] };
        setProperty(element, "Value", 0);
    }

    void storeRange()
    {
        const auto n = io.number();
        if (!n)
            return;
        const Range& r = rangeOf(bar(truncated(*n)).first);
        io.storeNumber(r.low) && io.storeNumber(r.high);
    }

    void setBar()
    {
        const auto a = io.numbers(3, false);
        if (!a)
            return;
        const auto [index, element] = bar(truncated((*a)[0]));
        const int mode = kiv::wholeInRange(truncated((*a)[1]), 0, 1);
        const Range r = rangeOf(index);
        // Mode 0 takes a percentage directly, mode 1 a value in the bar's range. In the range
        // 50..250, a value of 100 gives (100 - 50) * 100 / 200 = 25.
        const double p = mode == 0 ? kiv::ClampValue((*a)[2], 0, 100) : percentOfRange((*a)[2], r.low, r.high);
        setProperty(element, "Value", truncated(p));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': setNonZero("Visible"); return;
        case 'C':
            if (const auto a = io.numbers(2, true))
                zOrder(element((*a)[0]), kiv::ClampValue((*a)[1], 0, 1) == 1 ? 0 : 1);
            return;
        case 'D':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "Color", toInt32((*a)[1]));
            return;
        case 'E': setRange(); return;
        case 'F': storeRange(); return;
        case 'G': setBar(); return;
        case 'H':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "Value"));
            return;
        default: return;
        }
    }
};

}

// Expects low below high. Clamping first keeps the result within 0..100, and the signs of the
// bounds choose the formula.
double percentOfRange(double v, double low, double high)
{
    double p = kiv::ClampValue(v, low, high);
    if (low >= 0 && high > 0) {
        p = p - low;
        const double k = 100 / (high - low);
        return p * k;
    }
    if (low < 0 && high <= 0) {
        const double a = std::fabs(high);
        const double b = std::fabs(low);
        // Absolute values reverse the order here, so p is the distance down from high and is taken
        // from 100 at the end. For -200..-100 and v = -125: 125 - 100 = 25, k = 1, result 75.
        p = std::fabs(p) - a;
        const double k = 100 / (b - a);
        return 100 - p * k;
    }
    if (low < 0 && high > 0) {
        // Shifts the range to start at 0: for -50..150, v = 0 becomes 50, k is 0.5 and the result
        // 25.
        p = p + std::fabs(low);
        const double k = 100 / (high + std::fabs(low));
        return p * k;
    }
    // Reached by a range of 0 to 0, which has no width to divide by.
    return 0;
}

void execDrawnBar(StatementIo& io, StatementHost& host, Layer layer)
{
    DrawnBar statement { { io, host, layer, layer == Layer::Sheet ? kind::Cpbar2 : kind::Cpbar } };
    statement.run(io.option());
}

}
