#pragma once

// The burning machinery the disc writers share: a source file read in
// chunks of whole sectors, one chunk ahead of the writing; the writing of a
// chunk in 20-sector commands; the wait for a drive that empties its cache;
// and the end of a failed burn.

#include "disc/bytes.h"
#include "disc/writer_results.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

namespace disc {

class SourceChunks {
public:
    SourceChunks(std::int32_t chunkSize, std::int32_t sectorSize) : m_chunkSize(chunkSize), m_sectorSize(sectorSize) {}

    struct Chunk {
        Bytes data;
        std::int32_t bytesRead = 0;
        bool ready = false;
    };

    // Opens a source; its length counts in whole sectors, and an empty file
    // as one sector of zeros. False when it cannot be opened.
    bool open(const std::string& path);
    Chunk read();
    bool atEnd() const { return m_endOfImage; }
    std::int64_t imageLength() const { return m_imageLength; }
    void close();

private:
    std::int32_t m_chunkSize;
    std::int32_t m_sectorSize;
    std::ifstream m_file;
    std::int64_t m_fileLength = 0;
    std::int64_t m_imageLength = 0;
    std::int64_t m_readOffset = 0;
    bool m_emptySource = false;
    bool m_endOfImage = false;
};

// After each full 20-sector command: the address at which it started.
using WriteProgressAt = std::function<void(std::int32_t lba)>;

enum class StreamResult { Written, ReadFailed, WriteFailed };

struct StreamForm {
    std::int32_t sectorSize = 2048;
    // Events run at the start of each round rather than at its end.
    bool pumpFirst = false;
    // A chunk that ends on a whole command still ends with a write of 0 sectors.
    bool closingEmptyWrite = true;
};

// Writes an opened source from lba on in 20-sector commands, the rest of a
// chunk in one command rounded up to whole sectors, advancing lba. A failed
// read ends the writing at once.
StreamResult streamSource(const std::string& drive, SourceChunks& source, const StreamForm& form, std::int32_t& lba,
    const WriteProgressAt& progress);

// Polls the drive while it is still writing its cache, for a bounded time.
// False when it never stopped.
bool waitWhileWriting(const std::string& drive);

// What a data burn does once its sectors are written: the cache flushed, the
// writing waited out and, unless testing, the track and session closed (closing
// is told first). WriteSucceeded, or the step that failed.
WriterResult closeDataTrack(const std::string& drive, bool testMode, const std::function<void()>& closing);

// Closes the last session of a disc: the write parameters of a data session, multisession as
// given (0 closes the disc, 3 leaves it open for another session), then the session closed.
// False when the drive refused a step.
bool closeLastSession(const std::string& drive, std::uint8_t multisession);

// What a burn does after a failed sector write: cache flushed, the medium
// free to leave, the tray opened when asked.
void endFailedBurn(const std::string& drive, bool eject);

}
