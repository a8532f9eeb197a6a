#pragma once

// Walking the records of a procedure without running them.

#include "kiv/engine/memory_blocks.h"

#include <cstdint>

namespace kiv {

class Engine;

struct Record {
    bool end = true;       // the procedure's end, or a byte that starts no record
    int opcode = 0;        // of a statement; 0 for other records
    Address payload = 0;   // a statement's first payload byte
    Address next = 0;      // the first byte after the record
};

Record recordAt(Engine& engine, Address address);

}
