#pragma once

// Clauses on the locals of a procedure, kept in the descriptors of the event
// rules and of the condition sets: five fields each, kind, join, local,
// comparison and operand.
//   kind 0: numeric local against a number     kind 1: text local against a text
//   kind 2: numeric local against another      kind 3: text local against another
//   join 0 replaces the result so far, 1 AND, 2 OR.
//   numbers: 0 <>, 1 <=, 2 <, 3 =, 4 >, 5 >=;
//   texts (lower-cased): 0 differ, 1 equal, 2 the local occurs in the other, 3 the other in the local;
//   a text operand "#" is the empty text.

#include "base/text_encoding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kiv {

class Engine;

// Folds the clauses from fields[first] on, left to right, against the locals
// of the procedure of key (its block); false when none is installed.
bool clausesHold(Engine& engine, const std::vector<base::Text>& fields, std::size_t first, int key);

struct NewClause {
    double table = 0;   // the first operand: the rule or set number
    base::Text clause;  // the five fields joined by "|"
};

// Reads the operands of a clause of a kind: the table number, join, local and
// comparison, then the operand (a number, a text, or the other local's number).
std::optional<NewClause> readClause(Engine& engine, int kind);

}
