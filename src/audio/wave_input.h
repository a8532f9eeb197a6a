#pragma once

// The wave input a recording reads from: the machine's default sound input
// (the sound device module), or the fed input, which hands the recording the
// values put into it with feedWaveInput (for machines without a sound input).
// Both take 16-bit PCM in the format given at setFormat.

#include "audio/wav_file.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

class WaveInput : public QObject {
public:
    enum class Kind { Device, Fed };
    static std::unique_ptr<WaveInput> create(Kind kind);

    // False when there is no such input.
    virtual bool open() = 0;
    // False when the input refuses the format.
    virtual bool setFormat(const WaveFormat& format) = 0;
    virtual bool start() = 0;
    // The bytes recorded since the last take.
    virtual std::vector<std::uint8_t> take() = 0;
    // False once the input has failed or stopped by itself.
    virtual bool answers() = 0;
    virtual void close() = 0;
};

// Which input the recordings open: the sound device (the default) or the fed input.
void setRecordingInput(WaveInput::Kind kind);
WaveInput::Kind recordingInput();

// Values for the fed input: the recordings take them in the order fed.
void feedWaveInput(const std::vector<std::int16_t>& values);
void clearFedWaveInput();

}
