/*
 * Writes a video file frame by frame, as raw bitmaps or JPEG pictures. open() puts down headers
 * with zero counts, addFrame() appends one chunk per picture and notes its place in m_index, and
 * close() adds the index and writes the headers again over the first ones with the real figures.
 * That works because the headers have the same length both times. m_index also supplies the frame
 * count and the list sizes, so it must match what was written.
 */
#include "gfx/avi_writer.h"

#include <QBuffer>

#include <cstring>

namespace gfx {

namespace {

// Same value as hasIndex but a different flag: this one marks an entry of the index, the other
// goes into the main header.
constexpr std::uint32_t keyFrame = 0x10;
constexpr std::uint32_t hasIndex = 0x10;
// Comes to 192 bytes. It must agree with what writeHeaders() puts out, as a field added there
// without a change here would shift the lists that follow.
constexpr int headerListSize = 4 + (8 + 56) + 8 + 4 + (8 + 56) + (8 + 40); // "hdrl" list contents

void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}

void putId(std::vector<std::uint8_t>& b, const char* id)
{
    b.insert(b.end(), id, id + 4);
}

// First letter in the lowest byte, so put32() of the result writes the same four bytes as putId().
std::uint32_t fourCc(const char* id)
{
    return std::uint32_t(std::uint8_t(id[0])) | std::uint32_t(std::uint8_t(id[1])) << 8
        | std::uint32_t(std::uint8_t(id[2])) << 16 | std::uint32_t(std::uint8_t(id[3])) << 24;
}

}

bool AviWriter::open(const std::filesystem::path& file, int framesPerSecond, const QImage& first, AviCodec codec)
{
    // Finishes a file still open from before, so that its index and counts are written.
    close();
    if (first.isNull())
        return false;
    m_out.open(file, std::ios::binary | std::ios::trunc);
    if (!m_out)
        return false;
    m_codec = codec;
    m_width = first.width();
    m_height = first.height();
    // At least 1, because writeHeaders() divides by it.
    m_rate = std::max(framesPerSecond, 1);
    // Both are reset before writeHeaders(), which takes its counts from them. The first picture
    // only sets the frame size; it isn't stored until passed to addFrame().
    m_largestFrame = 0;
    m_index.clear();
    writeHeaders();
    // The stream stands just after the "movi" id, so 4 back is the id itself, from which index
    // offsets are counted. The headers take 224 bytes, which makes this 220.
    m_moviStart = std::int64_t(m_out.tellp()) - 4;
    return bool(m_out);
}

