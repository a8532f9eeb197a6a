#pragma once

// AUTODOC: shows the sections of a program's "Doc.rtf" in the window's documentation viewer.

namespace runwindow {

class RunWindow;
class StatementIo;

constexpr int opcodeAUTODOC = 222;

void execAutodoc(StatementIo& io, RunWindow& window);

}
