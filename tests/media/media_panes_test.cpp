/*
 * Drives the media panel's video and picture panes through real files in a scratch folder, and
 * checks the panel's colours, frames and the fitting of pictures. A test fills the fixture's
 * folders first and then opens the panel, which lists them; clicks are sent either to the widgets
 * or to the panel's own methods. Playback is followed by waiting for the player to end and then
 * calling statusStep by hand, which moves a chain on without waiting for the timer. Groups and
 * items of the lists are numbered from 1, while the item vectors behind them start at 0.
 */
#include "made_media.h"
#include "panel_fixture.h"

#include "media/picture_fit.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "controls/cadres.h"
#include "controls/toolbox_bar.h"
#include "support/accented_names.h"
#include "support/test_output.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using media::MediaPlayer;
using media::test::PanelFixture;
using media::test::waitForEnd;

const fs::path& madeVideo()
{
    // Built on the first call and shared by the tests of this run, which copy it under the names
    // they need. At 0.3 seconds, waiting for its end stays short. EXPECT_TRUE is used because the
    // ASSERT macros return without a value and would not compile in a lambda that returns a path.
    static const fs::path video = [] {
        const auto folder = qaros::test::scratchFolder("media_panes_video");
        EXPECT_TRUE(media::test::makeVideo(folder / "clip.mp4", 0.3));
        return folder / "clip.mp4";
    }();
    return video;
}

TEST(MediaPanel, ThePanelAndItsSubPanelsHaveTheLightGreyBackground)
{
    PanelFixture pane("media_backgrounds");
    QWidget* panel = pane.panel.get();
    for (const char* name : { "Picture22", "Picture23", "Picture26", "Picture28" }) {
        // findChild searches below the panel but not the panel itself, so the panel's own name has
        // to be compared first.
        QWidget* shown = panel->objectName() == name ? panel : panel->findChild<QWidget*>(name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_TRUE(shown->autoFillBackground()) << name;
        EXPECT_EQ(shown->palette().color(QPalette::Window), QColor(0xED, 0xED, 0xED)) << name;
    }
}

TEST(MediaPanel, TheFramesOfThePanelAndItsSubPanelsLieBehindWhatTheyHold)
{
    PanelFixture pane("media_frames");
    auto& panel = *pane.panel;
    panel.show();
    // Fifteen twips make one pixel here, so the panel becomes 1280 x 768 and the places in the
    // table can be divided by the same 15.
    panel.resize(19200 / 15, 11520 / 15);
    // One expected frame: its object name, its type, a widget that must lie inside it and its
    // place.
    struct Frame {
        const char* name;
        int typeCadre;
        const char* held;
        QRect place; // twips, at 19200 x 11520
    };
    const Frame frames[] = {
        { "Cadres13", 0, "Listemp3", QRect(75, 4920, 10000, 11520 - 4980) },
        { "Cadres36", 29, "Listlec", QRect(19200 - 9130, 480, 9130, 11520 - 540) },
        { "Cadres23", 29, "Check1", QRect(14700, 480, 4500, 1125) },
        { "Cadres15", 29, "Listvid", QRect(14700, 1580, 4500, 11520 - 1640) },
        { "Cadres14", 29, "lstimage", QRect(14720, 480, 4480, 7520) },
        { "Cadres5", 29, "Picliste", QRect(14720, 8000, 4480, 3460) },
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.name);
        auto* cadres = panel.findChild<controls::Cadres*>(frame.name);
        ASSERT_NE(cadres, nullptr);
        EXPECT_EQ(cadres->fields().mdCad, 1);
        EXPECT_EQ(cadres->fields().typeCadre, frame.typeCadre);
        EXPECT_TRUE(cadres->fields().caption.empty());
        const QRect& t = frame.place;
        // Whole-number division drops the rest: Cadres13 at 75, 4920, sized 10000 x 6540, comes to
        // 5, 328 and 666 x 436 pixels.
        EXPECT_EQ(cadres->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15));
        auto* held = panel.findChild<QWidget*>(frame.held);
        ASSERT_NE(held, nullptr);
        // The two checks below need a common parent: geometries are relative to it, and the
        // stacking order is read from its list of children.
        ASSERT_EQ(held->parentWidget(), cadres->parentWidget());
        EXPECT_TRUE(cadres->geometry().contains(held->geometry()));
        const auto& stacking = cadres->parentWidget()->children();
        // Qt draws sibling widgets in the order of this list, so the frame must come earlier or it
        // would cover what it holds.
        EXPECT_LT(stacking.indexOf(cadres), stacking.indexOf(held));
    }
}

