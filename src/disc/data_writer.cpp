/*
 * Burns an ISO image as a data track, followed in OnTheFly mode by the source files themselves.
 * WriteISOtoCD keeps a second call out and leaves the work to burn, which checks the disc, sends
 * the write parameters, looks for missing sources and builds the image before the first sector is
 * written. Each of these steps can end the burn with its own result code.
 */
#include "disc/data_writer.h"

#include "disc/cd_info.h"
#include "disc/disc_helpers.h"
#include "disc/drive_info.h"
#include "disc/iso_burner.h"
#include "disc/mmc_commands.h"
#include "disc/track_writing.h"
#include "disc/waiting.h"
#include "disc/write_params.h"

#include <cmath>
#include <filesystem>

namespace disc {

namespace {

constexpr std::int32_t SectorSize = 2048;

std::int64_t roundUpToSector(std::int64_t bytes)
{
    // 2049 bytes become 4096, while 2048 and 0 stay as they are.
    return (bytes + SectorSize - 1) / SectorSize * SectorSize;
}

std::int64_t lengthOf(const std::string& path)
{
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    return error ? 0 : std::int64_t(length);
}

}

FL_CDDataWriter::FL_CDDataWriter()
{
    pumpEvents();
    setTempDir(GetSystemTempPath());
}

void FL_CDDataWriter::setTempDir(const std::string& folder)
{
    m_tempDir = folder;
    if (m_tempDir.empty() || m_tempDir.back() != '/')
        m_tempDir += '/';
}

std::int32_t FL_CDDataWriter::WriteISOtoCD(const std::string& drive)
{
    // Callbacks run during a burn and could call in here again; the flag turns such a call away,
    // with the same result as when no ISOClass is set.
    if (m_busy || !ISOClass)
        return ImageBuildFailed;
    m_busy = true;
    const std::int32_t result = burn(drive);
    m_busy = false;
    return result;
}

bool FL_CDDataWriter::buildImage(const std::string& path)
{
    // The image builder's own callback is set aside while its progress goes to ISOProgress, and is
    // put back whether or not the build succeeds.
    auto previous = ISOClass->Progress;
    ISOClass->Progress = [this](std::int64_t maximum, std::int64_t value) {
        if (ISOProgress)
            ISOProgress(std::int32_t(maximum), std::int32_t(value));
    };
    const bool built = ISOClass->CreateISO(path, OnTheFly);
    ISOClass->Progress = std::move(previous);
    return built;
}

std::int32_t FL_CDDataWriter::burn(const std::string& drive)
{
    FL_CDInfo disc;
    if (!disc.GetInfo(drive) || (disc.MediaType != 1 && disc.MediaType != 2))
        return NoSuitableMedium;
    if (disc.MediaStatus == 2)
        return DiscNotBlank;

    FL_DriveInfo driveInfo;
    driveInfo.GetInfo(drive);
    const bool burnProofAvailable = driveInfo.WriteCapabilities & WritesUnderrunFree;

    FL_WriteParams params;
    if (!params.GetData(drive))
        return WriteParamsFailed;
    pumpEvents();
    params.ExtractData();
    params.setTestMode(TestMode);
    params.setBURNProof(burnProofAvailable);
    params.setDataTrack(NextSessionAllowed ? 3 : 0);
    if (!params.SendData(drive))
        return WriteParamsFailed;

    if (CheckForFiles)
        CheckForFiles();
    std::vector<std::string> sources = ISOClass->GetLocalFiles();
    // The list ends in an empty string: two missing files give three entries.
    std::vector<std::string> missing { std::string() };
    std::int64_t totalBytes = 0;
    // Entry 0 is passed over because it is the place the image takes further down.
    for (std::size_t i = 1; i < sources.size(); ++i) {
        if (!PathExists(sources[i])) {
            missing.back() = sources[i];
            missing.emplace_back();
        }
        // Each file is rounded up by itself, since each starts on a new sector.
        totalBytes += roundUpToSector(lengthOf(sources[i]));
        pumpEvents();
    }
    // The first entry is filled by the first missing file, so it alone tells whether there was
    // one.
    if (!missing.front().empty()) {
        if (FilesMissing)
            FilesMissing(missing);
        return SourceUnreadable;
    }

    const std::string image = m_tempDir + "temp.iso";
    if (!buildImage(image))
        return ImageBuildFailed;
    if (sources.empty())
        sources.emplace_back();
    sources[0] = image;
    // Without OnTheFly only the image is written, and the file entries are cut off.
    if (!OnTheFly)
        sources.resize(1);
    // An image of 409600 bytes and one file of 5000, rounded to 6144, make 415744 / 2048 = 203
    // sectors.
    const std::int64_t totalSectors = ((OnTheFly ? totalBytes : 0) + lengthOf(image)) / SectorSize;

    std::uint8_t track[35] = {};
    if (!ReadTrackInfo(drive, 1, std::uint8_t(disc.Tracks), track, 35))
        return TrackInfoFailed;
    const std::int32_t startLBA = std::int32_t(be32(track + 12));
    std::int32_t lba = startLBA;
    if (StartWriting)
        StartWriting();

    const WriteProgressAt progress = [&](std::int32_t at) {
        if (WriteProgress && totalSectors > 0)
            WriteProgress(std::int16_t(std::nearbyint(double(at - startLBA) / double(totalSectors) * 100.0)));
    };
    SourceChunks source(m_chunkSize, SectorSize);
    // The image comes first, then the files in the order GetLocalFiles gave them.
    for (const std::string& path : sources) {
        pumpEvents();
        if (!source.open(path))
            return SourceUnreadable;
        const StreamResult streamed = streamSource(drive, source, StreamForm { SectorSize, true, true }, lba, progress);
        source.close();
        if (streamed != StreamResult::Written) {
            endFailedBurn(drive, EjectAfterWrite);
            return streamed == StreamResult::ReadFailed ? SourceUnreadable : SectorWriteFailed;
        }
    }

    // The end is reported outright, as the callback above stays silent when totalSectors is 0.
    if (WriteProgress)
        WriteProgress(100);
    if (const WriterResult closed = closeDataTrack(drive, TestMode, ClosingSession); closed != WriteSucceeded)
        return closed;
    // The image is deleted only in OnTheFly mode; otherwise temp.iso stays in the temporary
    // folder.
    if (OnTheFly) {
        std::error_code ignored;
        std::filesystem::remove(image, ignored);
    }
    if (Finished)
        Finished();
    pumpEvents();
    // Removal is allowed before the eject, because a locked drive refuses to open.
    AllowRemoval(drive);
    if (EjectAfterWrite)
        StartStopEject(drive);
    return WriteSucceeded;
}

bool FL_CDDataWriter::CloseLastSession(const std::string& drive, bool finalize)
{
    // Finalizing passes 0, the value burn sets when no further session is allowed; otherwise it is
    // 3, as there.
    return closeLastSession(drive, finalize ? 0 : 3);
}

}
