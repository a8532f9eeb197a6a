#pragma once

// Picture files: BMP, JPEG, PNG, GIF and ICO through Qt's readers, and the
// system's compressed pictures (".cbm", a whole BMP file compressed by the
// compression service). A picture is refused when it is larger than
// maxPictureSide a side or maxPicturePixels in all, before anything is
// allocated for it.

#include "base/file_descriptor.h"

#include <QImage>

#include <cstddef>
#include <filesystem>
#include <string>

namespace gfx {

constexpr int maxPictureSide = 32767;
constexpr long long maxPicturePixels = 1LL << 26;
// A BMP of the largest picture, 32-bit, with its headers.
constexpr std::size_t maxBmpBytes = static_cast<std::size_t>(maxPicturePixels) * 4 + 4096;

// A null image when the file is missing, cannot be decoded or is too large.
QImage loadPicture(const std::filesystem::path& path);
// A picture file's bytes in memory (not ".cbm").
QImage decodePicture(const std::string& bytes);
// A picture file already open, read from its start; name tells a ".cbm" picture.
// A null image when there is no file or it cannot be read, decoded, or is too large.
QImage loadPicture(const base::FileDescriptor& file, const std::filesystem::path& name);

enum PictureFormat : int { Bmp = 1, Jpeg = 2, Png = 3, Gif = 4 };

// Writes image to target in format (1..4); quality 0..100 for JPEG, 75
// otherwise. The target is replaced only by a complete file; false when
// nothing was written.
bool savePicture(const QImage& image, const std::filesystem::path& target, int format, int quality = 75);
// The bytes savePicture writes; empty when the picture cannot be encoded.
std::string encodedPicture(const QImage& image, int format, int quality = 75);

// A compressed picture: image as BMP, compressed; and back.
bool saveCompressedPicture(const QImage& image, const std::filesystem::path& target);
// The bytes saveCompressedPicture writes; empty when the picture cannot be encoded.
std::string compressedPicture(const QImage& image);
QImage loadCompressedPicture(const std::filesystem::path& path);

}
