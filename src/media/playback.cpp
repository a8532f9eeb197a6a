// The media panel's player: playing a row of the music list or the playlist,
// stopping, the status step that follows playback and the video pane's boxes.

#include "media/media_panel.h"
#include "base/leading_number.h"
#include "media/table_cells.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <cmath>

namespace media {

namespace fs = std::filesystem;

namespace {

// The error code overload makes a path that can't be examined count as missing instead of
// throwing.
bool fileExists(const fs::path& path)
{
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

// Queued events, timer ticks among them, are handled inside this call, so members may have changed
// by the time it returns.
void letPendingMessagesRun()
{
    QApplication::processEvents();
}

}

// Clearing the busy flag matters as much as stopping the timer: left set, it would make statusStep
// skip every tick after the next start.
void MediaPanel::stopPlayback()
{
    m_timer1.stop();
    m_statusTimerBusy = false;
    m_label24->clear();
    m_label23->clear();
    closePlayer();
}

QWidget* MediaPanel::videoScreen()
{
    // Made on first use: a video widget takes long to make.
    if (!m_player.screen())
        m_player.screen(m_screenBox)->setGeometry(m_screenBox->rect());
    return m_player.screen();
}

// Asks for the screen without a parent, so closing never makes one; an existing screen is only
// hidden and is used again for the next video.
void MediaPanel::closePlayer()
{
    m_player.stop();
    m_player.close();
    if (auto* screen = m_player.screen())
        screen->hide();
}

// Rows count from 1 here and in cellText. The file is checked before stopPlayback, so a bad row or
// a missing file leaves the current playback alone, while an absent drive is noticed only after it
// has stopped.
void MediaPanel::playListRow(Grid grid, int row)
{
    if (row < 1)
        return;
    const QTableWidget* table = grid == Grid::Music ? m_listemp3 : m_lstlecture;
    if (row > table->rowCount())
        return;
    // The path is in column 4 of the music list but in column 3 of the playlist; columns 1 and 2
    // make up the title in both.
    const fs::path path = base::fileNamePath(base::trimBlanks(cellText(table, row, grid == Grid::Music ? 4 : 3)));
    if (!fileExists(path))
        return;
    stopPlayback();
    if (!isDrivePresent(path))
        return;
    m_player.setUrl(path);
    m_label23->setText(qttext::toQString(base::upperCase(cellText(table, row, 1)) + " - " + base::upperCase(cellText(table, row, 2))));
    // 0 is the music list, 1 the playlist and 2 a video; statusStep and stepMusic choose their
    // branch and table by it.
    m_playingList = grid == Grid::Music ? 0 : 1;
    m_timer1.start();
}

void MediaPanel::statusStep()
{
    if (m_statusTimerBusy)
        return;
    // stepVideo lets pending events run, so another tick can arrive before this one is done; the
    // flag turns that nested call away.
    m_statusTimerBusy = true;
    const std::string position = base::trimBlanks(base::TextView(m_player.currentPositionString())).bytes();
    if (m_playingList == 2)
        stepVideo(position);
    else
        stepMusic(position);
    m_statusTimerBusy = false;
}

// An empty position is taken as the end of the track, and the row after the table's current one is
// played. Selecting another row during playback therefore changes what comes next. Returns false
// once the timer has been stopped.
bool MediaPanel::stepMusic(const std::string& position)
{
    if (!position.empty()) {
        m_label24->setText(qttext::toQString(base::TextView(position)));
        return true;
    }
    m_label24->clear();
    m_label23->clear();
    QTableWidget* table = m_playingList == 0 ? m_listemp3 : m_lstlecture;
    // The current row counted from 1 is also the next row counted from 0. With three rows and
    // index 0 current, row is 1: index 1 gets selected and cellText is asked for row 2. No current
    // row gives 0 and the last one gives 3, and both end playback.
    const int row = table->currentRow() + 1;
    if (table->rowCount() == 0 || row < 1 || row >= table->rowCount()) {
        closePlayer();
        m_timer1.stop();
        return false;
    }
    table->setCurrentCell(row, 0);
    const int next = row + 1;
    const fs::path path = base::fileNamePath(base::trimBlanks(cellText(table, next, m_playingList == 0 ? 4 : 3)));
    if (!fileExists(path)) {
        m_timer1.stop();
        return false;
    }
    closePlayer();
    if (!isDrivePresent(path)) {
        m_timer1.stop();
        return false;
    }
    m_player.setUrl(path);
    m_label23->setText(qttext::toQString(base::upperCase(cellText(table, next, 1)) + " - " + base::upperCase(cellText(table, next, 2))));
    return true;
}

int MediaPanel::videoCountValue() const
{
    return base::roundToInt32(base::leadingNumber(qttext::fromQString(m_text8->text())));
}

// Acts at two moments: when the player is stopped without a position, it goes on to the next
// video, powers off or ends; when a video is playing, it carries out a pending change to the whole
// screen.
void MediaPanel::stepVideo(const std::string& position)
{
    // The player is closed and pending events are handled before the callback, which may be unset.
    auto powerOff = [this] {
        closePlayer();
        letPendingMessagesRun();
        if (m_context.powerOff)
            m_context.powerOff();
    };
    if (m_player.playState() == MediaPlayer::Stopped && position.empty()) {
        const int count = videoCountValue();
        // The count includes the video that just ended: 3 plays two more, going to 2 and then 1,
        // and at 1 the branch below ends the run.
        if (m_check2->isChecked() && count > 1) {
            closePlayer();
            // The item after the selected one of the open group, or its first when none is selected.
            const int group = m_listvid->selectedBar();
            const int index = m_listvid->selectedItem();
            // No item at the next index means the group is finished, whatever count is left, and
            // control drops to the end of this block.
            if (const auto* next = m_listvid->item(group, index + 1)) {
                const base::Text key = next->key;
                m_listvid->selectItem(group, index + 1);
                const fs::path path = base::fileNamePath(key);
                // The timer is left running here and for a missing file below. The selection has
                // already moved on, so a later step can try the item after it, and the count is
                // not used up.
                if (key.empty())
                    return;
                if (!isDrivePresent(path)) {
                    m_check2->setChecked(false);
                    m_text8->setText("1");
                    m_timer1.stop();
                    return;
                }
                if (!fileExists(path))
                    return;
                // No ticks are wanted while the next video is opened and events are let through;
                // the timer starts again once the screen is shown.
                m_timer1.stop();
                m_text8->setText(QString::number(std::max(0, videoCountValue() - 1)));
                closePlayer();
                videoScreen();
                m_player.setUrl(path);
                videoScreen()->show();
                letPendingMessagesRun();
                // 1 means the whole screen is wanted, 2 that a step has already switched to it.
                // Going back to 1 makes a later step switch again if the new video plays in its
                // panel.
                if (m_fullScreenState == 2)
                    m_fullScreenState = 1;
                m_timer1.start();
                return;
            }
            m_timer1.stop();
            if (m_check1->isChecked()) {
                powerOff();
                return;
            }
            m_check2->setChecked(false);
            m_text8->setText("1");
            m_fullScreenState = 0;
            return;
        }
        // Reached with a count of 1 or less: the run is over, so the box and the count are reset
        // before any power off.
        if (m_check2->isChecked()) {
            m_text8->setText("1");
            m_check2->setChecked(false);
            m_fullScreenState = 0;
            m_timer1.stop();
            letPendingMessagesRun();
            if (m_check1->isChecked())
                powerOff();
            return;
        }
        if (m_check1->isChecked()) {
            m_timer1.stop();
            powerOff();
        } else {
            m_fullScreenState = 0;
            m_timer1.stop();
        }
        return;
    }
    if (m_player.playState() == MediaPlayer::Playing && !position.empty() && m_fullScreenState == 1 && !m_player.fullScreen()) {
        m_player.setFullScreen(true);
        letPendingMessagesRun();
        m_fullScreenState = 2;
    }
}

// Works out which box was used from sender(), so it relies on being called through a signal. With
// both boxes clear there is nothing to wait for, and the status timer stops.
void MediaPanel::endOfPlaybackBox()
{
    if (!m_check1->isChecked() && !m_check2->isChecked()) {
        m_timer1.stop();
        m_statusTimerBusy = false;
        return;
    }
    auto* clicked = qobject_cast<QCheckBox*>(sender());
    QCheckBox* other = clicked == m_check1 ? m_check2 : m_check1;
    // Since one box is ticked and the other is not, the clicked one was just ticked, and the
    // status step has to start watching the video. If the other was ticked already, nothing is
    // restarted.
    if (m_player.playState() == MediaPlayer::Playing && !other->isChecked()) {
        m_playingList = 2;
        m_statusTimerBusy = false;
        m_timer1.start();
    }
}

void MediaPanel::toggleFullScreen()
{
    if (m_player.fullScreen()) {
        m_player.setFullScreen(false);
        m_fullScreenState = 0;
    } else {
        m_player.setFullScreen(true);
        m_fullScreenState = 1;
    }
}

}