TEST(VideoPane, ListsVideosBySubFolderAndChainsThemToTheEnd)
{
    PanelFixture pane("video_pane");
    // Two groups are expected from these. The film in "films/b" belongs to the group "Films"
    // despite its deeper folder and capital extension; "d.mpeg", the video directly in the video
    // folder and the empty folder "vide" must not appear.
    for (const char* name : { "films/a.mp4", "films/b/Film.MP4", "films/c.avi", "films/d.mpeg", "direct.mp4", "autres/x.flv" }) {
        fs::create_directories((pane.video / name).parent_path());
        fs::copy_file(madeVideo(), pane.video / name);
    }
    fs::create_directories(pane.video / "vide");
    auto& panel = *pane.panel;
    panel.openPanel();
    panel.chooseMenuKey("video");
    EXPECT_EQ(panel.videoCount()->text(), "1");
    auto* list = panel.videoList();
    ASSERT_EQ(list->barCount(), 2);
    EXPECT_EQ(list->bar(1)->caption, "Autres");
    const auto& films = list->bar(2)->items;
    ASSERT_EQ(films.size(), 3u);
    // Captions drop the extension and begin with a capital, and the order follows them: the film
    // from the deeper folder comes last, as "Film".
    EXPECT_EQ(films[0].caption, "A");
    EXPECT_EQ(films[1].caption, "C");
    EXPECT_EQ(films[2].caption, "Film");
    EXPECT_EQ(films[0].icon, media::VideoItemIcon);

    // A click on the group "Films" opens it, one on its first item plays that video.
    panel.show();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(2).center());
    ASSERT_EQ(list->selectedBar(), 2);
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(2, 1).center());
    EXPECT_EQ(list->selectedItem(), 1);
    EXPECT_EQ(panel.player().url(), (pane.video / "films" / "a.mp4").string());
    waitForEnd(panel.player());

    // Neither box ticked: the video plays and nothing follows it.
    panel.clickVideo(2, 1);
    EXPECT_TRUE(panel.player().screen()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.statusTimer().isActive());
    waitForEnd(panel.player());

    // "Lire suivant" with 2: the video and the next one play, then the chain ends.
    panel.playNextBox()->setChecked(true);
    // The number includes the video being clicked: 2 means this one and one more.
    panel.videoCount()->setText("2");
    panel.clickVideo(2, 1);
    EXPECT_TRUE(panel.statusTimer().isActive());
    EXPECT_EQ(panel.playingList(), 2);
    waitForEnd(panel.player());
    // The first video has ended; this step notices it, starts the next one in the group and lowers
    // the number from 2 to 1.
    panel.statusStep();
    EXPECT_EQ(panel.player().url(), (pane.video / "films" / "c.avi").string());
    EXPECT_EQ(panel.videoCount()->text(), "1");
    QSignalSpy started(&panel.player(), &MediaPlayer::playStateChanged);
    // Playing may have begun before the spy was connected, and then no further signal would come;
    // so the state is looked at first and the wait is the second choice.
    ASSERT_TRUE(panel.player().playState() == MediaPlayer::Playing || started.wait(3000));
    waitForEnd(panel.player());
    // The number is used up, so this step unticks the box and stops the timer, though "Film" is
    // still left in the group. No power-off is asked for, as that box is not ticked.
    panel.statusStep();
    EXPECT_FALSE(panel.playNextBox()->isChecked());
    EXPECT_FALSE(panel.statusTimer().isActive());
    EXPECT_EQ(pane.powerOffs, 0);

    // The end of the group with "Arret du pc" ticked asks to power off.
    panel.powerOffBox()->setChecked(true);
    // Item 3 is the last of the group, so nothing can follow it. The fixture counts the request,
    // so nothing is really switched off.
    panel.clickVideo(2, 3);
    waitForEnd(panel.player());
    panel.statusStep();
    EXPECT_EQ(pane.powerOffs, 1);

    // A group click stops the player.
    panel.clickVideo(2, 1);
    // Clicked while the video has just been started: the player must give up its file, seen by the
    // empty address.
    panel.clickVideoGroup(2);
    EXPECT_EQ(panel.player().url(), "");
}

