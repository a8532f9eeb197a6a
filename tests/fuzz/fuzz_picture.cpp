// Picture loading on any bytes: a picture file decoded in memory, or the same bytes as a
// compressed picture (".cbm") on disc. What loads stays within the picture limits, and writes
// back to a compressed picture that loads again at the same size.

#include "gfx/picture.h"

#include "fuzz_files.h"

#include <QGuiApplication>

#include <cstdlib>

namespace {

void checkLimits(const QImage& image)
{
    if (image.isNull())
        return;
    if (image.width() > gfx::maxPictureSide || image.height() > gfx::maxPictureSide
        || static_cast<long long>(image.width()) * image.height() > gfx::maxPicturePixels)
        std::abort();
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes this over the readers' own allocation limit: decoding the 256 MB a header may
    // claim runs the code of a small picture, at a few inputs a second.
    qputenv("QT_IMAGEIO_MAXALLOC", "16");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        checkLimits(gfx::decodePicture(bytes));
        return 0;
    }
    static const fuzz::ScratchFolder folder;
    const auto file = folder.write("image.cbm", data + 1, size - 1);
    const QImage image = gfx::loadPicture(file);
    checkLimits(image);
    if (image.isNull())
        return 0;
    const auto copy = folder.path() / "copie.cbm";
    if (!gfx::saveCompressedPicture(image, copy) || gfx::loadPicture(copy).size() != image.size())
        std::abort();
    return 0;
}
