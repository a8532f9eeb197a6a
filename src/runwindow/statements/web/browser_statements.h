#pragma once

// NAVIGATEUR (browsers on the sheet) and FNAVIGATEUR (browsers on the window).

#include "runwindow/control_kind.h"

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeNAVIGATEUR = 56;
constexpr int opcodeFNAVIGATEUR = 144;

void execBrowser(StatementIo& io, StatementHost& window, Layer layer);

}
