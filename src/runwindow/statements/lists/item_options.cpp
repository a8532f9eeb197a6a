/*
 * Handles the item options that several list statements have in common, working on the caller's
 * SheetStatement and its io. The result says whether the letter belongs here, not whether the
 * option succeeded, so a caller goes on to its own options only after false.
 */
#include "runwindow/statements/lists/item_options.h"

#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

namespace runwindow {

bool runItemOption(SheetStatement& statement, char option)
{
    StatementIo& io = statement.io;
    switch (option) {
    case 'B':
        if (const auto list = statement.elementAlone())
            if (const auto text = io.text())
                appendItem(*list, *text);
        // Also true when an operand could not be read: the letter is used up and must not be tried
        // elsewhere.
        return true;
    case 'C':
        if (const auto a = io.numbers(2, true))
            removeItem(statement.element((*a)[0]), toInt32((*a)[1]));
        return true;
    case 'D':
        if (const auto list = statement.elementAlone())
            if (const auto text = io.text())
                io.storeNumber(findItem(*list, *text));
        return true;
    case 'E':
        if (const auto a = io.numbers(2, true)) {
            forms::Control* list = statement.element((*a)[0]);
            // The text follows the two numbers in the statement, so it is read last.
            if (const auto text = io.text())
                replaceItem(list, toInt32((*a)[1]), *text);
        }
        return true;
    case 'F':
        if (const auto a = io.numbers(2, true))
            io.storeText(itemText(statement.element((*a)[0]), toInt32((*a)[1])));
        return true;
    default:
        return false;
    }
}

}
