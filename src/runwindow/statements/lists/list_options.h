#pragma once

// The options that the list box, check-box list, combo and image combo statements share, each at
// the letters its statement gives it.

#include <optional>

namespace forms {
class Control;
}

namespace runwindow {

struct SheetStatement;

// The run of state options from letter first on, count of them: show, store shown, enable,
// store enabled, order, bind tag, store tag. False for any other letter.
bool runStateOption(SheetStatement& statement, char option, char first, int count);

// Which colour the operand after n gives; ForeColor is set first either way.
enum class ColourOrder { BackThenFore, ForeThenBack };
// n and two colours.
void setColours(SheetStatement& statement, ColourOrder order);

// G (n: stores ListIndex, then Text), H (n, x, y, width, height) and I (n: stores the place) of the
// list box and the check-box list; false for any other letter.
bool runListBoxOption(SheetStatement& statement, char option);

// n, x, y, width: a combo keeps its own height.
void placeCombo(SheetStatement& statement);
// n: stores x (by the layer rule), y and width, rounded.
void storeComboPlace(SheetStatement& statement);
// The start of a combo's create: n, x, y, width, placed with the height; then the font name.
// Nothing after an operand error.
std::optional<forms::Control*> createCombo(SheetStatement& statement, int height);

}
