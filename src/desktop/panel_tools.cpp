// The tool windows that the panels open.

#include "desktop/desktop_window.h"

#include "base/install_folder.h"
#include "base/text_encoding.h"
#include "cdtools/audio_cd_burner.h"
#include "cdtools/cd_player.h"
#include "cdtools/cd_ripper.h"
#include "editor/program_editor_panel.h"
#include "imageeditor/opener.h"
#include "media/media_panel.h"
#include "media/panel_dialogs.h"
#include "soundtools/audio_importer.h"
#include "soundtools/sound_recorder_window.h"
#include "soundtools/wave_editor_window.h"

#include <QCoreApplication>

namespace desktop {

// Filled anew at each call, so the editor gets the desktop folder and window geometry of that
// moment. The callback captures this window, which must outlive its use.
imageeditor::ImageEditorSettings DesktopWindow::imageEditorSettings()
{
    imageeditor::ImageEditorSettings settings;
    settings.launch = { m_context.installFolder, &m_engine, m_runner, m_context.keywords, m_context.currentDesktopFolder,
        [this] { editorPanel().razlpa0(); }, m_context.restrictedMode };
    settings.workArea = geometry();
    settings.skinPictureFolder = m_context.skinPictureFolder;
    return settings;
}

// Gives false for a tool name it does not know and for a library or file manager whose callback is
// not set; the image editor and the importer report their own result.
bool DesktopWindow::openPanelTool(const std::string& tool, base::TextView input)
{
    if (tool == "fichier") {
        if (!m_tools.fileManager)
            return false;
        m_tools.fileManager();
        return true;
    }
    if (tool == "videos") {
        if (!m_tools.videoLibrary)
            return false;
        m_tools.videoLibrary();
        return true;
    }
    if (tool == "images") {
        if (!m_tools.pictureLibrary)
            return false;
        m_tools.pictureLibrary();
        return true;
    }
    if (tool == "editeur")
        return imageeditor::openImageEditorOnPicture(imageEditorSettings(), input, this);
    if (tool == "wave") {
        // The track's path, "|", the name shown.
        const base::Text given(input);
        // Splits at the first bar, so "a.wav|Song|2" gives the path "a.wav" and the name "Song|2".
        // Without a bar, substr(0, npos) takes the whole input as the path and the name stays
        // empty.
        const std::size_t bar = given.find('|');
        soundtools::showWaveEditor(m_context.installFolder, given.substr(0, bar), bar == base::Text::npos ? base::Text() : given.substr(bar + 1));
        return true;
    }
    if (tool == "recorder") {
        soundtools::showSoundRecorder(m_context.installFolder, input, &mediaPanel().player());
        return true;
    }
    if (tool == "importer") {
        soundtools::AudioImporterServices services { m_context.installFolder, {}, [this] { openDocumentation({}); }, m_tools.fileManager,
            m_context.skinPictureFolder };
        return soundtools::showAudioImporter(std::move(services), input);
    }
    if (tool == "burner" || tool == "ripper" || tool == "cdplayer")
        return openCdTool(tool, input);
    return false;
}

bool DesktopWindow::openCdTool(const std::string& tool, base::TextView input)
{
    const cdtools::CdToolContext context { m_context.installFolder, m_panelDialogs.get() };
    // Lets waiting events, such as repaints, be handled before the modal dialog takes over; the
    // call after the dialog does the same for what its closing leaves behind.
    QCoreApplication::processEvents();
    if (tool == "burner") {
        // The playlist's files, one a line, as program texts.
        const base::Text lines(input);
        std::vector<std::string> playlist;
        // For "a\nb\n" this takes "a" from 0 to 1 and "b" from 2 to 3, then stops at 4, so a final
        // line end adds no entry. An empty line in the middle does add one.
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t end = std::min(lines.find('\n', start), lines.size());
            playlist.push_back(base::fileNamePath(lines.substr(start, end - start)));
            start = end + 1;
        }
        cdtools::AudioCdBurner(context, playlist, this).exec();
    } else if (tool == "ripper") {
        cdtools::CdRipper(context, base::fileNamePath(input), this).exec();
    } else {
        cdtools::CdPlayer(context, this).exec();
    }
    QCoreApplication::processEvents();
    // True means that the tool was shown, whatever the dialog's own result was.
    return true;
}

}
