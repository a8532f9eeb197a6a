#include "base/replacing_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace base {

namespace {

std::filesystem::path temporaryBeside(const std::filesystem::path& target)
{
    // One generator a thread: files are written from several at once.
    thread_local std::mt19937_64 generator { std::random_device {}() };
    auto name = target.filename().string();
    name = "." + name + ".part-" + std::to_string(getpid()) + "-" + std::to_string(generator() % 1000000000);
    return target.parent_path() / name;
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
        *error = "cannot write " + target.string() + ": " + std::strerror(written ? errno : writeError);
    std::error_code ignored;
    std::filesystem::remove(target, ignored);
    return false;
}

}

ReplacingFile::ReplacingFile(std::filesystem::path target)
    : m_target(std::move(target))
    , m_temporary(temporaryBeside(m_target))
{
    m_file = std::fopen(m_temporary.c_str(), "wbx");
    if (!m_file)
        m_error = "cannot write " + m_target.string() + ": " + std::strerror(errno);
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
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

bool ReplacingFile::write(std::string_view bytes)
{
    if (!m_file)
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        m_error = "cannot write " + m_target.string() + ": " + std::strerror(errno);
        discard();
        return false;
    }
    return true;
}

bool ReplacingFile::overwrite(long offset, std::string_view bytes)
{
    if (!m_file)
        return false;
    if (std::fseek(m_file, offset, SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()
        || std::fseek(m_file, 0, SEEK_END) != 0) {
        m_error = "cannot write " + m_target.string() + ": " + std::strerror(errno);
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
        m_error = "cannot write " + m_target.string() + ": " + std::strerror(flushError);
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
        return false;
    }
    m_file = nullptr;
    std::error_code renameError;
    std::filesystem::rename(m_temporary, m_target, renameError);
    if (renameError) {
        m_error = "cannot replace " + m_target.string() + ": " + renameError.message();
        std::error_code ignored;
        std::filesystem::remove(m_temporary, ignored);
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

bool flushToDisc(const std::filesystem::path& fileOrFolder)
{
    const int descriptor = open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

bool readWholeFile(const std::filesystem::path& source, std::string& bytes)
{
    std::error_code error;
    if (std::filesystem::is_directory(source, error))
        return false;
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return false;
    }
    return !in.bad();
}

}
