#include "disc/iso_burner.h"

#include "disc/bytes.h"
#include "disc/cd_info.h"
#include "disc/drive_info.h"
#include "disc/mmc_commands.h"
#include "disc/transport.h"
#include "disc/waiting.h"
#include "disc/write_params.h"

#include <cmath>
#include <filesystem>

namespace disc {

namespace {

constexpr std::int64_t MinimumImage = 17 * 2048;
constexpr std::int32_t SectorsPerWrite = 20;
constexpr std::int32_t BytesPerWrite = SectorsPerWrite * 2048;

}

std::int32_t DriveWriteState(const std::string& drive)
{
    clsCDROM& transport = DriveTransport();
    const std::uint8_t unitReady[6] = {};
    if (!transport.ExecCMD(drive, unitReady, 6, false, SRB_DIR_IN, nullptr, 0, 5))
        return 0;
    std::uint8_t discInfo[10] = { 0x51, 0, 0, 0, 0, 0, 0, 0, 4, 0 };
    std::uint8_t reply[30] = {};
    if (transport.ExecCMD(drive, discInfo, 10, false, SRB_DIR_IN, reply, sizeof reply, 5))
        return 1;
    return transport.LastSK() == 2 && transport.LastASC() == 0x0C ? 2 : 0;
}

bool FL_CDISOWriter::OpenImage(const std::string& path)
{
    m_readOffset = 0;
    m_endOfImage = false;
    std::error_code error;
    m_imageLength = std::int64_t(std::filesystem::file_size(path, error));
    m_image.open(path, std::ios::binary);
    return !error && m_image.is_open();
}

FL_CDISOWriter::ChunkBuffer FL_CDISOWriter::ReadChunk()
{
    ChunkBuffer buffer;
    buffer.Data.assign(std::size_t(m_chunkSize), 0);
    if (m_endOfImage)
        return buffer;
    const std::int64_t expected = std::min<std::int64_t>(m_chunkSize, m_imageLength - m_readOffset);
    m_image.seekg(std::streamoff(m_readOffset));
    m_image.read(reinterpret_cast<char*>(buffer.Data.data()), std::streamsize(expected));
    buffer.BytesRead = std::int32_t(m_image.gcount());
    buffer.Ready = buffer.BytesRead == expected;
    m_image.clear();
    m_readOffset += m_chunkSize;
    m_endOfImage = m_imageLength <= m_readOffset;
    return buffer;
}

void FL_CDISOWriter::CloseImage()
{
    m_endOfImage = false;
    m_readOffset = 0;
    m_imageLength = 0;
    m_image.close();
}

bool FL_CDISOWriter::WriteBuffer(const std::string& drive, ChunkBuffer& buffer, std::int32_t& lba)
{
    const std::int32_t first = lba;
    while (lba <= first + m_chunkSize / 2048) {
        const std::int32_t offset = (lba - first) * 2048;
        if (offset + BytesPerWrite <= buffer.BytesRead) {
            if (!WriteWithRetry(drive, lba, SectorsPerWrite, Buffer(buffer.Data).subspan(std::size_t(offset)), BytesPerWrite))
                return false;
            if (Progress) {
                const double percent = double(lba - m_startLBA) * 2048.0 / double(m_imageLength) * 100.0;
                Progress(std::int16_t(std::nearbyint(percent)));
            }
            pumpEvents();
            lba += SectorsPerWrite;
            continue;
        }
        const std::int32_t remaining = buffer.BytesRead - offset;
        const std::int32_t count = (remaining + 2047) / 2048;
        if (!WriteWithRetry(drive, lba, count, Buffer(buffer.Data).subspan(std::size_t(offset)), count * 2048))
            return false;
        lba += count;
        break;
    }
    buffer.Ready = false;
    return true;
}

std::int32_t FL_CDISOWriter::endAfterFailure(const std::string& drive, std::int32_t result)
{
    SyncCache(drive);
    AllowRemoval(drive);
    if (EjectAfterWrite)
        StartStopEject(drive);
    CloseImage();
    return result;
}

std::int32_t FL_CDISOWriter::WriteISOtoCD(const std::string& drive)
{
    if (m_busy)
        return SectorWriteFailed;
    m_busy = true;
    const std::int32_t result = burn(drive);
    m_busy = false;
    return result;
}

std::int32_t FL_CDISOWriter::burn(const std::string& drive)
{
    std::error_code error;
    const auto length = std::filesystem::file_size(ISOFile, error);
    if (error || std::int64_t(length) < MinimumImage)
        return SourceUnreadable;

    FL_CDInfo disc;
    if (!disc.GetInfo(drive) || (disc.MediaType != 1 && disc.MediaType != 2))
        return NoSuitableMedium;
    if (disc.MediaStatus == 2)
        return DiscNotBlank;

    FL_DriveInfo driveInfo;
    driveInfo.GetInfo(drive);
    m_burnProofAvailable = driveInfo.WriteCapabilities & WritesUnderrunFree;

    FL_WriteParams params;
    if (!params.GetData(drive))
        return WriteParamsFailed;
    params.ExtractData();
    params.setTestMode(TestMode);
    params.setDataBlockType(8);
    params.setBURNProof(m_burnProofAvailable);
    params.setCopy(false);
    params.setFixedPacket(false);
    params.setLinkSizeValid(false);
    params.setApplicationCode(0);
    params.setLinkSize(0);
    params.setWriteType(1);
    params.setMultisession(NextSessionAllowed ? 3 : 0);
    params.setSessionFormat(0);
    params.setTrackMode(4);
    params.setAudioPauseLength(150);
    if (!params.SendData(drive))
        return WriteParamsFailed;

    if (!OpenImage(ISOFile)) {
        CloseImage();
        return SourceUnreadable;
    }
    std::uint8_t track[35] = {};
    if (!ReadTrackInfo(drive, 1, std::uint8_t(disc.Tracks), track, 35)) {
        CloseImage();
        return TrackInfoFailed;
    }
    m_startLBA = std::int32_t(be32(track + 12));
    std::int32_t lba = m_startLBA;
    if (StartWriting)
        StartWriting();

    ChunkBuffer current = ReadChunk();
    bool last = m_endOfImage;
    for (;;) {
        if (!current.Ready)
            return endAfterFailure(drive, SourceUnreadable); // a read failed: end the burn
        if (last) {
            if (!WriteBuffer(drive, current, lba))
                return endAfterFailure(drive, SectorWriteFailed);
            break;
        }
        ChunkBuffer next = ReadChunk();
        if (!WriteBuffer(drive, current, lba))
            return endAfterFailure(drive, SectorWriteFailed);
        last = m_endOfImage;
        current = std::move(next);
        pumpEvents();
    }

    CloseImage();
    pumpEvents();
    SyncCache(drive);
    pumpEvents();
    while (DriveWriteState(drive) == 2)
        pumpEvents();

    if (!TestMode) {
        if (ClosingSession)
            ClosingSession();
        if (!CloseTrackSession(drive, 1, 1))
            return CloseTrackFailed;
        if (!CloseTrackSession(drive, 2, 0))
            return CloseSessionFailed;
    }
    if (Finished)
        Finished();
    if (EjectAfterWrite)
        StartStopEject(drive);
    return WriteSucceeded;
}

bool FL_CDISOWriter::CloseLastSession(const std::string& drive)
{
    FL_WriteParams params;
    if (!params.GetData(drive))
        return false;
    params.setMultisession(0);
    params.setSessionFormat(0);
    params.setDataBlockType(8);
    params.setWriteType(1);
    params.setTrackMode(4);
    params.setCopy(false);
    params.setFixedPacket(false);
    params.setLinkSizeValid(false);
    params.setAudioPauseLength(150);
    params.setApplicationCode(0);
    params.setLinkSize(0);
    if (!params.SendData(drive))
        return false;
    return CloseTrackSession(drive, 2, 0);
}

}
