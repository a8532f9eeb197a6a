#include "runwindow/statements/drawing/jaugex_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/drawing/spare_bars.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "forms/control.h"

namespace runwindow {

void execJaugex(StatementIo& io, StatementHost& host)
{
    const char option = io.option();
    forms::Control* bar = spareBar(host, "Xjauge");
    if (!bar)
        return;
    switch (option) {
    case 'A':
        if (const auto a = io.numbers(9, true))
            placeSpareBar(host, *bar, *a);
        return;
    case 'B':
        if (const auto a = io.numbers(1, true))
            showSpareBar(*bar, kiv::wholeInRange((*a)[0], 0, 1) == 1);
        return;
    case 'C':
        if (const auto a = io.numbers(1, true))
            zOrder(bar, kiv::wholeInRange((*a)[0], 0, 1) == 1 ? 0 : 1);
        return;
    case 'D': io.storeNumber(numberProperty(bar, "Value")); return;
    case 'E':
        if (const auto a = io.numbers(1, false)) {
            setProperty(bar, "Value", (*a)[0]);
            bar->update();
        }
        return;
    case 'F': io.storeNumber(numberProperty(bar, "max")); return;
    case 'G':
        if (const auto a = io.numbers(1, false)) {
            setProperty(bar, "Value", 0);
            setProperty(bar, "max", (*a)[0]);
            setProperty(bar, "Value", 0);
        }
        return;
    default: return;
    }
}

}
