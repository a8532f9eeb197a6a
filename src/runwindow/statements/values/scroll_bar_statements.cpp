/*
 * Runs one scroll bar statement for either orientation and either layer. These two choices only
 * select the element kind in kindOf; after that the same code serves all four statements. run
 * offers the option letter to the shared place and state options first and then to its own switch.
 * The bar's range, step and position are held in the control's properties, so setPosition depends
 * on the range that setRange left there.
 */
#include "runwindow/statements/values/scroll_bar_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

#include <cmath>

namespace runwindow {

namespace {

struct ScrollBar : SheetStatement {
    void create()
    {
        const auto a = io.numbers(7, true);
        if (!a)
            return;
        forms::Control* bar = element((*a)[0]);
        place(host, layer, bar, *a, 1);
        // Operands 5 and 6, the last two of the seven, go to the handler binding.
        bindHandlerTag(bar, (*a)[5], (*a)[6]);
        zOrder(bar, 0);
        setProperty(bar, "Visible", true);
    }

    void setRange()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        forms::Control* bar = element((*a)[0]);
        const std::int32_t low = toInt32((*a)[1]);
        const std::int32_t high = toInt32((*a)[2]);
        // The sign of the step is dropped and the result is at least 1: -5 gives 5, and 0 gives 1.
        const std::int32_t step = std::max<std::int32_t>(toInt32(std::fabs((*a)[3])), 1);
        // A reversed range such as 10 and 5 changes nothing, not even the steps; only the refresh
        // below still happens.
        if (low <= high) {
            setProperty(bar, "min", low);
            setProperty(bar, "max", high);
            setProperty(bar, "LargeChange", step);
            setProperty(bar, "SmallChange", step);
        }
        refresh(bar);
    }

    void setPosition()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* bar = element((*a)[0]);
        const double low = numberProperty(bar, "min");
        const double high = numberProperty(bar, "max");
        // Limited to the range read just above: with 10..20, a position of 3 becomes 10.
        setProperty(bar, "Value", kiv::ClampValue((*a)[1], low, high));
        refresh(bar);
    }

    // n: stores the properties in order, stopping at a failed store.
    void storeProperties(std::initializer_list<const char*> names)
    {
        const auto found = elementAlone();
        if (!found)
            return;
        for (const char* name : names)
            if (!io.storeNumber(numberProperty(*found, name)))
                return;
    }

    void run(char option)
    {
        // A true result means the letter has been dealt with, so the switch sees only the letters
        // declined here.
        if (runPlaceAndState(option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'I': bindTag(); return;
        case 'J': storeTag(); return;
        case 'K': setRange(); return;
        case 'L': storeProperties({ "min", "max", "LargeChange" }); return;
        case 'M': setPosition(); return;
        case 'N': storeProperties({ "Value" }); return;
        case 'O': runTagWhenSet(); return;
        case 'P': findByVisibility(); return;
        case 'Q':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        default: return;
        }
    }
};

// The one place where orientation and layer matter together; a layer other than Sheet gives the
// window's kind.
int kindOf(Qt::Orientation orientation, Layer layer)
{
    if (orientation == Qt::Horizontal)
        return layer == Layer::Sheet ? kind::HScroll1 : kind::HHScroll1;
    return layer == Layer::Sheet ? kind::VScroll1 : kind::VVScroll1;
}

}

void execScrollBar(StatementIo& io, StatementHost& host, Qt::Orientation orientation, Layer layer)
{
    ScrollBar statement { { io, host, layer, kindOf(orientation, layer) } };
    statement.run(io.option());
}

}
