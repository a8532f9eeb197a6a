#pragma once

// A program file that expands past anything the system holds, and the processor time and
// peak memory of this process: for the tests that show such a file is refused quickly and
// with little memory.

#include <sys/resource.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

namespace qaros::test {

// A valid zlib stream of mebibytes MiB of zeros, about a thousandth of that in size: one
// flushed MiB repeated (a full flush leaves nothing to refer back to).
inline std::string zeroStream(int mebibytes)
{
    z_stream stream {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string input(1 << 20, '\0');
    std::string output(deflateBound(&stream, input.size()) + 64, '\0');
    const auto run = [&](int flush, std::string_view in) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        stream.avail_in = static_cast<uInt>(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(output.data());
        stream.avail_out = static_cast<uInt>(output.size());
        deflate(&stream, flush);
        return output.substr(0, output.size() - stream.avail_out);
    };
    std::string result = run(Z_FULL_FLUSH, input);
    const std::string unit = run(Z_FULL_FLUSH, input);
    for (int i = 1; i < mebibytes; ++i)
        result += unit;
    result += run(Z_FINISH, {});
    deflateEnd(&stream);
    return result;
}

// The processor time this process has used: the work a refusal takes, which a
// loaded machine does not stretch as it stretches the clock on the wall.
inline std::chrono::nanoseconds processorTime()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// The largest resident size this process has had, in KiB.
inline long peakMemoryKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}
