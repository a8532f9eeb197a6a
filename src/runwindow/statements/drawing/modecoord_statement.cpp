/*
 * Sets or reads the coordinate scale of one picture frame. The option letter decides how many
 * operands are read, the frame number picks the surface, and the scale lives on that surface, so
 * nothing is kept here between statements. Without a surface the statement ends with no variable
 * written.
 */
#include "runwindow/statements/drawing/coordinate_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/drawing/surface_settings.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include <cmath>

namespace runwindow {

void execModeCoord(StatementIo& io, StatementHost& host)
{
    const char option = io.option();
    const int count = option == 'A' ? 5 : 1;
    if (option < 'A' || option > 'D')
        return;
    // The four scale values of A keep their fractions, so the frame number is truncated by itself
    // below: 3.7 means frame 3.
    const auto a = io.numbers(count, option != 'A');
    if (!a)
        return;
    const DrawingTarget t = drawingTarget(host, targets::framesOnly, kiv::wholeInRange(std::trunc((*a)[0]), 0, 24));
    if (!t.surface)
        return;
    forms::PictureSurface& s = *t.surface;
    switch (option) {
    case 'A': s.setScale((*a)[1], (*a)[2], (*a)[3], (*a)[4]); return;
    case 'B': setSetting(s, "ScaleMode", 3); return;
    case 'C':
        if (io.storeNumber(s.scaleWidth()))
            io.storeNumber(s.scaleHeight());
        return;
    case 'D':
        // Right and bottom are derived: a left of -10 and a width of 20 store -10 and 10.
        if (io.storeNumber(s.scaleLeft()) && io.storeNumber(s.scaleLeft() + s.scaleWidth()) && io.storeNumber(s.scaleTop()))
            io.storeNumber(s.scaleTop() + s.scaleHeight());
        return;
    default: return;
    }
}

}