// RIFF "AVI ", the "hdrl" list (main header, one stream's header and format), then the start
// of the "movi" list; written again at close with the counts filled in.
void AviWriter::writeHeaders()
{
    const bool dib = m_codec == AviCodec::Dib;
    // For JPEG this is 0 at open and the largest frame at close, as sizes aren't known earlier.
    const std::uint32_t frameSize = dib ? std::uint32_t(((m_width * 3 + 3) & ~3) * m_height) : m_largestFrame;
    const auto frames = std::uint32_t(m_index.size());
    std::uint32_t moviSize = 4;
    for (const IndexEntry& e : m_index)
        moviSize += 8 + e.size + (e.size & 1);
    // Everything after the first 8 bytes. One raw 2 x 2 frame has 16 bytes, so moviSize is 28 and
    // this is 4 + 200 + 36 + 24 = 264, for a file of 272 bytes.
    const std::uint32_t riffSize = 4 + (8 + headerListSize) + (8 + moviSize) + (frames ? 8 + 16 * frames : 0);

    std::vector<std::uint8_t> b;
    putId(b, "RIFF");
    put32(b, riffSize);
    putId(b, "AVI ");
    putId(b, "LIST");
    put32(b, headerListSize);
    putId(b, "hdrl");
    putId(b, "avih");
    put32(b, 56);
    // Microseconds per frame, rounded down: 40000 at 25 frames a second, 33333 at 30.
    put32(b, std::uint32_t(1000000 / m_rate));
    put32(b, frameSize * std::uint32_t(m_rate));
    put32(b, 0);
    put32(b, hasIndex);
    put32(b, frames);
    put32(b, 0);
    put32(b, 1);
    put32(b, frameSize);
    put32(b, std::uint32_t(m_width));
    put32(b, std::uint32_t(m_height));
    for (int i = 0; i < 4; ++i)
        put32(b, 0);
    putId(b, "LIST");
    put32(b, 4 + (8 + 56) + (8 + 40));
    putId(b, "strl");
    putId(b, "strh");
    put32(b, 56);
    putId(b, "vids");
    putId(b, dib ? "DIB " : "MJPG");
    put32(b, 0);          // flags
    put32(b, 0);          // priority and language
    put32(b, 0);          // initial frames
    put32(b, 1);          // scale
    put32(b, std::uint32_t(m_rate));
    put32(b, 0);          // start
    put32(b, frames);     // length
    put32(b, frameSize);  // suggested buffer size
    put32(b, 0xFFFFFFFF); // quality
    put32(b, 0);          // sample size
    put16(b, 0);
    put16(b, 0);
    put16(b, std::uint16_t(m_width));
    put16(b, std::uint16_t(m_height));
    putId(b, "strf");
    put32(b, 40);
    put32(b, 40);
    put32(b, std::uint32_t(m_width));
    put32(b, std::uint32_t(m_height));
    put16(b, 1);
    put16(b, 24);
    put32(b, dib ? 0 : fourCc("MJPG"));
    put32(b, frameSize);
    for (int i = 0; i < 4; ++i)
        put32(b, 0);
    putId(b, "LIST");
    put32(b, moviSize);
    putId(b, "movi");
    m_out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

std::vector<std::uint8_t> AviWriter::frameBytes(const QImage& picture) const
{
    if (m_codec == AviCodec::MotionJpeg) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "JPEG", 90))
            return {};
        return { jpeg.begin(), jpeg.end() };
    }
    // Bottom-up rows of blue, green, red, each padded to 4 bytes.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // Rounds the row up to a multiple of 4: 5 pixels take 15 bytes and a stride of 16. The padding
    // stays 0 from the vector's initial fill.
    const int stride = (m_width * 3 + 3) & ~3;
    std::vector<std::uint8_t> bytes(std::size_t(stride) * m_height, 0);
    for (int y = 0; y < m_height; ++y) {
        const uchar* line = rgb.constScanLine(y);
        std::uint8_t* row = bytes.data() + std::size_t(m_height - 1 - y) * stride;
        for (int x = 0; x < m_width; ++x) {
            row[3 * x] = line[3 * x + 2];
            row[3 * x + 1] = line[3 * x + 1];
            row[3 * x + 2] = line[3 * x];
        }
    }
    return bytes;
}

bool AviWriter::addFrame(const QImage& picture)
{
    if (!isOpen() || picture.width() != m_width || picture.height() != m_height)
        return false;
    const std::vector<std::uint8_t> bytes = frameBytes(picture);
    if (bytes.empty())
        return false;
    const auto size = std::uint32_t(bytes.size());
    const std::int64_t at = m_out.tellp();
    std::vector<std::uint8_t> head;
    putId(head, m_codec == AviCodec::Dib ? "00db" : "00dc");
    put32(head, size);
    m_out.write(reinterpret_cast<const char*>(head.data()), 8);
    m_out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(size));
    // Chunks start at even positions. The filler byte isn't part of the size written, but
    // writeHeaders() counts it in the list size.
    if (size & 1)
        m_out.put('\0');
    if (!m_out)
        return false;
    // Noted only once the write has succeeded. The offset points at the chunk's id: the first
    // frame gets 4, and after a 16-byte frame the next gets 4 + 8 + 16 = 28.
    m_index.push_back({ std::uint32_t(at - m_moviStart), size });
    m_largestFrame = std::max(m_largestFrame, size);
    return true;
}

bool AviWriter::close()
{
    if (!isOpen())
        return false;
    if (!m_index.empty()) {
        std::vector<std::uint8_t> b;
        putId(b, "idx1");
        put32(b, std::uint32_t(16 * m_index.size()));
        for (const IndexEntry& e : m_index) {
            putId(b, m_codec == AviCodec::Dib ? "00db" : "00dc");
            put32(b, keyFrame);
            put32(b, e.offset);
            put32(b, e.size);
        }
        m_out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    // The index has to be written before this jump, while the stream still stands behind the last
    // frame. m_index is cleared only after writeHeaders() has read it.
    m_out.seekp(0);
    writeHeaders();
    const bool ok = bool(m_out.flush());
    m_out.close();
    m_index.clear();
    return ok;
}

}
