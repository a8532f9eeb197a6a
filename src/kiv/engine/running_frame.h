#pragma once

// The frame whose locals the running procedure reads.

#include "kiv/engine/bytecode.h"
#include "kiv/engine/memory_blocks.h"

#include <cstdint>

namespace kiv {

// A frame's address and the bytes of its locals when they lie whole in one
// block: a decoded read of a local then takes no look at the memory, whose
// blocks never move; without them, the interpreter reads each local.
struct RunningFrame {
    Address address = 0;
    const std::uint8_t* locals = nullptr;
};

// The frame at frame, its locals found.
inline RunningFrame runningFrameAt(const MemoryBlocks& memory, Address frame)
{
    // A frame lies in the code area, where one comparison finds it.
    constexpr std::uint32_t bytes = 8 * operand::LocalCount;
    const std::uint8_t* locals = memory.codeRange(frame, bytes);
    return { frame, locals ? locals : memory.data(frame, bytes) };
}

} // namespace kiv
