/*
 * Checks where a picture lands on a page, by numbers alone, and the printing of one to a PDF. The
 * second test writes a real file into a temporary folder and searches its bytes for the page count
 * and the page size.
 */
#include "common/print_picture.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using common::pictureOnPage;

TEST(PrintPicture, ScalesDownWithProportionsAndCentres)
{
    struct Case {
        double w, h, pageWidth, pageHeight;
        QRectF place;
    };
    // 2000 x 3000 first becomes about 533 x 800, still wider than 500, so it ends as 500 x 750
    // with 25 above. Centring 101 x 50.5 gives 199.5 and 374.75, expected as 199 and 374.
    const Case cases[] = {
        // Both sides too large: the height first, then the width that is still too large.
        { 2000, 3000, 500, 800, { 0, 25, 500, 750 } },
        { 1000, 100, 500, 800, { 0, 375, 500, 50 } },
        { 100, 1600, 500, 800, { 225, 0, 50, 800 } },
        // Smaller than the page: natural size; the halves drop their remainder.
        { 100, 50, 500, 800, { 200, 375, 100, 50 } },
        { 101, 50.5, 500, 800, { 199, 374, 101, 50.5 } },
        { 500, 800, 500, 800, { 0, 0, 500, 800 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureOnPage(c.w, c.h, c.pageWidth, c.pageHeight), c.place) << c.w << " x " << c.h;
}

TEST(PrintPicture, PrintsOneA4PageToAPdfFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 30));
    ASSERT_TRUE(common::printPicture(printer, picture, 2));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const QString text = QString::fromLatin1(pdf);
    // The page tree's own entry reads /Type /Pages; [^s] leaves it out, so the count covers single
    // pages.
    EXPECT_EQ(text.count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    // A4 across (landscape), in points.
    const QRegularExpressionMatch box = QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)").match(text);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 842, 1);
    EXPECT_NEAR(box.captured(2).toDouble(), 595, 1);
    // A null picture is refused with false.
    EXPECT_FALSE(common::printPicture(printer, QImage(), 1));
}

}