TEST(VideoPane, VideosThatWouldReadAlikeShowTheirPathBelowTheGroup)
{
    PanelFixture pane("video_pane_alike");
    // The group's name holds accents: the path below it is taken from the group's folder on disk.
    for (const char* name : { "Films \u00e9t\u00e9/voyage.mp4", "Films \u00e9t\u00e9/voyage.avi", "Films \u00e9t\u00e9/ete/voyage.mp4",
             "Films \u00e9t\u00e9/mer.mp4" }) {
        fs::create_directories((pane.video / name).parent_path());
        fs::copy_file(madeVideo(), pane.video / name);
    }
    auto& panel = *pane.panel;
    panel.openPanel();
    panel.chooseMenuKey("video");
    auto* list = panel.videoList();
    ASSERT_EQ(list->barCount(), 1);
    std::set<std::string> captions;
    for (const auto& item : list->bar(1)->items)
        captions.insert(item.caption.bytes());
    // Collected in a set, so the test fixes the captions but not their order.
    EXPECT_EQ(captions, (std::set<std::string> { "Ete/voyage.mp4", "Mer", "Voyage.avi", "Voyage.mp4" }));

    // Each plays its own file.
    panel.show();
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(1).center());
    for (int item = 1; item <= 4; ++item) {
        QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(1, item).center());
        // The list counts from 1 and the vector from 0. The key holds the full file name as text,
        // and fileNamePath turns it back into a path, so the comparison holds with accents in the
        // folder name.
        EXPECT_EQ(panel.player().url(), base::fileNamePath(list->bar(1)->items[static_cast<std::size_t>(item - 1)].key));
    }
}

