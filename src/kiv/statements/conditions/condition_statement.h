#pragma once

// CONDITION: condition sets on the running procedure's locals, built once and
// tested by number (A to J), and choices of a number or a text by one or two
// comparisons written in the operands (K to T).

#include "base/text_encoding.h"

#include <array>
#include <cstdint>

namespace kiv {

class Engine;

using ConditionSets = std::array<std::array<base::Text, 33>, 65>;

void execConditionSets(Engine& engine, ConditionSets& sets, std::uint8_t letter);
// A choice K to T, the program counter past its letter. Run from a
// statement form, the form runs it from then on without the condition sets.
void inlineCondition(Engine& engine, std::uint8_t letter);

void registerConditionStatements(Engine& engine);

}
