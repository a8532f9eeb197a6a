// Saves four minutes (or the seconds given) of stereo 44.1 kHz sound as MP3 with `WAV` B
// mode 2 in a run window (offscreen, its progress bar shown) and encodes the same sound with
// the `lame` command line at the same settings (192 kbit/s constant, stereo, high quality, no
// bit reservoir, no ReplayGain), five rounds taken in turn, and prints the best times and the
// ratio to lame's work alone: its run less that of the same command on a tenth of a second,
// in wall time and in processor time (which a busy machine disturbs less). Each ratio is the
// median of the rounds' own, so that a machine whose speed changes from moment to moment
// compares the two sides at one speed.
//
//   mp3_statement_benchmark [seconds]

#include "../../tests/runwindow/window/kiv_run.h"

#include "audio/wav_file.h"
#include "runwindow/run_window.h"
#include "chord_sound.h"
#include "lame_encoding.h"
#include "median.h"

#include <QApplication>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// User and system seconds of this process (RUSAGE_SELF) or of its ended children.
double cpuSeconds(int who)
{
    rusage use {};
    getrusage(who, &use);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(use.ru_utime) + seconds(use.ru_stime);
}

struct Times {
    double wall = 0, cpu = 0;
};

// The wall and processor times of the work; who says whose processor time counts.
Times time(int who, const std::function<void()>& work)
{
    const double cpu = cpuSeconds(who);
    const auto start = std::chrono::steady_clock::now();
    work();
    return { std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpuSeconds(who) - cpu };
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path folder = fs::temp_directory_path() / "qaros-mp3-statement-benchmark";
    fs::create_directories(folder);
    const fs::path wav = folder / "minutes.wav";
    const int length = argc > 1 ? std::max(1, std::atoi(argv[1])) : 240;
    const std::vector<std::int16_t> values = chordSound(length);
    if (!audio::writeEditorWav(wav, values.data(), values.size()))
        return 1;
    const fs::path blip = folder / "blip.wav";
    if (!audio::writeEditorWav(blip, values.data(), std::size_t(4410) * 2))
        return 1;

    runwindow::test::KivRun run { folder };
    const std::string start = "!\tKIV\r\nPAGE(A,640,480)\r\nWAV(B,0,0," + wav.string() + ",loaded)\r\nTERMINE(B)\r\n";
    const std::string save = "!\tSave\r\nWAV(B,2,0," + (folder / "ours.mp3").string() + ",saved)\r\nTERMINE(B)\r\n";
    if (!run.load({ start, save }))
        return 1;
    runwindow::RunWindow window(run.interpreter, runwindow::RunWindowSettings { {}, folder.string() });
    run.engine.RunWindow = &window;
    if (!window.start() || run.global("loaded") != "1")
        return 1;
    // The two take turns, so that a busy machine disturbs both alike.
    bool lameRan = true;
    Times ours { 1e9, 1e9 }, whole { 1e9, 1e9 }, blipRun { 1e9, 1e9 };
    std::vector<double> wallRatios, cpuRatios;
    for (int round = 0; round < 5; ++round) {
        const Times o = time(RUSAGE_SELF, [&] { run.interpreter.runProcedure(20, 0); });
        const Times w = time(RUSAGE_CHILDREN, [&] { lameRan = encodeWithLame(wav, folder / "lame.mp3") && lameRan; });
        const Times b = time(RUSAGE_CHILDREN, [&] { lameRan = encodeWithLame(blip, folder / "blip.mp3") && lameRan; });
        wallRatios.push_back(o.wall / (w.wall - b.wall));
        cpuRatios.push_back(o.cpu / (w.cpu - b.cpu));
        for (auto [best, now] : { std::pair { &ours, o }, std::pair { &whole, w }, std::pair { &blipRun, b } }) {
            best->wall = std::min(best->wall, now.wall);
            best->cpu = std::min(best->cpu, now.cpu);
        }
    }
    if (run.global("saved") != "1") {
        std::printf("the statement did not encode\n");
        return 1;
    }
    if (!lameRan) {
        std::printf("lame did not run\n");
        return 1;
    }
    std::printf("%d seconds of stereo 44.1 kHz to MP3 at 192 kbit/s\n", length);
    std::printf("  WAV B mode 2 in a run window: %.3f s, processor %.3f s (%ju bytes)\n", ours.wall, ours.cpu,
        std::uintmax_t(fs::file_size(folder / "ours.mp3")));
    std::printf("  lame, whole run: %.3f s, processor %.3f s (on a tenth of a second %.3f s, processor %.3f s)\n",
        whole.wall, whole.cpu, blipRun.wall, blipRun.cpu);
    std::printf("  ratio ours / lame's work alone: %.3f, in processor time %.3f (goal: at most 1.1)\n",
        benchmarks::median(wallRatios), benchmarks::median(cpuRatios));
    fs::remove_all(folder);
    return 0;
}
