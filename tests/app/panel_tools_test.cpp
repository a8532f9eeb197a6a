/*
 * Starts the whole desktop on a scratch install folder and opens tools from its panels the way a
 * user would. The tools are modal, so the call that opens one returns only when it is closed. Each
 * test therefore starts a repeating timer first; its slot runs inside the modal window's event
 * loop, recognises the window by its type, notes what it shows and closes it. The notes are
 * compared after the timer has been stopped.
 */
#include "audio/wav_file.h"
#include "base/install_folder.h"
#include "base/windows1252.h"
#include "cdtools/audio_cd_burner.h"
#include "cdtools/cd_player.h"
#include "cdtools/cd_ripper.h"
#include "desktop/desktop_window.h"
#include "documents/panel/documents_panel.h"
#include "filemanager/file_manager.h"
#include "filemanager/picture_library.h"
#include "filemanager/video_library.h"
#include "forms/list_box.h"
#include "common/folder_lists.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "dialog_driver.h"
#include "media/media_panel.h"
#include "organiser/organiser_panel.h"
#include "support/list_rows.h"
#include "support/started_desktop.h"
#include "support/test_output.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(PanelTools, EachPanelsFileEntryOpensTheFileManagerOnTheInstallFolderNotTheWorkingFolder)
{
    const auto folder = qaros::test::scratchFolder("panel-tools") / "qaros";
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());
    auto& window = started.showDesktop();

    std::vector<std::pair<std::string, std::string>> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The cast gives null when no modal window is open or another kind is, so such a tick does
        // nothing and the next one looks again.
        if (auto* manager = qobject_cast<filemanager::FileManagerWindow*>(QApplication::activeModalWidget())) {
            // Both panes are noted before the window is closed, as it may no longer exist once the
            // opening call has returned.
            shown.emplace_back(manager->pane(0).folder().bytes(), manager->pane(1).folder().bytes());
            manager->chooseMenuEntry("fermer");
        }
    });
    closer.start(5);
    window.mediaPanel().chooseMenuKey("fichier");
    window.organiserPanel().chooseMenuKey("fichier");
    window.documentsPanel().runCommand("fichier");
    closer.stop();
    const std::string install = base::fileNameText(folder).bytes();
    // If the tests ran from the install folder itself, the comparison below could not tell the two
    // folders apart.
    ASSERT_NE(install, base::fileNameText(fs::current_path()).bytes());
    // One entry for each of the three panels; a panel that opened no file manager would leave the
    // list short.
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& [left, right] : shown) {
        EXPECT_EQ(left, install);
        EXPECT_EQ(right, install);
    }
}

TEST(PanelTools, TheVideoCommandOpensTheVideoLibraryOnTheVideoFolderList)
{
    const auto root = qaros::test::scratchFolder("panel-tools-videos");
    const auto folder = root / "qaros";
    const auto films = root / "films";
    fs::create_directories(films / "voyages");
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());
    // Written after the start, which prepares the install folder that the test does not create
    // itself, and before the desktop is shown. The first line is the folder, the second its label.
    std::ofstream(folder / "adrvideo.dat", std::ios::binary) << films.string() << "\r\nfilms\r\n";
    auto& window = started.showDesktop();

    std::vector<std::string> subfolders;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* library = qobject_cast<filemanager::VideoLibraryWindow*>(QApplication::activeModalWidget())) {
            // Any count other than one is noted as an empty string, which makes the comparison
            // below fail instead of reading an item that may not be there.
            subfolders.push_back(library->subfolders().count() == 1 ? library->subfolders().item(0).bytes() : std::string());
            library->pressButton(0);
        }
    });
    closer.start(5);
    window.mediaPanel().clickCommand(38);
    closer.stop();
    // The folder on disk is "voyages"; the library shows it with a capital.
    EXPECT_EQ(subfolders, std::vector<std::string> { "Voyages" });
}

