#pragma once

// CHOIX: stores one value of the list written in the statement, or its
// position, chosen by position, by a rule against a number or a range, or at random.

namespace kiv {

class Engine;

void registerChoiceStatements(Engine& engine);

}
