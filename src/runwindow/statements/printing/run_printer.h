#pragma once

// The printer of a run: the system's default printer (or a PDF file the run window's settings
// name), with the settings, the place and the open job it keeps from one statement to the next.
// Coordinates are points from the printable page's top left corner, shifted by the origin.
// Every job prints in grey.
// The first drawing opens the job; the job still open when the run window goes is ended.
//
//   RunPrinter& printer = runPrinter(window);
//   printer.printText("Bonjour", false);
//   printer.endDoc();

#include "base/text_encoding.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <filesystem>
#include <memory>
#include <string>

class QPainter;
class QPrinter;

namespace runwindow {

class StatementHost;

class RunPrinter {
public:
    RunPrinter();
    ~RunPrinter();
    RunPrinter(const RunPrinter&) = delete;
    RunPrinter& operator=(const RunPrinter&) = delete;

    // Where the pages go: a PDF file, or the default printer when empty. Only before a job.
    void setOutputFile(const std::filesystem::path& file);
    bool available() const;
    base::Text deviceName() const;

    // A4 and the orientation (2 landscape).
    void prepare(int orientation);
    // The printable page in points.
    QSizeF pageSize() const;

    // The origin: the page point that coordinate (0, 0) names.
    QPointF origin;
    QPointF current;
    QFont font;
    bool fontTransparent = true;
    QColor foreColor = Qt::black;
    // Lines and outlines in device pixels.
    int drawWidth = 1;
    // 0 solid, 1 transparent, 2..7 hatches.
    int fillStyle = 1;
    QColor fillColor = Qt::black;

    int page() const { return m_page; }
    // The painter on the page in point coordinates (origin applied), the job opened when needed;
    // null when nothing can be printed.
    QPainter* painter();
    QSizeF textSize(base::TextView text) const;
    // Prints at the current place; stays behind the text, or goes to the start of the next line.
    void printText(base::TextView text, bool newLine);
    void line(QPointF from, QPointF to, QColor colour, bool box);
    void point(QPointF at, QColor colour);
    // An ellipse of the radii, or the arc from start to end (radians, counter-clockwise from 3 o'clock).
    void ellipse(QPointF centre, double rx, double ry, QColor colour);
    void arc(QPointF centre, double rx, double ry, double start, double end, QColor colour);
    void paintPicture(const QImage& picture, QRectF target, QRectF source = {});

    void newPage();
    void endDoc();
    void killDoc();

private:
    double devicePerPoint() const;
    void setPen(QColor colour, bool filled);

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::filesystem::path m_file;
    int m_page = 1;
};

// The run window's printer, made on first use with the window's print file.
RunPrinter& runPrinter(StatementHost& host);

}
