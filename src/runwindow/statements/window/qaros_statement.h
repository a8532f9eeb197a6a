#pragma once

// QAROS: dresses the run window in the system's desktop look (A, B, C, N to W) and asks the user
// through the system's standard dialogs (D to M, X, Y, Z).

namespace runwindow {

class RunWindow;
class StatementIo;

void execQaros(StatementIo& io, RunWindow& window);

// The dialog options D to M, X, Y and Z; false for any other letter.
bool runQarosDialog(char option, StatementIo& io, RunWindow& window);

}
