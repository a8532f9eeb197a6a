/*
 * Checks how pictures and playlist covers are scaled, laid out and printed. The print tests send a
 * QPrinter to a PDF file, then turn that file back into an image at 72 dots per inch, so that
 * image pixels can be compared directly with page points. Black pictures on white paper let
 * darkBox measure where the ink landed, and the cover's text is read back with pdftotext. The last
 * test goes through the panel's own print command and looks at the file its fixture expects.
 */
#include "media/media_printing.h"

#include "made_media.h"
#include "panel_fixture.h"
#include "controls/toolbox_bar.h"
#include "support/test_output.h"

#include <QImage>
#include <QPrinter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

using namespace media;
namespace fs = std::filesystem;

// Output longer than the buffer is gathered piece by piece until fread returns 0. The exit status
// is not looked at: if the pipe cannot be opened the text is empty, and the caller's search for
// its titles then fails.
std::string outputOf(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// Has to be called before painting starts, because QPrinter does not change its output format or
// file while it is active.
void toPdf(QPrinter& printer, const fs::path& file)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file.string()));
}

// The page of a PDF drawn at 72 dots per inch: one pixel a point.
QImage pageOf(const fs::path& pdf, const char* pngName)
{
    const fs::path stem = pdf.parent_path() / "page";
    // With -singlefile the tool draws one page and adds no page number to the name, so the result
    // is exactly "page.png" beside the PDF.
    EXPECT_TRUE(test::runTool({ "pdftoppm", "-r", "72", "-png", "-singlefile", pdf.string(), stem.string() }));
    // If the tool failed, this image is null and the size checks in the tests report it.
    QImage page(QString::fromStdString(stem.string() + ".png"));
    page.save(QString::fromStdString((qaros::test::outputFolder() / pngName).string()));
    return page;
}

// The box of the dark pixels.
QRect darkBox(const QImage& page)
{
    // A null rectangle united with another gives the other, so the first dark pixel starts the
    // box. A page without dark pixels returns a null box of width 0.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(MediaPrinting, PicturesShrinkToThePageAndAreNeverEnlarged)
{
    struct Case {
        double w, h;
        int boxW, boxH;
        double fitW, fitH;
    };
    // The factor is the same for both sides, so proportions are kept. For 1120 x 400 in 560 x 800
    // the width asks for a factor of 0.5, giving 560 x 200. For 1000 x 500 in 400 x 400, fitting
    // the height gives 800 x 400, which is still too wide; halving it gives 400 x 200.
    const Case cases[] = {
        { 300, 200, 560, 800, 300, 200 },     // fits: its own size
        { 1120, 400, 560, 800, 560, 200 },    // twice as wide, half as high: a quarter of the height
        { 400, 1600, 560, 800, 200, 800 },    // too high
        { 1000, 500, 400, 400, 400, 200 },    // both: the second pass fits the width
        { 560, 800, 560, 800, 560, 800 },     // exactly the page
    };
    for (const Case& c : cases) {
        const PageFit fit = fitOnPage(c.w, c.h, c.boxW, c.boxH);
        EXPECT_DOUBLE_EQ(fit.width, c.fitW) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(fit.height, c.fitH) << c.w << "x" << c.h;
    }
}

TEST(MediaPrinting, CoverLinesAreNumberedAndSizedByTheirCount)
{
    // An empty name and title still leave the three spaces after the number and the " - " between
    // them, which makes four spaces before the dash.
    EXPECT_EQ(coverEntryLine(1, "", ""), "01    - ");
    EXPECT_EQ(coverEntryLine(9, "chanson", "album"), "09   Chanson - Album");
    EXPECT_EQ(coverEntryLine(12, "a", "b"), "12   A - B");
    // The counts sit on both sides of each step: 22 rows still get size 10 and 23 get 8, 29 still
    // get 8 and 30 get 7.
    const std::pair<int, int> sizes[] = { { 10, 10 }, { 22, 10 }, { 23, 8 }, { 29, 8 }, { 30, 7 }, { 60, 7 } };
    for (const auto& [rows, size] : sizes)
        EXPECT_EQ(coverEntryFontSize(rows), size) << rows;
}

TEST(MediaPrinting, APicturePrintsCentredAtItsOwnSizeOnAPortraitPage)
{
    const fs::path folder = qaros::test::scratchFolder("media-print-picture");
    ASSERT_TRUE(test::makePicture(folder / "photo.png", 400, 200, "black"));
    const QImage picture(QString::fromStdString((folder / "photo.png").string()));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, folder / "photo.pdf");
    // The second argument chooses the orientation, 1 for portrait and 2 for landscape, and the
    // same value goes to the print call. The returned area is compared with points below.
    const QSize area = preparePrinter(printer, 1);
    printPicture(printer, 1, picture);
    const QImage page = pageOf(folder / "photo.pdf", "media-print-picture.png");
    ASSERT_EQ(page.size(), QSize(595, 842)) << "A4 portrait";
    // 400 x 200 pixels are 300 x 150 points, centred on the printable area.
    const QRect box = darkBox(page);
    // One picture pixel takes 0.75 point, so 400 x 0.75 = 300. The tolerance of 2 absorbs rounding
    // when the page is drawn.
    EXPECT_NEAR(box.width(), 300, 2);
    EXPECT_NEAR(box.height(), 150, 2);
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    // The area has no position of its own, so the left and top margins of the paint rectangle are
    // added to reach page coordinates.
    EXPECT_NEAR(box.center().x(), paint.left() + area.width() / 2.0, 2);
    EXPECT_NEAR(box.center().y(), paint.top() + area.height() / 2.0, 2);
}

