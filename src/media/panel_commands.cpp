// The media panel's commands: opening and closing it, its main-menu entries
// and what each of its buttons does.

#include "media/media_panel.h"

#include "common/user_messages.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTableWidget>

namespace media {

// Inserts the entries in front of the given action, in call order. The menu is the parent of each
// new action and deletes it along with itself.
void MediaPanel::addMenuEntries(QMenu* menu, QAction* before)
{
    auto add = [&](const char* key, int n) {
        auto* entry = new QAction(qttext::toQString(common::languageText(n)), menu);
        entry->setObjectName(key);
        // The key is captured as a pointer, which stays valid because the calls below pass string
        // literals.
        connect(entry, &QAction::triggered, this, [this, key] { chooseMenuKey(key); });
        menu->insertAction(before, entry);
    };
    auto separator = [&] { menu->insertSeparator(before); };
    add("musique", 559);
    add("video", 560);
    add("photo", 561);
    separator();
    add("config", 562);
    separator();
    add("fichier", 189);
    separator();
}

void MediaPanel::openPanel()
{
    listPlaylists();
    // With its signals blocked, setting the slider to the player's volume does not reach whatever
    // listens to the slider.
    m_slider1->blockSignals(true);
    m_slider1->setValue(m_player.volume());
    m_slider1->blockSignals(false);
    if (m_mediaListsLoaded)
        return;
    showBusy(true);
    readFolderList(2);
    readFolderList(1);
    readFolderList(0);
    showBusy(false);
    // Later openings stop at the test above and keep the lists. listPictures also reads this flag
    // and raises its own busy sign only once it is set.
    m_mediaListsLoaded = true;
}

void MediaPanel::closePanel()
{
    resetPicture();
    stopPlayback();
    m_configPane->hide();
    m_videoPane->hide();
    m_picturePane->hide();
}

// Clears the path along with the picture, since openPictureEditor takes the Tag for the file
// shown. Item 0 means that no picture is chosen; the current group stays.
void MediaPanel::resetPicture()
{
    m_znimage->clear();
    m_znimage->setProperty("Tag", QString());
    m_znimage->hide();
    showPictureThumbnails(0);
    m_currentPictureItem = 0;
}

// Each key handled here stops playback, and an unknown key does nothing. The music pane lies under
// the others, so "musique" reveals it by hiding the other three.
void MediaPanel::chooseMenuKey(const std::string& key)
{
    if (key == "fermer") {
        closePanel();
    } else if (key == "musique") {
        resetPicture();
        stopPlayback();
        m_configPane->hide();
        m_videoPane->hide();
        m_picturePane->hide();
    } else if (key == "video") {
        resetPicture();
        m_check1->setChecked(false);
        m_check2->setChecked(false);
        m_fullScreenState = 0;
        m_text8->setText("1");
        stopPlayback();
        m_configPane->hide();
        m_videoPane->raise();
        m_videoPane->show();
        m_picturePane->hide();
        // The list is filled only while it has no bars; later visits keep what was read.
        if (m_listvid->barCount() == 0) {
            m_listvid->hide();
            listVideos();
            m_listvid->show();
        }
    } else if (key == "photo") {
        resetPicture();
        stopPlayback();
        m_configPane->hide();
        m_picturePane->raise();
        m_picturePane->show();
        m_videoPane->hide();
        if (m_lstimage->barCount() == 0) {
            m_lstimage->hide();
            listPictures();
            m_lstimage->show();
        }
    } else if (key == "config") {
        stopPlayback();
        m_configPane->raise();
        m_configPane->show();
    } else if (key == "fichier") {
        stopPlayback();
        openToolWindow("fichier", {});
    }
}

// playListRow gets rows counted from 1, while the table counts from 0 and gives -1 without a
// current row, so 0 stands for no row.
void MediaPanel::clickCommand(int index)
{
    switch (index) {
    case 0: playListRow(Grid::Music, m_listemp3->currentRow() + 1); return;
    case 1: case 6: stopPlayback(); return;
    case 2: {
        const int row = m_listemp3->currentRow() + 1;
        // From row 3 the table moves to its index 1 and row 2 is played; row 1 has nothing before
        // it.
        if (row >= 2) {
            m_listemp3->setCurrentCell(row - 2, 0);
            playListRow(Grid::Music, row - 1);
        }
        return;
    }
    case 3: {
        const int row = m_listemp3->currentRow() + 1;
        // From row 3 of 5 the table moves to index 3, its fourth row; the last row stays put.
        if (m_listemp3->rowCount() > 0 && row >= 1 && row < m_listemp3->rowCount()) {
            m_listemp3->setCurrentCell(row, 0);
            playListRow(Grid::Music, row + 1);
        }
        return;
    }
    case 4: searchMusicList(); return;
    case 5: playListRow(Grid::Playlist, m_lstlecture->currentRow() + 1); return;
    case 7: createPlaylistGroup(); return;
    case 8: deletePlaylistGroup(); return;
    case 9: importIntoPlaylist(); return;
    case 10: removePlaylistEntry(); return;
    case 11: createPlaylist(); return;
    case 12: deletePlaylist(); return;
    case 13: m_player.pause(); return;
    case 14: m_player.play(); return;
    case 15: closePlayer(); return;
    case 16: m_configPane->hide(); return;
    case 17: collectPictures(); return;
    // The three buttons give folder kind 0, 1 or 2, in the order in which layOutPanes puts them
    // beside the folder boxes.
    case 18: case 19: case 20: addOrRemoveFolder(index - 18); return;
    case 21: case 26: case 27: case 28: case 31: case 36: launchTool(index); return;
    case 22: stepPicture(-1); return;
    case 23: stepPicture(1); return;
    case 24: switchThumbnailGrid(); return;
    case 25: openPictureEditor(); return;
    case 29: deleteMusicFile(); return;
    case 30: renameMusicFile(); return;
    case 32: printShownPicture(); return;
    case 35: printPlaylistCover(); return;
    case 33: movePlaylistEntry(-1); return;
    case 34: movePlaylistEntry(1); return;
    case 37: toggleFullScreen(); return;
    case 38: openVideoLibrary(); return;
    case 39: openPictureLibrary(); return;
    case 40: createPictureSubfolder(); return;
    case 41: deletePictureSubfolder(); return;
    default: return;
    }
}

}
