/*
 * Drives a media panel as a user would, through command numbers, list choices, menu keys and a few
 * real mouse clicks, then checks its grids, its player and the files it writes. PanelFixture
 * supplies scratch folders, prepared dialog answers and a record of the tools asked for; MusicPane
 * adds five songs and opens the panel. Answers have to be set before the command that asks for
 * them. Playback tests wait for the player to end and then call statusStep, which moves the panel
 * on to the next song.
 */
#include "made_media.h"
#include "panel_fixture.h"
#include "support/file_bytes.h"

#include "media/playlist_file.h"

#include "base/install_folder.h"
#include "controls/toolbox_bar.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QLabel>
#include <QAudioDevice>
#include <QLineEdit>
#include <QMediaDevices>
#include <QTest>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using media::MediaPlayer;
using media::test::PanelFixture;
using media::test::waitForEnd;

// The made tones, encoded once and copied into each music folder.
const fs::path& madeTone()
{
    // The lambda runs once, when the static is first needed; later calls just return the path.
    static const fs::path tone = [] {
        const auto folder = qaros::test::scratchFolder("music_pane_tone");
        EXPECT_TRUE(media::test::makeMp3(folder / "tone.mp3", 0.3));
        return folder / "tone.mp3";
    }();
    return tone;
}

// The copies hold the same sound and differ in name alone, which is all that the lists look at.
// Overwriting is allowed because copy_file otherwise throws when the target exists.
void addMusic(const fs::path& folder, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        fs::copy_file(madeTone(), folder / name, fs::copy_options::overwrite_existing);
}

std::string cell(const QTableWidget* grid, int row, int column)
{
    // QTableWidget returns a null item for a cell that was never filled. Reading it as empty text
    // makes a comparison fail instead of crashing the test.
    const auto* item = grid->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

struct MusicPane : PanelFixture {
    // The base class has already made the folders and the panel when this body runs. The songs are
    // copied before openPanel so that they are there from the first listing. They cover two
    // spellings of one artist, a number and an accented first letter.
    MusicPane(const std::string& name, MediaPlayer::Output output = MediaPlayer::Output::Null) : PanelFixture(name, output)
    {
        addMusic(music, { "Orion - Soleil.MP3", "orion - nuit.mp3", "lyra - c.mp3", "01 - intro.mp3", "\xC3\xA9t\xC3\xA9 - x.mp3" });
        panel->openPanel();
    }
};

TEST(MusicPane, FirstOpeningReadsTheFolderListsOnce)
{
    MusicPane pane("music_pane_open");
    EXPECT_TRUE(pane.panel->mediaListsLoaded());
    EXPECT_EQ(pane.panel->currentFolder(0), base::fileNameText(pane.music));
    EXPECT_EQ(pane.panel->folderChooser(0)->count(), 1);
    EXPECT_EQ(pane.panel->folderChooser(0)->itemText(0), "Musique");
    // Tab "A" holds nothing; the later opening reads no list again.
    EXPECT_EQ(pane.panel->musicList()->rowCount(), 0);
    media::test::writeFolderList(pane.install / "adrmp3.dat", pane.video, "Autre");
    pane.panel->openPanel();
    EXPECT_EQ(pane.panel->folderChooser(0)->itemText(0), "Musique");
}

TEST(MusicPane, ListsByLetterTabSearchAndName)
{
    MusicPane pane("music_pane_list");
    auto& panel = *pane.panel;
    auto* grid = panel.musicList();
    panel.chooseLetterTab(14);
    // The order ignores case: "orion - nuit" comes before "Orion - Soleil", although a plain byte
    // comparison would put the capital first.
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cell(grid, 0, 0), "001");
    EXPECT_EQ(cell(grid, 0, 1), "Orion");
    EXPECT_EQ(cell(grid, 0, 2), "Nuit");
    EXPECT_EQ(cell(grid, 1, 2), "Soleil");
    EXPECT_EQ(cell(grid, 1, 3), "0:00");
    // The path keeps the file's own case, so that it can be played.
    EXPECT_EQ(cell(grid, 1, 4), (pane.music / "Orion - Soleil.MP3").string());
    ASSERT_EQ(panel.nameList()->count(), 1);
    EXPECT_EQ(panel.nameList()->item(0)->text(), "Orion (2)");

    // Blanks and case in the search text make no difference. The search also moves the tab to the
    // first letter typed, S, yet the song found starts with O: the tab is only shown and does not
    // narrow the result.
    panel.searchBox()->setText("  SOLEIL ");
    panel.clickCommand(4);
    EXPECT_EQ(panel.letterTabs()->currentIndex(), 18);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 2), "Soleil");

    panel.searchBox()->setText("mp3");
    panel.searchMusicList();
    // "mp3" is part of the five file names, so this search lists the whole folder.
    EXPECT_EQ(grid->rowCount(), 5);
    // The name list counts runs of names, sorted without regard to case.
    ASSERT_EQ(panel.nameList()->count(), 4);
    EXPECT_EQ(panel.nameList()->item(0)->text(), "01 (1)");
    EXPECT_EQ(panel.nameList()->item(2)->text(), "Orion (2)");

    panel.chooseLetterTab(media::DigitTab);
    ASSERT_EQ(grid->rowCount(), 1);
    // A name that starts with a digit gets "M " in front in the grid, while the name list above
    // shows it as "01 (1)".
    EXPECT_EQ(cell(grid, 0, 1), "M 01");

    // The choice is passed as the list shows it, so the count in brackets has to be taken off
    // before the name is compared.
    panel.chooseName("Orion (2)");
    EXPECT_EQ(grid->rowCount(), 2);
    // A name choice keeps the name list.
    EXPECT_EQ(panel.nameList()->count(), 1);

    // A search from an accented letter chooses the tab of its plain letter.
    panel.searchBox()->setText("\xC3\xA9t\xC3\xA9");
    panel.searchMusicList();
    EXPECT_EQ(panel.letterTabs()->currentIndex(), 4);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 2), "X");
}

