/*
 * Lists the sites of the web root, then the projects of the site clicked, and opens a project's
 * start page. listLocalSites fills bur1 and keeps each site's folder in its item's tag; a click
 * runs chooseSite, which stores the choice and lists the projects; a double click runs
 * openProjectPage, which turns the stored folder and the selected text into an address for the
 * openAddress hook. The constructor calls neither listLocalSites nor layOutPanel, so the owner has
 * to.
 */
#include "web/local_sites_panel.h"

#include "web/panel_common.h"
#include "web/local_web_server.h"
#include "web/site_folders.h"

#include "base/text.h"
#include "common/internet_session.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/cool_list.h"
#include "controls/toolbox_bar.h"
#include "editor/program_lists.h"
#include "forms/control.h"

#include <QStyle>
#include <QToolButton>

#include <utility>

namespace web {

namespace fs = std::filesystem;

LocalSitesPanel::LocalSitesPanel(LocalSitesHooks hooks, QWidget* parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName("Picture5");
    setAutoFillBackground(true);
    hide();

    // The two frames are created before the lists and the button, since Qt stacks later siblings
    // on top and these lie over the frames.
    m_cadres11 = new controls::Cadres(this);
    m_cadres11->setGeometry(panel::pixels(70), panel::pixels(60), panel::pixels(10155), panel::pixels(7575));
    m_cadres11->setALCap(2);
    m_cadres11->setTitre(6000);
    m_cadres11->setMDCad(1);
    m_cadres11->setCaption(base::upperCase(common::languageText(544)));
    m_cadres10 = new controls::Cadres(this);
    m_cadres10->setGeometry(panel::pixels(10560), panel::pixels(480), panel::pixels(3915), panel::pixels(6255));
    m_cadres10->setTypeCadre(29);
    m_cadres10->setMDCad(1);

    m_bur1 = controls::makePanelToolbox(this, "bur1");
    m_bur1->setGeometry(panel::pixels(10800), panel::pixels(800), panel::pixels(3460), panel::pixels(3735));
    m_bur1->setPictures(panel::sameIcon(style()->standardIcon(QStyle::SP_DirHomeIcon), 2));
    m_bur1->addBar("sites", common::CapitalizeFirst(common::languageText(544)));
    // Argument 1 is the item's number within the bar, counted from 1.
    m_bur1->on("ItemClick", [this](forms::Event& event) { chooseSite(event.args.at(1).toInt()); });

    m_bbureau4 = new controls::CoolList(this);
    m_bbureau4->setObjectName("Bbureau4");
    m_bbureau4->setGeometry(panel::pixels(1080), panel::pixels(1320), panel::pixels(7215), panel::pixels(750));
    m_bbureau4->setImageList(panel::sameIcon(style()->standardIcon(QStyle::SP_DirIcon), 2));
    m_bbureau4->setFont(QFont("Arial", 15));
    for (const auto& [name, value] : { std::pair { "ItemHeightAuto", 0 }, { "ItemHeight", 49 }, { "ItemOffset", 12 }, { "ItemTextLeft", 58 },
             { "BorderStyle", 0 }, { "WordWrap", 0 } })
        m_bbureau4->setProperty(name, value);
    m_bbureau4->on("DblClick", [this](forms::Event&) { openProjectPage(); });

    m_toolbar12 = new QToolButton(this);
    m_toolbar12->setObjectName("Toolbar12");
    m_toolbar12->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_toolbar12->setAutoRaise(true);
    m_toolbar12->setToolTip(qttext::toQString(common::languageText(2)));
    m_toolbar12->setGeometry(panel::pixels(480), panel::pixels(740), panel::pixels(600), panel::pixels(570));
    connect(m_toolbar12, &QToolButton::clicked, this, [this] {
        hide();
        if (m_hooks.closed)
            m_hooks.closed();
    });
}

// Needs a parent, whose whole area the panel takes. Heights and widths are worked out in twips and
// turned into pixels last: for a panel 9000 twips high, bur1 gets 9000 - 1020 - 120 = 7860.
void LocalSitesPanel::layOutPanel()
{
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    const double w = panel::twipsOf(width());
    const double h = panel::twipsOf(height());
    // The right frame moves to the right edge first, because the left frame is then stretched to
    // reach its x; bur1 and Bbureau4 in turn follow the frames' new places and sizes.
    m_cadres10->move(panel::pixels(w - panel::twipsOf(m_cadres10->width())), m_cadres10->y());
    m_cadres11->resize(m_cadres10->x() - m_cadres11->x(), panel::pixels(h - panel::twipsOf(m_cadres11->y()) - 60));
    m_cadres10->resize(m_cadres10->width(), panel::pixels(h - panel::twipsOf(m_cadres10->y()) - 60));
    m_bur1->setGeometry(m_cadres10->x() + panel::pixels(320), m_bur1->y(), m_bur1->width(), panel::pixels(h - 1020 - 120));
    m_bbureau4->resize(panel::pixels(panel::twipsOf(m_cadres11->width()) - panel::twipsOf(m_bbureau4->x()) - 260),
        panel::pixels(h - panel::twipsOf(m_bbureau4->y()) - 160 - 120));
}

// The stored choice goes together with the items. Left behind, it would still point
// openProjectPage at a site that may no longer be listed.
void LocalSitesPanel::clearLocalSiteLists()
{
    m_bur1->removeItems(1);
    m_chosenSiteFolder.clear();
    m_chosenSiteCaption.clear();
    m_chosenSitePath.clear();
    m_bbureau4->clear();
}

void LocalSitesPanel::listLocalSites()
{
    clearLocalSiteLists();
    for (const SiteFolder& site : listSiteFolders(editor::webRoot(m_hooks.installFolder, m_hooks.iisWebRoot))) {
        m_bur1->addItem(1, site.key, site.caption, 1);
        // The item just added is the last one, and items count from 1, so the bar's item count is
        // its number. The path is stored as text here and turned back by chooseSite.
        m_bur1->item(1, m_bur1->bar(1)->items.size())->tag = base::fileNameText(site.path);
    }
}

void LocalSitesPanel::chooseSite(int item)
{
    // A number without an item leaves the earlier choice and its projects as they are.
    const controls::ToolboxItem* site = m_bur1->item(1, item);
    if (!site)
        return;
    m_chosenSiteCaption = site->caption;
    m_chosenSiteFolder = site->key;
    m_chosenSitePath = base::fileNamePath(site->tag);
    listSiteProjects();
}

void LocalSitesPanel::listSiteProjects()
{
    // An empty caption counts as no choice, and the list is then left untouched.
    if (m_chosenSiteCaption.empty())
        return;
    m_bbureau4->clear();
    for (const SiteFolder& project : listSiteFolders(m_chosenSitePath))
        m_bbureau4->addItem(project.caption, 2, 2);
}

// The local server's address is used just when no iisWebRoot is set and that server runs;
// otherwise the intranet address stands in, even if the local server is merely stopped.
std::string LocalSitesPanel::siteAddressBase() const
{
    // The system's own server listens on the loopback address only: the
    // host name would not reach it.
    if (m_hooks.iisWebRoot.empty() && TheLocalWebServer().running())
        return TheLocalWebServer().rootAddress();
    common::InitIntranetAddress();
    return common::IntranetAddress();
}

void LocalSitesPanel::openProjectPage()
{
    if (m_chosenSiteFolder.empty())
        return;
    const int index = m_bbureau4->listIndex();
    // With no valid selection the text is empty and projectFolder decides; without a project
    // folder the panel stays open and no hook runs.
    const base::Text chosen = index >= 0 && index < m_bbureau4->listCount() ? m_bbureau4->item(index).text : base::Text();
    const auto project = projectFolder(m_chosenSitePath, chosen);
    if (!project)
        return;
    // The same root as in listLocalSites, so that the project's start page lies below it and can
    // be written as an address relative to it.
    const fs::path root = editor::webRoot(m_hooks.installFolder, m_hooks.iisWebRoot);
    const base::Text address = addressBelowRoot(root, projectStartPage(*project), base::TextView(siteAddressBase()));
    // The web view gets its input back before the address is opened. Either hook may be unset.
    if (m_hooks.closed)
        m_hooks.closed();
    if (m_hooks.openAddress)
        m_hooks.openAddress(address);
    hide();
}

}
