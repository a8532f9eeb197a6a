#include "base/compression.h"

#include "base/c_file.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <new>

#include <zlib.h>

namespace base {

namespace {

constexpr std::size_t chunkSize = 256 * 1024;

std::atomic<std::uintmax_t> ceiling { std::uintmax_t { 1 } << 30 };

enum class Direction { Compress, Expand };

// Runs input chunks through deflate or inflate and hands every output chunk to a sink.
class ZlibPipe {
public:
    explicit ZlibPipe(Direction direction)
        : m_direction(direction)
    {
        m_ready = (direction == Direction::Compress ? deflateInit(&m_stream, Z_DEFAULT_COMPRESSION)
                                                    : inflateInit(&m_stream))
            == Z_OK;
    }
    ~ZlibPipe()
    {
        if (m_ready)
            m_direction == Direction::Compress ? deflateEnd(&m_stream) : inflateEnd(&m_stream);
    }
    ZlibPipe(const ZlibPipe&) = delete;
    ZlibPipe& operator=(const ZlibPipe&) = delete;

    // False when the data is not a valid stream (expanding), when input follows
    // the end of the stream, or when the sink refuses a chunk.
    bool feed(std::string_view input, bool last, const std::function<bool(std::string_view)>& sink)
    {
        if (!m_ready)
            return false;
        if (m_ended)
            return input.empty();
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        m_stream.avail_in = static_cast<uInt>(input.size());
        std::array<char, chunkSize> output;
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(output.data());
            m_stream.avail_out = static_cast<uInt>(output.size());
            const int code = m_direction == Direction::Compress ? deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH)
                                                                : inflate(&m_stream, Z_NO_FLUSH);
            if (code == Z_STREAM_END)
                m_ended = true;
            else if (code != Z_OK && code != Z_BUF_ERROR)
                return false;
            const auto produced = output.size() - m_stream.avail_out;
            if (produced > 0 && !sink({ output.data(), produced }))
                return false;
            if (m_ended)
                return m_stream.avail_in == 0;
            if (code == Z_BUF_ERROR && m_stream.avail_in == 0 && produced == 0)
                break;
        } while (m_stream.avail_out == 0 || m_stream.avail_in > 0 || (last && m_direction == Direction::Compress));
        return true;
    }

    bool ended() const { return m_ended; }

private:
    Direction m_direction;
    z_stream m_stream {};
    bool m_ready = false;
    bool m_ended = false;
};

CompressionResult tooLarge(const std::string& what, std::uintmax_t limit)
{
    return { CompressionStatus::TooLarge, what + " expands to more than " + std::to_string(limit) + " bytes" };
}

// Runs the source stream through the pipe into out, committed when complete; shown names the source in errors.
CompressionResult transform(Direction direction, std::FILE* in, const std::string& shown, ReplacingFile& out, std::uintmax_t limit)
{
    if (!in)
        return { CompressionStatus::SourceUnreadable, "cannot read " + shown };
    if (!out.isOpen())
        return { CompressionStatus::TargetUnwritable, out.error() };

    ZlibPipe pipe(direction);
    bool writeFailed = false;
    bool overLimit = false;
    std::uintmax_t written = 0;
    const auto sink = [&](std::string_view bytes) {
        written += bytes.size();
        if (written > limit) {
            overLimit = true;
            return false;
        }
        writeFailed = !out.write(bytes);
        return !writeFailed;
    };
    std::array<char, chunkSize> buffer;
    bool last = false;
    while (!last) {
        const auto count = std::fread(buffer.data(), 1, buffer.size(), in);
        if (std::ferror(in))
            return { CompressionStatus::SourceUnreadable, "cannot read " + shown };
        last = std::feof(in) != 0;
        if (!pipe.feed({ buffer.data(), count }, last, sink)) {
            if (overLimit)
                return tooLarge(shown, limit);
            if (writeFailed)
                return { CompressionStatus::TargetUnwritable, out.error() };
            return { CompressionStatus::NotCompressed, shown + " is not a compressed file" };
        }
    }
    if (direction == Direction::Expand && !pipe.ended())
        return { CompressionStatus::NotCompressed, shown + " is truncated or not a compressed file" };
    if (!out.commit())
        return { CompressionStatus::TargetUnwritable, out.error() };
    return {};
}

CompressionResult transformFiles(Direction direction, const std::filesystem::path& source, const std::filesystem::path& target,
    std::uintmax_t limit)
{
    const CFile in(std::fopen(source.c_str(), "rb"));
    if (!in)
        return { CompressionStatus::SourceUnreadable, "cannot read " + pathUtf8(source).bytes() };
    ReplacingFile out(target);
    return transform(direction, in.get(), pathUtf8(source).bytes(), out, limit);
}

CompressionResult transformOpenFile(Direction direction, FileDescriptor source, ReplacingFile& out, std::uintmax_t limit)
{
    const CFile in = streamOver(std::move(source), "rb");
    return transform(direction, in.get(), "the source of " + pathUtf8(out.target()).bytes(), out, limit);
}

}

