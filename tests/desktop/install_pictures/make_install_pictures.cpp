// Draws the pictures the install folder ships: the splash's progress
// animation "ani3.gif", the busy animation "ani1.gif" and the wallpaper
// "fond.jpg" with the wallpapers the side bar cycles through, "fond/1.jpg"
// onwards. Run: qaros_make_install_pictures resources/install

#include "gif_writer.h"

#include "base/replacing_file.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <filesystem>
#include <iostream>

namespace {

const QColor Accent(0x95, 0xA9, 0xC4);
const QColor Deep(0x2E, 0x4A, 0x7A);

// Blends a into b channel by channel: t = 0 gives a, t = 1 gives b. Keep t within 0 to 1, the
// range fromRgbF takes; alpha is dropped, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Eight squares along the splash's bottom line, a bright one running across.
std::string splashProgress()
{
    pictures::GifPalette palette;
    // Everything drawn below is a blend of white and Deep, smoothed edges included, so 16 even
    // steps between the two match it closely. Weight 0.6 falls on entry 9, and 0.35 lands nearest
    // entry 5.
    for (int i = 0; i < 16; ++i)
        palette.colours.push_back(mix(Qt::white, Deep, i / 15.0));
    std::vector<QImage> frames;
    const int count = 8;
    for (int step = 0; step < count; ++step) {
        QImage frame(88, 13, QImage::Format_ARGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            // How many squares i lies behind the bright one. Adding count keeps the remainder from
            // going negative: at step 0, square 7 gives (0 - 7 + 8) % 8 = 1, so the tail wraps
            // round and the loop has no jump.
            const int distance = (step - i + count) % count;
            const double weight = distance == 0 ? 1.0 : distance == 1 ? 0.6 : distance == 2 ? 0.35 : 0.15;
            painter.setBrush(mix(Qt::white, Deep, weight));
            painter.drawRoundedRect(QRectF(2 + i * 11, 2, 8, 9), 2, 2);
        }
        frames.push_back(frame);
    }
    return pictures::encodeGif(frames, palette, 10);
}

// Twelve dots on a ring, the bright one turning, over a transparent ground.
std::string busyRing()
{
    pictures::GifPalette palette;
    palette.transparent = true;
    // Entry 0 only holds the transparent slot; its white is not matched to opaque pixels. The 15
    // blends after it bring the table to 16 entries, a full power of two.
    palette.colours.push_back(Qt::white);
    for (int i = 0; i < 15; ++i)
        palette.colours.push_back(mix(Accent, Deep, i / 14.0));
    std::vector<QImage> frames;
    const int count = 12;
    for (int step = 0; step < count; ++step) {
        QImage frame(131, 131, QImage::Format_ARGB32);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        // Antialiasing stays off, unlike in splashProgress: a GIF pixel is either shown or
        // transparent, so half-covered edges could not be kept.
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * M_PI * i / count;
            const int distance = (step - i + count) % count;
            // The tail fades over five dots: distance 1 gives 0.8, and from 5 on the dot is plain
            // Accent. Without the max, distance 11 would pass -1.2 to mix.
            painter.setBrush(mix(Accent, Deep, distance == 0 ? 1.0 : std::max(0.0, 1.0 - distance * 0.2)));
            const double radius = distance == 0 ? 9 : 7;
            // Dot 0 sits at the top and the rest follow clockwise, as y grows downwards: dot 3 is
            // centred at (111.5, 65.5). The bright dot reaches 46 + 9 = 55 from the centre, inside
            // the 65.5 available.
            painter.drawEllipse(QPointF(65.5 + 46 * std::sin(angle), 65.5 - 46 * std::cos(angle)), radius, radius);
        }
        frames.push_back(frame);
    }
    return pictures::encodeGif(frames, palette, 8);
}

// The colours of one wallpaper: its sky from top to bottom and its light.
struct WallpaperTheme {
    QColor top, middle, bottom;
    QColor light;
    // In pixels, from a wave's middle line to its crest.
    double waveHeight;
};

