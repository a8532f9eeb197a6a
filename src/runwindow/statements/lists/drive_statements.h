#pragma once

// LECTEUR (drive lists on the sheet) and FLECTEUR (on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeLECTEUR = 49;
constexpr int opcodeFLECTEUR = 163;

void execDriveList(StatementIo& io, StatementHost& window, Layer layer);

}
