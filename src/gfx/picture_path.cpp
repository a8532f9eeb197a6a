#include "gfx/picture_path.h"

#include "base/compression.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "gfx/picture.h"

#include <system_error>

namespace gfx {

namespace {

void removeWorkFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}

std::filesystem::path workBmpPath(const std::filesystem::path& tempFolder)
{
    return tempFolder / "image.bmp";
}

bool saveCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, const std::filesystem::path& tempFolder)
{
    const std::filesystem::path work = workBmpPath(tempFolder);
    removeWorkFile(work);
    if (!convertPictureFile(source, work, Bmp, 75))
        return false;
    return static_cast<bool>(base::compressFile(work, target));
}

bool convertCbmFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality)
{
    return savePicture(loadCompressedPicture(source), target, format, format == Jpeg ? quality : 75);
}

bool convertPictureFile(const std::filesystem::path& source, const std::filesystem::path& target, int format, int quality)
{
    return savePicture(loadPicture(source), target, format, quality);
}

}
