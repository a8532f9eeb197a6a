#include "runwindow/statements/lists/list_box_statements.h"

#include "runwindow/statements/lists/item_options.h"
#include "runwindow/statements/lists/list_items.h"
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
        place(window, layer, list, *p, 1);
        zOrder(list, 0);
        setProperty(list, "Visible", true);
    }

    void run(char option)
    {
        if (runItemOption(*this, option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'G':
            if (const auto list = elementAlone())
                io.storeNumber(numberProperty(*list, "ListIndex")) && io.storeText(textProperty(*list, "Text"));
            return;
        case 'H': placeElement(); return;
        case 'I': storeElementPlace(); return;
        case 'J': setNonZero("Visible"); return;
        case 'K': storeShown(); return;
        case 'L': setNonZero("Enabled"); return;
        case 'M': storeEnabled(); return;
        case 'N': setZOrder(); return;
        case 'O': bindTag(); return;
        case 'P': storeTag(); return;
        case 'Q': runOnTextCondition("Text"); return;
        case 'R':
            if (const auto a = io.numbers(3, true)) {
                forms::Control* list = element((*a)[0]);
                setProperty(list, "ForeColor", toInt32((*a)[2]));
                setProperty(list, "BackColor", toInt32((*a)[1]));
            }
            return;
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

void execListBox(StatementIo& io, RunWindow& window, Layer layer)
{
    ListBox list { { io, window, layer, layer == Layer::Sheet ? kind::List : kind::FList1 } };
    list.run(io.option());
}

}
