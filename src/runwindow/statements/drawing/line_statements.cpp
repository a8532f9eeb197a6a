/*
 * Runs one statement on a line control, with a letter read first choosing whether to place the
 * line, change one property or store its end points. execLine joins the operands, the host and the
 * layer's control kind into a statement object, and run hands over to one step of it. The x
 * coordinates are converted for the layer on the way in and on the way out, while the y
 * coordinates are used as they are.
 */
#include "runwindow/statements/drawing/line_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct Line : SheetStatement {
    void create()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        forms::Control* line = element((*a)[0]);
        setProperty(line, "x1", placedX(host, layer, (*a)[1]));
        setProperty(line, "y1", (*a)[2]);
        setProperty(line, "X2", placedX(host, layer, (*a)[3]));
        setProperty(line, "Y2", (*a)[4]);
        // Raised and shown after the ends are set, so a hidden line does not appear at its old
        // place.
        zOrder(line, 0);
        setProperty(line, "Visible", true);
    }

    void storeEnds()
    {
        const auto found = elementAlone();
        if (!found)
            return;
        const forms::Control* line = *found;
        // The chain stops at the first store that fails, so the variables after it are not
        // written.
        io.storeNumber(rounded(reportedX(host, layer, numberProperty(line, "x1"))))
            && io.storeNumber(rounded(numberProperty(line, "y1")))
            && io.storeNumber(rounded(reportedX(host, layer, numberProperty(line, "X2"))))
            && io.storeNumber(rounded(numberProperty(line, "Y2")));
    }

    void run(char option)
    {
        switch (option) {
        case 'A': create(); return;
        case 'B':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "BorderColor", toInt32((*a)[1]));
            return;
        case 'C':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "BorderWidth", (*a)[1]);
            return;
        case 'D': setClamped("BorderStyle", 6); return;
        case 'E': setNonZero("Visible"); return;
        case 'F': setZOrder(); return;
        case 'G': storeEnds(); return;
        default: return;
        }
    }
};

}

void execLine(StatementIo& io, StatementHost& host, Layer layer)
{
    Line statement { { io, host, layer, layer == Layer::Sheet ? kind::LLine : kind::FLine } };
    statement.run(io.option());
}

}
