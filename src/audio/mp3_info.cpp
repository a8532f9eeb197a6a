/*
 * Works out an MP3 file's facts from a few reads near its start, without decoding. It steps over a
 * leading tag, searches a window for the first frame header and takes rate and channels from the
 * header's bits. A "Xing" frame count replaces the header's bit rate with the mean one, and the
 * playing time then follows from that rate and the length without the tag. Every failure before a
 * header is found returns a default Mp3Info.
 */
#include "audio/mp3_info.h"

#include <array>
#include <cmath>
#include <fstream>
#include <string>

namespace audio {

namespace {

// Frames may start at offsets 0 to 4999; the header and a "Xing" frame count behind them are read too.
constexpr std::size_t SearchLength = 5000;
// The 48 bytes more let a header at offset 4999 still have its frame count, bytes 44 to 47 behind
// it, inside the window.
constexpr std::size_t ReadLength = SearchLength + 48;
constexpr std::uintmax_t ShortestFile = 256;

// Indexed by four header bits. The first and last entries name no fixed rate, and their 0 leaves
// the duration at 0.
constexpr std::array<int, 16> Layer3BitRates = { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0 };
constexpr std::array<int, 4> SampleRates = { 44100, 48000, 32000, 0 };

std::uint32_t bigEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The size of an ID3v2 tag at the start of bytes (header, body and footer), 0 when there is none.
std::uintmax_t id3v2Size(const std::string& bytes)
{
    if (bytes.size() < 10 || bytes.compare(0, 3, "ID3") != 0)
        return 0;
    std::uintmax_t size = 0;
    for (int i = 6; i < 10; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b & 0x80)
            return 0;
        // Each size byte carries seven bits: 0, 0, 2, 1 gives 2 x 128 + 1 = 257, and 267 with the
        // ten header bytes.
        size = size << 7 | b;
    }
    const bool footer = static_cast<unsigned char>(bytes[5]) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

std::int32_t roundedSeconds(double seconds)
{
    return static_cast<std::int32_t>(std::nearbyint(seconds));
}

}

Mp3Info readMp3Info(const std::filesystem::path& file)
{
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return {};
    const std::uintmax_t fileLength = std::filesystem::file_size(file, error);
    if (error || fileLength < ShortestFile)
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::string head(10, '\0');
    in.read(head.data(), 10);
    const std::uintmax_t tag = id3v2Size(head.substr(0, static_cast<std::size_t>(in.gcount())));
    // A tag that claims the whole file leaves no audio to search.
    if (tag >= fileLength)
        return {};
    in.clear();
    in.seekg(static_cast<std::streamoff>(tag));
    std::string window(ReadLength, '\0');
    in.read(window.data(), ReadLength);
    window.resize(static_cast<std::size_t>(in.gcount()));
    const auto* bytes = reinterpret_cast<const unsigned char*>(window.data());

    std::size_t at = 0;
    // After 0xFF, both 0xFA and 0xFB mark MPEG-1 Layer III, with and without a checksum.
    while (at < SearchLength && at + 1 < window.size() && !(bytes[at] == 0xFF && (bytes[at + 1] == 0xFA || bytes[at + 1] == 0xFB)))
        ++at;
    if (at >= SearchLength || at + 4 > window.size())
        return {};
    const unsigned char* header = bytes + at;

    Mp3Info info;
    info.version = 1;
    info.layer = 3;
    info.bitRate = Layer3BitRates[header[2] >> 4];
    info.sampleRate = SampleRates[(header[2] >> 2) & 3];
    info.channels = (header[3] >> 6) == 3 ? 1 : 2;
    if (at + 48 <= window.size() && window.compare(at + 36, 4, "Xing") == 0) {
        info.xing = true;
        info.xingFrames = bigEndian32(header + 44);
    }
    const std::uintmax_t audioLength = fileLength - tag;
    if (info.xing) {
        // A frame holds 1152 samples, and 1152 / 8 x 1000 gives the 144000. For 10000 frames in
        // 4179592 bytes at 44100 Hz the mean is 128 kbit/s.
        info.bitRate = info.xingFrames == 0
            ? 0
            : roundedSeconds(double(audioLength) * info.sampleRate / (double(info.xingFrames) * 144000.0));
    }
    // The same 4179592 bytes at 128 kbit/s last 261.2 seconds, stored as 261.
    if (info.bitRate > 0)
        info.duration = roundedSeconds(double(audioLength) * 8.0 / (info.bitRate * 1000.0));
    return info;
}

}
