/*
 * Maps five letters to the methods of SheetStatement and reports whether the letter was one of
 * them, so that a caller tries its own options only after false.
 */
#include "runwindow/statements/views/view_options.h"

#include "runwindow/statements/sheet_statement.h"

namespace runwindow {

bool runViewOption(SheetStatement& statement, char option)
{
    switch (option) {
    case 'B': statement.setNonZero("Enabled"); return true;
    case 'C': statement.setNonZero("Visible"); return true;
    case 'D': statement.setZOrder(); return true;
    case 'E': statement.placeElement(); return true;
    case 'F': statement.storeElementPlace(); return true;
    default: return false;
    }
}

}