TEST(PicturePane, ShowsPicturesFittedAndThumbnailsPageByPage)
{
    PanelFixture pane("picture_pane");
    const fs::path album = pane.pictures / "vacances";
    fs::create_directories(album / "plage" / "loin");
    fs::create_directories(album / "vide");
    ASSERT_TRUE(media::test::makePicture(album / "plage" / "large.jpg", 3000, 1000, "red"));
    ASSERT_TRUE(media::test::makePicture(album / "plage" / "petit.PNG", 100, 100, "blue"));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::green);
    // The files are p10.bmp to p37.bmp. With "large.jpg" and "petit.PNG" they make the 30 pictures
    // expected below, which is five more than one page of thumbnails holds.
    for (int i = 0; i < 28; ++i)
        ASSERT_TRUE(small.save(QString::fromStdString((album / "plage" / "loin" / ("p" + std::to_string(10 + i) + ".bmp")).string())));
    // Neither this file nor "top.jpg", which lies in the album itself and not in a group folder,
    // may add to the 30.
    std::ofstream(album / "plage" / "photo.jpeg") << "x";
    std::ofstream(album / "top.jpg") << "x";
    auto& panel = *pane.panel;
    panel.openPanel();
    ASSERT_EQ(panel.pictureSubfolders()->count(), 1);
    // A lone backslash is the answer while no sub-folder has been chosen, even though the list
    // already offers one.
    EXPECT_EQ(panel.currentPictureSubfolder(), "\\");
    panel.chooseMenuKey("photo");
    panel.choosePictureSubfolder(0);
    EXPECT_EQ(panel.currentPictureSubfolder(), "\\vacances");
    ASSERT_EQ(panel.pictureList()->barCount(), 1);
    EXPECT_EQ(panel.pictureList()->bar(1)->caption, "Plage");
    const auto& pictures = panel.pictureList()->bar(1)->items;
    ASSERT_EQ(pictures.size(), 30u);
    EXPECT_EQ(pictures[0].icon, media::PictureItemIcon);

    panel.show();
    // The places checked below are worked out for an area of 600 x 400, so its size is set after
    // the panel is shown.
    panel.displayArea()->resize(600, 400);
    int large = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].caption == "Large")
            large = static_cast<int>(i) + 1;
    // The picture of 3000 x 1000 is scaled by 600 / 3000 = 0.2 to 600 x 200 and centred: (400 -
    // 200) / 2 leaves 100 above it.
    panel.clickPicture(1, large);
    EXPECT_EQ(panel.bigPicture()->geometry(), QRect(0, 100, 600, 200));
    // The next picture slides in over it and rests at its own place, centred.
    panel.clickCommand(23);
    EXPECT_EQ(panel.currentPictureItem(), 2);
    // At 100 x 100 it is smaller than the area and not enlarged; centring gives (600 - 100) / 2 =
    // 250 and (400 - 100) / 2 = 150.
    EXPECT_EQ(panel.bigPicture()->geometry(), QRect(250, 150, 100, 100));
    // The two labels checked here must be hidden again once the slide is over, or they would stay
    // over the resting picture.
    EXPECT_FALSE(panel.displayArea()->findChild<QLabel*>("Picture36")->isVisibleTo(&panel));
    EXPECT_FALSE(panel.displayArea()->findChild<QLabel*>("Picture37")->isVisibleTo(&panel));
    panel.clickCommand(23);
    EXPECT_EQ(panel.currentPictureItem(), 3);
    panel.clickPicture(1, large);
    EXPECT_EQ(panel.currentPictureItem(), 1);
    EXPECT_TRUE(panel.bigPicture()->isVisibleTo(&panel));

    // "Quadrillage": page 0 holds items 1 to 25, "Suivant" items 25 to 30.
    panel.clickCommand(24);
    EXPECT_TRUE(panel.pictureGridShown());
    EXPECT_EQ(panel.thumbnailPage(), 0);
    // A thumbnail fits into 112 x 72, so 3000 x 1000 becomes 112 x 37.
    EXPECT_EQ(panel.thumbnail(0)->size(), QSize(112, 37));
    // Cells start 120 pixels apart. The square picture shrinks to 72 x 72 and is centred in its
    // cell: 120 + (112 - 72) / 2 = 140.
    EXPECT_EQ(panel.thumbnail(1)->geometry(), QRect(140, 0, 72, 72));
    // The 40 x 30 picture keeps its size in the third cell: 240 + (112 - 40) / 2 across and (72 -
    // 30) / 2 = 21 down.
    EXPECT_EQ(panel.thumbnail(2)->geometry(), QRect(36 + 240, 21, 40, 30));
    EXPECT_TRUE(panel.thumbnail(24)->isVisibleTo(&panel));
    // While the grid is shown, commands 22 and 23 turn its pages instead of changing the picture.
    // The current item moves on by 25, from 1 to 26.
    panel.clickCommand(23);
    EXPECT_EQ(panel.thumbnailPage(), 1);
    EXPECT_EQ(panel.currentPictureItem(), 26);
    // Page 1 begins with item 25, which page 0 also shows, so items 25 to 30 fill thumbnails 0 to
    // 5 and the seventh stays hidden.
    EXPECT_TRUE(panel.thumbnail(5)->isVisibleTo(&panel));
    EXPECT_FALSE(panel.thumbnail(6)->isVisibleTo(&panel));
    // There is no page after this one, so the command leaves the page as it is.
    panel.clickCommand(23);
    EXPECT_EQ(panel.thumbnailPage(), 1);
    // The first thumbnail of page 1 is item 25, not the current item 26. Choosing it closes the
    // grid, after which command 22 steps back by one picture again, to 24.
    panel.clickThumbnail(0);
    EXPECT_EQ(panel.currentPictureItem(), 25);
    EXPECT_FALSE(panel.pictureGridShown());
    panel.clickCommand(22);
    EXPECT_EQ(panel.currentPictureItem(), 24);
    panel.clickBigPicture();
    EXPECT_TRUE(panel.pictureGridShown());
    panel.clickCommand(22);
    EXPECT_EQ(panel.thumbnailPage(), 0);

    // Leaving for the music pane hides the pictures and forgets the current one; 0 stands for
    // none.
    panel.chooseMenuKey("musique");
    EXPECT_FALSE(panel.picturePane()->isVisibleTo(&panel));
    EXPECT_EQ(panel.currentPictureItem(), 0);
}

