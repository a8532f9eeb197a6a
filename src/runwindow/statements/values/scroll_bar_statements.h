#pragma once

// SCROLLH and SCROLLV (scroll bars on the sheet), FSCROLLH and FSCROLLV (on the window).

#include "runwindow/control_kind.h"

#include <QtCore/qnamespace.h>

namespace runwindow {

class StatementHost;
class StatementIo;

constexpr int opcodeSCROLLH = 76;
constexpr int opcodeSCROLLV = 77;
constexpr int opcodeFSCROLLH = 132;
constexpr int opcodeFSCROLLV = 204;

void execScrollBar(StatementIo& io, StatementHost& window, Qt::Orientation orientation, Layer layer);

}
