/*
 * Helpers for the skin tests: they load numbered pictures, save results under a "tarvel_" prefix,
 * and count or convert colours so that tests can check what was painted.
 */
#pragma once

#include "support/test_output.h"

#include <QImage>
#include <QString>

#include <string>

namespace tarvel::test {

// One of the skin pictures shipped in resources/tarvel/.
inline QImage SkinPicture(int number)
{
    // A picture that cannot be loaded comes back as a null QImage, not as an error.
    return QImage(QString(QAROS_SOURCE_DIR "/resources/tarvel/%1.bmp").arg(number));
}

inline void SaveForLooking(const QImage& image, const std::string& name)
{
    image.save(QString::fromStdString((qaros::test::outputFolder() / ("tarvel_" + name + ".png")).string()));
}

inline int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The alpha byte is masked off on both sides, so only red, green and blue have to
            // match.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++count;
        }
    }
    return count;
}

inline QRgb Rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// A 0x00BBGGRR colour as a Qt colour value.
inline QRgb FromBgr(std::uint32_t colour)
{
    // For example 0x00FF8000 gives red 0, green 128 and blue 255.
    return qRgb(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

}
