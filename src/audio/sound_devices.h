#pragma once

// The machine's sound output and input. They come from the sound device
// module (libsound_device.so), which alone links Qt Multimedia and is loaded
// when the first device is made.

#include "audio/wav_file.h"

#include <cstdint>
#include <vector>

namespace audio {

// Plays PCM through the machine's default audio output.
class PlaybackDevice {
public:
    virtual ~PlaybackDevice() = default;

    // False when the device refuses the format or is not there.
    virtual bool start(const WaveFormat& format) = 0;
    virtual void feed(const std::uint8_t* data, std::uint32_t length) = 0;
    virtual void stop() = 0;
    // Bytes played since start; queuedBytes, all that was fed, once it has all been heard.
    virtual std::int64_t playedBytes(std::int64_t queuedBytes) = 0;
};

// Records 16-bit PCM from the machine's default sound input.
class RecordingDevice {
public:
    virtual ~RecordingDevice() = default;

    // False when there is no input.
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

// The module's entries: a new device each.
inline constexpr const char* SoundDeviceModule = "libsound_device.so";
inline constexpr const char* PlaybackDeviceEntry = "qaros_create_playback_device";
inline constexpr const char* RecordingDeviceEntry = "qaros_create_recording_device";
using PlaybackDeviceFunction = PlaybackDevice*();
using RecordingDeviceFunction = RecordingDevice*();

}
