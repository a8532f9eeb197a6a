#pragma once

// GRAPHIQUE: business charts on the sheet: placed, shown, put in front, enabled, their grid
// sized and filled point by point, rows and columns labelled, the type, title, footnote,
// legend and fonts set, and the grid, values and last selection read back.

namespace forms {
class Control;
}

namespace runwindow {

class StatementHost;
class StatementIo;
constexpr int chartKind = 63;

void execGraphique(StatementIo& io, StatementHost& host);

// A chart's point chosen: the chart's two selection values set, then its procedure run.
void chartPointSelected(StatementHost& host, const forms::Control& chart, int series, int point);

}
