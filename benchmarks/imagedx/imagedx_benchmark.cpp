// Times IMAGEDX's two-thirds blend, colour-keyed transfer and channel brightness on two
// 1920 x 1080 buffers against the same operations in ImageMagick (-compose blend, -transparent,
// -modulate), as ratios in one run. ImageMagick's time is its run less a run that only reads the
// pictures; the goal is a ratio of at most 0.5.
//
//   build/benchmarks/imagedx_benchmark [runs]

#include "runwindow/statements/images/buffer_passes.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The fixed seed gives the same bytes in every run of the program. The first byte of each group of
// four is forced to 0 about one time in four; the others are plain random values. The second g()
// is drawn only when the byte is not forced, so changing the condition shifts all the values after
// it.
gfx::PixelArray noise(unsigned seed)
{
    gfx::PixelArray array(1920, 1080);
    std::mt19937 g(seed);
    for (std::size_t i = 0; i < array.bytes.size(); ++i)
        array.bytes[i] = static_cast<std::uint8_t>(i % 4 == 0 && g() % 4 == 0 ? 0 : g() % 256);
    return array;
}

// A single copy is enough because RGB32 rows take four bytes per pixel and need no padding; the
// array must use that same layout and size.
QImage pictureOf(const gfx::PixelArray& array)
{
    QImage image(array.width, array.height, QImage::Format_RGB32);
    std::memcpy(image.bits(), array.bytes.data(), array.bytes.size());
    return image;
}

double best(int runs, const std::function<void()>& work)
{
    double shortest = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        shortest = std::min(shortest, seconds(start));
    }
    return shortest;
}

// The time covers the whole process, from its start to its end, since execute waits for it. The
// null: output discards the result, so no encoding or writing of a picture is counted.
double magick(int runs, const QStringList& arguments)
{
    return best(runs, [&] { QProcess::execute("convert", arguments + QStringList { "null:" }); });
}

}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    gfx::PixelArray first = noise(1), copy = noise(2), second = noise(3);
    runwindow::BufferArrays arrays { first, copy, second };
    QTemporaryDir dir;
    const QString a = dir.filePath("a.bmp"), b = dir.filePath("b.bmp");
    pictureOf(first).save(a);
    pictureOf(copy).save(b);
    // These read-only runs are the baselines that each row subtracts: readTwo for the blend, which
    // takes both files, and readOne for the rows that take a single file.
    const double readOne = magick(runs, { a });
    const double readTwo = magick(runs, { a, b });

    struct Row {
        const char* name;
        std::function<void()> ours;
        QStringList theirs;
        double read;
    };
    // The key is taken from the first pixel before any operation runs, and stays fixed even if a
    // later pass changes that pixel.
    const std::int32_t key = runwindow::colourValue(&first.bytes[0]);
    // The lambdas capture by reference, so every row and every repeat works on the same buffers,
    // which are not refilled in between.
    const Row rows[] = {
        { "blend (K 9)", [&] { runwindow::combineBuffers(arrays, 9); },
            { a, b, "-compose", "blend", "-define", "compose:args=33", "-composite" }, readTwo },
        { "colour key (P 0)", [&] { runwindow::keyedTransfer(arrays, 0, key, -1); }, { a, "-transparent", "#102030" }, readOne },
        { "brightness (T)", [&] { runwindow::shiftChannel(first, 0, 20); }, { a, "-modulate", "120" }, readOne },
    };
    std::printf("%-18s %12s %12s %8s\n", "operation", "ours (ms)", "magick (ms)", "ratio");
    for (const Row& row : rows) {
        const double ours = best(runs, row.ours);
        // The floor keeps the divisor above zero when a disturbed read takes longer than the full
        // run. With a run of 0.110 s, a read of 0.080 s and ours at 0.006 s, theirs is 0.030 s and
        // the ratio 0.200.
        const double theirs = std::max(1e-6, magick(runs, row.theirs) - row.read);
        std::printf("%-18s %12.2f %12.2f %8.3f\n", row.name, ours * 1e3, theirs * 1e3, ours / theirs);
    }
    return 0;
}
