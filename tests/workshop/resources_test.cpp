/*
 * Drives the resources panel against real folders on disk and checks the tree and the files side
 * by side. Files are written before the "ressources" entry is chosen, so the tree already holds
 * them when a test first looks. Calls that ask or report something take their replies from a
 * DialogAnswers object, which has to be filled before the call. The last test needs no workshop
 * and measures the picture scroller alone.
 */
#include "workshop/resources_panel.h"

#include "base/zim_archive.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "richtext/rich_text_box.h"
#include "support/test_output.h"
#include "workshop/toolbox_tree.h"
#include "workshop_fixture.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

TEST(Resources, AreAddedViewedRemovedPackedAndRestoredInThePackageFolder)
{
    workshop::test::WorkshopFixture f("resources_road");
    writeFile(f.package() / "sons" / "bip.txt", "bip\r\n");
    f.workshop->chooseEntry("ressources");
    auto& r = *f.workshop->resources();
    auto& tree = *r.tree();
    ASSERT_EQ(f.workshop->shownPanel(), &r);
    ASSERT_EQ(tree.groupCount(), 1);
    // Keys are the folder name in capitals, then a colon and the file name with its extension; the
    // caption drops the extension and capitalises the first letter.
    EXPECT_EQ(tree.groupKey(1), "SONS");
    EXPECT_EQ(tree.entryKey(1, 1), "SONS:BIP.TXT");
    EXPECT_EQ(tree.entryCaption(1, 1), "Bip");
    EXPECT_EQ(r.selectedGroupNumber(), 1);

    {
        DialogAnswers answers;
        answers.enter("Images");
        r.newGroup();
    }
    ASSERT_TRUE(fs::is_directory(f.package() / "Images"));
    ASSERT_EQ(tree.groupCount(), 2);
    // Making a group leaves none selected (0), which is why the test clicks a group header before
    // it imports.
    EXPECT_EQ(r.selectedGroupNumber(), 0);

    // Names that would leave the package folder are refused.
    for (const char* name : { "../dehors", "a/b", ".." }) {
        DialogAnswers answers;
        answers.enter(name);
        r.newGroup();
    }
    EXPECT_EQ(tree.groupCount(), 2);
    // From the package folder "../dehors" would land beside it, in the programs folder, so that is
    // where the test looks.
    EXPECT_FALSE(fs::exists(f.programs / "dehors"));

    const fs::path outside = qaros::test::scratchFolder("resources_road_source");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(QString::fromStdString((outside / "ciel.png").string()));
    // importFile is given no group: the file goes to the selected one, so group 2 (Images) must be
    // selected first.
    QTest::mouseClick(r.tree(), Qt::LeftButton, {}, r.tree()->areaOf(2).center());
    EXPECT_EQ(r.selectedGroupNumber(), 2);
    r.importFile(outside / "ciel.png");
    ASSERT_TRUE(fs::exists(f.package() / "Images" / "ciel.png"));
    EXPECT_EQ(tree.entryKey(2, 1), "IMAGES:CIEL.PNG");
    r.openEntry(2, 1);
    EXPECT_TRUE(r.pictureViewer()->isVisibleTo(&r));
    EXPECT_EQ(r.pictureViewer()->picture()->size(), QSize(40, 30));

    QTest::mouseClick(r.tree(), Qt::LeftButton, {}, r.tree()->areaOf(1).center());
    QTest::mouseClick(r.tree(), Qt::LeftButton, {}, r.tree()->areaOf(1, 1).center());
    EXPECT_TRUE(r.textViewer()->isVisibleTo(&r));
    // The line break that ends the file is not shown as an extra empty line.
    EXPECT_EQ(r.textViewer()->toPlainText(), "bip");

    // deleteFile works on the open entry. The last one clicked was bip.txt, so the picture is
    // opened again first; otherwise the text needed further down would go instead.
    r.openEntry(2, 1);
    DialogAnswers removal;
    removal.choose(true);
    r.deleteFile();
    EXPECT_FALSE(fs::exists(f.package() / "Images" / "ciel.png"));
    // Deleting the last file leaves its group standing with no entries.
    EXPECT_EQ(tree.entryCount(2), 0);

    DialogAnswers pack;
    pack.acknowledge();
    r.pack();
    // The bytes are Windows-1252. The literal is split before the last "e" because a hex escape
    // takes in every hex digit that follows, and "\xE9e" would be read as one character.
    EXPECT_EQ(pack.messages, std::vector<std::string> { "L'archive a \xE9t\xE9 cr\xE9" "e" });
    const fs::path archive = f.programs / "jeu-rla.bin";
    ASSERT_TRUE(fs::exists(archive));
    // Only bip.txt is left to pack, since the picture was deleted and Images is empty.
    EXPECT_EQ(base::zim::readIndex(archive)->entries.size(), 1u);

    // Made after packing, so the archive does not know it. Its disappearance shows that restoring
    // replaces the folder's content instead of adding to it.
    writeFile(f.package() / "sons" / "nouveau.txt", "n");
    DialogAnswers restore;
    restore.acknowledge();
    r.restore();
    EXPECT_EQ(restore.messages, std::vector<std::string> { "L'archive a \xE9t\xE9 extraite" });
    EXPECT_FALSE(fs::exists(f.package() / "sons" / "nouveau.txt"));
    EXPECT_EQ(readFile(f.package() / "sons" / "bip.txt"), "bip\r\n");
    EXPECT_EQ(tree.groupCount(), 1); // the empty group had no file to pack
}

