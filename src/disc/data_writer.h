#pragma once

// Burns an ISO 9660 project to a CD-R or CD-RW as one data track. On the
// fly, only the image's structures go to a temporary file and each project
// file is streamed from its place after them; otherwise the whole image is
// built in the temporary file "temp.iso" first and burned from there.

#include "disc/iso_project.h"
#include "disc/writer_results.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace disc {

class FL_CDDataWriter {
public:
    FL_CDDataWriter();

    bool CloseLastSession(const std::string& drive, bool finalize);
    std::int32_t WriteISOtoCD(const std::string& drive);

    // The folder of the temporary image, always ending in "/".
    const std::string& TempDir() const { return m_tempDir; }
    void setTempDir(const std::string& folder);

    bool EjectAfterWrite = true;
    bool NextSessionAllowed = false;
    bool TestMode = false;
    bool OnTheFly = false;
    // The project to burn; its progress is forwarded as ISOProgress.
    std::shared_ptr<FL_ISO9660Writer> ISOClass;

    // Bytes read from a source per buffer.
    void setChunkSize(std::int32_t bytes) { m_chunkSize = bytes; }

    std::function<void()> StartWriting;
    std::function<void(std::int16_t percent)> WriteProgress;
    std::function<void()> Finished;
    std::function<void()> ClosingSession;
    std::function<void()> CheckForFiles;
    // The missing files in project order, then one empty entry.
    std::function<void(std::vector<std::string>& missing)> FilesMissing;
    std::function<void(std::int32_t maximum, std::int32_t value)> ISOProgress;

private:
    std::int32_t burn(const std::string& drive);
    bool buildImage(const std::string& path);

    std::string m_tempDir;
    std::int32_t m_chunkSize = 4194304;
    bool m_busy = false;
};

}
