#include "runwindow/statements/lists/list_look.h"

#include "runwindow/statements/sheet_protocol.h"

#include "forms/control.h"

namespace runwindow {

std::optional<std::vector<double>> readListLook(StatementIo& io, forms::Control* list, int count)
{
    const auto font = io.text();
    if (!font)
        return std::nullopt;
    setProperty(list, "FontName", *font);
    auto look = io.numbers(count, true);
    if (!look)
        return std::nullopt;
    setProperty(list, "FontSize", (*look)[0]);
    applyAppearance(list, (*look)[1]);
    setProperty(list, "BackColor", toInt32((*look)[2]));
    setProperty(list, "ForeColor", toInt32((*look)[3]));
    return look;
}

}
