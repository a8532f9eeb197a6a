/*
 * Checks the list view and icon view statements, which both act on controls::ListView elements, by
 * running single letters against a shared host and comparing stored results with the control's own
 * state. The helpers list() and icons() differ only in the exec function they hand to run(). Items
 * are numbered from 1 and a sort renumbers them, so the order of statements within a test matters.
 * Background pictures are written to the install folder or drawn in a picture frame first, then
 * assigned and read back or grabbed from the screen. Tests that need an unusual io build it
 * themselves and call the exec function directly.
 */
#include "host_statements.h"
#include "scripted_io.h"

#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/views/icon_view_statements.h"
#include "runwindow/statements/views/list_view_statements.h"

#include "controls/list_view.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "forms/picture_box.h"
#include "qttext/qt_text.h"

#include "support/test_output.h"

#include <QAbstractItemView>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::HostStatements;
using runwindow::test::S;
using runwindow::test::ScriptedIo;

// Adds the two statement families to the common host fixture. List views and icon views are told
// apart by the kind passed to element(), not by their C++ type.
struct Views : HostStatements {
    // A red picture of 8 x 6 pixels saved in the install folder; its path as a program writes it.
    std::string redPicture(const char* name)
    {
        QImage red(8, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        EXPECT_TRUE(red.save(qttext::pathToQString(install / name)));
        return base::fileNameText(install / name).bytes();
    }
    ScriptedIo list(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execListView, letter, std::move(operands), layer);
    }
    ScriptedIo icons(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execIconView, letter, std::move(operands), layer);
    }
    controls::ListView& element(int kind, int n = 1) { return *dynamic_cast<controls::ListView*>(host.element(kind, n)); }

    // A list view of two columns and three towns.
    void createTowns(Layer layer = Layer::Sheet)
    {
        // The blanks around " Arial " are deliberate: the font name is expected back trimmed. The
        // last two operands, 30 and 7, become the tag "30:7".
        list('A', { 1.0, 10.0, 20.0, 300.0, 200.0, 1.0, 0.0, S(" Arial "), 9.0, 30.0, 7.0 }, layer);
        list('P', { 1.0, 0.0, 120.0, 0.0, S(" Ville ") }, layer);
        list('P', { 1.0, 1.0, 80.0, 2.0, S("Pays") }, layer);
        // Operand two is the item's icon, so items 1 to 3 carry the icons 3, 0 and 1. The towns
        // are added out of alphabetical order to give the later sort something to do.
        list('Q', { 1.0, 3.0, S(" Paris ") }, layer);
        list('Q', { 1.0, 0.0, S("Berlin") }, layer);
        list('Q', { 1.0, 1.0, S("Athènes") }, layer);
    }
};

