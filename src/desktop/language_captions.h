#pragma once

// The caption pass of the desktop's load: captions written "!" and a number
// take that interface text, those written "#" and a number take it in
// capitals; and no control of the window is reached with the Tab key.

#include "base/text_encoding.h"

class QWidget;

namespace desktop {

// The caption the text stands for: "!n" gives interface text n, "#n" (also
// after the "!" are removed) gives it in capitals, anything else stays.
base::Text desktopCaption(base::TextView caption);

// Gives every button, label, check box and menu entry of the window its
// caption and takes every control other than labels, frames, shapes, bars and
// menus out of the Tab order.
void applyDesktopCaptions(QWidget& window);

// The frames' captions and the media centre's scan notice, each a language
// text in capitals; the load and a language change set them.
void applyFrameCaptions(QWidget& window);

}
