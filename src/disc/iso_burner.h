#pragma once

// Burns an ISO image file (2048-byte sectors) to a CD-R or CD-RW as one data
// track at once, optionally as a test write, optionally leaving the disc open
// for a further session, optionally ejecting it afterwards.

#include "disc/writer_results.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace disc {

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
    std::int32_t burn(const std::string& drive);

    std::int32_t m_chunkSize = 4194304;
    bool m_burnProofAvailable = false;
    bool m_busy = false;
};

// 0 the drive is not ready, 1 ready, 2 still busy writing its cache.
std::int32_t DriveWriteState(const std::string& drive);

}
