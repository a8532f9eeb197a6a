#pragma once

// AUDIO: MP3 and WAV files played in the run window's media player, its
// position and volume, and an MP3 file's duration, sample rate and bit rate.

namespace runwindow {

class StatementHost;
class StatementIo;

void execAudio(StatementIo& io, StatementHost& host);

}
