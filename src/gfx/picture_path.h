#pragma once

// The conversions around the compressed pictures (".cbm"), every file read,
// written and removed beneath a folder held open (the install folder), so that
// a folder swapped for a link is never followed out of it; paths are as on
// disk beneath that folder. A compressed picture is loaded by expanding it in
// memory (loadPicture); saving one goes through the fixed work file
// "image.bmp" of the install folder's "temp" folder, deleted before it is
// written, so a failed save never leaves an earlier picture in its place; it
// is not re-entrant. A target is replaced only by a complete new file.

#include <QImage>

#include <filesystem>

namespace base {
class ConfinedFolder;
}

namespace gfx {

// The temp folder's work BMP.
std::filesystem::path workBmpPath(const std::filesystem::path& tempFolder);

// image as a BMP in the work BMP (left in place), read back from there and compressed into target.
bool saveCbmThroughWorkFile(const base::ConfinedFolder& root, const QImage& image, const std::filesystem::path& target,
    const std::filesystem::path& tempFolder);
// Any picture file to BMP through the work BMP, compressed into target.
bool saveCbmFile(const base::ConfinedFolder& root, const std::filesystem::path& source, const std::filesystem::path& target,
    const std::filesystem::path& tempFolder);
// Any picture file (a ".cbm" expanded in memory) saved as target in format 1..4 (quality for JPEG, outside 0..100 75).
bool convertPictureFile(const base::ConfinedFolder& root, const std::filesystem::path& source, const std::filesystem::path& target,
    int format, int quality);
// A ".cbm" expanded into target as it is.
bool expandCbmFile(const base::ConfinedFolder& root, const std::filesystem::path& source, const std::filesystem::path& target);
// A file (at most the largest BMP) compressed into target.
bool compressBmpFile(const base::ConfinedFolder& root, const std::filesystem::path& source, const std::filesystem::path& target);

}
