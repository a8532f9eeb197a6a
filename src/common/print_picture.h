#pragma once

// Printing a picture on one A4 page: at its natural size (a pixel is three
// quarters of a point) when it fits the printable area, else scaled down with
// its proportions kept; centred in that area.

#include <QImage>
#include <QRectF>

#include <filesystem>

class QPrinter;

namespace common {

// Where a picture of natural size w × h points lies on a printable area of the page's size.
QRectF pictureOnPage(double w, double h, double pageWidth, double pageHeight);

// Orientation 1 portrait, 2 landscape; grey, high resolution, A4. False when nothing was printed.
bool printPicture(QPrinter& printer, const QImage& picture, int orientation);

// The same on the system's default printer; false when there is none.
bool printPictureOnDefaultPrinter(const QImage& picture, int orientation);

}
