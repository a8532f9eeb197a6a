/*
 * Checks how the library lists folders and pictures, how it sizes previews, and how a picture
 * taken from the panel becomes a stamp on the canvas. The listing tests build real folders under
 * the fixture's install folder. The panel tests go through openWithTheLibrary, then choose a
 * category, which lists its pictures. A double click on the preview takes the picture and hides
 * the panel, and the outcome is read from the window and the shared state().
 */
#include "editor_fixture.h"

#include "imageeditor/canvas_widget.h"
#include "imageeditor/picture_library.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using namespace imageeditor;
using imageeditor::test::EditorFixture;
using imageeditor::test::state;
namespace fs = std::filesystem;

// The content is a single letter, not an image, so a file listed here was accepted without being
// decoded.
void touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

TEST(PictureLibrary, ListsTheFirst300PicturesOfAFolderByTheirLastFourCharacters)
{
    EditorFixture f("library-listing");
    const fs::path folder = f.install / "image" / "many";
    for (int i = 0; i < 305; ++i)
        touch(folder / ("p" + std::to_string(i) + ".png"));
    // Five files more than the limit are made. Just the count is checked, since a directory is
    // read in no fixed order.
    EXPECT_EQ(libraryPictures(folder).size(), 300u);

    const fs::path mixed = f.install / "image" / "mixed";
    // Case does not matter in the suffix, but "jpeg" and "tiff" are four characters without the
    // dot and match nothing. ".h.png" has a fitting ending and is left out as a hidden file.
    for (const char* name : { "A.JPG", "b.cbm", "c.Gif", "d.bmp", "e.jpeg", "f.tiff", "g.txt", ".h.png" })
        touch(mixed / name);
    // A directory with a picture's ending must not be listed as a picture.
    fs::create_directories(mixed / "dir.png");
    std::vector<base::Text> names = libraryPictures(mixed);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<base::Text> { base::Text("A.JPG"), base::Text("b.cbm"), base::Text("c.Gif"), base::Text("d.bmp") }));

    // Category folders: directories, not hidden nor read-only.
    fs::create_directories(f.install / "image" / ".cache");
    fs::create_directories(f.install / "image" / "locked");
    fs::permissions(f.install / "image" / "locked", fs::perms::owner_write, fs::perm_options::remove);
    std::vector<base::Text> folders = libraryFolders(f.install / "image");
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, (std::vector<base::Text> { base::Text("many"), base::Text("mixed") }));
    fs::permissions(f.install / "image" / "locked", fs::perms::owner_write, fs::perm_options::add);
}

TEST(PictureLibrary, PreviewSizesFitThePreviewBox)
{
    // 750 by 478 is exactly twice the 375 by 239 box. 400 by 800 is bound by its height, and 119.5
    // is cut to 119. 200 by 100 already fits and is not enlarged.
    EXPECT_EQ(libraryPreviewSize(750, 478), QSize(375, 239));
    EXPECT_EQ(libraryPreviewSize(400, 800), QSize(119, 239));
    EXPECT_EQ(libraryPreviewSize(200, 100), QSize(200, 100));
    // At 375 wide the height would be 37.5, cut to 37; a width of 370 keeps the ratio of ten to
    // one with that height.
    EXPECT_EQ(libraryPreviewSize(1000, 100), QSize(370, 37)); // 375 or just below
    // So wide that the height comes out below one pixel: still a picture one pixel high.
    EXPECT_EQ(libraryPreviewSize(4000, 1), QSize(375, 1));
}

QImage stampPicture()
{
    // White with a red block: white is the top-left colour, left out when stamping.
    QImage stamp(20, 10, QImage::Format_RGB32);
    stamp.fill(Qt::white);
    for (int y = 2; y < 8; ++y)
        for (int x = 4; x < 16; ++x)
            stamp.setPixel(x, y, qRgb(255, 0, 0));
    return stamp;
}

// The stamp picture in the library under `entry` (category/name), the editor shown on the
// picture file and the library panel opened from the tool menu.
ImageEditorWindow& openWithTheLibrary(EditorFixture& f, const std::string& entry, const fs::path& picture)
{
    // The stamp is written before the panel opens, because the tests expect its category to be
    // there at once.
    const fs::path stamp = f.install / "image" / entry;
    fs::create_directories(stamp.parent_path());
    // QImage::save takes the format from the suffix. The callers use .png and .bmp, which are
    // lossless here, so the white corner stays exactly 0xFFFFFF.
    stampPicture().save(QString::fromStdString(stamp.string()));
    auto& w = f.openPicture(picture);
    w.show();
    w.toolMenuEntry(1, "objets")->trigger();
    return w;
}

