#pragma once

// The options B to F that the icon, list and tree views share: B enable, C show, D order,
// E place, F store the place.

namespace runwindow {

struct SheetStatement;

// Runs option B to F of a view statement; false for any other letter.
bool runViewOption(SheetStatement& statement, char option);

}
