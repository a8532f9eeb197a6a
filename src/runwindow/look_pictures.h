#pragma once

// The pictures of the desktop look, numbered 127 to 165 as the look loads them: dark title
// bands, round sockets and buttons, panel pieces and strips, drawn at their own sizes.

#include <QImage>

namespace runwindow {

// Picture `number`, or a null image for a number the look does not use.
QImage lookPicture(int number);

}
