#pragma once

// Media files made at test time by the Debian tools (sox, lame, ffmpeg,
// ImageMagick's convert).

#include <filesystem>
#include <string>
#include <vector>

namespace media::test {

// Runs a program with its arguments, its output discarded; true when it ended with 0.
bool runTool(const std::vector<std::string>& arguments);

// A stereo 44.1 kHz tone of the given length.
bool makeWav(const std::filesystem::path& file, double seconds);
// The tone encoded by lame with the given options ("-b", "128" or "-V", "2").
bool makeMp3(const std::filesystem::path& file, double seconds, const std::vector<std::string>& lameOptions = { "-b", "128" });
// A small test-pattern video with a tone.
bool makeVideo(const std::filesystem::path& file, double seconds);
// A picture of one colour.
bool makePicture(const std::filesystem::path& file, int width, int height, const std::string& colour);

}
