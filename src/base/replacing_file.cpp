#include "base/replacing_file.h"

#include "base/confined_path.h"

#include "base/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

constexpr std::string_view PartMark = ".part-";

std::string temporaryBeside(const std::string& name)
{
    // One generator a thread: files are written from several at once.
    thread_local std::mt19937_64 generator { std::random_device {}() };
    return "." + name + std::string(PartMark) + std::to_string(getpid()) + "-" + std::to_string(generator() % 1000000000);
}

bool allDigits(std::string_view text)
{
    return !text.empty() && text.size() <= 10 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that writes a temporary file named as temporaryBeside names it; 0 for another name.
pid_t writerOf(std::string_view name)
{
    const auto mark = name.rfind(PartMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2)
        return 0;
    const std::string_view numbers = name.substr(mark + PartMark.size());
    const auto dash = numbers.find('-');
    if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) || !allDigits(numbers.substr(dash + 1)))
        return 0;
    const long long pid = std::stoll(std::string(numbers.substr(0, dash)));
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

bool processIsGone(pid_t pid)
{
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// A target not there yet, written under its own name; nullopt when it cannot be
// made (it is there, say). A failed write removes it.
std::optional<bool> writeMissingFile(const std::filesystem::path& target, std::string_view bytes, std::string* error)
{
    std::FILE* file = std::fopen(target.c_str(), "wbx");
    if (!file)
        return std::nullopt;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && closed)
        return true;
    if (error)
        *error = "cannot write " + pathUtf8(target).bytes() + ": " + std::strerror(written ? errno : writeError);
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return false;
}

}

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : m_name(pathUtf8(target.filename()).bytes())
    , m_target(std::move(target))
{
    const std::filesystem::path parent = m_target.parent_path();
    m_folder.reset(::open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    open();
}

ReplacingFile::ReplacingFile(FileDescriptor folder, std::string name, std::filesystem::path shown)
    : m_folder(std::move(folder))
    , m_name(std::move(name))
    , m_target(std::move(shown))
{
    open();
}

ReplacingFile::ReplacingFile(ConfinedEntry entry)
    : ReplacingFile(std::move(entry.folder), std::move(entry.name), std::move(entry.path))
{
}

void ReplacingFile::open()
{
    m_temporaryName = temporaryBeside(m_name);
    if (m_folder && !m_name.empty()) {
        FileDescriptor file(::openat(m_folder.get(), m_temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        m_file = streamOver(std::move(file), "wb").release();
    }
    if (!m_file)
        m_error = "cannot write " + pathUtf8(m_target).bytes() + ": " + std::strerror(errno ? errno : ENOENT);
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

void ReplacingFile::discard()
{
    if (!m_file)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    ::unlinkat(m_folder.get(), m_temporaryName.c_str(), 0);
}

bool ReplacingFile::write(std::string_view bytes)
{
    if (!m_file)
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        m_error = "cannot write " + pathUtf8(m_target).bytes() + ": " + std::strerror(errno);
        discard();
        return false;
    }
    return true;
}

bool ReplacingFile::writeFrom(const FileDescriptor& file)
{
    std::string block(1 << 16, '\0');
    for (;;) {
        const ssize_t got = ::read(file.get(), block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_error = "cannot read what " + pathUtf8(m_target).bytes() + " is written from: " + std::strerror(errno);
            discard();
            return false;
        }
        if (got == 0)
            return m_file != nullptr;
        if (!write(std::string_view(block.data(), static_cast<std::size_t>(got))))
            return false;
    }
}

bool ReplacingFile::overwrite(long offset, std::string_view bytes)
{
    if (!m_file)
        return false;
    if (std::fseek(m_file, offset, SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()
        || std::fseek(m_file, 0, SEEK_END) != 0) {
        m_error = "cannot write " + pathUtf8(m_target).bytes() + ": " + std::strerror(errno);
        discard();
        return false;
    }
    return true;
}

bool ReplacingFile::commit(Flush flush)
{
    if (!m_file)
        return false;
    const bool flushed = std::fflush(m_file) == 0 && (flush == Flush::Later || fsync(fileno(m_file)) == 0);
    const int flushError = errno;
    if (std::fclose(m_file) != 0 || !flushed) {
        m_file = nullptr;
        m_error = "cannot write " + pathUtf8(m_target).bytes() + ": " + std::strerror(flushError);
        ::unlinkat(m_folder.get(), m_temporaryName.c_str(), 0);
        return false;
    }
    m_file = nullptr;
    if (::renameat(m_folder.get(), m_temporaryName.c_str(), m_folder.get(), m_name.c_str()) != 0) {
        m_error = "cannot replace " + pathUtf8(m_target).bytes() + ": " + std::strerror(errno);
        ::unlinkat(m_folder.get(), m_temporaryName.c_str(), 0);
        return false;
    }
    return true;
}

bool writeWholeFile(const std::filesystem::path& target, std::string_view bytes, std::string* error, Flush flush)
{
    if (flush == Flush::Later)
        if (const auto written = writeMissingFile(target, bytes, error))
            return *written;
    ReplacingFile file(target);
    if (file.write(bytes) && file.commit(flush))
        return true;
    if (error)
        *error = file.error();
    return false;
}

bool writeWholeFile(ConfinedEntry entry, std::string_view bytes)
{
    ReplacingFile file(std::move(entry));
    return file.write(bytes) && file.commit();
}

bool flushToDisc(const std::filesystem::path& fileOrFolder)
{
    const int descriptor = open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

int removeInterruptedWrites(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code kindError;
        if (!entry->is_regular_file(kindError) || entry->is_symlink(kindError))
            continue;
        const pid_t writer = writerOf(fileNameText(entry->path().filename()).bytes());
        std::error_code ignored;
        if (writer != 0 && processIsGone(writer) && std::filesystem::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

bool readWholeFile(const std::filesystem::path& source, std::string& bytes)
{
    return readOpenFile(FileDescriptor(::open(source.c_str(), O_RDONLY | O_CLOEXEC)), bytes);
}

bool readOpenFile(const FileDescriptor& file, std::string& bytes, std::size_t mostBytes)
{
    struct stat status {};
    if (!file || ::fstat(file.get(), &status) != 0 || S_ISDIR(status.st_mode)
        || static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0)) > mostBytes)
        return false;
    std::string read;
    try {
        read.reserve(static_cast<std::size_t>(std::max<off_t>(status.st_size, 0)));
        std::string buffer(1 << 16, '\0');
        for (;;) {
            const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 || read.size() + static_cast<std::size_t>(got) > mostBytes)
                return false;
            if (got == 0)
                break;
            read.append(buffer.data(), static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    bytes = std::move(read);
    return true;
}

}
