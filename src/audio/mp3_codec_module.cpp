// The MP3 module: MP3 decoding through libmpg123 and encoding through libmp3lame.

#include "audio/mp3_codec.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace audio {

namespace {

// Runs on each way out of decode, including those where the file was never opened.
struct HandleCloser {
    void operator()(mpg123_handle* h) const
    {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

struct LameCloser {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

// Mode 0 and any number not listed become plain stereo.
MPEG_mode lameMode(int mode)
{
    switch (mode) {
    case 1: return JOINT_STEREO;
    case 2: return DUAL_CHANNEL;
    case 3: return MONO;
    default: return STEREO;
    }
}

// LAME's scale runs backwards, 0 being the best and slowest and 9 the fastest, so the high preset
// maps to 2 and the low one to 7.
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
    // Equal input and output rates keep LAME from resampling or picking a lower rate for small bit
    // rates.
    lame_set_in_samplerate(f, s.sampleRate);
    lame_set_out_samplerate(f, s.sampleRate);
    // The input has two channels whatever the mode; for mono LAME mixes them down itself.
    lame_set_num_channels(f, 2);
    lame_set_mode(f, lameMode(s.mode));
    lame_set_VBR(f, vbr_off);
    lame_set_brate(f, s.bitRate);
    lame_set_quality(f, lameQuality(s.preset));
    lame_set_copyright(f, 0);
    lame_set_original(f, 1);
    lame_set_error_protection(f, 0);
    lame_set_emphasis(f, 0);
    // Makes LAME set aside the first frame, which writeInfoHeader fills in at the end.
    lame_set_bWriteVbrTag(f, 1);
    // Without the reservoir each frame carries its own data and does not lean on earlier ones.
    lame_set_disable_reservoir(f, 1);
    lame_set_strict_ISO(f, 0);
    // lame_init_params checks the settings together. Version 1 is MPEG-1, so a rate such as 22050
    // Hz, which belongs to MPEG-2, is refused.
    if (lame_init_params(f) < 0 || lame_get_version(f) != 1)
        return nullptr;
    return flags;
}

// LAME's state carries over between calls: encode is called for each chunk in order, then flush
// once, then writeInfoHeader.
class LameEncoding final : public Mp3Encoding {
public:
    explicit LameEncoding(std::unique_ptr<lame_global_flags, LameCloser> flags)
        : m_flags(std::move(flags))
    {
    }

    int encode(const std::int16_t* pcm, int frames, unsigned char* bytes, int room) override
    {
        // lame takes the samples as writable though it only reads them.
        return lame_encode_buffer_interleaved(m_flags.get(), const_cast<short*>(pcm), frames, bytes, room);
    }

    int flush(unsigned char* bytes, int room) override { return lame_encode_flush(m_flags.get(), bytes, room); }
    // LAME goes back to the start of the file for this, so the file must be seekable and open for
    // reading as well as writing.
    void writeInfoHeader(std::FILE* mp3) override { lame_mp3_tags_fid(m_flags.get(), mp3); }

private:
    std::unique_ptr<lame_global_flags, LameCloser> m_flags;
};

// Reads the whole file into memory. An error partway ends the loop and keeps what was decoded so
// far; only a sound without any values counts as a failure.
std::optional<Pcm> decode(const std::filesystem::path& file)
{
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return std::nullopt;
    mpg123_handle* h = handle.get();
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // All output formats are dropped, then 16-bit is allowed at each rate in mono and stereo, so
    // mpg123 keeps the file's own rate and channels but cannot deliver another sample type.
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(h, file.c_str()) != MPG123_OK)
        return std::nullopt;

    // The length from a scan of the frames, when the file allows it: the values then take
    // one allocation, with room for one value more that a sound appends.
    const off_t frames = mpg123_scan(h) == MPG123_OK ? mpg123_length(h) : off_t(-1);
    Pcm pcm;
    std::vector<unsigned char> buffer(65536);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(h, buffer.data(), buffer.size(), &done);
        // mpg123 reports the format before the first samples, so rate and channels are known when
        // values are first added.
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            if (pcm.rate != 0 && (pcm.rate != rate || pcm.channels != channels))
                break; // a change of format mid-stream ends the sound
            pcm.rate = int(rate);
            pcm.channels = channels;
            // For 44100 stereo frames this reserves 88201 values.
            if (frames > 0 && pcm.values.empty())
                pcm.values.reserve(std::size_t(frames) * std::size_t(channels) + 1);
        }
        // done counts bytes, two to a value. The values are added before the result is tested,
        // because the read that ends the stream may still deliver some.
        const auto* samples = reinterpret_cast<const std::int16_t*>(buffer.data());
        pcm.values.insert(pcm.values.end(), samples, samples + done / 2);
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            break;
    }
    if (pcm.rate == 0 || pcm.values.empty())
        return std::nullopt;
    return pcm;
}

}

}

extern "C" std::optional<audio::Pcm> qaros_decode_mp3(const std::filesystem::path& file)
{
    // Ties the entry to the type the loader casts it to, so a changed signature stops the build.
    static_assert(std::is_same_v<decltype(qaros_decode_mp3), audio::Mp3DecodeFunction>);
    return audio::decode(file);
}

extern "C" audio::Mp3Encoding* qaros_start_mp3_encoding(const audio::Mp3Settings& settings)
{
    static_assert(std::is_same_v<decltype(qaros_start_mp3_encoding), audio::Mp3EncodingFunction>);
    auto flags = audio::openEncoder(settings);
    // Ownership passes to the caller, which has to delete the object.
    return flags ? new audio::LameEncoding(std::move(flags)) : nullptr;
}
