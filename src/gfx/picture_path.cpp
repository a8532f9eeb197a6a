#include "gfx/picture_path.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "gfx/picture.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace gfx {

namespace {

bool endsWith(const std::filesystem::path& path, std::string_view ending)
{
    std::string text = base::fileNameText(path);
    if (text.size() < ending.size())
        return false;
    text = text.substr(text.size() - ending.size());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == ending;
}

void removeWorkFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Expands a compressed picture into target; the expanded BMP is bounded by the largest picture.
bool expandPicture(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::string compressed;
    std::string bmp;
    return base::readWholeFile(source, compressed) && base::expandBytes(compressed, bmp, maxBmpBytes)
        && base::writeWholeFile(target, bmp);
}

}

std::filesystem::path workBmpPath(const std::filesystem::path& tempFolder)
{
    return tempFolder / "image.bmp";
}

std::filesystem::path resolvePicturePath(const std::filesystem::path& path, const std::filesystem::path& tempFolder)
{
    if (!endsWith(path, ".cbm"))
        return path;
    const std::filesystem::path work = workBmpPath(tempFolder);
    removeWorkFile(work);
    return expandPicture(path, work) ? work : path;
}

bool saveCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, const std::filesystem::path& tempFolder)
{
    const std::filesystem::path work = workBmpPath(tempFolder);
    removeWorkFile(work);
    if (!convertPictureFile(source, work, Bmp, 75))
        return false;
    return static_cast<bool>(base::compressFile(work, target));
}

bool convertCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality,
    const std::filesystem::path& tempFolder)
{
    const std::filesystem::path work = workBmpPath(tempFolder);
    removeWorkFile(work);
    return expandPicture(source, work) && convertPictureFile(work, target, format, format == Jpeg ? quality : 75);
}

bool convertPictureFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality)
{
    return savePicture(loadPicture(source), target, format, quality);
}

}
