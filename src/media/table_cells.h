#pragma once

// The texts of the panel's lists, kept in table widgets.

#include <string>

class QTableWidget;

namespace media {

// The text of the cell at row (from 1) and column; empty where there is no cell.
base::Text cellText(const QTableWidget* grid, int row, int column);

}
