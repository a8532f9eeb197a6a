#include "desktop/wallpaper.h"

#include <QLinearGradient>
#include <QPainter>

namespace desktop {

QImage readWallpaper(const std::filesystem::path& installFolder)
{
    const auto file = installFolder / "fond.jpg";
    std::error_code error;
    QImage picture;
    if (std::filesystem::is_regular_file(file, error))
        picture.load(QString::fromStdString(file.string()));
    return picture;
}

QImage builtWallpaper()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 1080);
    sky.setColorAt(0, QColor(0x1C, 0x2E, 0x52));
    sky.setColorAt(1, QColor(0x8C, 0xB8, 0xD6));
    painter.fillRect(image.rect(), sky);
    return image;
}

}