TEST(MusicPane, PlaysPausesAndMovesOnToTheLastRow)
{
    MusicPane pane("music_pane_play");
    auto& panel = *pane.panel;
    panel.chooseLetterTab(14);
    // The timer runs while a song is being followed, so its staying idle shows that play without a
    // chosen row started nothing.
    panel.clickCommand(0);
    EXPECT_FALSE(panel.statusTimer().isActive()) << "no row chosen";
    panel.musicList()->setCurrentCell(0, 0);
    panel.clickCommand(0);
    EXPECT_TRUE(panel.statusTimer().isActive());
    // The status line shows the file name without its ending and in capitals.
    EXPECT_EQ(panel.statusName()->text(), "ORION - NUIT");
    // 0 stands for the music list and 1 for the playlist; it tells which grid supplies the next
    // song.
    EXPECT_EQ(panel.playingList(), 0);
    QSignalSpy state(&panel.player(), &MediaPlayer::playStateChanged);
    ASSERT_TRUE(panel.player().playState() == MediaPlayer::Playing || state.wait(3000));
    panel.statusStep();
    EXPECT_EQ(panel.statusPosition()->text(), "00:00");
    // Command 13 pauses and 14 resumes the same song; the row and the address are not changed.
    panel.clickCommand(13);
    EXPECT_EQ(panel.player().playState(), MediaPlayer::Paused);
    panel.clickCommand(14);
    EXPECT_EQ(panel.player().playState(), MediaPlayer::Playing);

    waitForEnd(panel.player());
    // The end of a song does not choose the next one by itself: statusStep does, and is called
    // directly so that the test need not rely on the timer.
    panel.statusStep();
    EXPECT_EQ(panel.musicList()->currentRow(), 1);
    EXPECT_EQ(panel.statusName()->text(), "ORION - SOLEIL");
    EXPECT_EQ(panel.player().url(), (pane.music / "Orion - Soleil.MP3").string());

    QSignalSpy next(&panel.player(), &MediaPlayer::playStateChanged);
    ASSERT_TRUE(panel.player().playState() == MediaPlayer::Playing || next.wait(3000));
    waitForEnd(panel.player());
    panel.statusStep();
    // The last row ends playback; the list does not wrap around.
    EXPECT_FALSE(panel.statusTimer().isActive());
    EXPECT_EQ(panel.statusName()->text(), "");
    EXPECT_EQ(panel.musicList()->currentRow(), 1);

    // "Suivant" on the last row and "Précédent" on the first do nothing.
    panel.clickCommand(3);
    // The address stayed empty, so the command neither moved the row nor started the current one
    // again.
    EXPECT_EQ(panel.player().url(), "");
    panel.musicList()->setCurrentCell(0, 0);
    panel.clickCommand(2);
    EXPECT_EQ(panel.player().url(), "");
    // From the first row the same command has somewhere to go: it moves to row 1 and starts that
    // song.
    panel.clickCommand(3);
    EXPECT_EQ(panel.musicList()->currentRow(), 1);
    EXPECT_EQ(panel.statusName()->text(), "ORION - SOLEIL");
    // Stopping ends both halves of playback, the timer and the player's address.
    panel.clickCommand(1);
    EXPECT_FALSE(panel.statusTimer().isActive());
    EXPECT_EQ(panel.player().url(), "");
}

