#pragma once

// Stores the edited picture in the format its file name's extension names
// (".jpg" or ".jpeg", ".bmp", ".cbm", ".png", ".gif", in any case). Every format is
// written from the picture itself; the target is replaced only by a complete
// new file, so a failed store keeps the file that was there.

#include "base/text_encoding.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace imageeditor {

enum class SaveOutcome { Saved, Failed, UnknownFormat };

// The JPEG quality of a store when none is given.
constexpr int DefaultJpegQuality = 80;

// The extension in lower case: the last four characters of the name.
base::Text pictureExtension(const base::Text& name);
// The path with its extension written in lower case.
base::Text withLowerCaseExtension(const base::Text& path);

SaveOutcome savePictureFile(const QImage& picture, const std::filesystem::path& target);

// A JPEG of the picture; quality below 1 takes the default.
bool writeJpegFile(const QImage& picture, const std::filesystem::path& target, int quality);

}
