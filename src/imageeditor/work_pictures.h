#pragma once

// The image editor's work pictures in the install folder's "temp" folder (the
// print file, the memorised picture, the add-on programs' hand-over file),
// written, read and removed beneath the install folder held open, so that a
// folder swapped for a link leading outside is never followed.

#include "base/confined_path.h"
#include "base/file_descriptor.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace imageeditor {

class WorkPictures {
public:
    explicit WorkPictures(const std::filesystem::path& installFolder);

    // Makes the temp folder when it is missing.
    void makeFolder() const;
    // Replaces file by picture in a gfx format (the temp folder made when
    // missing); false, and the old file kept, when that fails.
    bool save(const std::filesystem::path& file, const QImage& picture, int format, int quality = 75) const;
    // The file opened for reading; no descriptor when it is missing.
    base::FileDescriptor open(const std::filesystem::path& file) const;
    // The file's bytes, at most those of the largest picture; empty when it is missing or larger.
    std::string bytes(const std::filesystem::path& file) const;
    void remove(const std::filesystem::path& file) const;

private:
    base::ConfinedFolder m_installFolder;
    std::filesystem::path m_tempFolder;
};

}
