#pragma once

// Turns a raw CD image of 2352-byte sectors (".bin") into an image of
// 2048-byte user-data sectors. The source is checked before the target is
// touched, so a refused source leaves an existing target as it was.

#include <cstdint>
#include <functional>
#include <string>

namespace base {
class ReplacingFile;
}

namespace disc {

class FL_ImageConverter {
public:
    enum Result : std::int32_t {
        NotRawImage = 1,        // no sync pattern, or a missing, unreadable or too short source
        UnsupportedMode = 2,    // mode 2 form 2, or a mode other than 1 and 2
        Cancelled = 3,
        Converted = 4,
        TargetNotWritten = 5,
    };

    // Only the first sector's mode is examined; every sector is converted
    // with the data offset it gives. A trailing partial sector is dropped.
    std::int32_t ConvertBINtoISO(const std::string& source, const std::string& target);
    // The same into a replacing file already made, committed once the conversion
    // ends (cancelled too); left uncommitted when it fails.
    std::int32_t ConvertBINtoISO(const std::string& source, base::ReplacingFile& target);

    // After each chunk read: the percentage of the source read; setting
    // cancel ends the conversion, keeping what was written.
    std::function<void(std::int16_t percent, bool& cancel)> Progress;
};

}
