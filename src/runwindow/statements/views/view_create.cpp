/*
 * Reads the last operands of a view's create in two steps, so the font name is already set when
 * the numbers fail to read, and shows the view last, with its font, tag and order in place.
 */
#include "runwindow/statements/views/view_create.h"

#include "runwindow/handler_tag.h"
#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

#include <string>

namespace runwindow {

bool finishViewCreate(StatementIo& io, forms::Control* view)
{
    const auto font = io.text();
    if (!font)
        return false;
    setProperty(view, "FontName", trimSpaces(*font));
    const auto rest = io.numbers(3, true);
    if (!rest)
        return false;
    setProperty(view, "FontSize", (*rest)[0]);
    bindHandlerTag(view, (*rest)[1], (*rest)[2]);
    zOrder(view, 0);
    setProperty(view, "Visible", true);
    return true;
}

}
