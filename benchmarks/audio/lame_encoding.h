#pragma once

// The lame command line on a WAVE file at the settings the MP3 benchmarks compare
// (192 kbit/s constant, stereo, high quality, no bit reservoir, no ReplayGain).

#include <cstdlib>
#include <filesystem>
#include <string>

inline bool encodeWithLame(const std::filesystem::path& in, const std::filesystem::path& out)
{
    const std::string command = "lame --quiet --cbr -b 192 -m s -q 2 --nores --noreplaygain " + in.string() + " " + out.string();
    return std::system(command.c_str()) == 0;
}
