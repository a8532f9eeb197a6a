#include "app/skeleton.h"

#include "base/data_folders.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "forms/control.h"

#include <QResource>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <set>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MostWriters = 8;

bool copyFile(const SkeletonFile& file, base::Flush flush)
{
    // Stored uncompressed, the bytes are the program's own, read in place.
    const QResource source(file.source);
    if (!source.isValid())
        return false;
    const auto bytes = source.uncompressedData();
    return base::writeWholeFile(file.target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), nullptr, flush);
}

// Each file is written whole; by up to writers threads at once, so that the file system's work
// (and the flushes, where made at once) runs on several cores. Whether each was written, in the
// order of files.
std::vector<char> writeFiles(const std::vector<SkeletonFile>& files, base::Flush flush, std::size_t writers)
{
    std::vector<char> written(files.size(), 0);
    std::atomic<std::size_t> next = 0;
    const auto writeNext = [&files, &next, &written, flush] {
        for (std::size_t i = next++; i < files.size(); i = next++)
            written[i] = copyFile(files[i], flush);
    };
    const std::size_t workers = std::min(files.size(), writers);
    {
        std::vector<std::jthread> threads;
        try {
            for (std::size_t i = 1; i < workers; ++i)
                threads.emplace_back(writeNext);
        } catch (const std::system_error&) {
            // Without more threads, this one writes the rest.
        }
        writeNext();
    }
    return written;
}

// Makes folder and the folders above it that are missing, adding each it made to made.
void makeFolders(const fs::path& folder, std::set<fs::path>& made)
{
    std::vector<fs::path> missing;
    std::error_code error;
    for (auto above = folder; !above.empty() && !fs::exists(above, error); above = above.parent_path()) {
        missing.push_back(above);
        if (above == above.parent_path())
            break;
    }
    if (missing.empty() || !fs::create_directories(folder, error))
        return;
    made.insert(missing.begin(), missing.end());
}

// Whether nothing before the desktop's first frame reads the shipped file: the help, the
// documentation and the wallpapers to choose from, copied once the first frame shows.
bool readAfterFirstFrame(const base::Text& name)
{
    constexpr std::string_view laterFolders[] = { "documentation/", "fond/", "ressources/" };
    return std::ranges::any_of(laterFolders, [&name](std::string_view folder) { return name.starts_with(folder); });
}

// The number of parts of a path.
std::ptrdiff_t depth(const fs::path& path)
{
    return std::distance(path.begin(), path.end());
}

// The files, then every folder from theirs up to root, each once.
bool flushAll(const fs::path& root, const std::vector<fs::path>& files)
{
    std::set<fs::path> folders;
    bool flushed = true;
    for (const auto& file : files) {
        flushed = base::flushToDisc(file) && flushed;
        for (auto folder = file.parent_path(); depth(folder) >= depth(root); folder = folder.parent_path())
            if (!folders.insert(folder).second || folder == root)
                break;
    }
    for (const auto& folder : folders)
        flushed = base::flushToDisc(folder) && flushed;
    return flushed;
}

}

std::vector<ShippedFile> listShippedFiles()
{
    const QString prefix = QStringLiteral(":/skeleton/");
    std::vector<ShippedFile> shipped;
    shipped.reserve(shippedFileNames().size());
    for (const std::string_view name : shippedFileNames()) {
        auto source = prefix + qttext::toQString(base::Utf8(std::string(name)));
        base::Text text = qttext::fromQString(source.mid(prefix.size()));
        shipped.push_back({ std::move(source), std::move(text) });
    }
    return shipped;
}

bool SkeletonCopy::pendingIn(const fs::path& root)
{
    std::error_code error;
    return fs::exists(root / PendingMarker, error);
}

SkeletonCopy::SkeletonCopy(const base::InstallFolder& folder, const std::vector<ShippedFile>& shipped)
    : m_root(folder.root())
{
    const auto marker = m_root / PendingMarker;
    std::error_code error;
    const bool copyAgain = pendingIn(m_root);
    std::vector<SkeletonFile> files;
    // Folders this copy made hold nothing but its own files, which need no lookup.
    std::set<fs::path> madeFolders;
    for (const auto& [source, name] : shipped) {
        auto target = folder.path(name);
        if (!target)
            continue;
        if (!madeFolders.contains(target->parent_path())) {
            // The exact name is looked at first; another letter case only when it is missing.
            bool present = fs::exists(*target, error);
            if (!present) {
                target = folder.find(name);
                present = fs::exists(*target, error);
            }
            if (present && !copyAgain)
                continue;
            makeFolders(target->parent_path(), madeFolders);
        }
        (readAfterFirstFrame(name) ? m_later : files).push_back({ source, *target });
    }
    if (files.empty() && m_later.empty() && !copyAgain)
        return;
    // The marker is on the disc before any copy can be; without it, each copy is flushed at once.
    m_pending = copyAgain || (base::writeWholeFile(marker, {}) && base::flushToDisc(m_root));
    m_copyFlush = m_pending ? base::Flush::Later : base::Flush::Now;
    m_copies = base::StartWrites(copyAgain, m_copyFlush);
    m_startWrites = base::StartWrites(copyAgain, m_copyFlush);
    // An ordinary start writes these few while the splash is made, by this thread alone: more writers
    // would take the processor from the splash. A repair writes them after it, and flushes made at
    // once wait for the disc: both on several threads.
    copy(files, copyAgain || m_copyFlush == base::Flush::Now ? MostWriters : 1);
}

SkeletonCopy::~SkeletonCopy()
{
    copyLater();
    if (m_pending && !m_flush.joinable())
        flush();
}

void SkeletonCopy::copy(const std::vector<SkeletonFile>& files, std::size_t writers)
{
    const auto written = writeFiles(files, m_copyFlush, writers);
    for (std::size_t i = 0; i < files.size(); ++i)
        m_copies.record(files[i].target, written[i]);
}

void SkeletonCopy::copyLater()
{
    if (std::exchange(m_laterDone, true))
        return;
    base::createDataFolders(base::InstallFolder(m_root));
    copy(std::exchange(m_later, {}), MostWriters);
}

void SkeletonCopy::flushInBackground()
{
    copyLater();
    if (m_pending && !m_flush.joinable())
        m_flush = std::jthread([this] { flush(); });
}

void SkeletonCopy::flush() const
{
    // The marker stays for the next start while a copy has not reached the disc, or failed where an
    // earlier copy of its file stands, which may be damaged. A copy that failed where no such file
    // stands (nothing, or a folder) does not hold it: every later start would write the user's
    // files again.
    auto files = m_copies.written();
    files.insert(files.end(), m_startWrites.written().begin(), m_startWrites.written().end());
    if (!flushAll(m_root, files) || m_copies.earlierCopyLeft() || m_startWrites.earlierCopyLeft())
        return;
    std::error_code error;
    if (fs::remove(m_root / PendingMarker, error))
        base::flushToDisc(m_root);
}

}
