#pragma once

// SLIDER (sliders on the sheet) and FSLIDER (on the window). Both place x on the shown page.

#include "runwindow/control_kind.h"

#include <cstdint>

namespace runwindow {

class StatementHost;
class StatementIo;

// Back colour of the slider skin the run window attaches when it opens (0x00BBGGRR, negative for a
// system colour). 0 when the program starts; kept across runs.
inline std::int32_t SliderSkinColor = 0;

void execSlider(StatementIo& io, StatementHost& host, Layer layer);

}
