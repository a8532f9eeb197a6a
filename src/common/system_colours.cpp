/*
 * Holds one process-wide colour that callers read and overwrite by reference.
 */
#include "common/system_colours.h"

namespace common {

std::int32_t& MenuBarColour()
{
    static std::int32_t colour = 0xF9EFE8;
    return colour;
}

}
