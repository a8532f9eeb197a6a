#pragma once

// The 65 data cursors over the RESSOURCE data of the installed procedures.

#include "kiv/engine/memory_blocks.h"

#include <array>
#include <cstdint>

namespace kiv {

class Engine;

struct DataCursor {
    std::int16_t block = 0; // procedure table entry (block - 1)
    Address start = 0;      // first item; 0 = never placed
    Address position = 0;   // next item to read
};

using DataCursors = std::array<DataCursor, 65>;

// Bytes before an item's value: its kind and its length.
constexpr int dataItemHeader = 3;

void execTampon(Engine& engine, DataCursors& cursors);
void execCollecter(Engine& engine, DataCursors& cursors);

void registerDataStatements(Engine& engine);

}
