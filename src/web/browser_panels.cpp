// The panels of the browser that lie over the web view, and the cache
// finder its menu opens.

#include "web/browser_window.h"

#include "web/cache_finder_dialog.h"
#include "web/favourites_panel.h"
#include "web/local_sites_panel.h"
#include "web/page_structure_panel.h"
#include "web/site_archives_panel.h"
#include "web/web_view.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "forms/control.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace web {

void BrowserWindow::buildPanels()
{
    const auto reopened = [this] { m_picture1->setEnabled(true); };

    FavouritesHooks favourites;
    favourites.installFolder = m_context.installFolder;
    favourites.currentAddress = [this] { return qttext::fromQString(m_address->text()).bytes(); };
    favourites.openAddress = [this](const std::string& address) {
        openAddress(address);
        // The bar shows the address as stored; the view goes to its completed form.
        m_address->setText(qttext::toQString(base::TextView(base::trimBlanks(base::TextView(address)))));
    };
    favourites.closed = reopened;
    m_favourites = new FavouritesPanel(std::move(favourites), this);

    LocalSitesHooks sites;
    sites.installFolder = m_context.installFolder;
    sites.iisWebRoot = m_context.iisWebRoot;
    sites.openAddress = [this](const std::string& address) { openAddress(address); };
    sites.closed = reopened;
    m_localSites = new LocalSitesPanel(std::move(sites), this);

    SiteArchivesHooks archives;
    archives.installFolder = m_context.installFolder;
    archives.iisWebRoot = m_context.iisWebRoot;
    archives.closed = reopened;
    m_archives = new SiteArchivesPanel(std::move(archives), this);

    m_structure = new PageStructurePanel(reopened, this);
}

void BrowserWindow::showPanel(QWidget* panel)
{
    m_picture1->setEnabled(false);
    QWidget* const panels[] = { m_programPanel, m_favourites, m_localSites, m_archives };
    for (QWidget* other : panels)
        if (other != panel)
            other->hide();
    if (panel != m_structure)
        m_structure->closePanel();
    if (!panel)
        return;
    panel->show();
    panel->raise();
}

bool BrowserWindow::openPanelOfKey(const QString& key)
{
    if (key == "adresse") {
        m_favourites->layOutPanel();
        showPanel(m_favourites);
        m_favourites->pager()->hide();
        m_favourites->reloadAddressBookTree();
    } else if (key == "intranet") {
        showPanel(m_localSites);
        m_localSites->listLocalSites();
    } else if (key == "archiveur") {
        showPanel(m_archives);
        m_archives->listArchiveSources();
        m_archives->listSiteArchives();
    } else if (key == "analyse") {
        // The document is read asynchronously: the panel shows once its tree is built.
        showPanel(nullptr);
        m_structure->buildPageStructureTree(*m_view, [this] {
            m_structure->textBox()->clear();
            m_structure->show();
            m_structure->raise();
        });
    } else if (key == "cache") {
        showCacheFinder();
    } else {
        return false;
    }
    return true;
}

void BrowserWindow::showCacheFinder()
{
    std::vector<std::filesystem::path> folders = m_context.cacheSearchFolders;
    if (folders.empty()) {
        for (const QString& folder : m_view->cacheFolders())
            folders.push_back(base::fileNamePath(qttext::fromQString(folder)));
    }
    CacheFinderDialog finder(m_context.installFolder, std::move(folders));
    finder.load();
    finder.showModal();
}

}
