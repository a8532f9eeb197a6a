// Encodes one minute of stereo 44.1 kHz sound with our MP3 encoder and with the
// `lame` command line at the same settings (192 kbit/s constant, stereo, high
// quality, no bit reservoir), times both in one run and prints the ratio.

#include "audio/mp3_encoder.h"
#include "audio/wav_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <vector>

namespace fs = std::filesystem;

namespace {

double seconds(const std::function<void()>& work, int rounds)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}

int main()
{
    const fs::path folder = fs::temp_directory_path() / "qaros-mp3-benchmark";
    fs::create_directories(folder);
    const fs::path wav = folder / "minute.wav";
    // A chord with a slow sweep, so that the encoder has real work.
    std::vector<std::int16_t> values(std::size_t(44100) * 60 * 2);
    for (std::size_t i = 0; i < values.size() / 2; ++i) {
        const double t = double(i) / 44100;
        const double left = std::sin(2 * std::numbers::pi * 220 * t) + 0.5 * std::sin(2 * std::numbers::pi * (330 + 100 * std::sin(t)) * t);
        const double right = std::sin(2 * std::numbers::pi * 277 * t) + 0.3 * std::sin(2 * std::numbers::pi * 1760 * t);
        values[2 * i] = std::int16_t(9000 * left);
        values[2 * i + 1] = std::int16_t(9000 * right);
    }
    if (!audio::writeEditorWav(wav, values.data(), values.size()))
        return 1;

    const fs::path ours = folder / "ours.mp3";
    const fs::path theirs = folder / "lame.mp3";
    const double ourTime = seconds([&] { audio::encodeMp3(wav, ours); }, 3);
    const std::string command = "lame --quiet --cbr -b 192 -m s -q 2 --nores " + wav.string() + " " + theirs.string();
    const double lameTime = seconds([&] { std::system(command.c_str()); }, 3);
    std::printf("one minute of stereo 44.1 kHz to MP3 at 192 kbit/s\n");
    std::printf("  ours: %.3f s (%ju bytes)\n", ourTime, std::uintmax_t(fs::file_size(ours)));
    std::printf("  lame: %.3f s (%ju bytes)\n", lameTime, std::uintmax_t(fs::file_size(theirs)));
    std::printf("  ratio ours / lame: %.3f (goal: at most 1.05)\n", ourTime / lameTime);
    fs::remove_all(folder);
    return 0;
}
