// The playlists: groups (folders of "media/son") holding playlist files, the
// tree that shows them, the grid of the chosen playlist, its duration gauge
// and the commands that change them.

#include "media/media_panel.h"

#include "audio/mp3_info.h"
#include "media/panel_dialogs.h"
#include "media/playlist_file.h"
#include "media/table_cells.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "controls/toolbox_bar.h"
#include "forms/control.h"
#include "base/text_encoding.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QProgressBar>
#include <QTableWidget>

#include <algorithm>

namespace media {

namespace fs = std::filesystem;

namespace {

constexpr int GaugeLimit = 4680;    // 78 minutes: the most the gauge shows
constexpr int CdCapacity = 4740;    // 79 minutes: the most a playlist takes

// Rows count from 1 here and in cellText(), columns from 0. The grid owns the new item and deletes
// the one it replaces, so an item pointer taken earlier for this cell is no longer valid.
void setCell(QTableWidget* grid, int row, int column, base::TextView text)
{
    auto* item = new QTableWidgetItem(qttext::toQString(text));
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setItem(row - 1, column, item);
}

// The visible entries of folder whose kind matches, in name order.
std::vector<fs::path> visibleEntries(const fs::path& folder, bool folders)
{
    std::vector<fs::path> entries;
    std::error_code error;
    // increment() resets error, so a failed test skips just that entry, while a failure to open or
    // advance ends the loop with what was found so far. Links are left out, even those to folders.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (base::fileNameText(it->path().filename()).starts_with('.') || it->is_symlink(error))
            continue;
        if (folders ? it->is_directory(error) : it->is_regular_file(error))
            entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A folder the user may write: read-only folders are no groups.
bool isWritableFolder(const fs::path& folder)
{
    std::error_code error;
    // The error is tested first because a failed status() can report unknown permissions, whose
    // bits would pass the mask. The owner's write bit decides, not the rights of the running user.
    const auto permissions = fs::status(folder, error).permissions();
    return !error && (permissions & fs::perms::owner_write) != fs::perms::none;
}

// 65 gives "01:05" and 4680 gives "78:00"; minutes are not carried into hours.
base::Text minutesAndSeconds(int seconds)
{
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return base::Text(twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60));
}

}

// Built from the names as they are on disk, not from the lower-case key. Both the group and the
// playlist must be selected; the callers here test the playlist name first, as an empty one would
// give just ".dat".
fs::path MediaPanel::playlistPath() const
{
    return m_context.installFolder / "media" / "son" / base::fileNamePath(m_selectedPlaylistGroup)
        / base::fileNamePath(m_selectedPlaylistName + ".dat");
}

// The selection goes with the bars, so that no command acts on a group or playlist the tree no
// longer shows.
void MediaPanel::clearPlaylistTree()
{
    m_listlec->removeBars();
    m_selectedPlaylistGroup.clear();
    m_selectedPlaylistName.clear();
    m_selectedPlaylistKey.clear();
    clearPlaylistGrid();
}

void MediaPanel::clearPlaylistGrid()
{
    // A gauge at 0 also means "nothing to burn or print" to launchTool() and printPlaylistCover().
    m_capmp3->setValue(0);
    m_capmp3->setToolTip({});
    m_lstlecture->clearContents();
    m_lstlecture->setRowCount(0);
    m_lstlecture->setColumnCount(4);
    m_lstlecture->setHorizontalHeaderLabels({ QString(), qttext::toQString(common::languageText(568)),
        qttext::toQString("  " + common::languageText(569)), QString() });
    // The hidden column 3 holds the path of each entry, which saving, the duplicate test and
    // playlistFiles() read back. Columns 1 and 2 show name and title.
    m_lstlecture->setColumnHidden(0, true);
    m_lstlecture->setColumnHidden(3, true);
    // Without a current cell currentRow() is -1, so the commands that work on row currentRow() + 1
    // get 0 and do nothing.
    m_lstlecture->setCurrentCell(-1, -1);
}

// Rebuilds the tree from the disk and drops the selection. The commands that create or delete
// groups and playlists end here instead of patching the tree.
void MediaPanel::listPlaylists()
{
    clearPlaylistTree();
    const fs::path root = m_context.installFolder / "media" / "son";
    for (const auto& folder : visibleEntries(root, true)) {
        if (!isWritableFolder(folder))
            continue;
        const base::Text name = base::fileNameText(folder.filename());
        // Keys are lower case, captions capitalized, tags as on disk: "Live.dat" in folder "Rock"
        // gets the bar key "rock", the item key "rock\live" and the tag "Live".
        m_listlec->addBar(base::lowerCase(name), common::CapitalizeFirst(name));
        auto& group = *m_listlec->bar(m_listlec->barCount());
        // The group folder as it is on disk, so that playlists are found whatever the case.
        group.tag = name;
        for (const auto& file : visibleEntries(folder, false)) {
            const base::Text fileName = base::fileNameText(file.filename());
            if (!base::matchesFileMask(fileName, "*.dat"))
                continue;
            // Drops the four characters of ".dat", which playlistPath() adds again.
            const base::Text playlist = fileName.substr(0, fileName.size() - 4);
            m_listlec->addItem(m_listlec->barCount(), base::lowerCase(name + "\\" + playlist), common::CapitalizeFirst(playlist),
                PlaylistItemIcon);
            // Tags the item just added, so this must follow addItem() directly.
            group.items.back().tag = playlist;
        }
    }
}

// Selects a group without a playlist: the grid is emptied, and createPlaylist() and
// deletePlaylistGroup() then work on this group. Playback stops even when the group does not
// exist.
void MediaPanel::choosePlaylistGroup(int group)
{
    stopPlayback();
    const auto* bar = m_listlec->bar(group);
    if (!bar)
        return;
    m_selectedPlaylistGroup = bar->tag;
    m_selectedPlaylistName.clear();
    m_selectedPlaylistKey.clear();
    clearPlaylistGrid();
}

void MediaPanel::choosePlaylist(int group, int playlist)
{
    stopPlayback();
    const auto* item = m_listlec->item(group, playlist);
    if (!item)
        return;
    m_selectedPlaylistKey = item->key;
    m_selectedPlaylistName = item->tag;
    // The group is set again because the item may belong to another bar than the last one chosen.
    // All of the selection must stand before readPlaylist(), which builds the file's path from it.
    m_selectedPlaylistGroup = m_listlec->bar(group)->tag;
    readPlaylist();
}

// Saves the rows of the grid to the selected playlist's file. With keepGrid the rows and the gauge
// stay as they are, which suits changes of order; otherwise the file is read again, so that
// blanked rows vanish and the gauge is recomputed.
void MediaPanel::writePlaylist(bool keepGrid)
{
    if (m_selectedPlaylistName.empty())
        return;
    m_lstlecture->hide();
    std::vector<PlaylistEntry> entries;
    for (int row = 1; row <= m_lstlecture->rowCount(); ++row)
        entries.push_back({ cellText(m_lstlecture, row, 1), cellText(m_lstlecture, row, 2), cellText(m_lstlecture, row, 3) });
    // The qualifier is needed: inside the class the plain name means the member function.
    media::writePlaylist(playlistPath(), entries);
    // The grid was hidden above and must be shown on both ways out; readPlaylist() does so at its
    // end.
    if (keepGrid)
        m_lstlecture->show();
    else
        readPlaylist();
}

// Fills the grid and the gauge from the selected playlist's file. Each entry's media file is
// opened for its duration, so the time taken grows with the list.
void MediaPanel::readPlaylist()
{
    if (m_selectedPlaylistName.empty())
        return;
    m_lstlecture->hide();
    clearPlaylistGrid();
    const auto entries = media::readPlaylist(playlistPath());
    m_lstlecture->setRowCount(static_cast<int>(entries.size()));
    int total = 0;
    for (int row = 1; row <= static_cast<int>(entries.size()); ++row) {
        const auto& entry = entries[row - 1];
        setCell(m_lstlecture, row, 0, {});
        setCell(m_lstlecture, row, 1, entry.name);
        setCell(m_lstlecture, row, 2, entry.title);
        setCell(m_lstlecture, row, 3, entry.path);
        total += audio::readMp3Info(mediaPath(entry.path)).duration;
    }
    // The gauge and its tip stop at the limit: a total of 4700 seconds shows as 4680, "78:00".
    total = std::min(total, GaugeLimit);
    m_capmp3->setValue(total);
    m_capmp3->setToolTip(qttext::toQString(minutesAndSeconds(total)));
    m_lstlecture->setCurrentCell(-1, -1);
    m_lstlecture->show();
}

// Asks for a confirmation, then for the name. A cancelled, blank, unfit or already used name ends
// the command without a message and without touching the disk.
void MediaPanel::createPlaylistGroup()
{
    stopPlayback();
    if (!m_context.dialogs->confirm(text(573), text(18)))
        return;
    const auto answer = m_context.dialogs->ask(text(573), {});
    if (!answer)
        return;
    const base::Text name = base::trimBlanks(*answer);
    // A group is one folder of "media/son".
    if (name.empty() || !base::isBareName(name))
        return;
    const fs::path folder = m_context.installFolder / "media" / "son" / base::fileNamePath(name);
    std::error_code error;
    if (fs::exists(folder, error))
        return;
    fs::create_directories(folder, error);
    QApplication::processEvents();
    listPlaylists();
}

// Deletes the selected group with the playlists in it, after a confirmation.
void MediaPanel::deletePlaylistGroup()
{
    stopPlayback();
    if (m_selectedPlaylistGroup.empty())
        return;
    if (!m_context.dialogs->confirm(text(25) + " : " + common::CapitalizeFirst(m_selectedPlaylistGroup), text(18)))
        return;
    const fs::path folder = m_context.installFolder / "media" / "son" / base::fileNamePath(m_selectedPlaylistGroup);
    std::error_code error;
    // The bare name keeps the deletion to one folder directly below "media/son". If the folder is
    // already gone, the tree is still listed afresh below.
    if (base::isBareName(m_selectedPlaylistGroup) && fs::is_directory(folder, error)) {
        base::emptyFolder(folder);
        // emptyFolder() may leave the folder itself, so the tree is removed if it still exists.
        if (fs::exists(folder, error))
            base::removeFolderTree(folder);
        QApplication::processEvents();
    }
    listPlaylists();
}

// Appends the current row of the music list to the selected playlist, unless it would get too long
// or already holds that path.
void MediaPanel::importIntoPlaylist()
{
    stopPlayback();
    const int musicRow = m_listemp3->currentRow() + 1;
    if (m_selectedPlaylistName.empty() || musicRow < 1)
        return;
    const base::Text name = cellText(m_listemp3, musicRow, 1);
    const base::Text title = cellText(m_listemp3, musicRow, 2);
    // The path keeps its letter case (Linux file names are case-sensitive); it is compared ignoring case.
    const base::Text path = base::trimBlanks(cellText(m_listemp3, musicRow, 4));
    const int duration = audio::readMp3Info(mediaPath(path)).duration;
    // With the gauge at 4500, a piece of 240 seconds makes 4740 and still fits; one of 241 is
    // refused. This test precedes the duplicate test, so a piece already listed can also bring up
    // the message.
    if (m_capmp3->value() + duration > CdCapacity) {
        m_context.dialogs->showLanguageText(592);
        return;
    }
    for (int row = 1; row <= m_lstlecture->rowCount(); ++row)
        if (base::equalsIgnoringCase(base::trimBlanks(cellText(m_lstlecture, row, 3)), path))
            return;
    const int row = m_lstlecture->rowCount() + 1;
    // The row must exist before its cells are set. Saving with a fresh read then brings the gauge
    // up to date.
    m_lstlecture->setRowCount(row);
    setCell(m_lstlecture, row, 1, name);
    setCell(m_lstlecture, row, 2, title);
    setCell(m_lstlecture, row, 3, path);
    writePlaylist(false);
}

// Removes the current row by blanking it: media::writePlaylist() leaves out entries with a blank
// path, and the fresh read closes the gap.
void MediaPanel::removePlaylistEntry()
{
    stopPlayback();
    const int row = m_lstlecture->currentRow() + 1;
    if (m_selectedPlaylistName.empty() || row < 1)
        return;
    if (!m_context.dialogs->confirm(text(25) + " : " + common::CapitalizeFirst(cellText(m_lstlecture, row, 2)), text(18)))
        return;
    for (int column = 1; column <= 3; ++column)
        setCell(m_lstlecture, row, column, {});
    writePlaylist(false);
}

// Creates an empty playlist in the selected group, with the same steps and silent endings as
// createPlaylistGroup().
void MediaPanel::createPlaylist()
{
    stopPlayback();
    if (m_selectedPlaylistGroup.empty())
        return;
    if (!m_context.dialogs->confirm(text(574), text(18)))
        return;
    const auto answer = m_context.dialogs->ask(text(574), {});
    if (!answer)
        return;
    const base::Text name = base::trimBlanks(*answer);
    // A playlist is one file of its group.
    if (name.empty() || !base::isBareName(name + ".dat"))
        return;
    const fs::path file = m_context.installFolder / "media" / "son" / base::fileNamePath(m_selectedPlaylistGroup)
        / base::fileNamePath(name + ".dat");
    std::error_code error;
    // Writing replaces a file, so an existing playlist must be ruled out first.
    if (fs::exists(file, error))
        return;
    // With no entries the file holds just the count line "0".
    media::writePlaylist(file, {});
    QApplication::processEvents();
    listPlaylists();
}

void MediaPanel::deletePlaylist()
{
    stopPlayback();
    if (m_selectedPlaylistName.empty())
        return;
    if (!m_context.dialogs->confirm(text(25) + " : " + common::CapitalizeFirst(m_selectedPlaylistName), text(18)))
        return;
    std::error_code error;
    fs::remove(playlistPath(), error);
    listPlaylists();
}

// Swaps the current row with the one by rows away and saves. by is meant to be -1 or 1: the tests
// below keep a single step inside the grid, not a longer one.
void MediaPanel::movePlaylistEntry(int by)
{
    stopPlayback();
    const int row = m_lstlecture->currentRow() + 1;
    const int rows = m_lstlecture->rowCount();
    if (m_selectedPlaylistName.empty() || rows < 2 || row < 1)
        return;
    if ((by < 0 && row < 2) || (by > 0 && row >= rows))
        return;
    const int other = row + by;
    for (int column = 1; column <= 3; ++column) {
        // The text is copied first, as setCell() replaces the item that holds it.
        const base::Text a = cellText(m_lstlecture, row, column);
        setCell(m_lstlecture, row, column, cellText(m_lstlecture, other, column));
        setCell(m_lstlecture, other, column, a);
    }
    // The grid is kept because the total does not change and a fresh read would lose the current
    // row.
    writePlaylist(true);
    // Follows the moved entry so that it can be moved again. Qt counts rows from 0: moving row 3
    // up gives other = 2 and the current row 1.
    m_lstlecture->setCurrentCell(other - 1, 1);
}

}
