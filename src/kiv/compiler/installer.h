#pragma once

// Puts the procedure built in the compile buffer into the code area, where the
// installed procedures lie back to back in key order, and into the procedure
// table: appended, replacing the procedure of the same key, or inserted before
// the next multiple of 10. Keys stay in steps of 10 from 10 on.

#include "kiv/engine/memory_blocks.h"

#include <cstdint>

namespace kiv {

// 0 on success; 2 (nothing changed) when the code area or the table is full.
std::int16_t installProcedure(EngineMemory& memory);

}