TEST(MusicPane, ASongWithoutSeparatorPlaysWithoutSoundDeviceAndSaysSoOnce)
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has a sound output";
    MusicPane pane("music_pane_no_device", MediaPlayer::Output::Device);
    addMusic(pane.music, { "Bolero.mp3" });
    auto& panel = *pane.panel;
    // The panel is shown because the test clicks at real positions, which need a laid-out window.
    panel.show();
    QTabBar* tabs = panel.letterTabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    auto* grid = panel.musicList();
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 1), "Bolero");
    EXPECT_EQ(cell(grid, 0, 2), "Bolero") << "the whole name is the title";

    // The second round plays the same song again to prove that the missing device is not reported
    // twice.
    for (int round = 0; round < 2; ++round) {
        const QRect row = grid->visualRect(grid->model()->index(0, 1));
        // visualRect is given in the coordinates of the viewport, so the click has to go there and
        // not to the grid itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseClick(panel.findChild<QWidget*>("Scom0"), Qt::LeftButton);
        QSignalSpy state(&panel.player(), &MediaPlayer::playStateChanged);
        ASSERT_TRUE(panel.player().playState() == MediaPlayer::Playing || state.wait(3000));
        panel.statusStep();
        EXPECT_EQ(panel.statusPosition()->text(), "00:00") << "the time runs on the null output";
        waitForEnd(panel.player());
        panel.statusStep();
    }
    // A song that plays on without a device is no failure: a single message in two rounds is all
    // the user sees.
    ASSERT_EQ(pane.dialogs.messages.size(), 1u) << "said once";
    EXPECT_NE(pane.dialogs.messages[0].find("audio"), std::string::npos);
}

