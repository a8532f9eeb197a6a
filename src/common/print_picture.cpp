#include "common/print_picture.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace common {

namespace {

constexpr double pointsPerPixel = 0.75;

}

QRectF pictureOnPage(double w, double h, double pageWidth, double pageHeight)
{
    // Two passes: the first may leave the other side still too large.
    for (int pass = 0; pass < 2 && (w > pageWidth || h > pageHeight); ++pass) {
        if (w > pageWidth && h > pageHeight) {
            w = w * pageHeight / h;
            h = pageHeight;
        } else if (w > pageWidth) {
            h = h * pageWidth / w;
            w = pageWidth;
        } else {
            w = w * pageHeight / h;
            h = pageHeight;
        }
    }
    const double x = std::trunc(std::trunc(pageWidth - w) / 2);
    const double y = std::trunc(std::trunc(pageHeight - h) / 2);
    return { x, y, w, h };
}

bool printPicture(QPrinter& printer, const QImage& picture, int orientation)
{
    if (picture.isNull())
        return false;
    printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setColorMode(QPrinter::GrayScale);
    const QRectF page = printer.pageRect(QPrinter::Point);
    const QRectF place = pictureOnPage(picture.width() * pointsPerPixel, picture.height() * pointsPerPixel,
        std::trunc(page.width()), std::trunc(page.height()));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double devicePerPoint = printer.resolution() / 72.0;
    painter.scale(devicePerPoint, devicePerPoint);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture);
    return painter.end();
}

bool printPictureOnDefaultPrinter(const QImage& picture, int orientation)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    return printPicture(printer, picture, orientation);
}

}
