/*
 * Runs one slider statement: execSlider chooses the element kind from the layer, and run maps the
 * option letter to an action on the control's properties. Range and position live in min, max and
 * Value, with setPosition limiting to the range in force. The control's tag is a second store for
 * a position: option M writes it, N reports it and O puts it back into Value. The skin colour is
 * apart from this, being one global shared by both layers.
 */
#include "runwindow/statements/values/slider_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

#include <cmath>
#include <cstdio>

namespace runwindow {

namespace {

// The position as decimal text without blanks, "." as separator.
base::Text positionText(double value)
{
    // The longest finite result, such as -1.23456789012345e-308, is 22 characters and a
    // terminator, so 32 bytes hold it.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return base::Text(text);
}

struct Slider : SheetStatement {
    bool fixed() const { return layer == Layer::Fixed; }

    void create()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        forms::Control* slider = element((*a)[0]);
        // Layer::Sheet is passed for window sliders too. Options B and C do the same, and the
        // three must agree for a place read back to match the one that was set.
        place(host, Layer::Sheet, slider, *a, 1);
        setProperty(slider, "max", 1);
        setProperty(slider, "min", 0);
        setProperty(slider, "Value", 0);
        zOrder(slider, 0);
        setProperty(slider, "Visible", true);
        setProperty(slider, "Enabled", true);
        // The starting tag differs by layer. Option M later replaces either form with the bare
        // position.
        if (slider)
            slider->setTag(fixed() ? "0:0" : "0");
    }

    void setRange()
    {
        const auto a = io.numbers(3, false);
        if (!a)
            return;
        forms::Control* slider = element(rounded((*a)[0]));
        const double low = (*a)[1];
        // A high below low is raised to low, so 8 and 3 give the range 8..8.
        const double high = (*a)[2] < low ? low : (*a)[2];
        setProperty(slider, "max", high);
        setProperty(slider, "min", low);
    }

    void setPosition()
    {
        const auto a = io.numbers(2, false);
        if (!a)
            return;
        // A fractional element number is resolved by layer: 2.7 names slider 3 on the window and
        // slider 2 on the sheet. Option L does it the other way round, so sharing one conversion
        // would change which slider a script reaches.
        forms::Control* slider = element(fixed() ? rounded((*a)[0]) : truncated((*a)[0]));
        const double low = numberProperty(slider, "min");
        const double high = numberProperty(slider, "max");
        setProperty(slider, "Value", kiv::ClampValue((*a)[1], low, high));
    }

    void setSkinColour()
    {
        const auto c = io.number();
        if (!c)
            return;
        const double whole = truncated(*c);
        // Tested before the cast, since converting a double outside the 32-bit range is undefined.
        // A value such as 3000000000, or a NaN, which fails both comparisons, leaves the colour as
        // it was.
        if (whole >= -2147483648.0 && whole <= 2147483647.0)
            SliderSkinColor = static_cast<std::int32_t>(whole);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto a = io.numbers(5, true))
                place(host, Layer::Sheet, element((*a)[0]), *a, 1);
            return;
        case 'C':
            if (const auto found = elementAlone())
                storePlace(io, host, Layer::Sheet, *found);
            return;
        case 'D': setZOrder(); return;
        case 'E': setSkinColour(); return;
        case 'F': setRange(); return;
        case 'G':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "min")) && io.storeNumber(numberProperty(*found, "max"));
            return;
        case 'H': setPosition(); return;
        case 'I':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "Value"));
            return;
        case 'J':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        case 'K':
            if (const auto a = io.numbers(2, false))
                setProperty(element(truncated((*a)[0])), "TickFrequency", std::fabs((*a)[1]));
            return;
        case 'L':
            if (const auto a = io.numbers(2, false)) {
                forms::Control* slider = element(fixed() ? truncated((*a)[0]) : rounded((*a)[0]));
                // Both steps get the same size without its sign, so -5 sets 5.
                setProperty(slider, "LargeChange", std::fabs((*a)[1]));
                setProperty(slider, "SmallChange", std::fabs((*a)[1]));
            }
            return;
        case 'M':
            // Two separate tests: found may be empty, and the pointer it holds may be null.
            if (const auto found = elementAlone(); found && *found)
                (*found)->setTag(positionText(numberProperty(*found, "Value")));
            return;
        case 'N':
            if (const auto found = elementAlone())
                io.storeNumber(*found ? base::leadingNumber((*found)->tag(), kiv::TextNumber) : 0);
            return;
        case 'O':
            if (const auto found = elementAlone(); found && *found)
                setProperty(*found, "Value", base::leadingNumber((*found)->tag(), kiv::TextNumber));
            return;
        default: return;
        }
    }
};

}

void execSlider(StatementIo& io, StatementHost& host, Layer layer)
{
    Slider statement { { io, host, layer, layer == Layer::Sheet ? kind::Slide : kind::Slidef } };
    statement.run(io.option());
}

}