TEST(MusicPane, DeletesAndRenamesTheChosenFile)
{
    MusicPane pane("music_pane_commands");
    auto& panel = *pane.panel;
    panel.chooseLetterTab(14);
    panel.musicList()->setCurrentCell(1, 0);
    pane.dialogs.answers = { base::Text("ORION - Soleil Live") };
    panel.clickCommand(30);
    EXPECT_EQ(pane.dialogs.questions.back(), "Renommer : Orion - Soleil");
    // The answer was typed with capitals, but the new file name is written in lower case and gets
    // its ending back.
    EXPECT_TRUE(fs::exists(pane.music / "orion - soleil live.mp3"));
    EXPECT_FALSE(fs::exists(pane.music / "Orion - Soleil.MP3"));
    EXPECT_EQ(cell(panel.musicList(), 1, 1), "Orion");
    // The grid shows the title with a capital on its first letter alone, whatever was typed.
    EXPECT_EQ(cell(panel.musicList(), 1, 2), "Soleil live");

    // A name that exists already, or that leads elsewhere, renames nothing.
    pane.dialogs.answers = { base::Text("orion - nuit") };
    panel.clickCommand(30);
    // The text 183 is shown when the new name is already taken, and the other song is not
    // overwritten.
    EXPECT_EQ(pane.dialogs.texts.back(), 183);
    pane.dialogs.answers = { base::Text("../orion - ailleurs") };
    panel.clickCommand(30);
    // The answer with "../" would move the file out of its folder, so it is refused and the song
    // keeps its name.
    EXPECT_TRUE(fs::exists(pane.music / "orion - soleil live.mp3"));
    EXPECT_FALSE(fs::exists(pane.install / "orion - ailleurs.mp3"));

    // Deleting asks first; with a refusal the file must still be there.
    pane.dialogs.confirmAnswer = false;
    panel.clickCommand(29);
    EXPECT_TRUE(fs::exists(pane.music / "orion - soleil live.mp3"));
    pane.dialogs.confirmAnswer = true;
    panel.clickCommand(29);
    EXPECT_FALSE(fs::exists(pane.music / "orion - soleil live.mp3"));
    ASSERT_EQ(panel.musicList()->rowCount(), 1);
    // The row is chosen again because the list has changed after the first deletion.
    panel.musicList()->setCurrentCell(0, 0);
    panel.clickCommand(29);
    EXPECT_FALSE(fs::exists(pane.music / "orion - nuit.mp3"));
    EXPECT_EQ(panel.musicList()->rowCount(), 0);
}

