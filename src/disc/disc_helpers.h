#pragma once

// Small helpers shared by the disc classes.

#include <cstdint>
#include <string>
#include <string_view>

namespace disc {

bool TestBit(std::uint8_t value, int bit);

// Whole seconds of a WAV file: its length over the average bytes per second
// of its canonical 44-byte header; 0 when unreadable.
std::int32_t GetWavDuration(const std::string& path);

// The temporary folder, ending in "/".
std::string GetSystemTempPath();

// True when the path names an existing file that is not hidden, or, with
// wildcards (* and ?) in its last part, when such a file matches.
bool PathExists(const std::string& path);

// The text after the last "/" (or "\") of a path.
std::string GetFileNamePart(std::string_view path);

}
