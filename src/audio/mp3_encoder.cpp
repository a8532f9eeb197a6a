#include "audio/mp3_encoder.h"

#include "audio/wav_file.h"

#include <lame/lame.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace audio {

namespace {

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

MPEG_mode lameMode(int mode)
{
    switch (mode) {
    case 1: return JOINT_STEREO;
    case 2: return DUAL_CHANNEL;
    case 3: return MONO;
    default: return STEREO;
    }
}

int lameQuality(int preset)
{
    return preset == 1 ? 7 : preset == 2 ? 2 : 5;
}

std::unique_ptr<lame_global_flags, LameCloser> openEncoder(const Mp3Settings& s)
{
    std::unique_ptr<lame_global_flags, LameCloser> flags(lame_init());
    if (!flags)
        return nullptr;
    lame_global_flags* f = flags.get();
    lame_set_in_samplerate(f, s.sampleRate);
    lame_set_out_samplerate(f, s.sampleRate);
    lame_set_num_channels(f, 2);
    lame_set_mode(f, lameMode(s.mode));
    lame_set_VBR(f, vbr_off);
    lame_set_brate(f, s.bitRate);
    lame_set_quality(f, lameQuality(s.preset));
    lame_set_copyright(f, 0);
    lame_set_original(f, 1);
    lame_set_error_protection(f, 0);
    lame_set_emphasis(f, 0);
    lame_set_bWriteVbrTag(f, 1);
    lame_set_disable_reservoir(f, 1);
    lame_set_strict_ISO(f, 0);
    if (lame_init_params(f) < 0 || lame_get_version(f) != 1)
        return nullptr;
    return flags;
}

}

bool encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3, const Mp3Settings& settings,
    const EncodeProgress& progress)
{
    const auto encoder = openEncoder(settings);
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
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(mp3.c_str(), "w+b"));
    if (!out)
        return false;

    lame_global_flags* f = encoder.get();
    const int chunkFrames = 1152 * 16;
    std::vector<std::int16_t> pcm(std::size_t(chunkFrames) * 2);
    std::vector<unsigned char> bytes(std::size_t(1.25 * chunkFrames + 7200));
    const std::int64_t total = layout->dataLength / 2;
    std::int64_t done = 0;
    bool cancel = false;
    bool written = true;
    in.clear();
    in.seekg(layout->dataStart);
    while (done < total && !cancel) {
        const std::int64_t frames = std::min<std::int64_t>(chunkFrames, (total - done) / 2);
        if (frames <= 0 || !in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(frames * 4)))
            break;
        const int n = lame_encode_buffer_interleaved(f, pcm.data(), int(frames), bytes.data(), int(bytes.size()));
        written = written && n >= 0 && std::fwrite(bytes.data(), 1, std::size_t(n), out.get()) == std::size_t(n);
        done += frames * 2;
        if (progress)
            progress(done, total, cancel);
    }
    if (cancel) {
        out.reset();
        std::filesystem::remove(mp3, error);
        return false;
    }
    const int n = lame_encode_flush(f, bytes.data(), int(bytes.size()));
    written = written && n >= 0 && std::fwrite(bytes.data(), 1, std::size_t(n), out.get()) == std::size_t(n);
    lame_mp3_tags_fid(f, out.get());
    if (progress)
        progress(total, total, cancel);
    return written && std::fflush(out.get()) == 0;
}

}
