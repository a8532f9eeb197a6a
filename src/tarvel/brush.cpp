#include "tarvel/brush.h"

#include "tarvel/colour.h"

#include <QImage>
#include <QPainter>

namespace tarvel {

namespace {

void SetColours(QPainter& painter, std::int32_t back, std::int32_t fore)
{
    if (back != -1)
        painter.setBackground(ToQColor(std::uint32_t(TranslateOleColor(back))));
    if (fore != -1)
        painter.setPen(ToQColor(std::uint32_t(TranslateOleColor(fore))));
}

}

void Brush::Fill(QPainter& painter, int x, int y, int width, int height) const
{
    if (!created_ || width <= 0 || height <= 0)
        return;
    // Even pixels (x + y) take the text colour, odd ones the background colour.
    QImage pattern(2, 2, QImage::Format_RGB32);
    const QRgb text = painter.pen().color().rgb();
    const QRgb back = painter.background().color().rgb();
    pattern.setPixel(0, 0, text);
    pattern.setPixel(1, 1, text);
    pattern.setPixel(1, 0, back);
    pattern.setPixel(0, 1, back);
    painter.fillRect(QRect(x, y, width, height), QBrush(pattern));
}

void Brush::DrawLine(QPainter& painter, int xPixels, int yPixels, int widthPixels, int heightPixels,
    std::int32_t oBackColor, std::int32_t oForeColor) const
{
    const QPen pen = painter.pen();
    const QBrush background = painter.background();
    SetColours(painter, oBackColor, oForeColor);
    Fill(painter, xPixels, yPixels, widthPixels, heightPixels);
    painter.setPen(pen);
    painter.setBackground(background);
}

void Brush::Rectangle(QPainter& painter, int xPixels, int yPixels, int widthRectPixels, int heightRectPixels,
    int lineSizePixels, bool bFill, std::int32_t oBackColor, std::int32_t oForeColor) const
{
    if (bFill) {
        SetColours(painter, oBackColor, oForeColor);
        Fill(painter, xPixels, yPixels, widthRectPixels, heightRectPixels);
        return;
    }
    const QPen pen = painter.pen();
    const QBrush background = painter.background();
    SetColours(painter, oBackColor, oForeColor);
    Fill(painter, xPixels, yPixels, widthRectPixels, lineSizePixels);
    Fill(painter, xPixels + widthRectPixels, yPixels, lineSizePixels, heightRectPixels);
    Fill(painter, xPixels, yPixels + heightRectPixels, widthRectPixels, lineSizePixels);
    Fill(painter, xPixels, yPixels, lineSizePixels, heightRectPixels);
    painter.setPen(pen);
    painter.setBackground(background);
}

void Brush::SetBrushOrigin(QPainter& painter, int xPixels, int yPixels)
{
    painter.setBrushOrigin((-xPixels) & 7, (-yPixels) & 7);
}

}
