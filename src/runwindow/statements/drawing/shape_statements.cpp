/*
 * Runs one statement on a shape control, from setting the whole shape up to changing a single
 * property. The option letter leads either to a step written here or to one inherited from the
 * common sheet statement, and both act on the layer and control kind that execShape chose. Style
 * numbers are limited, and in some cases shifted by one, before they reach the control.
 */
#include "runwindow/statements/drawing/shape_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct Shape : SheetStatement {
    // n, value: the property := value clamped to low..high, plus offset.
    void setShifted(std::string_view property, double high, double offset)
    {
        // The lower limit is 0. With a high of 5 and an offset of 1, the operands 0 to 5 become 1
        // to 6, and 9 becomes 6 as well.
        if (const auto a = io.numbers(2, true))
            setProperty(element((*a)[0]), property, kiv::ClampValue((*a)[1], 0, high) + offset);
    }

    void setColourOf(std::string_view property)
    {
        if (const auto a = io.numbers(2, true))
            setProperty(element((*a)[0]), property, toInt32((*a)[1]));
    }

    void create()
    {
        const auto a = io.numbers(9, true);
        if (!a)
            return;
        forms::Control* shape = element((*a)[0]);
        setProperty(shape, "BackStyle", kiv::ClampValue((*a)[5], 0, 1));
        // The operand counts from 0 and the property from 1, as with DrawMode below.
        setProperty(shape, "BorderStyle", kiv::ClampValue((*a)[6], 0, 5) + 1);
        setProperty(shape, "BorderWidth", (*a)[7]);
        setProperty(shape, "DrawMode", kiv::ClampValue((*a)[8], 0, 14) + 1);
        // The 1 is where the place starts in the list: operands 1 to 4, after the element number
        // and before the styles.
        place(host, layer, shape, *a, 1);
        // The second list is read after the first has been applied. If it fails, the shape keeps
        // its new place and border but is neither raised nor shown here.
        const auto b = io.numbers(5, true);
        if (!b)
            return;
        setProperty(shape, "FillStyle", kiv::ClampValue((*b)[0], 0, 7));
        setProperty(shape, "Shape", kiv::ClampValue((*b)[1], 0, 5));
        setProperty(shape, "BackColor", toInt32((*b)[2]));
        setProperty(shape, "BorderColor", toInt32((*b)[3]));
        setProperty(shape, "FillColor", toInt32((*b)[4]));
        zOrder(shape, 0);
        setProperty(shape, "Visible", true);
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B': placeElement(); return;
        case 'C': storeElementPlace(); return;
        case 'D': setNonZero("Visible"); return;
        case 'E': storeShown(); return;
        case 'F':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        // The limits and shifts of G, H, J, K and L match those in create, so a number means the
        // same style in both. Change them together.
        case 'G': setShifted("BorderStyle", 5, 1); return;
        case 'H': setShifted("BackStyle", 1, 0); return;
        case 'I':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "BorderWidth", (*a)[1]);
            return;
        case 'J': setShifted("DrawMode", 14, 1); return;
        case 'K': setShifted("FillStyle", 7, 0); return;
        case 'L': setShifted("Shape", 5, 0); return;
        case 'M': setColourOf("BackColor"); return;
        case 'N': setColourOf("BorderColor"); return;
        case 'O': setColourOf("FillColor"); return;
        case 'P': findByVisibility(); return;
        default: return;
        }
    }
};

}

void execShape(StatementIo& io, StatementHost& host, Layer layer)
{
    Shape statement { { io, host, layer, layer == Layer::Sheet ? kind::Shape : kind::fShape } };
    statement.run(io.option());
}

}
