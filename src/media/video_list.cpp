// The video list: one group per first-level sub-folder of the current video
// folder holding videos at any depth, one item per video; a click on an item
// plays it.

#include "media/media_panel.h"

#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace media {

namespace fs = std::filesystem;

namespace {

// Expects a name already in lower case: "clip.mp4" passes, "CLIP.MP4" does not. Every ending
// accepted has four characters, which the captions below rely on.
bool isVideoName(const std::string& lowerName)
{
    if (lowerName.size() < 4)
        return false;
    const std::string ending = lowerName.substr(lowerName.size() - 4);
    return ending == ".avi" || ending == ".asf" || ending == ".mpg" || ending == ".flv" || ending == ".mp4";
}

}

void MediaPanel::listVideos()
{
    // Emptied first, so that a missing folder or drive leaves an empty list instead of the
    // previous one.
    m_listvid->removeBars();
    const fs::path folder = base::fileNamePath(m_currentFolders[1]);
    if (m_currentFolders[1].empty() || !isDrivePresent(folder))
        return;
    if (m_mediaListsLoaded)
        showBusy(true);
    QApplication::processEvents();
    std::vector<fs::path> files;
    base::collectFiles(folder, "*.*", files);
    // The list has not been hidden yet, so this way out just ends the busy display.
    if (files.empty()) {
        showBusy(false);
        return;
    }
    m_listvid->hide();
    struct Video {
        std::string group;    // the first sub-folder, as on disk
        fs::path relative;
        fs::path path;
    };
    std::vector<std::string> groups;
    std::vector<Video> videos;
    for (const auto& file : files) {
        const fs::path relative = file.lexically_relative(folder);
        // A file directly in the video folder has one path part and belongs to no group.
        // "Trips/2004/sea.avi" has three and goes to the group "Trips".
        if (std::distance(relative.begin(), relative.end()) < 2)
            continue;
        if (!isVideoName(base::lowerCase(base::trimBlanks(base::fileNameText(file.filename()))).bytes()))
            continue;
        const std::string group = base::fileNameText(*relative.begin()).bytes();
        // Groups keep the order in which their first video was found, and a folder without videos
        // gets none.
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
        videos.push_back({ group, relative, file });
    }
    for (const auto& group : groups) {
        m_listvid->addBar(base::TextView(base::lowerCase(group) + "\\"), common::CapitalizeFirst(base::TextView(group)));
        const int bar = m_listvid->barCount();
        // The file name without its four-character ending.
        const auto captionOf = [](const Video& video) {
            const base::Text name = base::fileNameText(video.path.filename());
            return common::CapitalizeFirst(name.substr(0, name.size() - 4));
        };
        for (const auto& video : videos) {
            if (video.group != group)
                continue;
            base::Text caption = captionOf(video);
            // Two videos of the group that would read alike show their path below the group.
            const auto alike = std::count_if(videos.begin(), videos.end(),
                [&](const Video& other) { return other.group == group && captionOf(other) == caption; });
            if (alike > 1)
                caption = common::CapitalizeFirst(base::fileNameText(video.relative.lexically_relative(video.group)));
            // The key is the file's own path: Linux file names are case-sensitive.
            m_listvid->addItem(bar, base::fileNameText(video.path), caption, VideoItemIcon);
        }
    }
    m_listvid->show();
    showBusy(false);
}

// A click on any group closes the player. The timer is marked busy and stopped first, so that it
// does not act on a player being closed.
void MediaPanel::clickVideoGroup(int)
{
    m_statusTimerBusy = true;
    m_timer1.stop();
    closePlayer();
}

void MediaPanel::clickVideo(int group, int item)
{
    const auto* entry = m_listvid->item(group, item);
    if (!entry)
        return;
    // From here on the previous video is given up, even if the new file turns out to be missing:
    // the timer stops and the player closes before the path is tested.
    m_listvid->selectItem(group, item);
    m_timer1.stop();
    m_statusTimerBusy = false;
    m_fullScreenState = 0;
    closePlayer();
    // listVideos() stored the full path as the key.
    const fs::path path = base::fileNamePath(entry->key);
    if (!isDrivePresent(path))
        return;
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return;
    // Called for its effect alone, before the player is given its file.
    videoScreen();
    m_player.setUrl(path);
    videoScreen()->setGeometry(m_screenBox->rect());
    videoScreen()->show();
    // The timer is needed for the two checked modes; with neither box checked it stays stopped.
    if (!m_check1->isChecked() && !m_check2->isChecked())
        return;
    // A count of 0 or less becomes 1, so the counted mode has at least one video to play.
    if (m_check2->isChecked() && videoCountValue() <= 0)
        m_text8->setText("1");
    // The timer's state is set before it starts.
    m_playingList = 2;
    m_statusTimerBusy = false;
    m_timer1.start();
}

void MediaPanel::openVideoLibrary()
{
    stopPlayback();
    openToolWindow("videos", {});
    readFolderList(1);
    // front() needs a non-empty list, so the chooser and m_folders[1] must be filled together. A
    // cleared folder makes listVideos() show an empty list.
    if (m_choosers[1]->count() == 0)
        m_currentFolders[1].clear();
    else
        m_currentFolders[1] = m_folders[1].front();
    m_listvid->hide();
    listVideos();
    // listVideos() can return before its own show(), so the list is shown again here.
    m_listvid->show();
}

}
