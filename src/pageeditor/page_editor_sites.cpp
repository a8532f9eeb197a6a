// The sites and pages of the page editor: their lists, choosing one, and
// creating, renaming and deleting them.

#include "pageeditor/page_editor_window.h"

#include "pageeditor/page_editor_dialogs.h"
#include "pageeditor/site_tree.h"
#include "pageeditor/window_parts.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "forms/control.h"

#include <QListWidget>
#include <QTreeWidget>

#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

using common::languageText;
using parts::pathText;
using parts::withBlanks;

void PageEditorWindow::listSites()
{
    m_themeFolder.clear();
    m_siteFolder.clear();
    m_sites->clear();
    listPages();
    for (const auto& theme : listSiteFolders(webRoot())) {
        auto* bar = new QTreeWidgetItem(m_sites, { qttext::toQString(theme.title) });
        bar->setData(0, Qt::UserRole, pathText(theme.path));
        for (const auto& site : listSiteFolders(theme.path)) {
            auto* item = new QTreeWidgetItem(bar, { qttext::toQString(site.title) });
            item->setIcon(0, common::largeIcon(1));
            item->setData(0, Qt::UserRole, pathText(site.path));
        }
    }
    m_sites->expandAll();
}

void PageEditorWindow::chooseTheme(const fs::path& theme)
{
    hidePanels();
    m_themeFolder = theme;
    setEditorView(Design);
    loadBlankPage();
    m_pages->clear();
    m_pageFolder.clear();
    m_pageFileName.clear();
}

void PageEditorWindow::chooseSite(const fs::path& site)
{
    hidePanels();
    m_siteFolder = site;
    m_themeFolder = site.parent_path();
    setEditorView(Design);
    loadBlankPage();
    listPages();
}

void PageEditorWindow::listPages()
{
    m_pages->clear();
    m_pageFolder.clear();
    m_pageFileName.clear();
    if (m_siteFolder.empty())
        return;
    for (const auto& page : pageeditor::listPages(m_siteFolder)) {
        auto* item = new QListWidgetItem(common::largeIcon(1), qttext::toQString(page.title), m_pages);
        item->setData(Qt::UserRole, pathText(page.path));
    }
}

void PageEditorWindow::choosePage(const fs::path& page)
{
    hidePanels();
    m_pageFileName = base::fileNameText(page.filename());
    m_pageFolder = page.parent_path();
    setEditorView(tpediteur == 1 ? Source : Design);
    reloadPage();
    focusEditingView();
}

void PageEditorWindow::manage(const QString& key)
{
    hidePanels();
    auto& dialogs = *m_context.dialogs;
    auto report = [&dialogs](CreateResult result, int existsText) {
        if (result == CreateResult::Exists)
            dialogs.showText(existsText);
    };
    // A folder that exists, or a name that names none, stops the command with the lists as they are.
    auto createAndList = [&](CreateResult result) {
        report(result, 400);
        if (result != CreateResult::Exists && result != CreateResult::BadName)
            listSites();
    };
    if (key == "crtheme") {
        if (!dialogs.confirm(languageText(23)))
            return;
        if (const auto name = dialogs.askName(languageText(23), {}))
            createAndList(createSiteFolder(webRoot(), *name));
    } else if (key == "suptheme" || key == "supsite") {
        const fs::path folder = key == "suptheme" ? m_themeFolder : m_siteFolder;
        if (folder.empty())
            return;
        if (!dialogs.confirm(languageText(25) + " : " + displayName(base::fileNameText(folder.filename()))))
            return;
        deleteSiteFolder(webRoot(), folder);
        listSites();
    } else if (key == "crsite") {
        if (m_themeFolder.empty())
            return;
        const int kind = dialogs.chooseSiteKind();
        if (kind == 7)
            openSiteModelPanel();
        if (kind != 6)
            return;
        if (const auto name = dialogs.askName(languageText(402), {}))
            createAndList(createSiteFolder(m_themeFolder, *name));
    } else if (key == "crpage") {
        if (m_siteFolder.empty() || !dialogs.confirm(languageText(415)))
            return;
        std::error_code error;
        if (!fs::is_directory(m_siteFolder, error))
            return;
        if (const auto name = dialogs.askName(languageText(415), {})) {
            const auto result = createPage(m_siteFolder, *name);
            report(result, 183);
            if (result == CreateResult::Created) {
                m_pageFileName.clear();
                listPages();
            }
        }
    } else if (key == "renpage" || key == "suppage") {
        if (m_pageFileName.empty())
            return;
        base::Text current = base::lowerCase(m_pageFileName);
        current = base::trimBlanks(current.substr(0, current.size() - 4));
        const int verb = key == "renpage" ? 37 : 25;
        if (!dialogs.confirm(languageText(verb) + " : " + common::CapitalizeFirst(withBlanks(current))))
            return;
        const fs::path page = m_pageFolder / base::fileNamePath(m_pageFileName);
        std::error_code error;
        if (!fs::is_regular_file(page, error))
            return;
        if (key == "renpage") {
            const auto name = dialogs.askName(languageText(37), current);
            if (!name)
                return;
            const auto result = renamePage(page, *name);
            report(result, 183);
            if (result != CreateResult::Created)
                return;
        } else {
            fs::remove(page, error);
        }
        loadBlankPage();
        listPages();
    }
}

}
