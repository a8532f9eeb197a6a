/*
 * Converts picture files to and from ".cbm", reaching the disk through the ConfinedFolder alone.
 * Conversions read a source with readHeld or loadPicture, transform it, and mostly finish in
 * writeHeld, which takes empty bytes as the failure of the step before. Only expandCbmFile writes
 * its target another way, expanding straight into a ReplacingFile.
 */
#include "gfx/picture_path.h"

#include "base/compression.h"
#include "base/confined_path.h"
#include "base/replacing_file.h"
#include "gfx/picture.h"

#include <algorithm>

namespace gfx {

namespace {

namespace fs = std::filesystem;

// The whole file at path, opened beneath root; false when it is missing or holds more than the largest BMP.
bool readHeld(const base::ConfinedFolder& root, const fs::path& path, std::string& bytes)
{
    return base::readOpenFile(root.openOnDisk(path, base::OpenFor::Reading, base::IfMissing::Fail), bytes, maxBmpBytes);
}

bool writeHeld(const base::ConfinedFolder& root, const fs::path& path, std::string_view bytes)
{
    // Encoding and compressing report failure as empty bytes; stopping here keeps the existing
    // target.
    return !bytes.empty() && base::writeWholeFile(root.entryOnDisk(path), bytes);
}

}

std::filesystem::path workBmpPath(const std::filesystem::path& tempFolder)
{
    return tempFolder / "image.bmp";
}

bool saveCbmThroughWorkFile(const base::ConfinedFolder& root, const QImage& image, const fs::path& target, const fs::path& tempFolder)
{
    const fs::path work = workBmpPath(tempFolder);
    root.removeFileOnDisk(work);
    std::string bmp;
    // The order matters: readHeld fills bmp before compressBytes takes it, and a failed step stops
    // the rest, leaving target untouched.
    return writeHeld(root, work, encodedPicture(image, Bmp)) && readHeld(root, work, bmp)
        && writeHeld(root, target, base::compressBytes(bmp));
}

bool saveCbmFile(const base::ConfinedFolder& root, const fs::path& source, const fs::path& target, const fs::path& tempFolder)
{
    const QImage picture = loadPicture(root.openOnDisk(source, base::OpenFor::Reading, base::IfMissing::Fail), source);
    // An unreadable source stops here, before the old work file is removed.
    return !picture.isNull() && saveCbmThroughWorkFile(root, picture, target, tempFolder);
}

bool convertPictureFile(const base::ConfinedFolder& root, const fs::path& source, const fs::path& target, int format, int quality)
{
    const QImage picture = loadPicture(root.openOnDisk(source, base::OpenFor::Reading, base::IfMissing::Fail), source);
    // No null check is needed: a null picture encodes to empty bytes, which writeHeld refuses.
    return writeHeld(root, target, encodedPicture(picture, format, quality));
}

bool expandCbmFile(const base::ConfinedFolder& root, const fs::path& source, const fs::path& target)
{
    std::string compressed;
    if (!readHeld(root, source, compressed))
        return false;
    auto entry = root.entryOnDisk(target);
    // Only folder and name are moved out of entry; its path is still whole when passed.
    base::ReplacingFile out(std::move(entry.folder), std::move(entry.name), entry.path);
    // The smaller of the two limits applies. Output goes to the file as it expands, so only the
    // compressed bytes are held whole.
    return static_cast<bool>(base::expandBytesInto(compressed, out, std::min<std::uintmax_t>(maxBmpBytes, base::expansionCeiling())));
}

bool compressBmpFile(const base::ConfinedFolder& root, const fs::path& source, const fs::path& target)
{
    std::string bytes;
    // The bytes are compressed as read, without a check that they are a BMP.
    return readHeld(root, source, bytes) && writeHeld(root, target, base::compressBytes(bytes));
}

}
