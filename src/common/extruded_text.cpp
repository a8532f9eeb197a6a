/*
 * Draws a text as a stack of shifted copies, back to front, then tiles a texture over the pixels
 * that have the front colour. Colour levels stay floats from copy to copy and become whole numbers
 * when a pen is made. The texture pass looks for the colour the last copy left behind, so it has
 * to follow the drawing.
 */
#include "common/extruded_text.h"

#include "base/windows1252.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

int component(std::uint32_t colour, int channel)
{
    // Channel 0 is the lowest byte, red: 0x102030 gives 48, 32 and 16 for channels 0, 1 and 2.
    return static_cast<int>((colour >> (8 * channel)) & 0xFF);
}

QColor colourOf(float r, float g, float b)
{
    auto whole = [](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, 255); };
    return QColor(whole(r), whole(g), whole(b));
}

}

void DrawExtrudedText(QImage& target, const QFont& font, const ExtrudedText& t, const QImage& texture)
{
    float r = static_cast<float>(component(t.startColour, 0));
    float g = static_cast<float>(component(t.startColour, 1));
    float b = static_cast<float>(component(t.startColour, 2));
    const float r1 = static_cast<float>(component(t.endColour, 0));
    const float g1 = static_cast<float>(component(t.endColour, 1));
    const float b1 = static_cast<float>(component(t.endColour, 2));
    const float stepX = t.stepX / 10;
    const float stepY = t.stepY / 10;
    const QString text = QString::fromStdString(base::windows1252ToUtf8(t.text));
    const QFontMetrics metrics(font);
    double x = t.x;
    double y = t.y;
    if (t.x == 0 && t.y == 0) {
        x = std::nearbyint(target.width() / 2.0 - metrics.horizontalAdvance(text) / 2.0);
        y = std::nearbyint(target.height() / 2.0 - metrics.height() / 2.0);
    }
    // Moves the start back by half the total shift, so the stack as a whole sits around the
    // position: depth 10 and stepX 20 make 2 pixels a copy and a start 10 pixels further left.
    x = std::nearbyint(x - stepX * t.depth / 2);
    y = std::nearbyint(y - stepY * t.depth / 2);
    const float dr = t.depth != 0 ? (r1 - r) / t.depth : 0;
    const float dg = t.depth != 0 ? (g1 - g) / t.depth : 0;
    const float db = t.depth != 0 ? (b1 - b) / t.depth : 0;
    {
        QPainter painter(&target);
        painter.setFont(font);
        const int last = static_cast<int>(std::nearbyint(t.depth - 1));
        for (int i = 0; i <= last; ++i) {
            // The step is added before drawing, so the first copy is already one step on and the
            // last reaches the end colour: red from 0 to 200 at depth 4 draws 50, 100, 150, 200.
            r = std::max(r + dr, 0.0f);
            g = std::max(g + dg, 0.0f);
            b = std::max(b + db, 0.0f);
            painter.setPen(colourOf(r, g, b));
            // The current position is the text's top left, as the target prints from there.
            painter.drawText(QPointF(x + i * stepX, y + i * stepY + metrics.ascent()), text);
        }
    }
    // The tile repeats after one pixel less than the texture's size, so a side of 1 would mean a
    // period of 0, which the counters below never meet.
    if (!t.textured || texture.width() < 2 || texture.height() < 2)
        return;
    const QRgb front = colourOf(r, g, b).rgb();
    int tx = 0;
    for (int px = 0; px < target.width(); ++px) {
        int ty = 0;
        for (int py = 0; py < target.height(); ++py) {
            if ((target.pixel(px, py) & 0xFFFFFF) == (front & 0xFFFFFF))
                target.setPixel(px, py, texture.pixel(tx, ty));
            if (++ty == texture.height() - 1)
                ty = 0;
        }
        if (++tx == texture.width() - 1)
            tx = 0;
    }
}

std::vector<std::string> textArtFontNames()
{
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) {
        auto name = base::utf8ToWindows1252(family.toStdString());
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    return names;
}

}
