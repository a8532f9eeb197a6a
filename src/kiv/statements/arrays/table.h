#pragma once

// TABLE: gives an array variable its bounds and its elements for the run:
// numbers in the table heap, texts in the text slots from 895 to 1023.

namespace kiv {

class Engine;

void registerArrayStatements(Engine& engine);

}
