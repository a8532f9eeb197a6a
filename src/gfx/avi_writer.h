#pragma once

// A video file in the AVI (RIFF) format written frame by frame from
// pictures: one video stream of uncompressed 24-bit DIB frames or of Motion
// JPEG frames, every frame a key frame, with its index. The first picture
// fixes the frame size; the counts in the headers are written at close.

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace gfx {

enum class AviCodec { Dib, MotionJpeg };

class AviWriter {
public:
    AviWriter() = default;
    ~AviWriter() { close(); }
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // False when the file cannot be created or the picture is empty.
    bool open(const std::filesystem::path& file, int framesPerSecond, const QImage& first, AviCodec codec);
    bool isOpen() const { return m_out.is_open(); }
    // False (nothing written) for a picture of another size or a failed write.
    bool addFrame(const QImage& picture);
    // Writes the index and the counts; false when the file could not be finished.
    bool close();
    std::int32_t framesWritten() const { return std::int32_t(m_index.size()); }

private:
    struct IndexEntry {
        std::uint32_t offset;
        std::uint32_t size;
    };
    std::vector<std::uint8_t> frameBytes(const QImage& picture) const;
    void writeHeaders();

    std::ofstream m_out;
    AviCodec m_codec = AviCodec::Dib;
    int m_width = 0;
    int m_height = 0;
    int m_rate = 1;
    std::uint32_t m_largestFrame = 0;
    std::int64_t m_moviStart = 0; // offset of the "movi" list's type
    std::vector<IndexEntry> m_index;
};

}
