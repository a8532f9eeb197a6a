#pragma once

// Printing of the media centre: a picture on one A4 page, shrunk to fit and
// centred, and a playlist as the two-panel cover of a CD case on A4 landscape.
// Sizes on the page are in points.

#include "base/text_encoding.h"

#include <QImage>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;

namespace media {

struct PageFit {
    double width = 0;
    double height = 0;
};

// The size of a picture of width x height on a page of boxWidth x boxHeight:
// shrunk to fit with its proportions kept, never enlarged.
PageFit fitOnPage(double width, double height, int boxWidth, int boxHeight);

// The points of a picture or drawing shown at the screen's 96 pixels per inch.
double pointsOfPixels(int pixels);

// The cover's entry lines: the font size for a playlist grid of rows rows
// (its heading row counted), and the line of entry number.
int coverEntryFontSize(int rows);
base::Text coverEntryLine(int number, base::TextView name, base::TextView title);

struct CoverText {
    base::Text group;
    base::Text playlist;
    std::vector<std::pair<base::Text, base::Text>> entries; // name, title
};

// The cover: 935 x 475 pixels with the two panels, the picture badge, the
// group and playlist titles and the entries.
void paintCover(QPainter& painter, const CoverText& text, const QImage& badge);
QImage drawCover(const CoverText& text, const QImage& badge);

// The printer set for one page (A4, the orientation 1 portrait or 2
// landscape, high quality, monochrome); its printable area in points.
QSize preparePrinter(QPrinter& printer, int orientation);

// Prints the picture on one page in that orientation, or the cover in the
// middle of a landscape page, and sends the page.
void printPicture(QPrinter& printer, int orientation, const QImage& picture);
void printCover(QPrinter& printer, const CoverText& text, const QImage& badge);

}
