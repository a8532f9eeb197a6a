/*
 * Copies the 2048 user bytes out of each whole 2352-byte sector and writes them through a
 * replacing file. The overload taking a target path only makes that file; the other does the
 * checks, the chunk loop and the commit. A failure returns without a commit, while a cancel
 * commits the sectors written so far.
 */
#include "disc/image_converter.h"

#include "base/replacing_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace disc {

namespace {

constexpr std::size_t RawSectorSize = 2352;
constexpr std::size_t UserDataSize = 2048;
// A whole number of sectors, so none is split between two reads.
constexpr std::size_t ChunkSize = 6 * RawSectorSize;
constexpr char SyncPattern[12] = { 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0 };
constexpr std::uint8_t FormTwoBit = 0x20;

}

std::int32_t FL_ImageConverter::ConvertBINtoISO(const std::string& source, const std::string& target)
{
    base::ReplacingFile out(target);
    return ConvertBINtoISO(source, out);
}

std::int32_t FL_ImageConverter::ConvertBINtoISO(const std::string& source, base::ReplacingFile& out)
{
    std::ifstream in(source, std::ios::binary);
    std::error_code error;
    const std::uint64_t length = std::filesystem::file_size(source, error);
    // Reaches byte 18, the submode in a mode 2 subheader, where the form bit sits.
    char head[19] = {};
    if (!in || error || !in.read(head, sizeof head) || !std::equal(SyncPattern, SyncPattern + 12, head))
        return NotRawImage;
    std::size_t dataOffset = 0;
    // Twelve sync and four header bytes precede mode 1 data; mode 2 form 1 adds an eight-byte
    // subheader.
    if (head[15] == 1)
        dataOffset = 16;
    else if (head[15] == 2 && !(std::uint8_t(head[18]) & FormTwoBit))
        dataOffset = 24;
    else
        return UnsupportedMode;

    if (!out.isOpen())
        return TargetNotWritten;
    in.seekg(0);
    std::string chunk(ChunkSize, '\0');
    std::uint64_t read = 0;
    while (read < length) {
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(ChunkSize, length - read));
        if (!in.read(chunk.data(), std::streamsize(wanted)))
            return NotRawImage;
        read += wanted;
        // With 5000 bytes in the last chunk, sectors at 0 and 2352 are written and the remaining
        // 296 bytes skipped.
        for (std::size_t sector = 0; sector + RawSectorSize <= wanted; sector += RawSectorSize)
            if (!out.write(std::string_view(chunk.data() + sector + dataOffset, UserDataSize)))
                return TargetNotWritten;
        bool cancel = false;
        if (Progress) {
            // The next byte to read, counted from 1, over the source length.
            const double percent = std::nearbyint(double(read + 1) * 100.0 / double(length));
            Progress(std::int16_t(std::min(percent, 100.0)), cancel);
        }
        if (cancel)
            return out.commit() ? Cancelled : TargetNotWritten;
    }
    return out.commit() ? Converted : TargetNotWritten;
}

}