TEST_F(Views, ListViewColumnsItemsAndStates)
{
    showSecondPage();
    list('A', { 200.0, 10.0, 20.0, 300.0, 200.0, 1.0, 0.0, S("Arial"), 9.0, 0.0, 0.0 });
    EXPECT_TRUE(element(kind::ListV, 127).isShownFlag()); // element 200 is element 127
    createTowns();
    controls::ListView& v = element(kind::ListV);
    // With the second page showing, a sheet element lies 640 further right than its operand says.
    // F still answers 10, the position the program gave.
    EXPECT_EQ(v.x(), 640 + 10);
    EXPECT_EQ(v.tag(), "30:7");
    EXPECT_EQ(v.property("FontName").toText(), "Arial");
    EXPECT_EQ(v.property("View").toNumber(), 3);
    const auto place = list('F', { 1.0 });
    EXPECT_EQ(place.result(0), 10);
    EXPECT_EQ(place.result(3), 200);
    EXPECT_EQ(list('G', { 1.0 }).result(0), 3);
    EXPECT_EQ(v.columnCount(), 2);
    EXPECT_EQ(v.columnText(1), "Ville");
    list('P', { 1.0, 0.0, 50.0, 0.0, S("Rang") }); // c 0 puts the column first
    EXPECT_EQ(v.columnText(1), "Rang");
    // The refused column leaves three: "Rang", "Ville" and "Pays".
    list('P', { 1.0, 70000.0, 50.0, 0.0, S("Loin") }); // position 65536 does not exist
    EXPECT_EQ(v.columnCount(), 3);
    EXPECT_EQ(v.itemState(1)->icon, 3);
    EXPECT_EQ(v.itemState(2)->icon, 0);

    // R takes the item, then the sub-item, and trims the text. Replacing "Berlin" by "Bonn"
    // through sub-item 0 also decides what the sort below finds in second place.
    list('R', { 1.0, 2.0, 1.0, S(" Allemagne ") });
    list('R', { 1.0, 2.0, 0.0, S("Bonn") }); // sub-item 0 is the item's own text
    list('R', { 1.0, 2.0, 9.0, S("nulle part") }); // no such sub-item
    EXPECT_EQ(list('U', { 1.0, 2.0, 1.0 }).textResult(0), "Allemagne");
    EXPECT_EQ(list('U', { 1.0, 2.0, 0.0 }).textResult(0), "Bonn");
    EXPECT_EQ(list('U', { 1.0, 9.0, 0.0 }).textResult(0), "");

    list('N', { 1.0, 1.0, 0.0, S(" fr ") });
    EXPECT_EQ(list('N', { 1.0, 1.0, 1.0 }).textResult(0), "fr");
    // literalTarget has to be set before the statement runs, which list() leaves no room for. A
    // result that would go into a literal raises error 1, and nothing is stored.
    auto literal = ScriptedIo(install, 'N', { 1.0, 1.0, 1.0 });
    literal.literalTarget = true;
    execListView(literal, host, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
    EXPECT_TRUE(literal.results.empty());

    EXPECT_EQ(list('T', { 1.0 }).result(0), 0);
    list('L', { 1.0, 2.0, 7.0 }); // flag 7 selects
    EXPECT_EQ(list('T', { 1.0 }).result(0), 2);
    EXPECT_EQ(list('M', { 1.0, 2.0 }).result(0), 1);
    EXPECT_EQ(list('M', { 1.0, 1.0 }).result(0), 0);
    list('L', { 1.0, 2.0, 0.0 });
    EXPECT_EQ(list('T', { 1.0 }).result(0), 0);

    // Operand three picks the attribute: 0 sets bold and 3 the check mark, both on item 1. Item 1
    // is then also checked for not being ghosted, since only item 3 was.
    list('V', { 1.0, 1.0, 0.0, 1.0 });
    list('V', { 1.0, 1.0, 3.0, 1.0 }); // which 3 sets the check mark
    list('Z', { 1.0, 3.0, 255.0, 1.0, 1.0 });
    list('W', { 1.0, 2.0, 65280.0 });
    EXPECT_TRUE(v.itemState(1)->bold);
    EXPECT_TRUE(v.itemState(1)->checked);
    EXPECT_FALSE(v.itemState(1)->ghosted);
    EXPECT_TRUE(v.itemState(3)->ghosted);
    EXPECT_EQ(v.itemState(3)->foreColor, 255u);
    EXPECT_EQ(v.itemState(2)->foreColor, 65280u);

    // Sorting comes after all the state checks because it renumbers the items: "Athènes" moves
    // from 3 to 1, and "Paris" leaves place 1.
    list('K', { 1.0, 0.9 }); // truncated to 0: not sorted
    EXPECT_EQ(v.itemText(1), "Paris");
    list('K', { 1.0, 2.0 });
    EXPECT_EQ(v.itemText(1), "Athènes");
    EXPECT_EQ(v.itemText(2), "Bonn");

    // O removes the columns as well as the items.
    list('O', { 1.0 });
    EXPECT_EQ(list('G', { 1.0 }).result(0), 0);
    EXPECT_EQ(v.columnCount(), 0);
}

TEST_F(Views, ListViewFontPlaceAndLayers)
{
    createTowns(Layer::Fixed);
    controls::ListView& v = element(kind::ListVF);
    list('E', { 1.0, 5.0, 6.0, 100.0, 90.0 }, Layer::Fixed);
    EXPECT_EQ(v.x(), 5);
    EXPECT_EQ(list('F', { 1.0 }, Layer::Fixed).result(0), 5);
    // Two styles are switched on in turn so that style 0 has more than one to clear. It clears
    // them even though its last operand is 1.
    list('H', { 1.0, S(" Courier "), 12.0, 2.0, 1.0 }, Layer::Fixed);
    list('H', { 1.0, S("Courier"), 12.0, 3.0, 1.0 }, Layer::Fixed);
    EXPECT_TRUE(v.property("FontBold").toBool());
    list('H', { 1.0, S("Courier"), 12.0, 0.0, 1.0 }, Layer::Fixed); // style 0 clears all four
    EXPECT_FALSE(v.property("FontBold").toBool());
    EXPECT_FALSE(v.property("FontItalic").toBool());
    list('B', { 1.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(list('J', { 1.0 }, Layer::Fixed).result(0), 0);
    list('C', { 1.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(list('I', { 1.0 }, Layer::Fixed).result(0), 0);
    // Image list 99 while only ImageL(0) exists binds ImageL(0); a negative number the small icons.
    list('A', { 2.0, 0.0, 0.0, 100.0, 100.0, 0.0, 99.0, S("Arial"), 9.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(element(kind::ListVF, 2).property("ImageList").toNumber(), 2);
    // Running A again on element 2 binds its image list anew, so the 2 from the call before gives
    // way to 0.
    list('A', { 2.0, 0.0, 0.0, 100.0, 100.0, 0.0, -4.0, S("Arial"), 9.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(element(kind::ListVF, 2).property("ImageList").toNumber(), 0);
}

TEST_F(Views, BackgroundPicturesComeFromFilesAndFrames)
{
    createTowns();
    controls::ListView& v = element(kind::ListV);
    const std::string file = redPicture("Fond \u00c9t\u00e9.png");
    const std::string absent = base::fileNameText(install / "absent.png").bytes();

    // A file that cannot be found leaves no picture, and the alignment ends at 0 instead of the 4
    // asked for.
    list('X', { 1.0, 4.0, absent });
    EXPECT_EQ(v.property("PictureAlignment").toNumber(), 0);
    EXPECT_TRUE(v.backgroundPicture().isNull());
    // Position 9 is brought down to 5, the blanks around the path are dropped, and the picture
    // keeps its own 8 by 6 pixels.
    list('X', { 1.0, 9.0, " " + file + " " });
    EXPECT_EQ(v.property("PictureAlignment").toNumber(), 5);
    EXPECT_EQ(v.backgroundPicture().size(), QSize(8, 6));

    // A frame drawn on after its picture was set: the sheet's view takes the stored picture,
    // the window's the drawing.
    forms::PictureBox* frame = pictureFrame(host, 3);
    ASSERT_TRUE(frame);
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    // setPicture stores blue, and painting the surface afterwards leaves green there only. The two
    // sources now differ in colour, so the pixel read below tells which one a view took.
    frame->setPicture(blue);
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(Qt::green);
    frame->surface().image() = green;
    list('Y', { 1.0, 3.0, 2.0 });
    EXPECT_EQ(v.property("PictureAlignment").toNumber(), 2);
    EXPECT_EQ(v.backgroundPicture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    createTowns(Layer::Fixed);
    // The same frame as for the sheet's view, but the Fixed layer is expected to show the green
    // drawing.
    list('Y', { 1.0, 3.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(element(kind::ListVF).backgroundPicture().toImage().pixelColor(0, 0), QColor(Qt::green));

    icons('A', { 1.0, 0.0, 0.0, 200.0, 200.0, 0.0, 0.0, 1.0, S("Arial"), 9.0, 0.0, 0.0 });
    // T takes the position before the file, as X does for list views, and a missing file again
    // gives alignment 0.
    icons('T', { 1.0, 1.0, absent });
    EXPECT_EQ(element(kind::BureauV).property("PictureAlignment").toNumber(), 0);
    icons('T', { 1.0, 3.0, file });
    EXPECT_EQ(element(kind::BureauV).property("PictureAlignment").toNumber(), 3);
    EXPECT_FALSE(element(kind::BureauV).backgroundPicture().isNull());
}

// Background pictures named by an absolute path that writes the install folder in lower or upper
// case are found.
TEST_F(Views, BackgroundPicturesAreFoundThoughThePathWritesTheInstallFolderInAnotherCase)
{
    redPicture("Fond \u00c9t\u00e9.png");
    // The lower-case path serves element 1 and the upper-case path element 2. With separate
    // elements, a picture found in the first pass cannot hide a failure in the second.
    const std::string written[] = { base::lowerCase(base::fileNameText(install).bytes()), base::upperCase(base::fileNameText(install).bytes()) };
    for (int n = 1; n <= 2; ++n) {
        const std::string file = written[n - 1] + "/Fond \xC9t\xE9.png";
        list('A', { double(n), 10.0, 20.0, 300.0, 200.0, 1.0, 0.0, S("Arial"), 9.0, 0.0, 0.0 });
        list('X', { double(n), 9.0, file });
        EXPECT_EQ(element(kind::ListV, n).backgroundPicture().size(), QSize(8, 6)) << file;
        icons('A', { double(n), 0.0, 0.0, 200.0, 200.0, 0.0, 0.0, 1.0, S("Arial"), 9.0, 0.0, 0.0 });
        icons('T', { double(n), 3.0, file });
        EXPECT_EQ(element(kind::BureauV, n).backgroundPicture().size(), QSize(8, 6)) << file;
    }
}

// A picture placed in a corner is placed once, in the corner of the viewport as shown, not tiled
// from a canvas of the size the view had before it was laid out.
TEST_F(Views, CornerPicturesSitInTheShownViewport)
{
    const std::string file = redPicture("coin.png");
    icons('A', { 1.0, 0.0, 0.0, 200.0, 200.0, 0.0, 0.0, 1.0, S("Arial"), 9.0, 0.0, 0.0 });
    icons('T', { 1.0, 3.0, file });
    // The list view starts at x 220, clear of the icon view that ends at 200, so neither covers
    // the other.
    list('A', { 1.0, 220.0, 20.0, 300.0, 200.0, 1.0, 0.0, S(" Arial "), 9.0, 30.0, 7.0 });
    list('X', { 1.0, 3.0, file });
    // Pending layout and resize events must run before the grab, or the viewport would not yet
    // have its shown size.
    QApplication::processEvents();
    for (const int kind : { kind::BureauV, kind::ListV }) {
        controls::ListView& v = element(kind);
        const QImage shot = v.grab().toImage();
        int redPixels = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                redPixels += shot.pixelColor(x, y) == QColor(Qt::red);
        // One copy of the picture gives exactly 48 red pixels; a tiled background would give more
        // and a clipped one fewer.
        EXPECT_EQ(redPixels, 8 * 6) << kind;
        QWidget* viewport = nullptr;
        // The control may hold more than one item view, so the viewport is taken from the one that
        // is visible.
        for (auto* view : v.findChildren<QAbstractItemView*>())
            if (view->isVisible())
                viewport = view->viewport();
        ASSERT_TRUE(viewport);
        // The shot covers the whole control, borders and header included, so the viewport's last
        // pixel is mapped into the control's coordinates before it is looked up.
        const QPoint corner = viewport->mapTo(&v, QPoint(viewport->width() - 1, viewport->height() - 1));
        EXPECT_EQ(shot.pixelColor(corner), QColor(Qt::red)) << kind;
    }
}


TEST_F(Views, IconViewItemsAndSettings)
{
    showSecondPage();
    icons('A', { 1.0, 50.0, 20.0, 300.0, 200.0, 5.0, 0.0, 0.0, S(" Arial "), 9.0, 125.0, 3.0 });
    controls::ListView& v = element(kind::BureauV);
    EXPECT_EQ(v.x(), 640 + 50);
    EXPECT_EQ(v.property("Appearance").toNumber(), 1);
    EXPECT_EQ(v.property("BorderStyle").toNumber(), 0);
    EXPECT_EQ(v.property("View").toNumber(), 0);
    EXPECT_EQ(icons('F', { 1.0 }).result(0), 50);
    icons('P', { 1.0, 0.0, S(" Lettre "), S(" l ") });
    icons('P', { 1.0, 3.0, S("Dossier"), S("d") });
    // Keys must be unique: "d" already belongs to "Dossier", so the count stays at 2.
    icons('P', { 1.0, -2.0, S("Autre"), S("d") }); // key taken: refused
    EXPECT_EQ(icons('G', { 1.0 }).result(0), 2);
    EXPECT_EQ(icons('W', { 1.0 }).result(0), 2);
    EXPECT_EQ(v.itemState(1)->icon, 0);
    EXPECT_EQ(v.itemState(2)->icon, 3);
    const auto first = icons('S', { 1.0, 1.0 });
    EXPECT_EQ(first.textResult(0), "Lettre");
    EXPECT_EQ(first.textResult(1), "l");
    // Items 0 and 9 lie outside the list. S still stores both of its results, as empty texts.
    for (double i : { 0.0, 9.0 }) {
        const auto none = icons('S', { 1.0, i });
        EXPECT_EQ(none.textResult(0), "");
        EXPECT_EQ(none.textResult(1), "");
    }
    // P trims its text and key, but V keeps the blanks. The leading one matters later, when the
    // items are sorted.
    icons('V', { 1.0, 1.0, S(" Note "), S(" n ") });
    EXPECT_EQ(v.itemText(1), " Note ");
    EXPECT_EQ(v.itemKey(1), " n ");

    const auto none = icons('R', { 1.0 });
    EXPECT_EQ(none.result(0), 0);
    EXPECT_EQ(none.textResult(1), "");
    icons('L', { 1.0, 2.0, 1.0 });
    const auto picked = icons('R', { 1.0 });
    EXPECT_EQ(picked.result(0), 2);
    EXPECT_EQ(picked.textResult(1), "Dossier");
    EXPECT_EQ(picked.textResult(2), "d");
    EXPECT_EQ(icons('M', { 1.0, 2.0 }).result(0), 1);
    EXPECT_EQ(icons('M', { 1.0, 1.0 }).result(0), 0);
    EXPECT_EQ(icons('M', { 1.0, 9.0 }).result(0), 1); // a failed read counts as met
    // R has several results to store. One is already in place when the literal target raises error
    // 1, whereas N of the list view stores none.
    auto literal = ScriptedIo(install, 'R', { 1.0 });
    literal.literalTarget = true;
    execIconView(literal, host, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
    EXPECT_EQ(literal.results.size(), 1u);

    // Out-of-range views are brought to the nearest end: 5 becomes 2 and -1 becomes 0. Y treats 7
    // the same way and ends at 2.
    icons('H', { 1.0, 5.0 });
    EXPECT_EQ(v.property("View").toNumber(), 2);
    icons('H', { 1.0, -1.0 });
    EXPECT_EQ(v.property("View").toNumber(), 0);
    icons('Y', { 1.0, 7.0 });
    EXPECT_EQ(v.property("Arrange").toNumber(), 2);
    icons('K', { 1.0, 3.0 });
    EXPECT_EQ(v.itemText(1), " Note "); // a blank sorts first
    EXPECT_EQ(v.itemText(2), "Dossier");
    icons('Z', { 1.0, 2.0, 255.0 });
    EXPECT_EQ(v.itemState(2)->foreColor, 255u);
    icons('U', { 1.0, 255.0, 65280.0 });
    EXPECT_EQ(v.backColor(), 255u);
    EXPECT_EQ(v.foreColor(), 65280u);
    // Arrange goes back to 0 before X places an item by hand, so the position read back is the one
    // X gave.
    icons('Y', { 1.0, 0.0 });
    icons('X', { 1.0, 1.0, 50.0, 40.0, 0.0 });
    EXPECT_EQ(v.itemState(1)->left, 50);
    EXPECT_EQ(v.itemState(1)->top, 40);
    icons('J', { 1.0, 1.0 });
    EXPECT_EQ(v.property("ImageList").toNumber(), 1);

    icons('O', { 1.0 });
    EXPECT_EQ(icons('G', { 1.0 }).result(0), 0);
    // The second page is still showing, yet x is 50 and not 690: elements of the Fixed layer do
    // not move with the sheet's page.
    icons('E', { 1.0, 50.0, 20.0, 100.0, 100.0 }, Layer::Fixed);
    EXPECT_EQ(element(kind::BureauVF).x(), 50);
}

}
