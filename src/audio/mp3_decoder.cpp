#include "audio/mp3_decoder.h"

#include <mpg123.h>

#include <memory>

namespace audio {

namespace {

struct HandleCloser {
    void operator()(mpg123_handle* h) const
    {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

}

std::optional<Pcm> decodeMp3(const std::filesystem::path& file)
{
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return std::nullopt;
    mpg123_handle* h = handle.get();
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(h);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(h, file.c_str()) != MPG123_OK)
        return std::nullopt;

    Pcm pcm;
    std::vector<unsigned char> buffer(65536);
    for (;;) {
        std::size_t done = 0;
        const int result = mpg123_read(h, buffer.data(), buffer.size(), &done);
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            if (pcm.rate != 0 && (pcm.rate != rate || pcm.channels != channels))
                break; // a change of format mid-stream ends the sound
            pcm.rate = int(rate);
            pcm.channels = channels;
        }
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
