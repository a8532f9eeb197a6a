// Times each of the 37 filters on a 2000 x 2000 picture and, for the filters with a twin in
// ImageMagick, the twin on the same picture on one thread (-limit thread 1), in rounds taken in
// turn; prints the medians and the median of the rounds' ratios.
//
// Both sides time the work alone, the filter applied `repeats` times over a picture already in
// memory: ours on an image of its own (no copy shared with another), ImageMagick's as the time
// one more operator adds to a convert that already filters, that is the run with repeats + 1
// operators less the run with one, over repeats. Reading, writing, the process start and the
// first operator's one-off costs (the pixel cache made writable) fall out of the difference.
// A twin that changes nothing the second time (grey) is timed once, against a run that only reads.
//
//   build/benchmarks/filter_benchmark [rounds] [repeats]

#include "gfx/filters/image_filter.h"

#include "median.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

QImage testPicture()
{
    // Smooth gradients with noise, so that every filter has work.
    QImage image(2000, 2000, QImage::Format_RGB32);
    std::mt19937 g(5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x / 8 + static_cast<int>(g() % 32)) % 256, (y / 5 + static_cast<int>(g() % 32)) % 256,
                                     ((x + y) / 12) % 256));
    return image;
}

double ourSeconds(const QImage& picture, int filter, int strength, int repeats)
{
    QImage image = picture.copy();
    const auto start = Clock::now();
    for (int i = 0; i < repeats; ++i)
        gfx::applyImageFilter(filter, image, strength, 0, 0, 0, 0);
    return seconds(start) / repeats;
}

double convertSeconds(const QString& picture, const QStringList& operation, int times)
{
    QStringList arguments { "-limit", "thread", "1", picture };
    for (int i = 0; i < times; ++i)
        arguments += operation;
    arguments += "null:";
    const auto start = Clock::now();
    QProcess::execute("convert", arguments);
    return seconds(start);
}

double magickSeconds(const QString& picture, const QStringList& operation, int repeats)
{
    if (operation.contains("-colorspace"))
        return std::max(convertSeconds(picture, operation, 1) - convertSeconds(picture, operation, 0), 1e-6);
    const double once = convertSeconds(picture, operation, 1);
    return std::max(convertSeconds(picture, operation, repeats + 1) - once, 1e-6) / repeats;
}

}

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;
    const QImage picture = testPicture();
    const std::map<int, int> strengths { { 1, 2 }, { 4, 4 }, { 6, 1 }, { 7, 0x808080 }, { 8, 0x808080 }, { 9, 0x808080 },
        { 10, 0x808080 }, { 11, 0x808080 }, { 14, 10 }, { 15, 4 }, { 16, 1 }, { 17, 10 }, { 18, 0xB4B4B4 }, { 21, 15 },
        { 22, 15 }, { 23, 15 }, { 29, 25 }, { 30, 15 }, { 31, 110 }, { 36, 0xFFFFFF }, { 37, 0x404040 } };
    const std::map<int, QStringList> twins { { 1, { "-sharpen", "0x1" } }, { 2, { "-negate" } },
        { 3, { "-define", "convolve:scale=!", "-morphology", "Convolve", "3x3:1,1,1,1,0,1,1,1,1" } },
        { 6, { "-edge", "1" } }, { 8, { "-emboss", "1" } }, { 12, { "-colorspace", "Gray" } },
        { 18, { "-threshold", "70%" } }, { 20, { "-ordered-dither", "o4x4" } },
        { 21, { "-dither", "FloydSteinberg", "-monochrome" } }, { 32, { "-flop" } }, { 33, { "-flip" } } };

    QTemporaryDir dir;
    const QString file = dir.filePath("picture.mpc");
    const bool magick = picture.save(dir.filePath("picture.png")) && QProcess::execute("convert", { dir.filePath("picture.png"), file }) == 0;
    if (!magick)
        std::printf("ImageMagick's convert did not run: our times only\n");

    std::printf("2000 x 2000, %d rounds, each filter %d times a round; ImageMagick on one thread\n", rounds, repeats);
    std::printf("%-4s %12s %12s %8s  %s\n", "n", "ours (ms)", "magick (ms)", "ratio", "twin");
    for (int filter = 1; filter <= 37; ++filter) {
        const int strength = strengths.contains(filter) ? strengths.at(filter) : 0;
        const auto twin = magick ? twins.find(filter) : twins.end();
        std::vector<double> ours, theirs, ratios;
        for (int round = 0; round < rounds; ++round) {
            ours.push_back(ourSeconds(picture, filter, strength, repeats));
            if (twin == twins.end())
                continue;
            theirs.push_back(magickSeconds(file, twin->second, repeats));
            ratios.push_back(ours.back() / theirs.back());
        }
        if (twin != twins.end())
            std::printf("%-4d %12.2f %12.2f %8.2f  %s\n", filter, benchmarks::median(ours) * 1000,
                benchmarks::median(theirs) * 1000, benchmarks::median(ratios), twin->second.join(' ').toUtf8().constData());
        else
            std::printf("%-4d %12.2f %12s %8s\n", filter, benchmarks::median(ours) * 1000, "-", "-");
    }
    std::printf("goal: invert (2), mirror (32) and flip (33) at most 1.2\n");
    return 0;
}
