#pragma once

// IMPRIMER: printing from a program on the run's printer: the page prepared, text placed,
// printed, measured and wrapped, lines, boxes, points, circles, ellipses and arcs drawn, frames'
// pictures printed, pages started and the job ended or abandoned; and wrapped lines kept.

#include "base/text_encoding.h"

#include <string>
#include <vector>

namespace runwindow {

class StatementHost;
class StatementIo;

// The lines option U keeps; they outlive the run, as only U, X and Y change them.
std::vector<base::Text>& printerWrapLines();

void execImprimer(StatementIo& io, StatementHost& host);

}
