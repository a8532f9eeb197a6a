#pragma once

// The classes of a run: 65 slots of a name (entry 0, upper case, empty when
// free) and 26 member descriptors A..Z (entries 1..26).

#include "base/text_encoding.h"

#include <array>
#include <optional>

namespace kiv {

class Engine;

using ClassSlot = std::array<base::Text, 27>;
using ClassTable = std::array<ClassSlot, 65>;

// The entry number (1..26) of a member text once trimmed and upper-cased.
std::optional<int> memberNumber(const base::Text& letter);
// The first slot whose name equals name exactly (free slots match "").
ClassSlot* findClass(ClassTable& table, const base::Text& name);

void execClasse(Engine& engine, ClassTable& table);
void execProcedure(Engine& engine, ClassTable& table);

void registerClassStatements(Engine& engine);

}
