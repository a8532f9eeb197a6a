#pragma once

// BOUTONH and FBOUTONH (the up-down controls of BBvertivcal and Bvertivcal), BOUTONV and
// FBOUTONV (those of BBhorizontal and Bhorizontal, placed without a width).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

enum class UpDownFamily { WithWidth, HeightOnly };

void execUpDown(StatementIo& io, StatementHost& host, UpDownFamily family, Layer layer);

}
