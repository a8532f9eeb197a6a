#include "desktop/wallpaper.h"

#include "qttext/qt_text.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <sys/mman.h>

#include <cstdlib>

namespace desktop {

namespace {

constexpr std::size_t LargePage = std::size_t(2) << 20;

// A screen's worth of pixels takes a page fault for each 4 KiB it first writes; in memory
// aligned to large pages and advised for them, the kernel maps it a few faults at a time.
// A null image when that memory is not there.
QImage imageInLargePages(QSize size)
{
    const auto bytesPerLine = static_cast<qsizetype>(size.width()) * 4;
    const auto bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
    const std::size_t limit = static_cast<std::size_t>(QImageReader::allocationLimit()) << 20;
    if (limit != 0 && bytes > limit)
        return {};
    const std::size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
    void* pixels = std::aligned_alloc(LargePage, rounded);
    if (!pixels)
        return {};
    madvise(pixels, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32, [](void* memory) { std::free(memory); }, pixels);
}

}

QImage readWallpaperPicture(const QString& file)
{
    QImageReader reader(file);
    QImage picture;
    // The reader decodes into a picture of the size and form it makes.
    if (const QSize size = reader.size(); size.isValid() && reader.imageFormat() == QImage::Format_RGB32)
        picture = imageInLargePages(size);
    if (!reader.read(&picture))
        return {};
    return picture;
}

QImage readWallpaper(const std::filesystem::path& installFolder)
{
    const auto file = installFolder / "fond.jpg";
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return {};
    return readWallpaperPicture(qttext::pathToQString(file));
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
