/*
 * Keeps temporary pictures beneath the install folder, reaching the disk through the
 * ConfinedFolder member. Saving encodes in memory, then makes the temp folder, then writes;
 * reading goes through a descriptor from open.
 */
#include "imageeditor/work_pictures.h"

#include "base/replacing_file.h"
#include "gfx/picture.h"

namespace imageeditor {

namespace fs = std::filesystem;

WorkPictures::WorkPictures(const fs::path& installFolder)
    : m_installFolder(installFolder)
    , m_tempFolder(installFolder / "temp")
{
}

void WorkPictures::makeFolder() const
{
    m_installFolder.makeFolderOnDisk(m_tempFolder);
}

bool WorkPictures::save(const fs::path& file, const QImage& picture, int format, int quality) const
{
    // Encoding comes first, so a picture that cannot be encoded leaves the disk untouched.
    const std::string encoded = gfx::encodedPicture(picture, format, quality);
    if (encoded.empty())
        return false;
    makeFolder();
    return base::writeWholeFile(m_installFolder.entryOnDisk(file), encoded);
}

base::FileDescriptor WorkPictures::open(const fs::path& file) const
{
    return m_installFolder.openOnDisk(file, base::OpenFor::Reading, base::IfMissing::Fail);
}

std::string WorkPictures::bytes(const fs::path& file) const
{
    std::string read;
    // A failed read may leave part of the data behind; clearing it gives callers either the whole
    // file or nothing.
    if (!base::readOpenFile(open(file), read, gfx::maxBmpBytes))
        read.clear();
    return read;
}

void WorkPictures::remove(const fs::path& file) const
{
    m_installFolder.removeFileOnDisk(file);
}

}
