// The rate module: sample rate conversions over libsoxr.

#include "base/rate_conversion.h"

#include <soxr.h>

#include <type_traits>

namespace base {

namespace {

// Owns one soxr handle and deletes it; copying is disabled because two owners would delete it
// twice. The handle carries the filter state from block to block, so the blocks of one sound must
// go through the same object in order.
class SoxrStream final : public RateStream {
public:
    SoxrStream(soxr_t handle, double ratio)
        : m_handle(handle)
        , m_ratio(ratio)
    {
    }
    ~SoxrStream() override { soxr_delete(m_handle); }
    SoxrStream(const SoxrStream&) = delete;
    SoxrStream& operator=(const SoxrStream&) = delete;

    std::vector<std::int16_t> convert(const std::int16_t* values, std::size_t frames, bool last) override
    {
        // Room for the expected frames plus 64 spare, times two values per frame: 1000 frames at
        // ratio 2 give 2064 frames, or 4128 values. soxr counts in frames, hence the halving and
        // doubling below.
        std::vector<std::int16_t> room(std::size_t(double(frames) * m_ratio + 64) * 2);
        std::size_t used = 0;
        std::size_t produced = 0;
        soxr_process(m_handle, values, frames, &used, room.data(), room.size() / 2, &produced);
        std::vector<std::int16_t> out(room.begin(), room.begin() + std::ptrdiff_t(produced * 2));
        // A null input tells soxr that the sound has ended; it then hands out its held-back tail
        // in pieces until it produces nothing.
        while (last) {
            soxr_process(m_handle, nullptr, 0, nullptr, room.data(), room.size() / 2, &produced);
            if (produced == 0)
                break;
            out.insert(out.end(), room.begin(), room.begin() + std::ptrdiff_t(produced * 2));
        }
        return out;
    }

private:
    soxr_t m_handle;
    double m_ratio;
};

}

}

extern "C" void qaros_rate_stream(double fromRate, double toRate, std::unique_ptr<base::RateStream>& stream)
{
    static_assert(std::is_same_v<decltype(qaros_rate_stream), base::RateStreamFunction>);
    // Emptied first, so a failed creation leaves the caller with a null stream.
    stream.reset();
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    soxr_error_t error = nullptr;
    const soxr_t handle = soxr_create(fromRate, toRate, 2, &error, &io, nullptr, nullptr);
    if (handle && error)
        soxr_delete(handle);
    else if (handle)
        stream = std::make_unique<base::SoxrStream>(handle, toRate / fromRate);
}

extern "C" bool qaros_rate_whole(const std::vector<std::int16_t>& values, double fromRate, double toRate,
    std::vector<std::int16_t>& converted)
{
    static_assert(std::is_same_v<decltype(qaros_rate_whole), base::WholeRateFunction>);
    const std::size_t frames = values.size() / 2;
    // Assigned before the conversion reads values, so the two vectors must be distinct. 1000
    // frames from 44100 to 48000 get room for 1104 frames; the resize after success cuts this to
    // what was produced.
    converted.assign(std::size_t(double(frames) * toRate / fromRate + 16) * 2, 0);
    const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
    std::size_t produced = 0;
    const soxr_error_t error = soxr_oneshot(fromRate, toRate, 2, values.data(), frames, nullptr, converted.data(),
        converted.size() / 2, &produced, &io, nullptr, nullptr);
    if (error)
        return false;
    converted.resize(produced * 2);
    return true;
}
