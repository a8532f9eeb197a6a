/*
 * Finds the procedure that a mouse press runs from the zones declared on its target.
 */
#include "runwindow/input/mouse_input.h"

#include "base/number_text.h"

namespace runwindow {

std::optional<ProcedureRequest> MouseInput::zoneProcedure(int target, int button, double x, double y) const
{
    if (target < 0 || target >= mouseTargetCount || zonesOff[static_cast<std::size_t>(target)] == 1)
        return std::nullopt;
    const double xi = kiv::roundHalfEven(x);
    const double yi = kiv::roundHalfEven(y);
    for (const MouseZone& zone : zones[static_cast<std::size_t>(target)]) {
        // Edges lie outside: with left at 10, x = 10.5 rounds to 10 and misses.
        if (zone.button != button || !(zone.left < xi && xi < zone.right && zone.top < yi && yi < zone.bottom))
            continue;
        // Stops the search, so a zone without a key hides later ones beneath it.
        if (zone.key == 0)
            return std::nullopt;
        return ProcedureRequest { zone.key, zone.argument };
    }
    return std::nullopt;
}

}
