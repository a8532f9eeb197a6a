#pragma once

// The desktop's wallpaper pictures: the install folder's "fond.jpg", and the
// picture the window is built with, shown when there is none.

#include <QImage>

#include <filesystem>

namespace desktop {

// The picture of a wallpaper file; a null image when it does not load. Safe on any thread.
QImage readWallpaperPicture(const QString& file);

// The picture of the install folder's "fond.jpg"; a null image when there is
// none or it does not load. Safe on any thread.
QImage readWallpaper(const std::filesystem::path& installFolder);

QImage builtWallpaper();

}
