#pragma once

// The one WAV player of the system: it streams a PCM WAV file to the wave
// output through a ring of five buffers. Each finished buffer comes back as a
// buffer-done event (957) to the window attached with SndAttachWindow, which
// refills and requeues it and then receives the event itself. One file, one
// sound at a time, shared by every caller. Positions and lengths are in
// sample frames.

#include "audio/wave_output.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <string>

namespace audio {

void SndAttachWindow(QObject* window);
void SndOpenWav(const std::filesystem::path& path);
bool SndPlay();
void SndStop();
void SndSeek(std::int32_t frame);
std::int32_t SndPosition();
std::int32_t SndLength();
bool SndIsPlaying();
void SndClose();

// Which output SndPlay opens: the machine's sound device (the default) or
// the null output.
void SndSetOutput(WaveOutput::Kind kind);

}