TEST(MusicPane, PlaylistIsMadeStoredReloadedAndPlayedInOrder)
{
    MusicPane pane("music_pane_playlist");
    auto& panel = *pane.panel;
    pane.dialogs.answers = { base::Text("Soir\xE9""es") };
    panel.clickCommand(7);
    ASSERT_EQ(panel.playlistTree()->barCount(), 1);
    // The dialog's answer holds "é" as one byte, while the folder on disk is named in UTF-8.
    EXPECT_TRUE(fs::is_directory(pane.install / "media" / "son" / "Soir\xC3\xA9""es"));
    // A group name that leads outside "media/son" makes nothing.
    pane.dialogs.answers = { base::Text("../dehors") };
    panel.clickCommand(7);
    EXPECT_FALSE(fs::exists(pane.install / "media" / "dehors"));

    // A new playlist goes into the chosen group, so the group has to be selected first. Groups and
    // playlists are numbered from 1 here, unlike the items vector read below, which starts at 0.
    panel.choosePlaylistGroup(1);
    pane.dialogs.answers = { base::Text("Ma Liste") };
    panel.clickCommand(11);
    const fs::path file = pane.install / "media" / "son" / "Soir\xC3\xA9""es" / "Ma Liste.dat";
    // The first line of a playlist file is the number of its entries, so a new playlist is "0" and
    // a line end.
    EXPECT_EQ(fileBytes(file), "0\r\n");
    const auto& playlists = panel.playlistTree()->bar(1)->items;
    ASSERT_EQ(playlists.size(), 1u);
    EXPECT_EQ(playlists[0].caption, "Ma Liste");
    EXPECT_EQ(playlists[0].icon, media::PlaylistItemIcon);

    panel.choosePlaylist(1, 1);
    EXPECT_EQ(panel.selectedPlaylistName(), "Ma Liste");
    panel.chooseLetterTab(14);
    // Adds Soleil, then Nuit, then Soleil again. The entries keep the order in which they were
    // added, not the order of the music list.
    for (int row : { 1, 0, 1 }) {
        panel.musicList()->setCurrentCell(row, 0);
        panel.clickCommand(9);
    }
    // The same file twice is added once.
    ASSERT_EQ(panel.playlistGrid()->rowCount(), 2);
    const std::string soleil = (pane.music / "Orion - Soleil.MP3").string();
    const std::string nuit = (pane.music / "orion - nuit.mp3").string();
    // After the count comes one line per song: name, title and full path, separated by "|" and
    // ended by CR LF. The file is already up to date after the import, without a separate save.
    EXPECT_EQ(fileBytes(file), "2\r\nOrion|Soleil|" + soleil + "\r\nOrion|Nuit|" + nuit + "\r\n");

    panel.playlistGrid()->setCurrentCell(0, 1);
    // The chosen entry moves down one place and the selection follows it to row 1, so repeating
    // the command would act on the same song. The file is rewritten at once.
    panel.clickCommand(34);
    EXPECT_EQ(fileBytes(file), "2\r\nOrion|Nuit|" + nuit + "\r\nOrion|Soleil|" + soleil + "\r\n");
    EXPECT_EQ(panel.playlistGrid()->currentRow(), 1);

    // Listing the playlists again empties the grid, so the rows checked next must have been read
    // back from the file in their new order.
    panel.listPlaylists();
    EXPECT_EQ(panel.playlistGrid()->rowCount(), 0);
    panel.choosePlaylist(1, 1);
    ASSERT_EQ(panel.playlistGrid()->rowCount(), 2);
    EXPECT_EQ(cell(panel.playlistGrid(), 0, 2), "Nuit");
    EXPECT_EQ(panel.durationGauge()->toolTip(), "00:00");

    panel.playlistGrid()->setCurrentCell(0, 1);
    // Command 5 plays from the playlist, as command 0 does from the music list. The next song then
    // comes from the playlist grid.
    panel.clickCommand(5);
    EXPECT_EQ(panel.playingList(), 1);
    EXPECT_EQ(panel.player().url(), nuit);
    QSignalSpy state(&panel.player(), &MediaPlayer::playStateChanged);
    ASSERT_TRUE(panel.player().playState() == MediaPlayer::Playing || state.wait(3000));
    waitForEnd(panel.player());
    panel.statusStep();
    EXPECT_EQ(panel.player().url(), soleil);
    EXPECT_EQ(panel.statusName()->text(), "ORION - SOLEIL");

    panel.playlistGrid()->setCurrentCell(0, 1);
    panel.clickCommand(10);
    EXPECT_EQ(fileBytes(file), "1\r\nOrion|Soleil|" + soleil + "\r\n");
    // Removing an entry also ends playback, so no song goes on whose row may be gone.
    EXPECT_EQ(panel.player().url(), "");

    // The playlist is removed first and its group afterwards; with the group its folder disappears
    // from the disk.
    panel.clickCommand(12);
    EXPECT_FALSE(fs::exists(file));
    panel.choosePlaylistGroup(1);
    panel.clickCommand(8);
    EXPECT_FALSE(fs::exists(pane.install / "media" / "son" / "Soir\xC3\xA9""es"));
    EXPECT_EQ(panel.playlistTree()->barCount(), 0);
}

