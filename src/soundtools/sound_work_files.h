#pragma once

#include <filesystem>

namespace soundtools {

// The work files of the sound tools, in the install folder's "temp" folder.
struct SoundWorkFiles {
    explicit SoundWorkFiles(const std::filesystem::path& installFolder);
    std::filesystem::path undo;  // the undo point
    std::filesystem::path clip;  // the selection being listened to
    std::filesystem::path sound; // the recording, or the sound handed to the MP3 encoder
    // Removes the three files where present.
    void removeAll() const;
};

}
