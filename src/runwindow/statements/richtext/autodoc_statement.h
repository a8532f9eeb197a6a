#pragma once

// AUTODOC: shows the sections of a program's "Doc.rtf" in the window's documentation viewer.

namespace runwindow {

class StatementHost;
class StatementIo;

void execAutodoc(StatementIo& io, StatementHost& host);

}
