#pragma once

// The pictures of the start bar's fifteen icons, drawn by code.

#include <QImage>

namespace desktop {

// Icon index 0 to 14 at size × size pixels, on a transparent ground.
QImage startBarIcon(int index, int size);

}
