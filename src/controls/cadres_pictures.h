#pragma once

// The pictures of the Cadres pieces, drawn by code: 18 x 18 frame pieces per
// picture set (0 light grey, 1 white, 2 black) and the bevel pieces per
// variant (0 light, 1 dark).

#include <QImage>

namespace controls {

// Frame picture of image number 1..8 or 17..19 in set 0..2.
QImage cadresFramePicture(int number, int set);
// Bevel picture of image number 9..16 in variant 0..1.
QImage cadresBevelPicture(int number, int variant);

}
