/*
 * Runs a burn as a chain of steps on one drive: check the image and the disc, set the write
 * parameters, find the start address, stream the sectors, close the track. A step that fails ends
 * the chain with a result code, and the Finished callback is reached only when all have succeeded.
 * A busy flag spans the chain, so a second call on the same object is refused. The drive state
 * query stands apart and uses none of this.
 */
#include "disc/iso_burner.h"

#include "disc/bytes.h"
#include "disc/cd_info.h"
#include "disc/drive_info.h"
#include "disc/mmc_commands.h"
#include "disc/track_writing.h"
#include "disc/transport.h"
#include "disc/waiting.h"
#include "disc/write_params.h"

#include <cmath>
#include <filesystem>

namespace disc {

namespace {

// Seventeen sectors, 34816 bytes, is the least that includes sector 16, where the primary volume
// descriptor lies.
constexpr std::int64_t MinimumImage = 17 * 2048;

}

std::int32_t DriveWriteState(const std::string& drive)
{
    clsCDROM& transport = DriveTransport();
    // Six zero bytes form the TEST UNIT READY command.
    const std::uint8_t unitReady[6] = {};
    if (!transport.ExecCMD(drive, unitReady, 6, false, SRB_DIR_IN, nullptr, 0, 5))
        return 0;
    std::uint8_t discInfo[10] = { 0x51, 0, 0, 0, 0, 0, 0, 0, 4, 0 };
    std::uint8_t reply[30] = {};
    if (transport.ExecCMD(drive, discInfo, 10, false, SRB_DIR_IN, reply, sizeof reply, 5))
        return 1;
    return transport.LastSK() == 2 && transport.LastASC() == 0x0C ? 2 : 0;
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
    params.setBURNProof(m_burnProofAvailable);
    params.setDataTrack(NextSessionAllowed ? 3 : 0);
    if (!params.SendData(drive))
        return WriteParamsFailed;

    SourceChunks source(m_chunkSize, 2048);
    if (!source.open(ISOFile))
        return SourceUnreadable;
    std::uint8_t track[35] = {};
    if (!ReadTrackInfo(drive, 1, std::uint8_t(disc.Tracks), track, 35))
        return TrackInfoFailed;
    // Bytes 12 to 15 hold the track's next writable address, most significant byte first. Progress
    // is measured from it.
    const std::int32_t startLBA = std::int32_t(be32(track + 12));
    std::int32_t lba = startLBA;
    if (StartWriting)
        StartWriting();

    const std::int64_t imageLength = source.imageLength();
    // For an image of 10000 sectors, reaching startLBA + 2500 reports 25.
    const WriteProgressAt progress = [&](std::int32_t at) {
        if (Progress)
            Progress(std::int16_t(std::nearbyint(double(at - startLBA) * 2048.0 / double(imageLength) * 100.0)));
    };
    const StreamResult streamed = streamSource(drive, source, StreamForm { 2048, false, true }, lba, progress);
    source.close();
    if (streamed != StreamResult::Written) {
        endFailedBurn(drive, EjectAfterWrite);
        return streamed == StreamResult::ReadFailed ? SourceUnreadable : SectorWriteFailed;
    }

    // The track is closed only after all sectors are written, and the disc is ejected only after
    // that.
    if (const WriterResult closed = closeDataTrack(drive, TestMode, ClosingSession); closed != WriteSucceeded)
        return closed;
    if (Finished)
        Finished();
    if (EjectAfterWrite)
        StartStopEject(drive);
    return WriteSucceeded;
}

bool FL_CDISOWriter::CloseLastSession(const std::string& drive)
{
    return closeLastSession(drive, 0);
}

}