std::uintmax_t expansionCeiling()
{
    return ceiling.load();
}

void setExpansionCeiling(std::uintmax_t bytes)
{
    ceiling.store(bytes);
}

CompressionResult compressFile(const std::filesystem::path& source, const std::filesystem::path& target)
{
    return transformFiles(Direction::Compress, source, target, std::numeric_limits<std::uintmax_t>::max());
}

CompressionResult expandFile(const std::filesystem::path& source, const std::filesystem::path& target, std::uintmax_t limit)
{
    return transformFiles(Direction::Expand, source, target, std::min(limit, expansionCeiling()));
}

CompressionResult compressOpenFile(FileDescriptor source, ReplacingFile& out)
{
    return transformOpenFile(Direction::Compress, std::move(source), out, std::numeric_limits<std::uintmax_t>::max());
}

CompressionResult expandOpenFile(FileDescriptor source, ReplacingFile& out, std::uintmax_t limit)
{
    return transformOpenFile(Direction::Expand, std::move(source), out, std::min(limit, expansionCeiling()));
}

std::string compressBytes(std::string_view bytes)
{
    std::string out;
    ZlibPipe pipe(Direction::Compress);
    pipe.feed(bytes, true, [&](std::string_view chunk) {
        out.append(chunk);
        return true;
    });
    return out;
}

CompressionResult expandBytes(std::string_view compressed, std::string& bytes, std::size_t limit)
{
    std::string out;
    bool overLimit = false;
    bool outOfMemory = false;
    ZlibPipe pipe(Direction::Expand);
    const bool fed = pipe.feed(compressed, true, [&](std::string_view chunk) {
        if (chunk.size() > limit - out.size()) {
            overLimit = true;
            return false;
        }
        try {
            out.append(chunk);
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
            return false;
        }
        return true;
    });
    if (overLimit)
        return tooLarge("the stream", limit);
    if (outOfMemory)
        return { CompressionStatus::TooLarge, "not enough memory to expand the stream" };
    if (!fed || !pipe.ended())
        return { CompressionStatus::NotCompressed, "not a complete compressed stream" };
    bytes = std::move(out);
    return {};
}

CompressionResult expandedSize(std::string_view compressed, std::uintmax_t& size, std::uintmax_t limit)
{
    std::uintmax_t counted = 0;
    ZlibPipe pipe(Direction::Expand);
    const bool fed = pipe.feed(compressed, true, [&](std::string_view chunk) {
        counted += chunk.size();
        return counted <= limit;
    });
    if (counted > limit)
        return tooLarge("the stream", limit);
    if (!fed || !pipe.ended())
        return { CompressionStatus::NotCompressed, "not a complete compressed stream" };
    size = counted;
    return {};
}

CompressionResult expandBytesStart(std::string_view compressed, std::string& bytes, std::size_t count)
{
    std::string out;
    ZlibPipe pipe(Direction::Expand);
    const bool fed = pipe.feed(compressed, true, [&](std::string_view chunk) {
        out.append(chunk.substr(0, count - out.size()));
        return out.size() < count;
    });
    if (!fed && out.size() < count)
        return { CompressionStatus::NotCompressed, "not a compressed stream" };
    bytes = std::move(out);
    return {};
}

CompressionResult compressFileToBytes(const FileDescriptor& source, std::string& compressed)
{
    std::string bytes;
    if (!readOpenFile(source, bytes))
        return { CompressionStatus::SourceUnreadable, "cannot read a file held open" };
    compressed = compressBytes(bytes);
    return {};
}

CompressionResult expandBytesToFile(std::string_view compressed, const std::filesystem::path& target, std::uintmax_t limit)
{
    limit = std::min(limit, expansionCeiling());
    ReplacingFile out(target);
    return expandBytesInto(compressed, out, limit);
}

CompressionResult expandBytesInto(std::string_view compressed, ReplacingFile& out, std::uintmax_t limit)
{
    const std::filesystem::path& target = out.target();
    if (!out.isOpen())
        return { CompressionStatus::TargetUnwritable, out.error() };
    ZlibPipe pipe(Direction::Expand);
    bool writeFailed = false;
    std::uintmax_t written = 0;
    const bool fed = pipe.feed(compressed, true, [&](std::string_view chunk) {
        written += chunk.size();
        if (written > limit)
            return false;
        writeFailed = !out.write(chunk);
        return !writeFailed;
    });
    if (written > limit)
        return tooLarge("the data for " + pathUtf8(target).bytes(), limit);
    if (writeFailed)
        return { CompressionStatus::TargetUnwritable, out.error() };
    if (!fed || !pipe.ended())
        return { CompressionStatus::NotCompressed, "the data for " + pathUtf8(target).bytes() + " is not a complete compressed stream" };
    if (!out.commit())
        return { CompressionStatus::TargetUnwritable, out.error() };
    return {};
}

}
