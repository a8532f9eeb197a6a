// The tool windows that the panels open.

#include "desktop/desktop_window.h"

#include "editor/program_editor_panel.h"
#include "imageeditor/opener.h"

#include <QCoreApplication>

namespace desktop {

imageeditor::ImageEditorSettings DesktopWindow::imageEditorSettings() const
{
    imageeditor::ImageEditorSettings settings;
    settings.launch = { m_context.installFolder, &m_engine, m_runner, m_context.keywords, m_context.currentDesktopFolder,
        [this] { m_editor->razlpa0(); }, m_context.restrictedMode };
    settings.workArea = geometry();
    settings.skinPictureFolder = m_context.skinPictureFolder;
    return settings;
}

bool DesktopWindow::openPanelTool(const std::string& tool, const std::string& input)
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
    // The sound and CD tools are not part of this desktop.
    return false;
}

}
