#pragma once

#include "base/confined_path.h"
#include "base/file_descriptor.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace soundtools {

// The work files of the sound tools, in the install folder's "temp" folder.
// They are made, opened and removed beneath the install folder held open, so a
// folder swapped for a link leading outside is never followed.
class SoundWorkFiles {
public:
    explicit SoundWorkFiles(const std::filesystem::path& installFolder);

    std::filesystem::path undo;  // the undo point
    std::filesystem::path clip;  // the selection being listened to
    std::filesystem::path sound; // the recording, or the sound handed to the MP3 encoder

    // Makes the temp folder when it is missing.
    void makeFolder() const;
    // Replaces one of the files by an editor WAV file of the values (the temp
    // folder made when missing); false, and the old file kept, when that fails.
    bool storeWav(const std::filesystem::path& file, const std::int16_t* values, std::size_t count) const;
    bool store(const std::filesystem::path& file, std::string_view bytes) const;
    // One of the files opened for reading; no descriptor when it is missing.
    base::FileDescriptor open(const std::filesystem::path& file) const;
    // The name by which a library that writes by name writes one of the files:
    // in its folder, opened beneath the install folder into folder, which must
    // stay open meanwhile. Empty when the folder cannot be opened.
    std::filesystem::path heldName(const std::filesystem::path& file, base::FileDescriptor& folder) const;
    void remove(const std::filesystem::path& file) const;
    // Removes the three files where present.
    void removeAll() const;

private:
    base::ConfinedFolder m_installFolder;
};

}
