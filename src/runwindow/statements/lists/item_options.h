#pragma once

// The item options B to F that the list, check-box list and combo statements share:
// B append, C remove, D find, E replace, F read an item.

namespace runwindow {

struct SheetStatement;

// Runs option B to F of a list statement; false for any other letter.
bool runItemOption(SheetStatement& statement, char option);

}
