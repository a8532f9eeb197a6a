#pragma once

// What the icon view and list view statements share: both drive a controls::ListView.

#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "controls/list_view.h"

namespace runwindow {

struct ListViewFamily : SheetStatement {
    static controls::ListView* view(forms::Control* element) { return dynamic_cast<controls::ListView*>(element); }

    // The view of a new create, its columns and items cleared; null when the element is no view.
    static controls::ListView* clearedView(forms::Control* element)
    {
        controls::ListView* v = view(element);
        if (v) {
            v->clearColumns();
            v->clearItems();
        }
        return v;
    }

    // n, i, ...: item i of element n with the rest of the group.
    template <typename Act>
    void onItem(int count, Act act)
    {
        if (const auto p = io.numbers(count, true))
            if (controls::ListView* v = view(element((*p)[0])))
                act(*v, toInt32((*p)[1]), *p);
    }
};

}
