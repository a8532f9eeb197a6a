// Draws the application icon in every size of the hicolor icon theme, as
// qaros-SIZE.png: a blue tile holding a white ring with an orange tail.
//
// Build and run from this folder:
//   g++ -std=c++20 -fPIC draw_app_icon.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_app_icon
//   /tmp/draw_app_icon .

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QString>

#include <array>
#include <cstdio>

namespace {

constexpr std::array sizes { 16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512 };

// The icon on a 64 x 64 grid.
void drawIcon(QPainter& g)
{
    QLinearGradient tile(0, 2, 0, 62);
    tile.setColorAt(0, QColor(0x3C, 0x7F, 0xE0));
    tile.setColorAt(1, QColor(0x1A, 0x3E, 0x8C));
    g.setPen(Qt::NoPen);
    g.setBrush(tile);
    g.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    g.drawEllipse(QPointF(30, 30), 15, 15);
    g.setPen(QPen(QColor(0xF5, 0xA6, 0x23), 8, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(39, 39), QPointF(50, 50));
}

}

int main(int argc, char** argv)
{
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    for (const int size : sizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        g.scale(size / 64.0, size / 64.0);
        drawIcon(g);
        g.end();
        const auto file = QStringLiteral("%1/qaros-%2.png").arg(folder).arg(size);
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
