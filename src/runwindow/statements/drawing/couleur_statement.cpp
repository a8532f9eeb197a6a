/*
 * Reads colours and amounts as numbers, passes them to the colour functions of base, and stores
 * the result as a number or, for option E, as text. Nothing is kept between statements, and an
 * option whose operands cannot be read stores nothing.
 */
#include "runwindow/statements/drawing/couleur_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "base/colour.h"
#include "base/text.h"

namespace runwindow {

namespace {

void split(StatementIo& io)
{
    const auto a = io.numbers(1, true);
    if (!a)
        return;
    const std::int32_t c = toInt32((*a)[0]);
    // The three components fill three result variables in turn, and a failed store ends the chain.
    if (io.storeNumber(base::colourComponent(c, 1)) && io.storeNumber(base::colourComponent(c, 2)))
        io.storeNumber(base::colourComponent(c, 3));
}

}

void execCouleur(StatementIo& io, StatementHost&)
{
    switch (io.option()) {
    case 'A': split(io); return;
    case 'B':
        // The components are brought into 0 to 255 before they are packed, so one cannot spill
        // into its neighbour.
        if (const auto a = io.numbers(3, true))
            io.storeNumber(base::composeColour(kiv::wholeInRange((*a)[0], 0, 255), kiv::wholeInRange((*a)[1], 0, 255), kiv::wholeInRange((*a)[2], 0, 255)));
        return;
    case 'C':
        // The colour is the last operand but the first argument. The amount starts at 1, not 0.
        if (const auto a = io.numbers(4, true))
            io.storeNumber(base::shadeColour(toInt32((*a)[3]), kiv::wholeInRange((*a)[0], 0, 1) == 1, kiv::wholeInRange((*a)[1], 1, 255),
                kiv::wholeInRange((*a)[2], 0, 3)));
        return;
    case 'D':
        if (const auto a = io.numbers(2, true))
            io.storeNumber(base::halfMixColours(toInt32((*a)[0]), toInt32((*a)[1])));
        return;
    case 'E':
        if (const auto a = io.numbers(1, true))
            io.storeText(base::TextView(base::trimBlanks(base::TextView(base::colorToHex(toInt32((*a)[0]))))));
        return;
    case 'F':
        // The third operand is the opacity, on a scale of 0 to 255 and not in percent.
        if (const auto a = io.numbers(3, true))
            io.storeNumber(base::overlayColours(toInt32((*a)[0]), toInt32((*a)[1]), kiv::wholeInRange((*a)[2], 0, 255)));
        return;
    default: return;
    }
}

}
