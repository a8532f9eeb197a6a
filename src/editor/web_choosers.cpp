// The web site, project and program choosers of the editor's web mode.

#include "editor/program_editor_panel.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/windows1252.h"
#include "common/user_messages.h"
#include "editor/display_names.h"
#include "editor/editor_texts.h"
#include "editor/program_lists.h"
#include "forms/control.h"

#include <QComboBox>

namespace editor {

using common::languageText;

// The text of the box is compared, not its index, so a typed name counts too, whatever its letter
// case or outer blanks.
bool ProgramEditorPanel::homeSiteChosen() const
{
    return base::equalsIgnoringCase(base::trimBlanks(qttext::fromQString(m_combo18->currentText())), languageText(IntranetSite));
}

// Shares the width up to Combo1 between the choosers: with 600 pixels, three of 200 for a site
// with projects, or two of 300 for the home site, which has no project chooser.
void ProgramEditorPanel::layOutWebChoosers()
{
    const int span = m_combo1->x() - m_combo18->x();
    if (!homeSiteChosen()) {
        const int w = span / 3;
        m_combo19->show();
        m_combo18->resize(w, m_combo18->height());
        m_combo19->setGeometry(m_combo18->x() + w, m_combo18->y(), w, m_combo18->height());
        m_combo20->setGeometry(m_combo19->x() + w, m_combo18->y(), w, m_combo18->height());
    } else {
        const int w = span / 2;
        m_combo19->hide();
        m_combo18->resize(w, m_combo18->height());
        m_combo20->setGeometry(m_combo18->x() + w, m_combo18->y(), w, m_combo18->height());
    }
}

void ProgramEditorPanel::listWebSites()
{
    // Clearing the list would also lose the text in the box, so it is kept aside and put back at
    // the end.
    const QString shown = m_combo18->currentText();
    m_combo18->clear();
    m_combo18->addItem(qttext::toQString(base::TextView(languageText(IntranetSite))));
    for (const auto& site : listWebFolders(webRoot(m_context.installFolder, m_context.iisWebRoot)))
        m_combo18->addItem(qttext::toQString(base::TextView(site)));
    m_combo18->setEditText(shown);
}

void ProgramEditorPanel::onWebSiteChosen()
{
    // Emptied first, so that after a change of site no folder of the former one stays current
    // while a project is still to be chosen.
    m_programFolder.clear();
    layOutWebChoosers();
    const auto root = webRoot(m_context.installFolder, m_context.iisWebRoot);
    if (!homeSiteChosen()) {
        m_combo19->clear();
        m_combo19->setEditText({});
        const auto site = base::lowerCase(base::trimBlanks(qttext::fromQString(m_combo18->currentText()))).bytes();
        // The text may have been typed, so just a plain name is turned into a folder below the
        // root. The projects are the folders inside the stored site name followed by "-qar".
        if (isPlainName(site))
            for (const auto& project : listWebFolders(foundEntry(root, webStoredName(site) + "-qar")))
                m_combo19->addItem(qttext::toQString(base::TextView(project)));
        // Programs belong to a project, so the former ones go until onWebProjectChosen lists new
        // ones.
        m_combo20->clear();
        m_combo20->setEditText({});
        return;
    }
    // The home site has no project level: its programs are listed straight from the root.
    m_programFolder = root;
    listThemePrograms();
}

void ProgramEditorPanel::onWebProjectChosen()
{
    const auto site = base::trimBlanks(qttext::fromQString(m_combo18->currentText()));
    const auto project = base::trimBlanks(qttext::fromQString(m_combo19->currentText()));
    if (site.empty() || project.empty())
        return;
    // When no folder can be worked out the current one is kept, and the listing below runs on it.
    if (const auto folder = chosenProgramFolder())
        m_programFolder = *folder;
    listThemePrograms();
}

void ProgramEditorPanel::onWebProgramChosen()
{
    // Reset before the program is opened, and also when the box turns out to be blank.
    silentBlockKey = 0;
    if (!base::trimBlanks(qttext::fromQString(m_combo20->currentText())).empty())
        openProgramFile();
}

}
