// Encodes one minute of stereo 44.1 kHz sound with our MP3 encoder and with the
// `lame` command line at the same settings (192 kbit/s constant, stereo, high
// quality, no bit reservoir, no ReplayGain, which ours does not compute), times
// both in five rounds taken in turn and prints the best times and two ratios: to
// lame's whole run, and to its work alone, the run less that of the same command
// on a tenth of a second. Each ratio is the median of the rounds' own, so that a
// machine whose speed changes from moment to moment compares the two at one speed.

#include "audio/mp3_encoder.h"
#include "audio/wav_file.h"
#include "chord_sound.h"
#include "lame_encoding.h"
#include "median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}

int main()
{
    const fs::path folder = fs::temp_directory_path() / "qaros-mp3-benchmark";
    fs::create_directories(folder);
    const fs::path wav = folder / "minute.wav";
    const std::vector<std::int16_t> values = chordSound(60);
    if (!audio::writeEditorWav(wav, values.data(), values.size()))
        return 1;
    const fs::path blip = folder / "blip.wav";
    if (!audio::writeEditorWav(blip, values.data(), std::size_t(4410) * 2))
        return 1;

    const fs::path ours = folder / "ours.mp3";
    const fs::path theirs = folder / "lame.mp3";
    bool lameRan = true;
    double ourTime = 1e9, lameTime = 1e9, lameStart = 1e9;
    std::vector<double> wholeRatios, workRatios;
    for (int round = 0; round < 5; ++round) {
        const double o = seconds([&] { audio::encodeMp3(wav, ours); });
        const double whole = seconds([&] { lameRan = encodeWithLame(wav, theirs) && lameRan; });
        const double start = seconds([&] { lameRan = encodeWithLame(blip, folder / "blip.mp3") && lameRan; });
        wholeRatios.push_back(o / whole);
        workRatios.push_back(o / (whole - start));
        ourTime = std::min(ourTime, o);
        lameTime = std::min(lameTime, whole);
        lameStart = std::min(lameStart, start);
    }
    if (!lameRan) {
        std::printf("lame did not run\n");
        return 1;
    }
    std::printf("one minute of stereo 44.1 kHz to MP3 at 192 kbit/s\n");
    std::printf("  ours: %.3f s (%ju bytes)\n", ourTime, std::uintmax_t(fs::file_size(ours)));
    std::printf("  lame, whole run: %.3f s (%ju bytes)\n", lameTime, std::uintmax_t(fs::file_size(theirs)));
    std::printf("  lame, its run on a tenth of a second: %.3f s\n", lameStart);
    std::printf("  ratio ours / lame's whole run: %.3f\n", benchmarks::median(wholeRatios));
    std::printf("  ratio ours / lame's work alone: %.3f (goal: at most 1.05)\n", benchmarks::median(workRatios));
    fs::remove_all(folder);
    return 0;
}