TEST(PanelTools, TheManageButtonOpensThePictureLibraryAndThePanelShowsWhatWasCopied)
{
    const auto root = qaros::test::scratchFolder("panel-tools-pictures");
    const auto folder = root / "qaros";
    const auto photos = root / "photos";
    const auto disk = root / "disque";
    fs::create_directories(photos / "famille" / "ete");
    fs::create_directories(disk);
    QImage picture(90, 60, QImage::Format_RGB32);
    // One even colour lets the picture be recognised later by a single pixel, whatever size it is
    // shown at.
    picture.fill(QColor(200, 30, 40));
    ASSERT_TRUE(picture.save(QString::fromStdString((disk / "rouge.png").string())));
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());
    std::ofstream(folder / "adrimage.dat", std::ios::binary) << photos.string() << "\r\nphotos\r\n";
    auto& window = started.showDesktop();
    auto& media = window.mediaPanel();
    // The list file was written after the start, so the panel is told to read it before the album
    // is chosen.
    media.readFolderList(2);
    media.choosePictureSubfolder(0);
    ASSERT_EQ(media.pictureList()->barCount(), 0) << "the album holds no picture yet";

    std::vector<std::string> albums;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* library = qobject_cast<filemanager::PictureLibraryWindow*>(QApplication::activeModalWidget());
        if (!library)
            return;
        // Stopped before the work begins: the question raised further down runs an event loop
        // inside this slot, and another tick could start the whole sequence again.
        driver.stop();
        library->diskSide().setFolder(base::TextView(disk.string()));
        for (int k = 0; k < library->albums().count(); ++k)
            albums.push_back(library->albums().item(k).bytes());
        auto* files = listViewOf(library->diskFiles());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rowCenter(*files, 0));
        // Armed before button 4 is clicked, because that click brings up the question and returns
        // only once it is answered. The first choice lets the copy go ahead.
        common::test::whenModal("Frmopt1", [](forms::Form& choice) { common::test::click(*choice.control("Command1")); });
        common::test::click(library->button(4));
        // Closes the library, which lets clickCommand below return.
        common::test::click(library->button(0));
    });
    driver.start(5);
    media.clickCommand(39);
    driver.stop();
    EXPECT_EQ(albums, std::vector<std::string> { "Ete" });
    // The file was only on the disk side before, so finding it in the album shows that the copy
    // was made.
    ASSERT_TRUE(fs::exists(photos / "famille" / "ete" / "rouge.png"));

    // The panel lists the pictures again, and the one copied shows large.
    ASSERT_EQ(media.pictureList()->barCount(), 1);
    media.clickPicture(1, 1);
    const QPixmap shown = media.bigPicture()->pixmap();
    ASSERT_FALSE(shown.isNull());
    // PNG keeps colours exactly and scaling an even area does not change them, so the middle pixel
    // can be compared without a tolerance.
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2), QColor(200, 30, 40));
}

TEST(PanelTools, TheCdToolsOpenModallyOnTheirInput)
{
    const auto folder = qaros::test::scratchFolder("panel-cd-tools") / "qaros";
    qaros::test::StartedDesktop started(folder, [](const std::string&) { });
    ASSERT_TRUE(started.start());
    auto& window = started.showDesktop();
    const std::vector<std::int16_t> sound(44100, 100);
    // The second name holds an accented letter, so it differs between UTF-8 and Windows-1252 and
    // puts the conversion of the playlist below to the test.
    const fs::path one = folder.parent_path() / "un.wav", two = folder.parent_path() / "deux é.wav";
    ASSERT_TRUE(audio::writeEditorWav(one, sound.data(), sound.size()));
    ASSERT_TRUE(audio::writeEditorWav(two, sound.data(), sound.size()));

    std::vector<std::string> shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* burner = dynamic_cast<cdtools::AudioCdBurner*>(modal))
            shown.push_back("burner " + std::to_string(burner->writer().FileCount()));
        else if (dynamic_cast<cdtools::CdRipper*>(modal))
            shown.push_back("ripper");
        else if (dynamic_cast<cdtools::CdPlayer*>(modal))
            shown.push_back("player");
        // Closes whichever modal window is open, even one of an unexpected kind, so that the
        // opening call returns and the comparison at the end reports the difference.
        if (modal)
            modal->close();
    });
    closer.start(5);
    // The media centre gives the playlist's files as program texts.
    EXPECT_TRUE(window.openPanelTool("burner", base::TextView(one.string() + "\n" + base::utf8ToWindows1252(two.string()))));
    EXPECT_TRUE(window.openPanelTool("ripper", base::fileNameText(folder.parent_path())));
    EXPECT_TRUE(window.openPanelTool("cdplayer", {}));
    closer.stop();
    // "burner 2" shows that both paths were taken from the text, in which a line break separates
    // them. The list also fixes the order in which the tools were opened.
    EXPECT_EQ(shown, (std::vector<std::string> { "burner 2", "ripper", "player" }));
}

}
