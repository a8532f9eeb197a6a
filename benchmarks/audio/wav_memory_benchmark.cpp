// The peak memory of `WAV` B on nine minutes (or the seconds given) of stereo 44.1 kHz sound in
// a run window (offscreen): loading the WAV file, saving it as WAV, saving it as MP3 and loading
// that MP3, each step's peak resident size (VmHWM, set back before each step) against the
// sound's size, beside the process before the first load. Sizes in MiB.
//
//   wav_memory_benchmark [seconds]

#include "../../tests/runwindow/window/kiv_run.h"

#include "audio/wav_file.h"
#include "runwindow/run_window.h"
#include "chord_sound.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double mb = 1024.0 * 1024.0;

// A line of /proc/self/status in bytes ("VmHWM", "VmRSS").
double statusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(name + ":"))
            return std::atof(line.c_str() + name.size() + 1) * 1024;
    return 0;
}

// Starts a new peak at the present resident size.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path folder = fs::temp_directory_path() / "qaros-wav-memory-benchmark";
    fs::create_directories(folder);
    const int length = argc > 1 ? std::max(1, std::atoi(argv[1])) : 540;
    const double soundBytes = double(length) * 44100 * 4;
    {
        const std::vector<std::int16_t> values = chordSound(length);
        if (!audio::writeEditorWav(folder / "minutes.wav", values.data(), values.size()))
            return 1;
    }
    runwindow::test::KivRun run { folder };
    const auto in = [&](const char* name) { return (folder / name).string(); };
    const std::vector<std::string> blocks {
        "!\tKIV\r\nPAGE(A,640,480)\r\nTERMINE(B)\r\n",
        "!\tLoad\r\nWAV(B,0,0," + in("minutes.wav") + ",done)\r\nTERMINE(B)\r\n",
        "!\tSaveWav\r\nWAV(B,1,0," + in("copy") + ",done)\r\nTERMINE(B)\r\n",
        "!\tSaveMp3\r\nWAV(B,2,0," + in("copy") + ",done)\r\nTERMINE(B)\r\n",
        "!\tLoadMp3\r\nWAV(A,0)\r\nWAV(B,0,0," + in("copy.mp3") + ",done)\r\nTERMINE(B)\r\n",
    };
    if (!run.load(blocks))
        return 1;
    runwindow::RunWindow window(run.interpreter, runwindow::RunWindowSettings { {}, folder.string() });
    run.engine.RunWindow = &window;
    if (!window.start())
        return 1;
    const double before = statusBytes("VmRSS");
    std::printf("%d seconds of stereo 44.1 kHz sound: %.1f MiB; the run window before the first load: %.1f MiB\n", length,
        soundBytes / mb, before / mb);
    std::printf("%-26s %10s %8s %6s\n", "WAV B", "peak (MiB)", "/ sound", "goal");
    const char* steps[] = { "mode 0, load the WAV", "mode 1, save as WAV", "mode 2, save as MP3", "mode 0, load the MP3" };
    bool done = true;
    for (int step = 0; step < 4; ++step) {
        resetPeak();
        run.interpreter.runProcedure(20 + 10 * step, 0);
        done = done && run.global("done") == "1";
        const double peak = statusBytes("VmHWM");
        std::printf("%-26s %10.1f %8.2f %6.1f\n", steps[step], peak / mb, peak / soundBytes, 1.5);
    }
    fs::remove_all(folder);
    if (!done) {
        std::printf("a statement failed\n");
        return 1;
    }
    return 0;
}
