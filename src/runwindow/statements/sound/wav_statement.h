#pragma once

// WAV: the wave editor of a run, its four sound slots and clipboard, four
// wave viewers, sample edits and effects, playback, and WAV and MP3 files.

namespace runwindow {

class StatementHost;
class StatementIo;

void execWav(StatementIo& io, StatementHost& host);

}
