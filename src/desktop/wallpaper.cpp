#include "desktop/wallpaper.h"

#include "qttext/qt_text.h"

#include <QFile>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

#include <sys/mman.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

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

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf failed;
};

// A colour JPEG picture decoded straight into the form it is painted in, as the image reader
// decodes it (exact integer transform, smooth upsampling) but with no pass that widens its pixels
// afterwards; false when data is no such picture, which the image reader then reads.
bool readColourJpeg(const uchar* data, std::size_t size, QImage& picture)
{
    if (size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF)
        return false;
    jpeg_decompress_struct info {};
    JpegErrors errors {};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr common) { std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->failed, 1); };
    errors.manager.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&info);
    if (setjmp(errors.failed)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 3 || (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Blue, green, red and an opaque byte: a 32-bit pixel of Format_RGB32 as it lies in memory.
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    picture = imageInLargePages(QSize(static_cast<int>(info.output_width), static_cast<int>(info.output_height)));
    if (picture.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    uchar* const pixels = picture.bits();
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + static_cast<qsizetype>(info.output_scanline) * picture.bytesPerLine();
        jpeg_read_scanlines(&info, &row, 1);
    }
    // The picture's density, in dots per inch or per centimetre, as the image reader gives it.
    const double perUnit = info.density_unit == 1 ? 2.54 : 1.0;
    if (info.density_unit == 1 || info.density_unit == 2) {
        picture.setDotsPerMeterX(static_cast<int>(100. * info.X_density / perUnit));
        picture.setDotsPerMeterY(static_cast<int>(100. * info.Y_density / perUnit));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}

QImage readWallpaperPicture(const QString& file)
{
    if (QFile input(file); input.open(QIODevice::ReadOnly) && input.size() > 0) {
        // Mapped, not copied: the decoder reads the file's bytes where they lie.
        const uchar* const data = input.map(0, input.size());
        QImage picture;
        if (data && readColourJpeg(data, static_cast<std::size_t>(input.size()), picture))
            return picture;
    }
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
