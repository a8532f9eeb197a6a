#pragma once

// Copies one track of the disc in a drive to a file: an audio track to a WAV
// file (or, without a file, to the caller through AudioData), a data track of
// mode 1 to an image of 2048-byte sectors. Every call stands alone.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace base {
class ReplacingFile;
}

namespace disc {

class FL_TrackGrabber {
public:
    enum Result : std::int32_t {
        NotReady = 1,
        NoRateConverter = 2,
        NoSuchTrack = 3,
        WrongTrackKind = 5,
        ReadFailed = 6,
        FileNotWritten = 7,
        Cancelled = 8,
        Copied = 9,
    };

    // relStart and relEnd narrow the track to sectors counted from its start;
    // a relEnd below 1 or a negative relStart leaves that side as it is. The
    // WAV header gives the size of the audio actually written.
    std::int32_t AudioTrackToWAV(const std::string& drive, std::int16_t track, const std::string& file,
        bool writeWavHeader = true, std::int32_t sampleRate = 44100, std::int32_t relStart = -1, std::int32_t relEnd = -1);
    std::int32_t DataTrackToISO(const std::string& drive, std::int16_t track, const std::string& file,
        std::int32_t relStart = -1, std::int32_t relEnd = -1);
    // The same into a replacing file already made, committed once the copy ends (cancelled
    // too); left uncommitted when it fails.
    std::int32_t DataTrackToISO(const std::string& drive, std::int16_t track, base::ReplacingFile& out,
        std::int32_t relStart = -1, std::int32_t relEnd = -1);

    // After each chunk copied; setting cancel ends the copy with Cancelled.
    std::function<void(std::int16_t percent, std::int16_t track, std::int32_t startLBA, std::int32_t endLBA, bool& cancel)> Progress;
    // Without a file: the WAV header as 22 values, then each chunk's audio.
    std::function<void(std::vector<std::int16_t>& samples)> AudioData;
};

}