// The image editor, opened on the picture shown, stores a copy under a new name: the album lists
// it as soon as the editor closes, and the edited picture stays shown and chosen.
TEST(PicturePane, APictureTheEditorStoresIsListedAtOnce)
{
    PanelFixture pane(std::string("picture_editor/") + qaros::test::accentedFolder);
    const fs::path album = pane.pictures / "\u00c9t\u00e9 Vacances";
    fs::create_directories(album / "Plage");
    ASSERT_TRUE(media::test::makePicture(album / "Plage" / "Mer \u00e9t\u00e9.png", 200, 100, "blue"));
    ASSERT_TRUE(media::test::makePicture(album / "Plage" / "Sable.png", 100, 100, "yellow"));
    std::vector<base::Text> edited;
    // Takes the place of the image editor: it notes the picture it is given and writes a new file
    // into the album before returning, as a user storing a copy would. It holds references to the
    // local variables above, so it may run only while they exist.
    pane.toolRun = [&](const std::string& tool, base::TextView input) {
        if (tool != "editeur")
            return false;
        edited.emplace_back(input);
        return media::test::makePicture(album / "Plage" / "Copie \u00c9t\u00e9.png", 60, 60, "red");
    };
    auto& panel = *pane.panel;
    panel.resize(1280, 720);
    panel.openPanel();
    panel.chooseMenuKey("photo");
    panel.choosePictureSubfolder(0);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* list = panel.pictureList();
    ASSERT_EQ(list->barCount(), 1);
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(1).center());
    auto captions = [list] {
        std::vector<std::string> shown;
        for (const auto& item : list->bar(1)->items)
            shown.push_back(item.caption.bytes());
        return shown;
    };
    ASSERT_EQ(captions(), (std::vector<std::string> { "Mer \xE9t\xE9", "Sable" }));
    // "Sable" is item 2 at this moment, after "Mer".
    QTest::mouseClick(list, Qt::LeftButton, {}, list->areaOf(1, 2).center());
    const base::Text sable = base::fileNameText(album / "Plage" / "Sable.png");
    // The property "Tag" of the big picture holds the path of the file it shows.
    EXPECT_EQ(panel.bigPicture()->property("Tag").toString().toStdString(), (album / "Plage" / "Sable.png").string());

    QTest::mouseClick(panel.findChild<QWidget*>("Scom25"), Qt::LeftButton);
    // Comparing the whole vector also proves that the editor was run once, not twice.
    ASSERT_EQ(edited, std::vector<base::Text> { sable });
    const std::vector<std::string> after = captions();
    // The order is left open here: the new picture may be listed ahead of the others.
    EXPECT_EQ(std::set<std::string>(after.begin(), after.end()), (std::set<std::string> { "Copie \xC9t\xE9", "Mer \xE9t\xE9", "Sable" }));
    // The chosen item is identified by its key, since a picture listed ahead of "Sable" would
    // change its number.
    EXPECT_EQ(list->item(list->selectedBar(), list->selectedItem())->key, sable) << "the edited picture stays chosen";
    EXPECT_EQ(panel.currentPictureItem(), list->selectedItem());
    EXPECT_TRUE(panel.bigPicture()->isVisibleTo(&panel));
    EXPECT_EQ(panel.bigPicture()->property("Tag").toString().toStdString(), (album / "Plage" / "Sable.png").string());
}

TEST(PicturePane, SubFoldersAreMadeAndDeletedInsideThePictureFolder)
{
    PanelFixture pane("picture_subfolders");
    auto& panel = *pane.panel;
    panel.openPanel();
    // The answer is what the next dialog returns in place of typed input. This name climbs out of
    // the picture folder and must create nothing there.
    pane.dialogs.answers = { base::Text("../dehors") };
    panel.clickCommand(40);
    EXPECT_FALSE(fs::exists(pane.install / "dehors"));
    pane.dialogs.answers = { base::Text("Album") };
    panel.clickCommand(40);
    ASSERT_TRUE(fs::is_directory(pane.pictures / "Album"));
    ASSERT_EQ(panel.pictureSubfolders()->count(), 1);
    // Right after the list is read no sub-folder is current: nothing is deleted.
    panel.readFolderList(2);
    panel.clickCommand(41);
    EXPECT_TRUE(fs::exists(pane.pictures / "Album"));
    // Choosing the entry makes "Album" current; the same command now deletes it and must leave the
    // picture folder above it in place.
    panel.choosePictureSubfolder(0);
    panel.clickCommand(41);
    EXPECT_FALSE(fs::exists(pane.pictures / "Album"));
    EXPECT_TRUE(fs::is_directory(pane.pictures));
}

// The smaller of the two ratios, width and height, is applied to both sides, and a ratio above 1
// is not used.
TEST(PictureFit, ShrinksUniformlyAndNeverEnlarges)
{
    using media::fitPicture;
    EXPECT_EQ(fitPicture({ 3000, 1000 }, { 600, 400 }).width, 600);
    EXPECT_EQ(fitPicture({ 3000, 1000 }, { 600, 400 }).height, 200);
    // The ratios are 112 / 400 = 0.28 and 72 / 300 = 0.24; the smaller one gives 96 x 72.
    EXPECT_EQ(fitPicture({ 400, 300 }, { 112, 72 }).width, 96);
    EXPECT_EQ(fitPicture({ 400, 300 }, { 112, 72 }).height, 72);
    EXPECT_EQ(fitPicture({ 100, 100 }, { 600, 400 }).width, 100);
    // For a tall picture the height decides: 400 / 3000 is smaller than 600 / 1000.
    EXPECT_EQ(fitPicture({ 1000, 3000 }, { 600, 400 }).height, 400);
}

}
