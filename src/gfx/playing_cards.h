#pragma once

// The pictures of the playing cards, drawn here: card n (1..52, suit x 13 + rank + 1, suits
// spades, clubs, diamonds, hearts, ranks 2 to ace) and the back (53), 71 x 96 pixels each.

#include <QImage>

namespace gfx {

constexpr int cardWidth = 71;
constexpr int cardHeight = 96;

// A null image for any other number.
QImage cardPicture(int number);

}
