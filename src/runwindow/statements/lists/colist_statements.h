#pragma once

// COLISTE (lists in columns on the sheet) and FCOLISTE (on the window): eight sorted list boxes per
// layer, clList and fclList, made with the window and never more.

#include "runwindow/control_kind.h"

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;
class StatementIo;
constexpr int multiColumnListCount = 8;

void execMultiColumnList(StatementIo& io, StatementHost& host, Layer layer);

// The sixteen lists, hidden, sorted, in one column, with the tag "0:0".
void buildMultiColumnLists(StatementHost& host);
bool isMultiColumnList(const forms::Control& control);

}
