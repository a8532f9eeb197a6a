#pragma once

// Recording from the wave input into a WAV file of 16-bit stereo at 44100 Hz.
// RecordWaveMci opens the input chosen with setRecordingInput, records until
// RecordingActive is cleared (by the recorder window, or by the input failing)
// while the message loop runs, then saves the sound and closes the input.

#include "base/text_encoding.h"

#include <cstdint>
#include <filesystem>

namespace audio {

// -1 while a recording runs, 0 otherwise; clearing it ends the recording.
inline std::int16_t RecordingActive = 0;
// Whole seconds since midnight when the recording started.
inline std::int32_t RecordingStartTime = 0;
// The running recording's elapsed time, "mm:ss"; it keeps its last value.
inline base::Text RecordingTimeText;

// Returns once the recording has been saved to path and the input closed, or
// at once when there is no input or it refuses the recording format.
void RecordWaveMci(const std::filesystem::path& path);
// Brings RecordingTimeText up to date; clears RecordingActive when the input
// no longer answers.
void UpdateRecordingStatus();

// At least two minute digits, a colon and two second digits.
base::Text recordingTimeText(std::int32_t elapsedSeconds);

}
