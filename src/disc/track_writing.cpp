/*
 * Streams a source file to the drive chunk by chunk, then closes the track and session.
 * streamSource reads one chunk ahead through SourceChunks, which holds the read position, and
 * hands each chunk to writeChunk, which moves the caller's lba on. closeDataTrack follows a stream
 * that succeeded, endFailedBurn one whose write failed.
 */
#include "disc/track_writing.h"

#include "disc/iso_burner.h"
#include "disc/mmc_commands.h"
#include "disc/waiting.h"
#include "disc/write_params.h"

#include <algorithm>
#include <filesystem>

namespace disc {

namespace {

constexpr std::int32_t SectorsPerWrite = 20;
// A drive busy writing its cache is asked again every 100 ms for 10 minutes at most.
constexpr int WritePollAttempts = 6000;
constexpr int WritePollPause = 100;

// Full commands go first, then one for the rest, rounded up: with 2048-byte sectors, 50000 bytes
// make one command of 20 sectors (40960 bytes) and one of 5 for the remaining 9040. The chunk's
// zero padding fills the last sector. Progress is not told of the command for the rest.
bool writeChunk(const std::string& drive, SourceChunks::Chunk& chunk, const StreamForm& form, std::int32_t& lba,
    const WriteProgressAt& progress)
{
    const std::int32_t sectorSize = form.sectorSize;
    const std::int32_t bytesPerWrite = SectorsPerWrite * sectorSize;
    std::int32_t offset = 0;
    Bytes& data = chunk.data;
    while (offset + bytesPerWrite <= chunk.bytesRead) {
        if (!WriteWithRetry(drive, lba, SectorsPerWrite, Buffer(data).subspan(std::size_t(offset)), bytesPerWrite))
            return false;
        if (progress)
            progress(lba);
        pumpEvents();
        lba += SectorsPerWrite;
        offset += bytesPerWrite;
    }
    const std::int32_t remaining = chunk.bytesRead - offset;
    if (remaining <= 0 && !form.closingEmptyWrite)
        return true;
    const std::int32_t count = (remaining + sectorSize - 1) / sectorSize;
    if (!WriteWithRetry(drive, lba, count, Buffer(data).subspan(std::size_t(offset)), count * sectorSize))
        return false;
    lba += count;
    return true;
}

}

bool SourceChunks::open(const std::string& path)
{
    close();
    std::error_code error;
    m_fileLength = std::int64_t(std::filesystem::file_size(path, error));
    if (error)
        return false;
    m_file.open(path, std::ios::binary);
    if (!m_file.is_open())
        return false;
    m_emptySource = m_fileLength == 0;
    m_imageLength = m_emptySource ? m_sectorSize : (m_fileLength + m_sectorSize - 1) / m_sectorSize * m_sectorSize;
    return true;
}

SourceChunks::Chunk SourceChunks::read()
{
    Chunk chunk;
    // Whole sectors, so that the padding of the last command is zeros.
    const std::int32_t room = (m_chunkSize + m_sectorSize - 1) / m_sectorSize * m_sectorSize;
    chunk.data.assign(std::size_t(room), 0);
    if (m_endOfImage)
        return chunk;
    if (m_emptySource) {
        chunk.bytesRead = m_sectorSize;
        chunk.ready = true;
    } else {
        const std::int64_t expected = std::clamp<std::int64_t>(m_fileLength - m_readOffset, 0, m_chunkSize);
        // Error flags left by an earlier read would otherwise make the seek fail.
        m_file.clear();
        m_file.seekg(std::streamoff(m_readOffset));
        m_file.read(reinterpret_cast<char*>(chunk.data.data()), std::streamsize(expected));
        chunk.bytesRead = std::int32_t(m_file.gcount());
        // expected is just what the file still holds, so a short read means an error or a file
        // that shrank since open.
        chunk.ready = chunk.bytesRead == expected && expected > 0;
    }
    // Moves by a full chunk even at the end: 100000 bytes in chunks of 65536 end after the second
    // read, at 131072.
    m_readOffset += m_chunkSize;
    m_endOfImage = m_imageLength <= m_readOffset;
    return chunk;
}

void SourceChunks::close()
{
    m_file.close();
    m_file.clear();
    m_fileLength = 0;
    m_imageLength = 0;
    m_readOffset = 0;
    m_emptySource = false;
    m_endOfImage = false;
}

StreamResult streamSource(const std::string& drive, SourceChunks& source, const StreamForm& form, std::int32_t& lba,
    const WriteProgressAt& progress)
{
    const bool pumpFirst = form.pumpFirst;
    SourceChunks::Chunk current = source.read();
    bool last = source.atEnd();
    for (;;) {
        if (pumpFirst)
            pumpEvents();
        if (!current.ready)
            return StreamResult::ReadFailed;
        if (last)
            return writeChunk(drive, current, form, lba, progress) ? StreamResult::Written : StreamResult::WriteFailed;
        // If this read fails, the current chunk is still written; the failure is returned in the
        // next round.
        SourceChunks::Chunk next = source.read();
        if (!writeChunk(drive, current, form, lba, progress))
            return StreamResult::WriteFailed;
        // Describes next, the chunk read last, which becomes current below.
        last = source.atEnd();
        current = std::move(next);
        if (!pumpFirst)
            pumpEvents();
    }
}

bool waitWhileWriting(const std::string& drive)
{
    for (int attempt = 0; attempt < WritePollAttempts; ++attempt) {
        // Only state 2 counts as still writing; any other answer ends the wait with true.
        if (DriveWriteState(drive) != 2)
            return true;
        pumpEvents();
        pause(WritePollPause);
    }
    return false;
}

// The page is read for its layout and size, but its fields are not taken over. Those that
// setDataTrack leaves alone, such as test mode, therefore go out as zero or off.
bool closeLastSession(const std::string& drive, std::uint8_t multisession)
{
    FL_WriteParams params;
    if (!params.GetData(drive))
        return false;
    params.setDataTrack(multisession);
    if (!params.SendData(drive))
        return false;
    return CloseTrackSession(drive, 2, 0);
}

// Removal is allowed before the eject, since a locked drive refuses it. Results are ignored
// because the burn has already failed.
void endFailedBurn(const std::string& drive, bool eject)
{
    SyncCache(drive);
    AllowRemoval(drive);
    if (eject)
        StartStopEject(drive);
}


WriterResult closeDataTrack(const std::string& drive, bool testMode, const std::function<void()>& closing)
{
    pumpEvents();
    SyncCache(drive);
    pumpEvents();
    if (!waitWhileWriting(drive))
        return CloseTrackFailed;
    // A test write leaves no track or session to close.
    if (testMode)
        return WriteSucceeded;
    if (closing)
        closing();
    if (!CloseTrackSession(drive, 1, 1))
        return CloseTrackFailed;
    if (!CloseTrackSession(drive, 2, 0))
        return CloseSessionFailed;
    return WriteSucceeded;
}
}