TEST(Resources, ARichTextResourceIsReadableLightOnDark)
{
    workshop::test::WorkshopFixture f("resources_rich_text");
    // RTF counts \fs in half-points, so the letters are 20 points high: strokes thick enough to
    // show the text colour at full strength and not only blended edges.
    writeFile(f.package() / "textes" / "notes.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs40 WWWWWWWW\\par}");
    f.workshop->chooseEntry("ressources");
    auto& r = *f.workshop->resources();
    r.openEntry(1, 1);
    auto* box = r.richTextViewer();
    ASSERT_TRUE(box->isVisibleTo(&r));
    box->resize(300, 120);
    const QImage shown = box->editor()->viewport()->grab().toImage();
    // The text starts at the top left, so a pixel near the bottom right corner gives the bare
    // ground.
    const QColor ground = shown.pixelColor(shown.width() - 3, shown.height() - 3);
    int lightest = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            lightest = std::max(lightest, shown.pixelColor(x, y).lightness());
    // Lightness runs from 0 to 255. A ground of 40, for example, needs a text pixel of at least
    // 141 to pass both checks.
    EXPECT_LT(ground.lightness(), 80) << "the ground is dark";
    EXPECT_GT(lightest - ground.lightness(), 100) << "the text stands out from it";
}

TEST(Resources, ADamagedPackOrAnEmptyFolderLosesNothing)
{
    workshop::test::WorkshopFixture f("resources_damaged_pack");
    writeFile(f.package() / "docs" / "a.txt", "a\r\n");
    const fs::path archive = f.programs / "jeu-rla.bin";
    // The length is given because the second byte is zero; without it the string would end after
    // one byte.
    writeFile(archive, std::string("\x03\x00\x05\x00", 4));
    f.workshop->chooseEntry("ressources");
    auto& r = *f.workshop->resources();
    DialogAnswers restore;
    restore.acknowledge();
    r.restore();
    EXPECT_EQ(readFile(f.package() / "docs" / "a.txt"), "a\r\n");
    // Exactly one message comes up, and the folder is left as it was.
    EXPECT_EQ(restore.messages.size(), 1u);

    // Emptying the only group, then packing, keeps the older pack.
    writeFile(archive, "older pack");
    DialogAnswers empty;
    empty.choose(true);
    r.emptyGroup();
    // Emptying keeps the folder and its group, unlike deleteGroup, which takes both away.
    EXPECT_TRUE(fs::is_directory(f.package() / "docs"));
    EXPECT_TRUE(fs::is_empty(f.package() / "docs"));
    EXPECT_EQ(r.tree()->entryCount(1), 0);
    DialogAnswers pack;
    pack.acknowledge();
    r.pack();
    EXPECT_EQ(readFile(archive), "older pack");
}

TEST(Resources, DeletingAGroupRemovesItsFolder)
{
    workshop::test::WorkshopFixture f("resources_delete_group");
    writeFile(f.package() / "vieux" / "x.dat", "x\r\n");
    // A file in a subfolder, so that the delete has to go deeper than the group's own files.
    writeFile(f.package() / "vieux" / "sous" / "y.dat", "y\r\n");
    f.workshop->chooseEntry("ressources");
    auto& r = *f.workshop->resources();
    DialogAnswers cancel;
    // A refusal must leave the folder alone; the same call is then made again with a yes.
    cancel.choose(false);
    r.deleteGroup();
    EXPECT_TRUE(fs::exists(f.package() / "vieux" / "x.dat"));
    r.chooseGroup(1);
    DialogAnswers answers;
    answers.choose(true);
    r.deleteGroup();
    EXPECT_FALSE(fs::exists(f.package() / "vieux"));
    EXPECT_EQ(r.tree()->groupCount(), 0);
}

TEST(Resources, LargePicturesGetScrollBarsAndSmallOnesAreCentred)
{
    QWidget parent;
    // Declared after its parent so that it is destroyed first and leaves the parent's child list.
    // The other way round, the parent would delete an object that lives on the stack.
    workshop::PictureScroller scroller(&parent);
    scroller.resize(200, 150);
    const fs::path folder = qaros::test::scratchFolder("resources_pictures");
    QImage big(500, 100, QImage::Format_RGB32);
    big.fill(Qt::blue);
    big.save(QString::fromStdString((folder / "big.bmp").string()));
    ASSERT_TRUE(scroller.showPicture(folder / "big.bmp"));
    EXPECT_FALSE(scroller.horizontal()->isHidden());
    // 100 pixels of height fit into 150 even with a horizontal bar below, so only the width
    // scrolls.
    EXPECT_TRUE(scroller.vertical()->isHidden());
    // 500 - 200 = 300: the range counts the scroller's full width, not the 187 pixels used for
    // centring below.
    EXPECT_EQ(scroller.horizontal()->maximum(), 300);
    EXPECT_EQ(scroller.horizontal()->singleStep(), 32);
    scroller.horizontal()->setValue(32);
    // The picture itself is moved: a bar value of 32 puts its left edge at -32.
    EXPECT_EQ(scroller.picture()->x(), -32);

    QImage small(50, 40, QImage::Format_RGB32);
    small.save(QString::fromStdString((folder / "small.png").string()));
    writeFile(folder / "broken.jpg", "no picture");
    ASSERT_TRUE(scroller.showPicture(folder / "small.png"));
    // Centring leaves 13 pixels free on the right and at the bottom: 200 - 13 = 187 and 150 - 13 =
    // 137, which puts the picture at (68, 48).
    EXPECT_EQ(scroller.picture()->pos(), QPoint((187 - 50) / 2, (137 - 40) / 2));
    EXPECT_FALSE(scroller.showPicture(folder / "broken.jpg"));
    // A file that cannot be read as a picture returns false and leaves the previous one in place.
    EXPECT_EQ(scroller.picture()->size(), QSize(50, 40));
}

}
