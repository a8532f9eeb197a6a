#pragma once

// The session-wide system colours that Qaros sets: kept here and read back, never written to the
// surrounding desktop.

#include <cstdint>

namespace common {

// Element 30 of the system colours, the colour of menu bars (0x00BBGGRR); 0xF9EFE8 from start-up.
std::int32_t& MenuBarColour();

}
