/*
 * Decodes and encodes picture files under fixed size limits. Every decoding ends in readBounded,
 * whether the bytes come from a path, an open file or an expanded ".cbm". Encoding is done wholly
 * in memory, and an empty string stands for failure, so the save functions touch their target only
 * once the bytes are complete.
 */
#include "gfx/picture.h"

#include "base/compression.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "gfx/gif_writer.h"
#include "qttext/qt_text.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace gfx {

namespace {

bool endsWithCbm(const std::filesystem::path& path)
{
    return base::lowerCase(base::fileNameText(path.extension())) == ".cbm";
}

QImage readBounded(QImageReader& reader)
{
    // The content decides the format, so a PNG named ".bmp" still loads.
    reader.setDecideFormatFromContent(true);
    // The limit is in megabytes: 2^26 pixels of 4 bytes are 256, plus 1 to spare.
    reader.setAllocationLimit(static_cast<int>(maxPicturePixels * 4 / (1024 * 1024)) + 1);
    // The size comes from the header, before any pixels are decoded. A format that cannot tell it
    // gives an invalid size and passes on to the allocation limit and the check of the sides after
    // reading.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxPictureSide || size.height() > maxPictureSide
            || static_cast<long long>(size.width()) * size.height() > maxPicturePixels))
        return {};
    QImage image = reader.read();
    if (image.isNull() || image.width() > maxPictureSide || image.height() > maxPictureSide)
        return {};
    return image;
}

}

QImage decodePicture(const std::string& bytes)
{
    // Wraps the caller's bytes without copying them, so they must stay unchanged until the reader
    // is done.
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = readBounded(reader);
    image.detach();
    return image;
}

QImage loadPicture(const std::filesystem::path& path)
{
    if (endsWithCbm(path))
        return loadCompressedPicture(path);
    QImageReader reader(qttext::pathToQString(path));
    return readBounded(reader);
}

QImage loadPicture(const base::FileDescriptor& file, const std::filesystem::path& name)
{
    // A BMP of the largest picture is the largest picture file read.
    std::string bytes;
    // The same ceiling holds for the bytes as stored and, for a ".cbm", again for what they expand
    // to; a small compressed file can therefore not grow past it.
    if (!base::readOpenFile(file, bytes, maxBmpBytes))
        return {};
    if (!endsWithCbm(name))
        return decodePicture(bytes);
    std::string bmp;
    return base::expandBytes(bytes, bmp, maxBmpBytes) ? decodePicture(bmp) : QImage();
}

bool savePicture(const QImage& image, const std::filesystem::path& target, int format, int quality)
{
    const std::string bytes = encodedPicture(image, format, quality);
    return !bytes.empty() && base::writeWholeFile(target, bytes);
}

std::string encodedPicture(const QImage& image, int format, int quality)
{
    // The range check must come first: further down, whatever is not Gif, Bmp or Jpeg is written
    // as PNG.
    if (image.isNull() || format < Bmp || format > Gif)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == Gif) {
        if (!writeGif(image, buffer))
            return {};
    } else {
        QImageWriter writer(&buffer, format == Bmp ? "bmp" : format == Jpeg ? "jpeg" : "png");
        // A quality of 150 becomes 75, while 0 is kept. For PNG, 25 gives 75 * 9 / 91 = 7.4, cut
        // to level 7.
        if (format == Jpeg)
            writer.setQuality(quality >= 0 && quality <= 100 ? quality : 75);
        // PNG at zlib level 7, as ImageMagick writes it by default: Qt's writer takes the level
        // (100 - quality) * 9 / 91.
        if (format == Png)
            writer.setQuality(25);
        // Pictures are opaque: RGB32 keeps a BMP at 24 bits and a JPEG without alpha.
        if (!writer.write(image.hasAlphaChannel() && format != Png ? image.convertToFormat(QImage::Format_RGB32) : image))
            return {};
    }
    // The length is passed on because picture bytes contain zeros.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool saveCompressedPicture(const QImage& image, const std::filesystem::path& target)
{
    const std::string bytes = compressedPicture(image);
    return !bytes.empty() && base::writeWholeFile(target, bytes);
}

std::string compressedPicture(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QImageWriter(&buffer, "bmp").write(image.convertToFormat(QImage::Format_RGB32)))
        return {};
    return base::compressBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QImage loadCompressedPicture(const std::filesystem::path& path)
{
    std::string compressed;
    std::string bmp;
    // Expansion runs only after a successful read, and its ceiling is that of a whole BMP.
    if (!base::readWholeFile(path, compressed) || !base::expandBytes(compressed, bmp, maxBmpBytes))
        return {};
    return decodePicture(bmp);
}

}
