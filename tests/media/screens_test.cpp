// The media centre's panes and the organiser's archive pane as a person sees
// them; under Xvfb the pictures are taken from the screen.

#include "made_media.h"
#include "panel_fixture.h"

#include "base/file_operations.h"
#include "common/host_window.h"
#include "controls/toolbox_bar.h"
#include "organiser/desktop_archives.h"
#include "organiser/organiser_panel.h"
#include "support/test_output.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <fstream>
#include <set>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Compares nothing with a stored picture: it requires a window that is not blank and leaves the
// image in the output folder under the given name. A failed assertion here ends this helper, not
// the test that called it.
void saveScreen(QWidget& window, const char* name)
{
    window.show();
    window.raise();
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImage shot = window.grab().toImage();
    // On a real X server the picture comes from the screen, so it shows what was really painted
    // there; other platforms keep the widget's own rendering.
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
    ASSERT_FALSE(shot.isNull());
    // A picture of a few colours only would be an empty window.
    std::set<QRgb> colours;
    // Every seventh pixel both ways is enough: at 1280 x 720 that is 183 x 103 = 18849 samples.
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8u) << name;
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

TEST(Screens, MediaCentrePanes)
{
    // The panel exists before the media files do, so openPanel() has to come after them.
    media::test::PanelFixture pane("screens_media");
    ASSERT_TRUE(media::test::makeMp3(pane.music / "orion - soleil.mp3", 0.3));
    fs::copy_file(pane.music / "orion - soleil.mp3", pane.music / "orion - nuit.mp3");
    fs::create_directories(pane.video / "films");
    ASSERT_TRUE(media::test::makeVideo(pane.video / "films" / "mer.mp4", 0.3));
    fs::create_directories(pane.pictures / "vacances" / "plage");
    ASSERT_TRUE(media::test::makePicture(pane.pictures / "vacances" / "plage" / "soleil.jpg", 800, 500, "orange"));
    ASSERT_TRUE(media::test::makePicture(pane.pictures / "vacances" / "plage" / "mer.png", 300, 400, "steelblue"));
    fs::create_directories(pane.install / "media" / "son" / "Soir");
    std::ofstream(pane.install / "media" / "son" / "Soir" / "Liste.dat", std::ios::binary) << "0\r\n";
    auto& panel = *pane.panel;
    panel.resize(1280, 720);
    panel.openPanel();
    panel.chooseLetterTab(14);
    saveScreen(panel, "media_music.png");

    panel.chooseMenuKey("video");
    // The one folder below video, films, makes the one bar.
    ASSERT_EQ(panel.videoList()->barCount(), 1);
    saveScreen(panel, "media_video.png");

    panel.chooseMenuKey("photo");
    panel.choosePictureSubfolder(0);
    // Subfolder 0 is vacances; its own folder plage, with both pictures, gives the single bar.
    ASSERT_EQ(panel.pictureList()->barCount(), 1);
    panel.clickPicture(1, 2);
    saveScreen(panel, "media_picture.png");
    panel.clickCommand(24);
    saveScreen(panel, "media_thumbnails.png");
}

TEST(Screens, OrganiserArchivePane)
{
    // Declared before the panel, which is given its address, and therefore destroyed after it.
    media::test::ScriptedDialogs dialogs;
    const fs::path install = qaros::test::scratchFolder("screens_organiser");
    base::setDeletableRoots({ install });
    for (const char* folder : { "archive/bureau", "archive/theme", "archive/logiciel", "projets/Jeux", "Projet2" })
        fs::create_directories(install / folder);
    std::ofstream(install / "projets" / "Jeux" / "pong.bin", std::ios::binary) << "pong";
    // A real archive is exported from projets, so the pane has true details to show; the text file
    // with the same stem supplies its description.
    ASSERT_TRUE(organiser::exportFolder(install / "projets", install / "archive" / "bureau" / "bur-travail.kkg"));
    std::ofstream(install / "archive" / "bureau" / "bur-travail.txt", std::ios::binary) << "Le bureau de travail\r\n";
    organiser::OrganiserPanel panel({ install, &dialogs, {} });
    panel.resize(1280, 720);
    panel.setToolboxPictures(common::largeIconPictures());
    panel.addToolboxBars();
    panel.openPanel();
    panel.chooseMenuKey("archive");
    // The desktop comes first, then the first archive of the first bar.
    panel.clickArchiveDesktop(0);
    panel.clickArchive(0, 0);
    saveScreen(panel, "organiser_archives.png");
}

}
