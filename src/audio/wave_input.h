#pragma once

// The wave input a recording reads from: the machine's default sound input
// (the sound device module), or the fed input, which hands the recording the
// values put into it with feedWaveInput (for machines without a sound input).
// Both are recording devices: 16-bit PCM in the format given at setFormat.

#include "audio/sound_devices.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

enum class WaveInputKind { Device, Fed };

std::unique_ptr<RecordingDevice> createWaveInput(WaveInputKind kind);

// Which input the recordings open: the sound device (the default) or the fed input.
void setRecordingInput(WaveInputKind kind);
WaveInputKind recordingInput();

// Values for the fed input: the recordings take them in the order fed.
void feedWaveInput(const std::vector<std::int16_t>& values);
void clearFedWaveInput();

}
