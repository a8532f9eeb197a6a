/*
 * Lays out a picture or a CD cover and paints it on an A4 page. Both print paths set up the
 * printer first, because the printable area it returns is what they centre on, then scale the
 * painter so that one unit is a point. The cover has a single drawing routine in fixed pixel
 * coordinates, paintCover, shared by the image and the printed page; each caller supplies the
 * painter, its clip and its scaling.
 */
#include "media/media_printing.h"

#include "base/text.h"
#include "common/user_messages.h"
#include "forms/control.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace media {

namespace {

constexpr int coverWidth = 935;
constexpr int coverHeight = 475;

// Rounds to the nearest whole number; under the default rounding mode a half goes to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int whole(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// The font at a point size shown at 96 pixels per inch, sized in pixels of the drawing.
QFont coverFont(int points)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    // A pixel size scales with the drawing, while a point size would depend on the device's
    // resolution. 10 points give 13.33, so 13 pixels.
    font.setPixelSize(whole(points * 96.0 / 72.0));
    return font;
}

// Text drawn with its top-left corner at (x, y).
void print(QPainter& painter, int x, int y, const QString& text)
{
    // drawText places the baseline, so the ascent is added to bring the top of the text to y.
    painter.drawText(QPoint(x, y + QFontMetrics(painter.font()).ascent()), text);
}

// A painter over the printable area, in points.
void paintOnPage(QPrinter& printer, const QImage& picture, const QRectF& target)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Converts points to device dots: at 600 dots per inch one point is 8.33 dots.
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    painter.end();
}

}

PageFit fitOnPage(double w, double h, int boxW, int boxH)
{
    if (w > boxW || h > boxH) {
        // A second pass fits a width still too large after the height was fitted.
        for (int pass = 0; pass < 2; ++pass) {
            // For 1200 x 900 in a box of 500 x 700, the first pass fits the height and gives 933.3
            // x 700; the second fits the width and gives 500 x 375, still 4:3.
            if (w > boxW && h > boxH) {
                w = w / (h / boxH);
                h = boxH;
            } else if (w > boxW) {
                h = h / (w / boxW);
                w = boxW;
            } else if (h > boxH) {
                w = w / (h / boxH);
                h = boxH;
            }
        }
    }
    return { w, h };
}

double pointsOfPixels(int pixels)
{
    // 72 points to the inch over 96 pixels to the inch.
    return pixels * 0.75;
}

int coverEntryFontSize(int rows)
{
    return rows >= 30 ? 7 : rows >= 23 ? 8 : 10;
}

base::Text coverEntryLine(int number, base::TextView name, base::TextView title)
{
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    return base::Text(digits) + "   " + common::CapitalizeFirst(name) + " - " + common::CapitalizeFirst(title);
}

void paintCover(QPainter& painter, const CoverText& text, const QImage& badge)
{
    painter.fillRect(QRect(0, 0, coverWidth, coverHeight), Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
    painter.drawRect(QRect(QPoint(10, 10), QPoint(465, 460)));
    painter.drawRect(QRect(QPoint(465, 10), QPoint(920, 460)));
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 2));
    painter.drawRect(QRect(QPoint(20, 20), QPoint(910, 450)));
    // Only the top-left 170 x 170 pixels of the badge are drawn, unscaled.
    painter.drawImage(QPoint(155, 150), badge, QRect(0, 0, 170, 170));

    painter.setPen(Qt::black);
    painter.setFont(coverFont(10));
    print(painter, 34, 30, qttext::toQString(base::upperCase(text.group)));
    const QString title = qttext::toQString(base::upperCase(text.playlist));
    const QFontMetrics titleMetrics(painter.font());
    // Right-aligned to x 450 with its lower edge at y 440, so a longer title grows to the left.
    print(painter, 450 - titleMetrics.horizontalAdvance(title), 440 - titleMetrics.height(), title);

    // The added one is the heading row: 22 entries count as 23 rows and get 8 points.
    painter.setFont(coverFont(coverEntryFontSize(static_cast<int>(text.entries.size()) + 1)));
    const QFontMetrics lineMetrics(painter.font());
    int y = 20;
    for (std::size_t i = 0; i < text.entries.size(); ++i) {
        const auto& [name, entryTitle] = text.entries[i];
        // y moves on before drawing, so the first line sits one line height below 20. Lines past
        // the bottom are left to the caller's clip.
        y += lineMetrics.height() + 1;
        print(painter, 490, y, qttext::toQString(coverEntryLine(static_cast<int>(i) + 1, name, entryTitle)));
    }
}

QImage drawCover(const CoverText& text, const QImage& badge)
{
    // The new image's pixels are undefined until the white fill in paintCover covers them all.
    QImage cover(coverWidth, coverHeight, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setClipRect(cover.rect());
    paintCover(painter, text, badge);
    return cover;
}

QSize preparePrinter(QPrinter& printer, int orientation)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(QPrinter::GrayScale);
    // Read after size and orientation are set, since both change the printable area.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    return { whole(area.width()), whole(area.height()) };
}

void printPicture(QPrinter& printer, int orientation, const QImage& picture)
{
    const QSize page = preparePrinter(printer, orientation);
    const double w0 = pointsOfPixels(picture.width());
    const double h0 = pointsOfPixels(picture.height());
    const PageFit fit = fitOnPage(w0, h0, page.width(), page.height());
    // Rounded first, then halved as an integer: 159.4 points of spare width give a left margin of
    // 79.
    const int left = whole(page.width() - fit.width) / 2;
    const int top = whole(page.height() - fit.height) / 2;
    paintOnPage(printer, picture, QRectF(left, top, fit.width, fit.height));
}

void printCover(QPrinter& printer, const CoverText& text, const QImage& badge)
{
    const QSize page = preparePrinter(printer, 2);
    // 701.25 and 356.25 points become 701 x 356.
    const int w = whole(pointsOfPixels(coverWidth));
    const int h = whole(pointsOfPixels(coverHeight));
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    // The order matters: this offset is in points, so it must come after the scale to points and
    // before the scale to cover pixels. The last scale uses the rounded size, 701 / 935 across, so
    // the cover fills exactly the centred area.
    painter.translate((page.width() - w) / 2, (page.height() - h) / 2);
    painter.scale(static_cast<double>(w) / coverWidth, static_cast<double>(h) / coverHeight);
    // What falls outside the drawing is cut off.
    painter.setClipRect(QRect(0, 0, coverWidth, coverHeight));
    paintCover(painter, text, badge);
    painter.end();
}

}