TEST(PictureLibrary, APictureTakenFromTheLibraryIsPlacedAndStampedWithoutItsTransparentColour)
{
    EditorFixture f("library-stamp");
    QImage blue(200, 100, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    auto& w = openWithTheLibrary(f, "formes/bloc.png", f.writePicture("fond.bmp", blue));
    PictureLibraryPanel* library = w.pictureLibrary();
    ASSERT_TRUE(library->isVisible());
    ASSERT_EQ(library->categories()->count(), 1);
    EXPECT_EQ(library->categories()->itemText(0), "formes");
    // QComboBox sends activated for a user's choice and not for setCurrentIndex, so the signal is
    // emitted by hand.
    emit library->categories()->activated(0);
    ASSERT_EQ(library->names(), std::vector<base::Text> { base::Text("bloc.png") });
    // Listing a category also selects its first picture, and the index counts from 1.
    EXPECT_EQ(library->index(), 1);
    // The preview shows the picture at its measured size, centred; the transparent colour is its corner's.
    EXPECT_EQ(library->preview()->geometry(), QRect((375 - 22) / 2, (239 - 12) / 2, 22, 12));
    EXPECT_EQ(library->transparentColour(), 0xFFFFFFu);

    QTest::mouseDClick(library->preview(), Qt::LeftButton);
    EXPECT_FALSE(library->isVisible());
    EXPECT_EQ(state().ToolKind, StampTool);
    EXPECT_TRUE(w.rubberBandShown());
    EXPECT_EQ(w.rubberBand(), QRect(0, 0, 20, 10));

    // Left places it, right stamps it; a place past the edge is pulled back inside.
    QWidget* canvas = w.canvasWidget();
    const QImage before = imageeditor::test::rgb(w.surfaces()[1].image());
    QTest::mousePress(canvas, Qt::LeftButton, {}, { 50, 30 });
    QTest::mouseMove(canvas, { 190, 95 });
    // A 20 by 10 stamp on a 200 by 100 picture can start no further than (180, 90).
    EXPECT_EQ(w.rubberBand().topLeft(), QPoint(180, 90));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, { 190, 95 });
    // The stamp lands where the rubber band was left, at (180, 90), and not under this click at
    // (10, 10).
    QTest::mouseClick(canvas, Qt::RightButton, {}, { 10, 10 });
    const QImage stamped = imageeditor::test::rgb(w.surfaces()[1].image());
    // The red block spans x 4 to 15 and y 2 to 7 in the stamp, so its corners fall on (184, 92)
    // and (195, 97).
    EXPECT_EQ(stamped.pixel(184, 92), qRgb(255, 0, 0));
    EXPECT_EQ(stamped.pixel(195, 97), qRgb(255, 0, 0));
    EXPECT_EQ(stamped.pixel(181, 91), qRgb(0, 0, 255)); // the stamp's white left out
    // Stamp column 3, the last white one before the red block.
    EXPECT_EQ(stamped.pixel(183, 92), qRgb(0, 0, 255));
    w.toolMenuClick("undo");
    EXPECT_EQ(imageeditor::test::rgb(w.surfaces()[1].image()), before);
    w.toolMenuClick("redo");
    EXPECT_EQ(imageeditor::test::rgb(w.surfaces()[1].image()), stamped);
}

// The panel opens with no category shown as chosen, so the first one taken lists its pictures;
// the transparent colour's swatch and caption lie inside the panel and a click changes it.
TEST(PictureLibrary, TheFirstCategoryListsWhenChosenAndTheTransparentColourIsInReach)
{
    EditorFixture f("library-panel");
    QImage blue(200, 100, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    auto& w = openWithTheLibrary(f, "formes/bloc.png", f.writePicture("fond.bmp", blue));
    PictureLibraryPanel* library = w.pictureLibrary();
    ASSERT_TRUE(library->isVisible());
    QComboBox* categories = library->categories();
    EXPECT_EQ(categories->currentIndex(), -1);
    EXPECT_TRUE(categories->currentText().isEmpty());
    categories->setFocus();
    // From index -1 the Down key moves to entry 0 and counts as a choice. Had the only entry been
    // current already, the key would change nothing and no pictures would be listed.
    QTest::keyClick(categories, Qt::Key_Down);
    EXPECT_EQ(categories->currentText(), "formes");
    EXPECT_EQ(library->names(), std::vector<base::Text> { base::Text("bloc.png") });

    auto* swatch = library->findChild<QLabel*>("Label2");
    auto* caption = library->findChild<QLabel*>("Label4");
    ASSERT_NE(swatch, nullptr);
    ASSERT_NE(caption, nullptr);
    for (const QLabel* part : { swatch, caption }) {
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        EXPECT_TRUE(library->rect().contains(part->geometry())) << part->objectName().toStdString();
        // childAt gives the topmost child at a point, so this fails if another widget covers the
        // label.
        EXPECT_TRUE(library->childAt(part->geometry().center()) == part) << part->objectName().toStdString();
    }
    // The size hint is the room the text asks for, so this checks that the whole caption fits,
    // beyond the label's own rectangle.
    EXPECT_TRUE(library->rect().contains(QRect(caption->pos(), caption->sizeHint())));
    EXPECT_FALSE(caption->geometry().intersects(library->preview()->parentWidget()->geometry()));
}

TEST(PictureLibrary, APictureLargerThanTheEditedOneIsNotTaken)
{
    EditorFixture f("library-too-large");
    // The 20 by 10 stamp is wider than this picture but not taller: exceeding one side is enough
    // to be refused.
    QImage small(15, 15, QImage::Format_RGB32);
    small.fill(Qt::white);
    auto& w = openWithTheLibrary(f, "grand/bloc.bmp", f.writePicture("petit.bmp", small));
    emit w.pictureLibrary()->categories()->activated(0);
    QTest::mouseDClick(w.pictureLibrary()->preview(), Qt::LeftButton);
    // The panel closes even when the picture is refused; the tool left unset is what tells the two
    // cases apart.
    EXPECT_FALSE(w.pictureLibrary()->isVisible());
    EXPECT_EQ(state().ToolKind, NoTool);
}

}
