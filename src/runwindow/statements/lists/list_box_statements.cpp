/*
 * Carries out a single list-box statement by offering the letter to three shared handlers in turn
 * and then to its own switch. The item options, the list-box options and the state options live in
 * those handlers; what remains here is creation, look, the linked procedure and the item count.
 */
#include "runwindow/statements/lists/list_box_statements.h"

#include "runwindow/statements/lists/item_options.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_options.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct ListBox : SheetStatement {
    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* list = element((*p)[0]);
        const auto font = io.text();
        if (!font)
            return;
        // All operands are read before the first property is set, so an incomplete statement does
        // not leave the list half changed.
        const auto rest = io.numbers(6, true);
        if (!rest)
            return;
        const auto& look = *rest;
        setProperty(list, "FontName", *font);
        setProperty(list, "FontSize", look[0]);
        applyAppearance(list, look[1]);
        setProperty(list, "BackColor", toInt32(look[2]));
        setProperty(list, "ForeColor", toInt32(look[3]));
        bindHandlerTag(list, look[4], look[5]);
        // The first number is the element, so the place starts at index 1.
        place(host, layer, list, *p, 1);
        zOrder(list, 0);
        setProperty(list, "Visible", true);
    }

    void run(char option)
    {
        // The first handler that knows the letter ends the call. A case for B to F in the switch
        // would not be reached, as runItemOption takes them.
        if (runItemOption(*this, option) || runListBoxOption(*this, option)
            || runStateOption(*this, option, 'J', 7))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'Q': runOnTextCondition("Text"); return;
        // The back colour is read first, as in option A.
        case 'R': setColours(*this, ColourOrder::BackThenFore); return;
        case 'S': setFont(); return;
        case 'T': runTagWhenSet(); return;
        case 'U':
            if (const auto list = elementAlone())
                clearItems(*list);
            return;
        case 'V': findByVisibility(); return;
        case 'W': setClamped("Appearance", 1); return;
        case 'X':
            if (const auto list = elementAlone())
                io.storeNumber(itemCount(*list));
            return;
        default: return;
        }
    }
};

}

void execListBox(StatementIo& io, StatementHost& host, Layer layer)
{
    ListBox list { { io, host, layer, layer == Layer::Sheet ? kind::List : kind::FList1 } };
    list.run(io.option());
}

}
