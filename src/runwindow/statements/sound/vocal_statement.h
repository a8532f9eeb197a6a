#pragma once

// VOCAL: the run window's speaker, placed on the sheet, speaking a text or
// the text on the clipboard.

namespace runwindow {

class RunWindow;
class SpeechPlayer;
class StatementIo;

constexpr int opcodeVOCAL = 118;

void execVocal(StatementIo& io, RunWindow& window);
// The speaker of the window, made on first use.
SpeechPlayer& speaker(RunWindow& window);

}