// The order matters to main: the first theme is the default picture, and each entry here also
// yields one numbered file.
const WallpaperTheme Themes[] = {
    { QColor(0x1C, 0x2E, 0x52), QColor(0x3A, 0x6E, 0x9E), QColor(0x8C, 0xB8, 0xD6), Qt::white, 38 },  // blue day
    { QColor(0x2A, 0x1B, 0x3D), QColor(0x8E, 0x3B, 0x5F), QColor(0xF2, 0xA6, 0x5A), QColor(0xFF, 0xE0, 0xB0), 54 }, // dusk
    { QColor(0x12, 0x3A, 0x2C), QColor(0x2F, 0x7D, 0x5A), QColor(0xB6, 0xD9, 0x8C), QColor(0xF0, 0xFF, 0xD8), 30 }, // meadow
    { QColor(0x0B, 0x0E, 0x1A), QColor(0x1F, 0x2A, 0x44), QColor(0x4A, 0x5C, 0x7A), QColor(0xC8, 0xD8, 0xFF), 22 }, // night
};

// Paints from back to front: the sky, three soft glows, then three waves. The later layers are
// translucent, so they only tint what lies beneath.
QImage wallpaper(const WallpaperTheme& theme)
{
    // The new image holds undefined pixels until the sky fill covers all of it.
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 1080);
    sky.setColorAt(0, theme.top);
    sky.setColorAt(0.6, theme.middle);
    sky.setColorAt(1, theme.bottom);
    painter.fillRect(image.rect(), sky);
    const struct {
        double x, y, r;
        int alpha;
    } glows[] = { { 1500, 260, 420, 70 }, { 380, 820, 360, 50 }, { 1100, 700, 220, 40 } };
    for (const auto& glow : glows) {
        QRadialGradient light(glow.x, glow.y, glow.r);
        QColor centre = theme.light;
        centre.setAlpha(glow.alpha);
        // The same light at alpha 0, so the glow has faded out where the circle ends and shows no
        // rim.
        QColor edge = theme.light;
        edge.setAlpha(0);
        light.setColorAt(0, centre);
        light.setColorAt(1, edge);
        painter.setBrush(light);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(glow.x, glow.y), glow.r, glow.r);
    }
    for (int band = 0; band < 3; ++band) {
        QPainterPath wave;
        // The bands start at 760, 850 and 940, and each is filled down to the bottom edge, so they
        // overlap and the light builds up towards the bottom.
        const double base = 760 + band * 90;
        wave.moveTo(0, base);
        // 1920 is a multiple of 20, so the last point lands exactly on the right edge.
        for (int x = 0; x <= 1920; x += 20)
            wave.lineTo(x, base + theme.waveHeight * std::sin(x / (260.0 + band * 70) + band));
        wave.lineTo(1920, 1080);
        wave.lineTo(0, 1080);
        QColor fill = theme.light;
        fill.setAlpha(22 + band * 10);
        painter.fillPath(wave, fill);
    }
    return image;
}

// Prints the reason on failure and returns false, as write() does, so main can stop at the first
// file that fails.
bool writeJpeg(const std::filesystem::path& file, const QImage& image)
{
    QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
    writer.setQuality(88);
    if (!writer.write(image)) {
        std::cerr << file << ": " << writer.errorString().toStdString() << '\n';
        return false;
    }
    return true;
}

bool write(const std::filesystem::path& file, const std::string& bytes)
{
    std::string error;
    if (!base::writeWholeFile(file, bytes, &error)) {
        std::cerr << file << ": " << error << '\n';
        return false;
    }
    return true;
}

}

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform when built; offscreen lets
    // the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Checked after the application is built, since Qt takes its own options out of argc and argv
    // first.
    if (argc != 2) {
        std::cerr << "usage: qaros_make_install_pictures FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    if (!write(folder / "ani3.gif", splashProgress()) || !write(folder / "ani1.gif", busyRing()))
        return 1;
    if (!writeJpeg(folder / "fond.jpg", wallpaper(Themes[0])))
        return 1;
    // With an error_code this does not throw, and a folder already there is no error. If it cannot
    // be made, the first writeJpeg below fails and the run ends with 1.
    std::error_code error;
    std::filesystem::create_directories(folder / "fond", error);
    // The first click shows another picture; the last comes back to the default one.
    const std::size_t count = std::size(Themes);
    // With four themes, files 1, 2 and 3 take Themes[1] to Themes[3], and 4 % 4 = 0 gives 4.jpg
    // the picture of fond.jpg.
    for (std::size_t n = 1; n <= count; ++n)
        if (!writeJpeg(folder / "fond" / (std::to_string(n) + ".jpg"), wallpaper(Themes[n % count])))
            return 1;
    return 0;
}