TEST(MediaPrinting, AWidePictureIsShrunkToTheLandscapePage)
{
    const fs::path folder = qaros::test::scratchFolder("media-print-wide");
    ASSERT_TRUE(test::makePicture(folder / "wide.png", 3000, 500, "black"));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, folder / "wide.pdf");
    const QSize area = preparePrinter(printer, 2);
    printPicture(printer, 2, QImage(QString::fromStdString((folder / "wide.png").string())));
    const QImage page = pageOf(folder / "wide.pdf", "media-print-wide.png");
    ASSERT_EQ(page.size(), QSize(842, 595)) << "A4 landscape";
    const QRect box = darkBox(page);
    EXPECT_NEAR(box.width(), area.width(), 2);
    // At its own size the picture would be 2250 points wide, more than the page. It is shrunk to
    // the full width, and its 6 to 1 shape makes the height a sixth of that.
    EXPECT_NEAR(box.height(), area.width() / 6.0, 2);
}

TEST(MediaPrinting, ThePlaylistCoverPrintsItsTitlesAndEntries)
{
    const fs::path folder = qaros::test::scratchFolder("media-print-cover");
    QImage badge(170, 170, QImage::Format_RGB32);
    badge.fill(Qt::black);
    CoverText text { base::Text("jazz"), base::Text("soir\xE9" "e"), {} };
    // The twelfth entry has no title, which checks that its line is still printed and ends after
    // the dash.
    for (int i = 1; i <= 12; ++i)
        text.entries.emplace_back(base::Text("morceau " + std::to_string(i)), base::Text(i == 12 ? "" : "titre"));
    const QImage cover = drawCover(text, badge);
    EXPECT_EQ(cover.size(), QSize(935, 475));
    // The badge is 170 pixels square, so adding 85 to its corner gives its centre.
    EXPECT_EQ(cover.pixel(155 + 85, 150 + 85), qRgb(0, 0, 0)) << "the badge at (155, 150)";
    EXPECT_EQ(cover.pixel(100, 300), qRgb(255, 255, 255));
    QPrinter printer(QPrinter::HighResolution);
    toPdf(printer, folder / "cover.pdf");
    printCover(printer, text, badge);
    // The -layout option keeps the gap between number and name, which the expected lines contain,
    // and the final "-" sends the text to standard output.
    const std::string printed = outputOf("pdftotext -layout '" + (folder / "cover.pdf").string() + "' -");
    for (const char* expected : { "JAZZ", "SOIR\xC3\x89" "E", "01   Morceau 1 - Titre", "11   Morceau 11 - Titre", "12   Morceau 12 -" })
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << " in\n" << printed;
    const QImage page = pageOf(folder / "cover.pdf", "media-print-cover.png");
    ASSERT_EQ(page.size(), QSize(842, 595));
    // 935 x 475 pixels are 701 x 356 points in the middle of the printable area.
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
    // The remaining space is halved and rounded down to whole points, so the sampled places stay
    // exact to about a pixel.
    const double left = paint.left() + std::floor((std::round(paint.width()) - 701) / 2);
    const double top = paint.top() + std::floor((std::round(paint.height()) - 356) / 2);
    // Turns a place on the cover into a pixel of the drawn page: the badge's centre (240, 235)
    // lies 180 points right of the cover's corner and about 176 below it.
    const auto at = [&](int x, int y) { return qGray(page.pixel(int(left + x * 0.75), int(top + y * 0.75))); };
    EXPECT_LT(at(155 + 85, 150 + 85), 60) << "the badge";
    EXPECT_LT(at(155 + 3, 150 + 3), 60) << "the badge's corner";
    EXPECT_GT(at(155 - 6, 150 - 6), 200) << "outside the badge";
    EXPECT_GT(at(100, 300), 200);
}

TEST(MediaPrinting, ThePicturePanePrintsTheShownPictureInTheOrientationChosen)
{
    test::PanelFixture pane("media_print_pane");
    fs::create_directories(pane.pictures / "album" / "plage");
    ASSERT_TRUE(test::makePicture(pane.pictures / "album" / "plage" / "photo.png", 200, 100, "black"));
    MediaPanel& panel = *pane.panel;
    panel.openPanel();
    panel.chooseMenuKey("photo");
    panel.choosePictureSubfolder(0);
    panel.clickCommand(32);
    EXPECT_FALSE(fs::exists(pane.printed)) << "no picture shown, nothing printed";
    ASSERT_EQ(panel.pictureList()->barCount(), 1);
    panel.show();
    panel.clickPicture(1, 1);
    // The answer 8 cancels the print and 7 chooses landscape. It must be set before the command,
    // which asks while it runs.
    pane.dialogs.threeAnswer = 8;
    panel.clickCommand(32);
    EXPECT_FALSE(fs::exists(pane.printed)) << "Annuler prints nothing";
    pane.dialogs.threeAnswer = 7;
    panel.clickCommand(32);
    ASSERT_TRUE(fs::exists(pane.printed));
    const QImage page = pageOf(pane.printed, "media-print-pane.png");
    EXPECT_EQ(page.size(), QSize(842, 595)) << "Paysage";
    // 200 pixels at 0.75 point each are 150 points, so the panel prints at the same scale as
    // printPicture.
    EXPECT_NEAR(darkBox(page).width(), 150, 2);
}

}
