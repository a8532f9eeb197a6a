/*
 * Runs one up-down control statement for two families that differ in whether a width is given. The
 * family settles how many place operands there are, and create, option B and storePlace all follow
 * that count, so they have to change together. It also selects the element kind, along with the
 * layer, in kindOf. Range, value and increment are held in the control's properties; setValue
 * limits a value to the range found there.
 */
#include "runwindow/statements/values/up_down_statements.h"

#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// Stays an aggregate so that execUpDown can fill the base and then family by braces.
struct UpDown : SheetStatement {
    UpDownFamily family;

    bool withWidth() const { return family == UpDownFamily::WithWidth; }
    // The number of place operands: x, y, width and height, or x, y and height. The operand counts
    // and indexes in create and option B are built from it.
    int placeCount() const { return withWidth() ? 4 : 3; }

    // x, y, (width,) height from the operands at `first`.
    void placeFrom(forms::Control* control, const std::vector<double>& a, std::size_t first)
    {
        setProperty(control, "Left", placedX(host, layer, a[first]));
        setProperty(control, "Top", a[first + 1]);
        if (withWidth())
            setProperty(control, "Width", a[first + 2]);
        // Height is the last place operand in both families: with first 1 it is index 4 when there
        // is a width and index 3 when there is none.
        setProperty(control, "Height", a[first + placeCount() - 1]);
    }

    void create()
    {
        // Control number, place and two handler operands: 7 with a width, 6 without.
        const auto a = io.numbers(placeCount() + 3, true);
        if (!a)
            return;
        forms::Control* control = element((*a)[0]);
        placeFrom(control, *a, 1);
        // The handler operands follow the place: indexes 5 and 6 with a width, 4 and 5 without.
        bindHandlerTag(control, (*a)[placeCount() + 1], (*a)[placeCount() + 2]);
        setProperty(control, "ToolTipText", base::Text());
        zOrder(control, 0);
        setProperty(control, "Visible", true);
    }

    void storePlace()
    {
        const auto found = elementAlone();
        if (!found)
            return;
        // Collected in the order placeFrom takes them, so a script can hand the stored numbers
        // back to option B. reportedX stands against placedX there.
        std::vector<double> values { rounded(reportedX(host, layer, numberProperty(*found, "Left"))),
            rounded(numberProperty(*found, "Top")) };
        if (withWidth())
            values.push_back(rounded(numberProperty(*found, "Width")));
        values.push_back(rounded(numberProperty(*found, "Height")));
        for (const double v : values)
            if (!io.storeNumber(v))
                return;
    }

    void setValue()
    {
        const auto a = io.numbers(2, false);
        if (!a)
            return;
        // Rounded here but truncated in option K: 2.7 names control 3 for the value and control 2
        // for the range.
        forms::Control* control = element(rounded((*a)[0]));
        const double low = numberProperty(control, "min");
        const double high = numberProperty(control, "max");
        // With a range of 0..10, a value of 12 becomes 10.
        setProperty(control, "Value", kiv::ClampValue((*a)[1], low, high));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto a = io.numbers(placeCount() + 1, true))
                placeFrom(element((*a)[0]), *a, 1);
            return;
        case 'C': storePlace(); return;
        case 'D': setNonZero("Visible"); return;
        case 'E': storeShown(); return;
        case 'F': setNonZero("Enabled"); return;
        case 'G': storeEnabled(); return;
        case 'H': setZOrder(); return;
        case 'I': bindTag(); return;
        case 'J': storeTag(); return;
        case 'K':
            if (const auto a = io.numbers(3, false)) {
                forms::Control* control = element(truncated((*a)[0]));
                setProperty(control, "min", (*a)[1]);
                setProperty(control, "max", (*a)[2]);
            }
            return;
        case 'L':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "min")) && io.storeNumber(numberProperty(*found, "max"));
            return;
        case 'M': setValue(); return;
        case 'N':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "Value"));
            return;
        case 'O':
            if (const auto a = io.numbers(2, false))
                setProperty(element(rounded((*a)[0])), "Increment", (*a)[1]);
            return;
        case 'P':
            if (const auto found = elementAlone())
                io.storeNumber(numberProperty(*found, "Increment"));
            return;
        case 'Q':
            if (const auto found = elementAlone())
                if (const auto text = io.text())
                    setProperty(*found, "ToolTipText", trimSpaces(*text));
            return;
        case 'R': storeText("ToolTipText"); return;
        default: return;
        }
    }
};

// Any layer but Sheet gives the kind used on the window.
int kindOf(UpDownFamily family, Layer layer)
{
    if (family == UpDownFamily::WithWidth)
        return layer == Layer::Sheet ? kind::BBvertivcal : kind::Bvertivcal;
    return layer == Layer::Sheet ? kind::BBhorizontal : kind::Bhorizontal;
}

}

void execUpDown(StatementIo& io, StatementHost& host, UpDownFamily family, Layer layer)
{
    // The inner braces fill the SheetStatement base, and family follows as this type's own field.
    UpDown statement { { io, host, layer, kindOf(family, layer) }, family };
    statement.run(io.option());
}

}
