#pragma once

// Picture5, the local sites panel of the browser: the sites of the web root
// in the toolbox bar bur1, the projects of the site clicked in the list
// Bbureau4, and the close toolbar Toolbar12. A double click on a project
// opens its start page in the browser.

#include "base/text_encoding.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QToolButton;

namespace controls {
class Cadres;
class CoolList;
class ToolboxBar;
}

namespace web {

struct LocalSitesHooks {
    std::filesystem::path installFolder;
    std::string iisWebRoot;
    // Opens an address as the address bar does.
    std::function<void(base::TextView)> openAddress;
    // The panel has closed: the web view takes input again.
    std::function<void()> closed;
};

class LocalSitesPanel : public QWidget {
    Q_OBJECT
public:
    LocalSitesPanel(LocalSitesHooks hooks, QWidget* parent);

    // Empties both lists and forgets the chosen site, then lists the sites.
    void listLocalSites();
    void layOutPanel();

    controls::ToolboxBar* siteList() const { return m_bur1; }
    controls::CoolList* projectList() const { return m_bbureau4; }
    QToolButton* closeButton() const { return m_toolbar12; }
    const base::Text& chosenSiteFolder() const { return m_chosenSiteFolder; }
    const base::Text& chosenSiteCaption() const { return m_chosenSiteCaption; }

private:
    void clearLocalSiteLists();
    void chooseSite(int item);
    void listSiteProjects();
    void openProjectPage();
    std::string siteAddressBase() const;

    LocalSitesHooks m_hooks;
    controls::Cadres* m_cadres10 = nullptr;
    controls::Cadres* m_cadres11 = nullptr;
    controls::ToolboxBar* m_bur1 = nullptr;
    controls::CoolList* m_bbureau4 = nullptr;
    QToolButton* m_toolbar12 = nullptr;

    base::Text m_chosenSiteFolder;   // ChosenSiteFolder: the key of the site clicked
    base::Text m_chosenSiteCaption;  // ChosenSiteCaption
    std::filesystem::path m_chosenSitePath;
};

}
