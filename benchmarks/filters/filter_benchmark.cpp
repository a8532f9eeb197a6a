// Times each of the 37 filters on a 1920 x 1080 picture and, for the filters
// with a twin in ImageMagick, the twin on the same picture, as ratios in one
// run. ImageMagick's time is its run less a run that only reads the picture.
//
//   build/benchmarks/filter_benchmark [runs]

#include "gfx/filters/image_filter.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

QImage testPicture()
{
    // Smooth gradients with noise, so that every filter has work.
    QImage image(1920, 1080, QImage::Format_RGB32);
    std::mt19937 g(5);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x / 8 + static_cast<int>(g() % 32)) % 256, (y / 5 + static_cast<int>(g() % 32)) % 256,
                                     ((x + y) / 12) % 256));
    return image;
}

double magickSeconds(const QString& picture, const QStringList& operation, int runs)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        QProcess::execute("convert", QStringList { picture } + operation + QStringList { "null:" });
        best = std::min(best, seconds(start));
    }
    return best;
}

}

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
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
    const double readOnly = magick ? magickSeconds(file, {}, runs) : 0;

    std::printf("%-4s %12s %12s %8s  %s\n", "n", "ours (ms)", "magick (ms)", "ratio", "twin");
    for (int filter = 1; filter <= 37; ++filter) {
        double best = 1e9;
        for (int i = 0; i < runs; ++i) {
            QImage image = picture;
            const auto start = Clock::now();
            gfx::applyImageFilter(filter, image, strengths.contains(filter) ? strengths.at(filter) : 0, 0, 0, 0, 0);
            best = std::min(best, seconds(start));
        }
        const auto twin = twins.find(filter);
        if (magick && twin != twins.end()) {
            const double theirs = std::max(magickSeconds(file, twin->second, runs) - readOnly, 1e-6);
            std::printf("%-4d %12.1f %12.1f %8.2f  %s\n", filter, best * 1000, theirs * 1000, best / theirs,
                twin->second.join(' ').toUtf8().constData());
        } else {
            std::printf("%-4d %12.1f %12s %8s\n", filter, best * 1000, "-", "-");
        }
    }
    return 0;
}
