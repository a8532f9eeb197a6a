/*
 * Chooses how a picture is encoded from the ending of the target's file name and reports the
 * result as a SaveOutcome. The ending is compared in lower case, and an unrecognised one is
 * reported before anything is written. JPEG goes through writeJpegFile, which settles the quality
 * first.
 */
#include "imageeditor/picture_saving.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "gfx/picture.h"

namespace imageeditor {

base::Text pictureExtension(const base::Text& name)
{
    // "photo.JPG" gives ".jpg", but "photo.jpeg" gives "jpeg" without its dot; a name shorter than
    // four characters is taken whole.
    return name.size() < 4 ? base::lowerCase(name) : base::lowerCase(name.substr(name.size() - 4));
}

base::Text withLowerCaseExtension(const base::Text& path)
{
    if (path.size() < 4)
        return path;
    return path.substr(0, path.size() - 4) + pictureExtension(path);
}

bool writeJpegFile(const QImage& picture, const std::filesystem::path& target, int quality)
{
    // 0 becomes 80 and 150 becomes 100.
    return gfx::savePicture(picture, target, gfx::Jpeg, quality >= 1 ? std::min(quality, 100) : DefaultJpegQuality);
}

SaveOutcome savePictureFile(const QImage& picture, const std::filesystem::path& target)
{
    const base::Text extension = pictureExtension(base::fileNameText(target.filename()));
    bool written = false;
    // The four-character ending can never equal ".jpeg", so that spelling is tested on the path's
    // real extension.
    if (extension == ".jpg" || base::lowerCase(base::fileNameText(target.extension())) == ".jpeg")
        written = writeJpegFile(picture, target, 0);
    else if (extension == ".bmp")
        written = gfx::savePicture(picture, target, gfx::Bmp);
    else if (extension == ".cbm")
        written = gfx::saveCompressedPicture(picture, target);
    else if (extension == ".png")
        written = gfx::savePicture(picture, target, gfx::Png);
    else if (extension == ".gif")
        written = gfx::savePicture(picture, target, gfx::Gif);
    else
        return SaveOutcome::UnknownFormat;
    return written ? SaveOutcome::Saved : SaveOutcome::Failed;
}

}
