#pragma once

// The files the system ships (its web server templates and the like), copied
// into the install folder where they are missing; existing files are kept.
// Those nothing reads before the desktop's first frame are copied once it shows,
// when the data folders are made too.
// The copies are written whole but not flushed one by one: a marker file in
// the install folder stands until flushInBackground has made them durable, and
// a start that finds it copies every file again, since the earlier copies may
// not have reached the disc. The files the start makes itself before its first
// frame go through startWrites(), under the same marker.

#include "base/start_writes.h"
#include "base/text_encoding.h"

#include <QString>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace base {
class InstallFolder;
}

namespace app {

// A file the system ships: its resource and its name in the install folder.
struct ShippedFile {
    QString source;
    base::Text name;
};

// A shipped file's resource and the path it is copied to.
struct SkeletonFile {
    QString source;
    std::filesystem::path target;
};

// The install-folder names of the files the system ships, in UTF-8, each a resource under ":/skeleton/".
std::span<const std::string_view> shippedFileNames();

// Every file the system ships; it reads no folder, so it may be listed ahead on any thread.
std::vector<ShippedFile> listShippedFiles();

class SkeletonCopy {
public:
    static constexpr const char* PendingMarker = ".skeleton-pending";

    // Whether the marker stands in root: this start copies every shipped file again.
    static bool pendingIn(const std::filesystem::path& root);

    SkeletonCopy(const base::InstallFolder& folder, const std::vector<ShippedFile>& shipped);
    // Waits for a flush under way, or flushes when none was started.
    ~SkeletonCopy();
    SkeletonCopy(const SkeletonCopy&) = delete;
    SkeletonCopy& operator=(const SkeletonCopy&) = delete;

    // The copies waiting for the flush.
    const std::vector<std::filesystem::path>& writtenFiles() const { return m_copies.written(); }

    // For the start's own files: written again where the marker was found, and
    // flushed with the copies while it stands.
    base::StartWrites& startWrites() { return m_startWrites; }

    // Makes the data folders and copies the files held back for after the first frame;
    // then, on another thread, flushes the written files and their folders to the disc
    // and removes the marker. Once only; nothing to flush when nothing is pending.
    void flushInBackground();

private:
    void copy(const std::vector<SkeletonFile>& files, std::size_t writers);
    void copyLater();
    void flush() const;

    std::filesystem::path m_root;
    bool m_pending = false;
    base::Flush m_copyFlush = base::Flush::Now;
    std::vector<SkeletonFile> m_later;
    bool m_laterDone = false;
    base::StartWrites m_copies;
    base::StartWrites m_startWrites;
    std::jthread m_flush;
};

}
