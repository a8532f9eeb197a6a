#include "runwindow/statements/lists/checklist_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/lists/item_options.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_options.h"
#include "runwindow/statements/lists/list_look.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

constexpr double highestItemIndex = 65535;

struct CheckList : SheetStatement {
    void create()
    {
        const auto p = io.numbers(5, true);
        if (!p)
            return;
        forms::Control* list = element((*p)[0]);
        if (!readListLook(io, list, 4))
            return;
        place(host, layer, list, *p, 1);
        bindHandlerTag(list, 0, 0);
        zOrder(list, 0);
        setProperty(list, "Visible", true);
    }

    // Item index i (0-based) when it exists.
    static bool tickable(const forms::Control* list, double i) { return i < itemCount(list); }

    void run(char option)
    {
        if (runItemOption(*this, option) || runListBoxOption(*this, option)
            || runStateOption(*this, option, 'J', 5))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'O': setColours(*this, ColourOrder::BackThenFore); return;
        case 'P': setFont(); return;
        case 'Q':
            if (const auto list = elementAlone())
                clearItems(*list);
            return;
        case 'R': findByVisibility(); return;
        case 'S': setClamped("Appearance", 1); return;
        case 'T':
            if (const auto a = io.numbers(2, true)) {
                const forms::Control* list = element((*a)[0]);
                const double i = kiv::ClampValue((*a)[1], 0, highestItemIndex);
                const bool ticked = list && tickable(list, i) && list->indexedProperty("Selected", static_cast<int>(i)).toBool();
                io.storeNumber(ticked ? 1 : 0);
            }
            return;
        case 'U':
            if (const auto a = io.numbers(3, true)) {
                forms::Control* list = element((*a)[0]);
                const double i = kiv::ClampValue((*a)[1], 0, highestItemIndex);
                if (list && tickable(list, i))
                    list->setIndexedProperty("Selected", static_cast<int>(i), kiv::ClampValue((*a)[2], 0, 1) == 1);
            }
            return;
        case 'V':
            if (const auto list = elementAlone())
                io.storeNumber(itemCount(*list));
            return;
        case 'W': bindTag(); return;
        default: return;
        }
    }
};

}

void execCheckList(StatementIo& io, StatementHost& host, Layer layer)
{
    CheckList list { { io, host, layer, layer == Layer::Sheet ? kind::XList : kind::XFList1 } };
    list.run(io.option());
}

}
