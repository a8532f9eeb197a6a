#pragma once

// Burns an ISO image file (2048-byte sectors) to a CD-R or CD-RW as one data
// track at once, optionally as a test write, optionally leaving the disc open
// for a further session, optionally ejecting it afterwards.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace disc {

// Results of the disc writers.
enum WriterResult : std::int32_t {
    WriteParamsFailed = 0,
    SectorWriteFailed = 1,
    SourceUnreadable = 2,
    CloseTrackFailed = 3,
    CloseSessionFailed = 4,
    NoSuitableMedium = 6,
    DiscNotBlank = 7,
    ImageBuildFailed = 8,
    TrackInfoFailed = 9,
    WriteSucceeded = 10,
};

class FL_CDISOWriter {
public:
    bool CloseLastSession(const std::string& drive);
    std::int32_t WriteISOtoCD(const std::string& drive);

    bool EjectAfterWrite = true;
    bool NextSessionAllowed = false;
    bool TestMode = false;
    std::string ISOFile;

    // Bytes read from the image per buffer.
    void setChunkSize(std::int32_t bytes) { m_chunkSize = bytes; }
    bool busy() const { return m_busy; }

    std::function<void()> StartWriting;
    std::function<void(std::int16_t percent)> Progress;
    std::function<void()> Finished;
    std::function<void()> ClosingSession;

private:
    struct ChunkBuffer {
        std::vector<std::uint8_t> Data;
        std::int32_t BytesRead = 0;
        bool Ready = false;
    };

    std::int32_t burn(const std::string& drive);
    bool OpenImage(const std::string& path);
    ChunkBuffer ReadChunk();
    bool WriteBuffer(const std::string& drive, ChunkBuffer& buffer, std::int32_t& lba);
    void CloseImage();
    std::int32_t endAfterFailure(const std::string& drive, std::int32_t result);

    std::int32_t m_chunkSize = 4194304;
    std::int64_t m_imageLength = 0;
    std::int64_t m_readOffset = 0;
    bool m_endOfImage = false;
    std::int32_t m_startLBA = 0;
    bool m_burnProofAvailable = false;
    bool m_busy = false;
    std::ifstream m_image;
};

// 0 the drive is not ready, 1 ready, 2 still busy writing its cache.
std::int32_t DriveWriteState(const std::string& drive);

}
