#pragma once

// The conversions around the compressed pictures (".cbm"). A compressed
// picture is loaded by expanding it in memory (loadPicture); saving one goes
// through the fixed work file "image.bmp" of the install folder's "temp"
// folder, deleted before it is written, so a failed save never leaves an
// earlier picture in its place; it is not re-entrant.

#include <filesystem>

namespace gfx {

// The temp folder's work BMP.
std::filesystem::path workBmpPath(const std::filesystem::path& tempFolder);

// Any picture file to BMP (the work BMP, left in place), compressed into target.
bool saveCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, const std::filesystem::path& tempFolder);
// A ".cbm" expanded in memory, then saved as target in format (2 JPEG, 3 PNG, 4 GIF).
bool convertCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality);
// Any picture file saved as target in format 1..4 (quality for JPEG, outside 0..100 75).
bool convertPictureFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality);

}
