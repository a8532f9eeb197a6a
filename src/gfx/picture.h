#pragma once

#include <QImage>

#include <string>

namespace gfx {

// Loads a BMP, JPEG, PNG, GIF or ICO file (path in Windows-1252). A null
// image when the file is missing or cannot be decoded.
QImage loadPicture(const std::string& path);

}