TEST(MusicPane, ImportStopsAtTheCdCapacity)
{
    MusicPane pane("music_pane_capacity");
    auto& panel = *pane.panel;
    // The group and its playlist are written straight to disk, hence the listPlaylists call that
    // makes the panel notice them.
    const fs::path group = pane.install / "media" / "son" / "g";
    fs::create_directories(group);
    // Sparse files behind a 32 kbit/s frame header: 4000 bytes a second.
    for (const auto& [name, seconds] : { std::pair { "long - a.mp3", 4741 }, std::pair { "long - b.mp3", 4740 } }) {
        // The temporary stream is closed at the end of this statement, so the header is on disk
        // before the file is resized.
        std::ofstream(pane.music / name, std::ios::binary) << std::string("\xFF\xFB\x10\x00", 4);
        // At 4000 bytes a second the size alone sets the length: 4741 x 4000 bytes read as 4741
        // seconds, without writing that much data.
        fs::resize_file(pane.music / name, seconds * 4000);
    }
    std::ofstream(group / "l.dat", std::ios::binary) << "0\r\n";
    panel.listPlaylists();
    panel.choosePlaylist(1, 1);
    panel.searchBox()->setText("long");
    panel.searchMusicList();
    ASSERT_EQ(panel.musicList()->rowCount(), 2);
    panel.musicList()->setCurrentCell(0, 0);
    panel.clickCommand(9);
    // 4741 seconds are one too many and give the text 592 instead of a new row; 4740 seconds,
    // exactly 79 minutes, are still accepted.
    EXPECT_EQ(pane.dialogs.texts.back(), 592);
    EXPECT_EQ(panel.playlistGrid()->rowCount(), 0);
    panel.musicList()->setCurrentCell(1, 0);
    panel.clickCommand(9);
    ASSERT_EQ(panel.playlistGrid()->rowCount(), 1);
    // The gauge shows at most 78 minutes.
    EXPECT_EQ(panel.durationGauge()->value(), 4680);
    // The playlist holds 4740 seconds, but value and tooltip stop at 78 x 60 = 4680, a minute
    // below the import limit.
    EXPECT_EQ(panel.durationGauge()->toolTip(), "78:00");
}

TEST(MusicPane, FolderListsAreKeptInTheirFiles)
{
    MusicPane pane("music_pane_folders");
    auto& panel = *pane.panel;
    const fs::path other = pane.install / "autre musique";
    fs::create_directories(other);
    // In this dialog 6 adds a folder and 7 removes the selected one.
    pane.dialogs.threeAnswer = 6;
    pane.dialogs.folder = base::fileNameText(other);
    pane.dialogs.answers = { base::Text("  Autre ") };
    panel.clickCommand(18);
    // The file holds two lines per entry, the folder and then its name. The name typed as "  Autre
    // " is trimmed and put in lower case.
    EXPECT_EQ(fileBytes(pane.install / "adrmp3.dat"),
        base::fileNameText(pane.music).bytes() + "\r\nMusique\r\n" + base::fileNameText(other).bytes() + "\r\nautre\r\n");
    ASSERT_EQ(panel.folderChooser(0)->count(), 2);
    EXPECT_EQ(panel.configCombo(0)->itemText(1), "autre");

    pane.dialogs.answers = { base::Text("MUSIQUE") };
    panel.clickCommand(18);
    // Names are compared without regard to case: "MUSIQUE" clashes with "Musique", gives the text
    // 400 and adds nothing.
    EXPECT_EQ(pane.dialogs.texts.back(), 400);
    pane.dialogs.folder = base::Text("/a");
    panel.clickCommand(18);
    EXPECT_EQ(pane.dialogs.texts.back(), 590);
    EXPECT_EQ(panel.folderChooser(0)->count(), 2);

    // Removing the first entry makes the other one current.
    pane.dialogs.threeAnswer = 7;
    panel.configCombo(0)->setCurrentIndex(0);
    panel.clickCommand(18);
    // A name added is stored as typed (lower case) until the list is read and written again.
    EXPECT_EQ(fileBytes(pane.install / "adrmp3.dat"), base::fileNameText(other).bytes() + "\r\nautre\r\n");
    EXPECT_EQ(panel.currentFolder(0), base::fileNameText(other));
    panel.configCombo(0)->setCurrentIndex(0);
    panel.clickCommand(18);
    // Removing the last entry deletes the file instead of leaving an empty one, and the current
    // folder becomes empty.
    EXPECT_FALSE(fs::exists(pane.install / "adrmp3.dat"));
    EXPECT_EQ(panel.currentFolder(0), "");
    EXPECT_EQ(panel.folderChooser(0)->count(), 0);
}

