/*
 * Encodes a 16-bit stereo WAV file to MP3 by feeding it in chunks to the encoder of the MP3
 * module. Encoder and WAV layout are checked before the target is opened, so refused input leaves
 * an existing MP3 file as it was. After the chunks come the flush and then the header, in that
 * order. Encoder and write failures are gathered in one flag and reported at the end.
 */
#include "audio/mp3_encoder.h"

#include "audio/mp3_codec.h"
#include "audio/wav_file.h"
#include "base/module_entry.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace audio {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}

bool encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3, const Mp3Settings& settings,
    const EncodeProgress& progress)
{
    // Loaded with the first encoding: a desktop that encodes nothing never loads libmp3lame.
    static auto* const start = base::moduleFunction<Mp3EncodingFunction>(Mp3Module, Mp3EncodingEntry);
    const std::unique_ptr<Mp3Encoding> encoder(start ? start(settings) : nullptr);
    if (!encoder)
        return false;
    std::error_code error;
    const auto size = std::filesystem::file_size(wav, error);
    std::ifstream in(wav, std::ios::binary);
    if (error || !in)
        return false;
    const auto layout = readWavLayout(in, std::int64_t(size));
    if (!layout || layout->format.bitsPerSample != 16 || layout->format.channels != 2)
        return false;
    // Opened for reading too, since the header step goes back to the first frame.
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(mp3.c_str(), "w+b"));
    if (!out)
        return false;

    const int chunkFrames = 1152 * 16;
    std::vector<std::int16_t> pcm(std::size_t(chunkFrames) * 2);
    // LAME's worst case for one call, 1.25 bytes per frame plus 7200: here 30240 bytes for 18432
    // frames.
    std::vector<unsigned char> bytes(std::size_t(1.25 * chunkFrames + 7200));
    // Counted in 16-bit values, so one second at 44100 Hz is 88200; the loop halves this for
    // frames and reads 4 bytes for each.
    const std::int64_t total = layout->dataLength / 2;
    std::int64_t done = 0;
    bool cancel = false;
    bool written = true;
    // A seek does not move a stream whose fail bit is set, so the state is cleared first.
    in.clear();
    in.seekg(layout->dataStart);
    while (done < total && !cancel) {
        const std::int64_t frames = std::min<std::int64_t>(chunkFrames, (total - done) / 2);
        if (frames <= 0 || !in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(frames * 4)))
            break;
        const int n = encoder->encode(pcm.data(), int(frames), bytes.data(), int(bytes.size()));
        // The test of n comes before the write, so a negative result is never turned into a huge
        // size.
        written = written && n >= 0 && std::fwrite(bytes.data(), 1, std::size_t(n), out.get()) == std::size_t(n);
        done += frames * 2;
        if (progress)
            progress(done, total, cancel);
    }
    if (cancel) {
        // The file is closed before it is removed.
        out.reset();
        std::filesystem::remove(mp3, error);
        return false;
    }
    // LAME holds back samples between calls; the flush delivers the end of the sound.
    const int n = encoder->flush(bytes.data(), int(bytes.size()));
    written = written && n >= 0 && std::fwrite(bytes.data(), 1, std::size_t(n), out.get()) == std::size_t(n);
    encoder->writeInfoHeader(out.get());
    if (progress)
        progress(total, total, cancel);
    // Flushing brings out write errors still hidden in the buffer, such as a full disk.
    return written && std::fflush(out.get()) == 0;
}

}
