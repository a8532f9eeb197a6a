#pragma once
// What the table statements keep for a run besides the engine's ten string
// tables; emptied at start-up and after every run.

#include "kiv/engine/held_texts.h"
#include "kiv/statements/tables/text_lists.h"

#include <vector>

namespace kiv {

// The number list and the text list of PILE, slots 0 to capacity, with their snapshot copy.
struct PileState {
    int capacity = 0;
    std::vector<double> numbers;
    std::vector<std::string> texts;
    int numberCount = 0;
    int textCount = 0;
    std::vector<double> savedNumbers;
    std::vector<std::string> savedTexts;
    int savedNumberCount = 0;
    int savedTextCount = 0;
};

struct TablesState {
    TextList slots; // VarTableSlots
    PileState pile;
    HeldTexts pileTexts; // the pile's texts and their snapshot copy
    HeldTexts slotTexts; // the slot table's texts
};

} // namespace kiv
