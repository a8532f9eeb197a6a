// The buttons of the music pane that open the sound and CD tools.

#include "media/media_panel.h"

#include "audio/mp3_info.h"
#include "media/panel_dialogs.h"
#include "media/table_cells.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"
#include "qttext/qt_text.h"

#include <QApplication>
#include <QProgressBar>
#include <QTableWidget>

namespace media {

namespace fs = std::filesystem;

// Returns false when no tool opener is set or the tool reports failure. Pending events are handled
// before and after, so the panel is repainted around the tool's run.
bool MediaPanel::openToolWindow(const std::string& tool, const base::Text& input)
{
    QApplication::processEvents();
    const bool done = m_context.openTool && m_context.openTool(tool, input);
    QApplication::processEvents();
    return done;
}

// index is the number of the button pressed; numbers without a case do nothing.
void MediaPanel::launchTool(int index)
{
    const base::Text cancel = common::languageText(18);
    auto confirmed = [&](int n, const base::Text& more = {}) {
        return m_context.dialogs->confirm(common::languageText(n) + more, cancel);
    };
    switch (index) {
    case 21: {
        int row = 0;
        fs::path path;
        base::Text label;
        // musicCommandStart() fills row, path and label, so it must run before the label goes into
        // the question.
        if (!musicCommandStart(row, path, label) || !confirmed(632, " : " + label))
            return;
        const base::Text pathText = base::fileNameText(path);
        if (!m_context.openTool || !m_context.openTool("wave", pathText + "|" + label))
            return;
        // The tool may have changed the sound file, so its playing time is read again. The row
        // counts from 1, Qt's from 0.
        if (auto* cell = m_listemp3->item(row - 1, 3))
            cell->setText(qttext::toQString(playingTime(audio::readMp3Info(path).duration)));
        return;
    }
    case 26:
        stopPlayback();
        if (m_capmp3->value() == 0 || !confirmed(591))
            return;
        openToolWindow("burner", playlistFiles());
        return;
    case 27:
    case 28:
        stopPlayback();
        if (m_currentFolders[0].empty() || !confirmed(index == 27 ? 600 : 608))
            return;
        openToolWindow(index == 27 ? "ripper" : "recorder", m_currentFolders[0]);
        // Both tools can add files to the music folder, so it is listed again whatever the tool
        // returned.
        listMusicFiles(false, {});
        return;
    case 31:
        stopPlayback();
        if (confirmed(611))
            openToolWindow("cdplayer", {});
        return;
    case 36:
        stopPlayback();
        if (m_currentFolders[0].empty())
            return;
        // The names are taken before the tool opens; listNewMusic() needs that earlier state to
        // tell what was added.
        if (const auto before = musicFolderNames(); openToolWindow("importer", m_currentFolders[0]))
            listNewMusic(before);
        return;
    default:
        return;
    }
}

// The paths of the playlist in grid order, parted by line feeds with none at the end: two rows
// give "first\nsecond".
base::Text MediaPanel::playlistFiles() const
{
    base::Text files;
    for (int row = 1; row <= m_lstlecture->rowCount(); ++row)
        files += (row > 1 ? "\n" : "") + cellText(m_lstlecture, row, 3);
    return files;
}

void MediaPanel::setCdWriterPresent(bool present)
{
    m_cdWriterPresent = present;
    for (const int i : { 26, 27, 31, 35 })
        m_scom[i]->setVisible(present);
    // The panes are laid out once the buttons have their new visibility.
    layOutPanes();
}

}