TEST(MusicPane, CloseStopsEverythingAndIndexesOutsideDoNothing)
{
    MusicPane pane("music_pane_close");
    auto& panel = *pane.panel;
    panel.chooseLetterTab(14);
    panel.musicList()->setCurrentCell(0, 0);
    panel.clickCommand(0);
    panel.chooseMenuKey("config");
    // The panel itself is never shown in this test, so isVisible would be false throughout;
    // isVisibleTo tells whether the pane would appear along with its panel.
    EXPECT_TRUE(panel.configPane()->isVisibleTo(&panel));
    // Numbers outside the range of commands must be ignored without disturbing the open pane or
    // the song.
    panel.clickCommand(42);
    panel.clickCommand(-1);
    panel.chooseMenuKey("fermer");
    EXPECT_FALSE(panel.statusTimer().isActive());
    EXPECT_EQ(panel.player().url(), "");
    EXPECT_FALSE(panel.configPane()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.videoPane()->isVisibleTo(&panel));
    // The file manager is a tool that cannot open here: nothing happens but its request.
    panel.chooseMenuKey("fichier");
    EXPECT_EQ(pane.toolsOpened, std::vector<std::string> { "fichier" });
}

}

// After an import the list shows the letter of the song imported, not an empty letter.
TEST(MusicPane, AfterAnImportTheListShowsTheImportedSong)
{
    MusicPane pane("music_pane_import");
    auto& panel = *pane.panel;
    panel.chooseLetterTab(0);
    ASSERT_EQ(panel.musicList()->rowCount(), 0) << "tab A holds nothing";
    // Takes the place of the import tool: it adds a song to the music folder while the command
    // runs and returns whether that worked. It refers to the pane by reference and is kept inside
    // that same pane, so it cannot outlive it.
    pane.toolRun = [&](const std::string& tool, base::TextView) {
        return tool == "importer" && media::test::makeMp3(pane.music / "Zoé - Été indien.mp3", 1.0);
    };
    panel.clickCommand(36);
    ASSERT_EQ(pane.toolsOpened, std::vector<std::string> { "importer" });
    // The panel has read the folder again and left the empty tab A for the letter of the new file,
    // where it is the only song.
    ASSERT_EQ(panel.musicList()->rowCount(), 1);
    EXPECT_EQ(panel.musicList()->item(0, 1)->text(), QString::fromUtf8("Zoé"));
    EXPECT_EQ(panel.musicList()->item(0, 2)->text(), QString::fromUtf8("Été indien"));
}

TEST(MusicPane, TheBurnerIsGivenTheFilesOfTheChosenPlaylist)
{
    MusicPane pane("music_pane_burner");
    auto& panel = *pane.panel;
    for (const char* name : { "Orion - Soleil.MP3", "orion - nuit.mp3" })
        ASSERT_TRUE(media::test::makeMp3(pane.music / name, 1.0));
    pane.dialogs.answers = { base::Text("Gravure") };
    panel.clickCommand(7);
    panel.choosePlaylistGroup(1);
    pane.dialogs.answers = { base::Text("Pour le CD") };
    panel.clickCommand(11);
    panel.choosePlaylist(1, 1);
    panel.chooseLetterTab(14);
    // The songs are added in the reverse of their order in the music list, so the text given to
    // the burner shows that the playlist's order is followed.
    for (int row : { 1, 0 }) {
        panel.musicList()->setCurrentCell(row, 0);
        panel.clickCommand(9);
    }
    ASSERT_EQ(panel.playlistGrid()->rowCount(), 2);

    pane.dialogs.confirmAnswer = false;
    panel.clickCommand(26);
    // The question comes before the tool is opened, so a refusal leaves no request behind.
    EXPECT_TRUE(pane.toolsOpened.empty()) << "the burn was not confirmed";
    pane.dialogs.confirmAnswer = true;
    panel.clickCommand(26);
    ASSERT_EQ(pane.toolsOpened, std::vector<std::string> { "burner" });
    // The tool receives the full paths separated by line feeds, with none after the last.
    EXPECT_EQ(pane.toolInputs[0], base::fileNameText(pane.music / "Orion - Soleil.MP3") + "\n"
            + base::fileNameText(pane.music / "orion - nuit.mp3"));
}
