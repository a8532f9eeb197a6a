// The music list: the MP3 files of the current music folder by letter tab,
// search text or name, and the delete and rename commands on its rows.

#include "media/media_panel.h"

#include "audio/mp3_info.h"
#include "media/panel_dialogs.h"
#include "media/table_cells.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "forms/control.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>

#include <algorithm>

namespace media {

namespace fs = std::filesystem;

namespace {

// The item has no owner until setItem hands it to the table.
QTableWidgetItem* cell(base::TextView text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(qttext::toQString(text));
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

// The lower-case name serves sorting and matching; the path keeps the real spelling for opening
// the file.
struct MusicFile {
    base::Text lowerName;
    fs::path path;
};

// The visible "*.mp3" files directly in folder, in name order.
std::vector<MusicFile> musicFiles(const fs::path& folder)
{
    std::vector<MusicFile> files;
    std::error_code error;
    // An unreadable folder gives an empty list, and an error during the walk ends it with the
    // files found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const base::Text name = base::fileNameText(it->path().filename());
        if (name.starts_with('.') || !base::matchesFileMask(name, "*.mp3"))
            continue;
        // A separate error code, so that one entry that cannot be examined is skipped without
        // ending the loop, which tests error.
        std::error_code kind;
        if (!it->is_regular_file(kind))
            continue;
        files.push_back({ base::lowerCase(base::trimBlanks(name)), it->path() });
    }
    // listNewMusic searches these names by bisection and depends on this order.
    std::sort(files.begin(), files.end(), [](const MusicFile& a, const MusicFile& b) { return a.lowerName < b.lowerName; });
    return files;
}

}

void MediaPanel::resetMusicGrid()
{
    m_listemp3->clearContents();
    m_listemp3->setRowCount(0);
    m_listemp3->setColumnCount(5);
    m_listemp3->setHorizontalHeaderLabels({ QString(), qttext::toQString("  " + common::languageText(568)),
        qttext::toQString("  " + common::languageText(569)), qttext::toQString("  " + common::languageText(570)),
        QString() });
    // The hidden column holds the file name from which the delete and rename commands rebuild the
    // path.
    m_listemp3->setColumnHidden(4, true);
    m_listemp3->setCurrentCell(-1, -1);
}

std::vector<base::Text> MediaPanel::musicFolderNames() const
{
    // A snapshot to take before files are added and to give to listNewMusic afterwards. The names
    // stay sorted as musicFiles returned them.
    std::vector<base::Text> names;
    for (auto& file : musicFiles(base::fileNamePath(m_currentFolders[0])))
        names.push_back(std::move(file.lowerName));
    return names;
}

void MediaPanel::listNewMusic(const std::vector<base::Text>& namesBefore)
{
    for (const auto& file : musicFiles(base::fileNamePath(m_currentFolders[0]))) {
        // namesBefore must be sorted. The first name not found in it decides the tab, and the loop
        // ends there even if more files are new.
        if (std::binary_search(namesBefore.begin(), namesBefore.end(), file.lowerName))
            continue;
        if (const auto tab = tabForText(file.lowerName)) {
            // With signals blocked, changing the tab does not trigger its handlers; the list is
            // filled once, below.
            m_lstmp3->blockSignals(true);
            m_lstmp3->setCurrentIndex(*tab);
            m_lstmp3->blockSignals(false);
        }
        break;
    }
    listMusicFiles(false, {});
}

void MediaPanel::listMusicFiles(bool artistMode, const base::Text& text)
{
    if (m_mediaListsLoaded)
        showBusy(true);
    // In artist mode the name box is left alone, so the other names remain available to choose
    // from.
    if (!artistMode)
        m_combo27->clear();
    resetMusicGrid();
    const base::Text& folderText = m_currentFolders[0];
    const fs::path folder = base::fileNamePath(folderText);
    std::error_code error;
    // Each way out goes through here, so the busy display never outlasts the call.
    auto finish = [&] {
        showBusy(false);
        if (!folderText.empty())
            QApplication::processEvents();
    };
    if (folderText.empty() || !fs::is_directory(folder, error))
        return finish();
    // Brought to the same form as lowerName, since the comparisons below work on lower-case text.
    const base::Text search = base::lowerCase(base::trimBlanks(text));
    if (!search.empty()) {
        const auto tab = tabForText(search);
        // Text that belongs to no tab leaves the grid empty and the current tab unchanged.
        if (!tab)
            return finish();
        m_lstmp3->blockSignals(true);
        m_lstmp3->setCurrentIndex(*tab);
        m_lstmp3->blockSignals(false);
    }
    // Read only now, because the search above may have moved the tab.
    const int tab = m_lstmp3->currentIndex();
    std::vector<MusicFile> selected;
    for (auto& file : musicFiles(folder)) {
        // Without search text the tab alone decides; otherwise artistMode chooses which of the two
        // text matches applies.
        const bool chosen = search.empty() ? selectedByTab(file.lowerName, tab)
            : artistMode                   ? selectedByArtist(file.lowerName, search)
                                           : selectedBySearch(file.lowerName, search);
        if (chosen)
            selected.push_back(std::move(file));
    }
    if (selected.empty())
        return finish();
    m_listemp3->hide();
    // Override cursors stack, so this needs exactly one restore. The early returns all lie above
    // it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_listemp3->setRowCount(static_cast<int>(selected.size()));
    std::vector<base::Text> names;
    // row counts from 1 for the number shown, while the table counts from 0, hence row - 1.
    for (int row = 1; row <= static_cast<int>(selected.size()); ++row) {
        const auto& file = selected[row - 1];
        const int duration = audio::readMp3Info(file.path).duration;
        MusicName split = splitMusicName(musicDisplayText(file.lowerName));
        // The prefix also goes into names, so the name box groups these rows under the name the
        // grid shows.
        if (tab == DigitTab)
            split.name = "M " + split.name;
        m_listemp3->setItem(row - 1, 0, cell(runningNumber(row), Qt::AlignHCenter));
        m_listemp3->setItem(row - 1, 1, cell(common::CapitalizeFirst(split.name), Qt::AlignLeft));
        m_listemp3->setItem(row - 1, 2, cell(common::CapitalizeFirst(split.title), Qt::AlignLeft));
        m_listemp3->setItem(row - 1, 3, cell(playingTime(duration), Qt::AlignHCenter));
        // The path keeps the file's own letter case: Linux file names are case-sensitive.
        m_listemp3->setItem(row - 1, 4, cell(base::fileNameText(file.path), Qt::AlignLeft));
        names.push_back(split.name);
    }
    if (!artistMode) {
        std::vector<base::Text> items;
        // Each entry carries its count, as in "Abba (3)"; chooseName cuts it off again at the
        // bracket.
        for (const auto& run : nameRuns(names))
            items.push_back(common::CapitalizeFirst(run.name) + " (" + base::Text(std::to_string(run.count)) + ")");
        // Compared without letter case; entries that are then equal keep their order.
        std::stable_sort(items.begin(), items.end(),
            [](const base::Text& a, const base::Text& b) { return base::lowerCase(a) < base::lowerCase(b); });
        for (const auto& item : items)
            m_combo27->addItem(qttext::toQString(item));
    }
    QApplication::restoreOverrideCursor();
    m_listemp3->show();
    // No row stays current, so a delete or rename does nothing until the user picks one.
    m_listemp3->setCurrentCell(-1, -1);
    finish();
}

void MediaPanel::searchMusicList()
{
    stopPlayback();
    // Blank search text leaves the list as it is, though playback has already been stopped.
    const base::Text search = base::trimBlanks(qttext::fromQString(m_text13->text()));
    if (!search.empty())
        listMusicFiles(false, search);
}

void MediaPanel::chooseLetterTab(int tab)
{
    m_lstmp3->blockSignals(true);
    m_lstmp3->setCurrentIndex(tab);
    m_lstmp3->blockSignals(false);
    listMusicFiles(false, {});
}

void MediaPanel::chooseName(base::TextView item)
{
    const base::Text trimmed = base::trimBlanks(base::Text(item));
    if (trimmed.empty())
        return;
    stopPlayback();
    const auto bracket = trimmed.find('(');
    // "Abba (3)" becomes "Abba". A bracket at the very start would leave nothing, so then the
    // whole text is kept.
    const base::Text name = base::trimBlanks(bracket == base::Text::npos || bracket == 0 ? trimmed : trimmed.substr(0, bracket));
    if (!name.empty())
        listMusicFiles(true, name);
}

// Shared start of delete and rename. On true, row is the current row counted from 1, path names an
// existing file and playback is stopped; on false the command must end, and the outputs may be
// only partly filled.
bool MediaPanel::musicCommandStart(int& row, fs::path& path, base::Text& rowText)
{
    // With no current row Qt gives -1, which becomes 0 and is refused.
    row = m_listemp3->currentRow() + 1;
    if (row < 1)
        return false;
    path = base::fileNamePath(base::trimBlanks(cellText(m_listemp3, row, 4)));
    std::error_code error;
    // Checked before playback stops, so a row whose file has gone does not interrupt the music.
    if (!fs::is_regular_file(path, error))
        return false;
    stopPlayback();
    if (!isDrivePresent(path))
        return false;
    rowText = common::CapitalizeFirst(base::trimBlanks(cellText(m_listemp3, row, 1))) + " - "
        + common::CapitalizeFirst(base::trimBlanks(cellText(m_listemp3, row, 2)));
    return true;
}

void MediaPanel::deleteMusicFile()
{
    int row = 0;
    fs::path path;
    base::Text rowText;
    if (!musicCommandStart(row, path, rowText))
        return;
    // Playback is already stopped here and stays stopped if the user declines.
    if (!m_context.dialogs->confirm(text(25) + " : " + rowText, text(18)))
        return;
    std::error_code error;
    // remove also returns false, without an error, when the file vanished while the question was
    // open.
    const bool deleted = fs::remove(path, error);
    QApplication::processEvents();
    // A file that could not be deleted keeps its row.
    if (!deleted)
        return;
    // The last row is not just removed: the whole list is built again, which also refreshes the
    // name box.
    if (m_listemp3->rowCount() <= 1)
        listMusicFiles(false, {});
    else
        m_listemp3->removeRow(row - 1);
}

void MediaPanel::renameMusicFile()
{
    int row = 0;
    fs::path path;
    base::Text rowText;
    if (!musicCommandStart(row, path, rowText))
        return;
    if (!m_context.dialogs->confirm(text(37) + " : " + rowText, text(18)))
        return;
    // The row's text is offered for editing; no answer means the user cancelled.
    const auto answer = m_context.dialogs->ask(text(37), rowText);
    if (!answer)
        return;
    // The file gets its new name in lower case, whatever case was typed.
    const base::Text newText = base::lowerCase(base::trimBlanks(*answer));
    // Compared with the text shown in the row, so confirming the suggestion unchanged renames
    // nothing.
    if (newText.empty() || newText == base::lowerCase(rowText))
        return;
    // The new name is one file of the music folder.
    if (!base::isBareName(newText + ".mp3"))
        return;
    const fs::path newPath = path.parent_path() / base::fileNamePath(newText + ".mp3");
    std::error_code error;
    // Checked beforehand so that an existing file is reported to the user and not replaced.
    if (fs::exists(newPath, error)) {
        m_context.dialogs->showLanguageText(183);
        return;
    }
    const int failure = base::renameWithShell(path, newPath);
    QApplication::processEvents();
    // A refused rename leaves the row as it was.
    if (failure != 0)
        return;
    // The row is updated where it stands, without sorting again. Its hidden file name must change
    // too, or the next command on this row would look for the old file.
    const MusicName split = splitRenamedMusicName(newText);
    m_listemp3->item(row - 1, 1)->setText(qttext::toQString(common::CapitalizeFirst(split.name)));
    m_listemp3->item(row - 1, 2)->setText(qttext::toQString(common::CapitalizeFirst(split.title)));
    m_listemp3->item(row - 1, 4)->setText(qttext::toQString(base::fileNameText(newPath)));
}

}
