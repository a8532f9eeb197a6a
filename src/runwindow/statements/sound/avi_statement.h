#pragma once

// AVI: a video recorded from a picture frame of the run window, one frame at
// a time, into an AVI file with the codec the user chooses.

namespace runwindow {

class StatementHost;
class StatementIo;

void execAvi(StatementIo& io, StatementHost& host);
// Closes a video left open at the end of a run.
void closeAviRecording();

}
