#pragma once

// The three spare progress bars of the run window (XFiltre, Xfractal, Xjauge): on the window
// itself, hidden until a statement shows them.

#include <string_view>
#include <vector>

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;

// The bar of that name, made on first use.
forms::Control* spareBar(StatementHost& host, const char* name);

// Places and shows the bar from left, top, width, height, appearance, border style, orientation,
// back colour and bar colour: its range 0..1 at 0, in front, then the window repainted.
void placeSpareBar(StatementHost& host, forms::Control& bar, const std::vector<double>& operands);

// Shows the bar in front (1) or hides it (0).
void showSpareBar(forms::Control& bar, bool shown);

}
