/*
 * Runs one progress bar statement: execGauge chooses the element kind from the layer, and run
 * turns the option letter into an action. Operands come from io, and a failed read ends the action
 * at that point. The statement keeps nothing between calls; range and position live in the
 * control's min, max and Value properties. So setPosition limits a value to the range set earlier,
 * and the percentage options work from the control alone.
 */
#include "runwindow/statements/values/gauge_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "common/window_shape.h"
#include "forms/control.h"

#include <cmath>

namespace runwindow {

namespace {

// A colour operand as 32 bits; one that does not fit gives 0.
std::uint32_t colourOf(double value)
{
    return static_cast<std::uint32_t>(toInt32(value));
}

struct Gauge : SheetStatement {
    void setColours(forms::Control* bar, double back, double fore)
    {
        // The colour call takes a reference, so a null element has to be turned away here.
        if (bar)
            common::SetProgressBarColours(*bar, colourOf(back), colourOf(fore));
    }

    // Operand 0 names the bar, place reads from operand 1 on, and 5 to 7 set the look. The two
    // colours are a second read: if it fails, the bar is already placed and reset, but this method
    // has not shown it.
    void create()
    {
        const auto a = io.numbers(8, true);
        if (!a)
            return;
        forms::Control* bar = element((*a)[0]);
        setProperty(bar, "Orientation", (*a)[7]);
        setProperty(bar, "Appearance", (*a)[5]);
        setProperty(bar, "BorderStyle", (*a)[6]);
        place(host, layer, bar, *a, 1);
        setProperty(bar, "max", 1);
        setProperty(bar, "min", 0);
        setProperty(bar, "Value", 0);
        setProperty(bar, "ToolTipText", base::Text());
        const auto colours = io.numbers(2, true);
        if (!colours)
            return;
        setColours(bar, (*colours)[0], (*colours)[1]);
        zOrder(bar, 0);
        setProperty(bar, "Visible", true);
    }

    void setRange()
    {
        const auto a = io.numbers(3, false);
        if (!a)
            return;
        // The element number is cut to a whole one, 2.7 naming bar 2, while low and high go on as
        // read.
        forms::Control* bar = element(truncated((*a)[0]));
        const double low = (*a)[1];
        // A high below low is raised to low, so operands 10 and 4 give the range 10..10.
        const double high = (*a)[2] < low ? low : (*a)[2];
        setProperty(bar, "max", high);
        setProperty(bar, "min", low);
    }

    void setPosition()
    {
        const auto a = io.numbers(2, false);
        if (!a)
            return;
        forms::Control* bar = element(truncated((*a)[0]));
        const double low = numberProperty(bar, "min");
        const double high = numberProperty(bar, "max");
        // Limited to the bar's present range: with 0..50, a position of 70 becomes 50.
        setProperty(bar, "Value", kiv::ClampValue((*a)[1], low, high));
    }

    double percentOf(const forms::Control* bar)
    {
        const double value = numberProperty(bar, "Value");
        return gaugePercent(value, numberProperty(bar, "max"));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': placeElement(); return;
        case 'C': storeElementPlace(); return;
        case 'D': setNonZero("Visible"); return;
        case 'E': storeShown(); return;
        case 'F': setZOrder(); return;
        case 'G': setClamped("Appearance", 1); return;
        case 'H': setClamped("BorderStyle", 1); return;
        case 'I': setClamped("Orientation", 1); return;
        case 'J': setRange(); return;
        case 'K':
            // The && stops at a failed store, so max is not stored once min has failed.
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "min")) && io.storeNumber(numberProperty(*found, "max"));
            return;
        case 'L': setPosition(); return;
        case 'M':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "Value"));
            return;
        case 'N': findByVisibility(); return;
        case 'O':
            if (const auto a = io.numbers(3, true))
                setColours(element((*a)[0]), (*a)[1], (*a)[2]);
            return;
        case 'P':
            if (const auto found = elementAlone())
                if (const auto text = io.text()) {
                    setProperty(*found, "ToolTipText", trimSpaces(*text));
                    refresh(*found);
                }
            return;
        case 'Q':
            if (const auto found = elementAlone())
                io.storeText(trimSpaces(textProperty(*found, "ToolTipText")));
            return;
        case 'R':
            if (const auto found = elementAlone()) {
                // The same figure as option S, as text with a percent sign; at Value 75 of max 200
                // the tip ends up as 37%.
                setProperty(*found, "ToolTipText", io.numberShown(percentOf(*found)) + "%");
                refresh(*found);
            }
            return;
        case 'S':
            if (const auto found = elementAlone())
                io.storeNumber(percentOf(*found));
            return;
        case 'T':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        default: return;
        }
    }
};

}

double gaugePercent(double value, double max)
{
    // One percent of max: for max 200 it is 2, so value 75 gives 37.5 and floor makes it 37.
    const double m = max / 100;
    return std::floor(value / m);
}

void execGauge(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base. Any layer but Sheet gets the window's kind.
    Gauge statement { { io, host, layer, layer == Layer::Sheet ? kind::PBar : kind::PBarf } };
    statement.run(io.option());
}

}
