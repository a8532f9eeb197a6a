#pragma once

// The path from which a picture file is loaded, and the conversions around
// the compressed pictures (".cbm"). Conversions go through the fixed work
// files "image.bmp" and "image.jpg" of the install folder's "temp" folder:
// each is deleted before it is written, so a failed conversion never leaves
// an earlier picture in its place. They are not re-entrant; a caller loads a
// returned work file at once.

#include <filesystem>

namespace gfx {

// The temp folder's work BMP.
std::filesystem::path workBmpPath(const std::filesystem::path& tempFolder);

// A ".cbm" path (in any case) is expanded into the work BMP and that path
// comes back; when it cannot be expanded, the path itself. Every other path
// comes back unchanged (our loader reads PNG itself).
std::filesystem::path resolvePicturePath(const std::filesystem::path& path, const std::filesystem::path& tempFolder);

// Any picture file to BMP (the work BMP, left in place), compressed into target.
bool saveCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, const std::filesystem::path& tempFolder);
// A ".cbm" expanded into the work BMP, then saved as target in format (2 JPEG, 3 PNG, 4 GIF).
bool convertCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality,
    const std::filesystem::path& tempFolder);
// Any picture file saved as target in format 1..4 (quality for JPEG, outside 0..100 75).
bool convertPictureFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality);

}
