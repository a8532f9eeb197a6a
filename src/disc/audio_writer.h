#pragma once

// Writes an audio CD from a list of WAV and MP3 files: each file becomes a
// cache file of CD audio in TempDir, which is written as one track at once
// with a two-second pause and closed; the session is closed after the last
// track. The list can be kept in a project file headed "FLAUDIO".

#include "disc/writer_results.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace disc {

class FL_CDAudioWriter {
public:
    FL_CDAudioWriter();

    bool EjectAfterWrite = false;
    std::int32_t WriteAudioToCD(const std::string& drive);

    // The folder of the cache files, always ending in "/".
    const std::string& TempDir() const { return m_tempDir; }
    void setTempDir(const std::string& folder);

    bool LoadProject(const std::string& file);
    bool SaveProject(const std::string& file) const;
    // Playing time of an entry in whole seconds; 0 for an unknown kind.
    std::int32_t TrackLength(std::int32_t index) const;
    // Moves an entry one place towards the start; the first changes place with the last.
    void MoveIndexDown(std::int32_t index);
    // Moves an entry one place towards the end; the last changes place with the first.
    void MoveIndexUp(std::int32_t index);
    std::string File(std::int32_t index) const;
    std::int16_t FileCount() const { return std::int16_t(m_files.size()); }
    void Clear() { m_files.clear(); }
    void RemFile(std::int32_t index);
    // Takes a stereo MP3 that plays, or a PCM stereo WAV of 22050 or 44100 Hz.
    bool AddFile(const std::string& file);

    void setChunkSize(std::int32_t bytes) { m_chunkSize = bytes; }

    std::function<void()> StartCaching;
    std::function<void()> StartWriting;
    std::function<void(std::int16_t percent, std::int16_t track)> CacheProgress;
    std::function<void(std::int16_t percent, std::int16_t track)> WriteProgress;
    std::function<void()> Finished;
    std::function<void(std::int16_t track)> ClosingTrack;
    std::function<void()> ClosingSession;
    // Shows a language text (the codec message, 593).
    std::function<void(int text)> ShowLanguageText;

private:
    bool CacheTrack(const std::string& file, std::int16_t track);
    std::string cacheFileOf(const std::string& file) const;

    std::vector<std::string> m_files;
    std::string m_tempDir;
    std::int32_t m_chunkSize = 2354352;
    std::int64_t m_cacheLength = 0;
};

}
