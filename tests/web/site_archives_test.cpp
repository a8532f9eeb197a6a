// The browser's local sites and archive panels over a real apache2: the
// sites and projects of the web root listed and opened, sites and projects
// archived, read back, described, renamed, deleted and installed, a damaged
// archive refused, and archives imported through the import dialog.

#include "served_install.h"
#include "support/event_wait.h"
#include "support/file_bytes.h"

#include "web/local_sites_panel.h"
#include "web/site_archives_panel.h"
#include "web/web_view.h"

#include "organiser/archive_import_dialog.h"

#include "base/compression.h"
#include "base/text.h"
#include "base/zim_archive.h"
#include "common/folder_lists.h"
#include "controls/cool_list.h"
#include "controls/toolbox_bar.h"
#include "forms/list_box.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::whenModal;
using namespace web::test;

// The key is the object name of an action below the main menu. The lookup is not checked, so the
// action has to exist. Triggering it directly runs its handler without opening the menu.
void chooseMenu(web::BrowserWindow& browser, const char* key)
{
    browser.mainMenu()->findChild<QAction*>(key)->trigger();
}

// Bars and items count from 1 here, and item 0 stands for the header of the bar.
void clickBar(controls::ToolboxBar& bar, int b, int item = 0)
{
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.areaOf(b, item).center());
}

// The captions come in the order of the bar's items, counted from 0: captions[1] belongs to the
// item that clickBar reaches with 2.
std::vector<std::string> captionsOf(const controls::ToolboxBar& bar, int b)
{
    std::vector<std::string> captions;
    for (const auto& item : bar.bar(b)->items)
        captions.push_back(item.caption.bytes());
    return captions;
}

// The names are sorted by their bytes, so capitals come before small letters: "Zeta.PHP" stands
// before "editions.php". An archive whose index can't be read gives an empty list, which a
// comparison with expected names then reports.
std::vector<std::string> entryNames(const fs::path& archive)
{
    std::vector<std::string> names;
    const auto index = base::zim::readIndex(archive);
    if (index)
        for (const auto& entry : index->entries)
            names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

// Clicks a command with the answers it asks for: a confirmation, then a name
// when one is given; the message shown, if any, is kept.
std::string runCommand(web::SiteArchivesPanel& panel, int command, const QString& name = {})
{
    // The clicker closes the message boxes from its timer, so it has to exist before the click and
    // live until the pending events have run. The answers below are also set up before the click,
    // because a modal dialog holds the click until it is closed.
    ModalClicker messages;
    answerChoice(true);
    // The test is for a null name, not an empty one: the default argument is null and sets up no
    // prompt answer, while an empty name passed on purpose would still be typed.
    if (!name.isNull())
        answerPrompt(name);
    click(*panel.commandButton(command));
    QApplication::processEvents();
    // ModalClicker keeps the caption of the box's button, and that caption is the message text
    // compared in the tests. When several boxes show, the last one counts. An empty result means
    // that no box was clicked, which is how the tests recognise a command that ends silently.
    return messages.shown.empty() ? std::string() : messages.shown.back();
}

TEST(LocalSites, ListsTheSitesAndOpensAProjectsStartPage)
{
    if (!apacheInstalled())
        GTEST_SKIP() << "apache2 is not installed";
    ServedInstall s("web-local-sites");
    // The title is put together by PHP from two pieces, so "Page un" can become the page title
    // only if the server ran the script. The bare source sent to the browser would not give it.
    s.write(s.root / "mon_site-qar" / "page_un-qar" / "index.php", "<?php echo '<title>Page ' . 'un</title>'; ?>\r\n");
    // One project gets both start pages with different titles, so the title shows which of them
    // was opened.
    s.write(s.root / "Demo-QAR" / "accueil-qar" / "index.html", "<title>Accueil html</title>\r\n");
    s.write(s.root / "Demo-QAR" / "accueil-qar" / "index.php", "<title>Accueil php</title>\r\n");
    for (const char* other : { "demo-qar2", "demo", ".cachee-qar" })
        fs::create_directories(s.root / other);
    ASSERT_TRUE(web::TheLocalWebServer().start());

    web::BrowserWindow browser(s.context());
    showBrowser(browser, web::TheLocalWebServer().rootAddress());
    ASSERT_TRUE(browser.menuEntry(13)->isVisible()) << "the local server runs";
    chooseMenu(browser, "intranet");
    auto& panel = *browser.localSitesPanel();
    auto& sites = *panel.siteList();
    auto& projects = *panel.projectList();
    ASSERT_TRUE(panel.isVisible());
    // The parent of the web view is disabled while the panel is open. Opening a project hides the
    // panel and enables it again, as checked further down.
    EXPECT_FALSE(browser.webView()->parentWidget()->isEnabled());
    // Hidden folders and folders without the suffix are no sites.
    ASSERT_EQ(captionsOf(sites, 1), (std::vector<std::string> { "Demo", "Mon site" }));
    // The key is the whole path in lower case, while the caption comes from the folder name:
    // "mon_site-qar" loses its suffix, its underscore becomes a blank and its first letter a
    // capital, giving "Mon site". Index 1 is the second site, since the items count from 0.
    EXPECT_EQ(sites.bar(1)->items[1].key, base::TextView(base::lowerCase((s.root / "mon_site-qar").string())));
    EXPECT_EQ(projects.listCount(), 0);

    // A double click before a site is chosen does nothing.
    QTest::mouseDClick(projects.listSurface(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(panel.isVisible());

    clickBar(sites, 1, 2);
    ASSERT_EQ(projects.listCount(), 1);
    EXPECT_EQ(projects.item(0).text, "Page un");
    capture(browser, "browser-local-sites.png");
    QTest::mouseClick(projects.listSurface(), Qt::LeftButton, {}, projects.rowRect(0).center());
    QTest::mouseDClick(projects.listSurface(), Qt::LeftButton, {}, projects.rowRect(0).center());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(browser.webView()->parentWidget()->isEnabled());
    // The address is built from the folder names on disk, not from the captions. The address bar
    // shows it at once, but the page loads later, so its title is waited for.
    const std::string address = web::TheLocalWebServer().rootAddress() + "mon_site-qar/page_un-qar/index.php";
    EXPECT_EQ(browser.addressBar()->text().toStdString(), address);
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Page un"; }, 20000)) << "the server ran the page";
    capture(browser, "browser-local-site-page.png");

    // Opening the panel again forgets the site; a project with both pages opens its HTML page,
    // in the case of its folder on disk.
    chooseMenu(browser, "intranet");
    EXPECT_TRUE(panel.chosenSiteFolder().empty());
    EXPECT_EQ(projects.listCount(), 0);
    clickBar(sites, 1, 1);
    ASSERT_EQ(projects.listCount(), 1);
    QTest::mouseClick(projects.listSurface(), Qt::LeftButton, {}, projects.rowRect(0).center());
    QTest::mouseDClick(projects.listSurface(), Qt::LeftButton, {}, projects.rowRect(0).center());
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Accueil html"; }, 20000));
    const std::string demo = web::TheLocalWebServer().rootAddress() + "Demo-QAR/accueil-qar/index.html";
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.pageAddress() == base::TextView(demo); }, 20000));
    EXPECT_EQ(browser.addressBar()->text().toStdString(), demo) << "the loaded page keeps the case of its folder";

    // The address typed again and Enter open the page again from the server, which tells the case
    // apart. The blank page is left only once it has shown its address.
    browser.webView()->navigate("about:blank");
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.addressBar()->text() == "about:blank"; }, 20000))
        << browser.addressBar()->text().toStdString();
    browser.addressBar()->setFocus();
    browser.addressBar()->selectAll();
    QTest::keyClicks(browser.addressBar(), QString::fromStdString(demo));
    QTest::keyClick(browser.addressBar(), Qt::Key_Return);
    // The blank page came in between, so this title can't be left over from the earlier load of
    // the same page.
    EXPECT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Accueil html"; }, 20000))
        << browser.webView()->title().toStdString();
    // Ends any load still running before the window goes. The locals are destroyed in reverse
    // order: first the browser, then the install, whose destructor stops the server.
    browser.webView()->stop();
}

// The order of the members matters: the browser takes its context from the install, and both
// archive paths are derived from it, so the install is declared first and destroyed last. The
// fixture itself starts no web server; the tests compare files on disk with what the panel lists.
struct Archiving : ::testing::Test {
    ServedInstall s { "web-site-archives" };
    web::BrowserWindow browser { s.context() };
    fs::path parc = s.install / "archive" / "parc";
    fs::path site = s.install / "archive" / "site";

    void SetUp() override
    {
        fs::create_directories(parc);
        fs::create_directories(site);
        // The site holds six files: one directly in it and five in its project. The import test
        // relies on this count.
        s.write(s.root / "mon_site-qar" / "index.php", "<p>Parc</p>\r\n");
        s.write(s.root / "mon_site-qar" / "page_un-qar" / "index.php", "<p>Page un</p>\r\n");
        // These bytes are not plain text: one lies above 0x7F, and there are a carriage return
        // with a line feed, a lone line feed and 0x1A. Any conversion of line ends or characters
        // on the way through an archive would change them.
        s.write(s.root / "mon_site-qar" / "page_un-qar" / "images" / "logo.txt", std::string("\x89PNG\r\n\x1a\n", 8));
        s.write(s.root / "mon_site-qar" / "page_un-qar" / "Zeta.PHP", "<p>Zeta</p>\r\n");
        // These two names differ only in the case of one letter. They are two files on a file
        // system that tells case apart, and an archive has to bring back both.
        s.write(s.root / "mon_site-qar" / "page_un-qar" / "Editions.php", "<p>Editions</p>\r\n");
        s.write(s.root / "mon_site-qar" / "page_un-qar" / "editions.php", "<p>editions</p>\r\n");
        // The panel is opened after the files are written, because its lists are filled when the
        // menu opens it. Tests that add archives by hand choose the menu entry again for the same
        // reason.
        showBrowser(browser, "about:blank");
        chooseMenu(browser, "archiveur");
    }
    void TearDown() override { browser.webView()->stop(); }

    web::SiteArchivesPanel& panel() { return *browser.archivesPanel(); }
    controls::ToolboxBar& sources() { return *panel().sourceList(); }
    controls::ToolboxBar& archives() { return *panel().archiveList(); }
};

// Goes through the panel by its command numbers: 0 archives a whole site, 1 archives one project,
// 4 saves the description and 5 installs the chosen archive. The later tests use 2 to rename, 3 to
// delete and 6 to open the import dialog.
TEST_F(Archiving, ArchivesAndInstallsAParkAndASiteByTheirCommands)
{
    ASSERT_TRUE(panel().isVisible());
    ASSERT_EQ(sources().barCount(), 1);
    EXPECT_EQ(sources().bar(1)->caption, "Mon site");
    EXPECT_EQ(captionsOf(sources(), 1), std::vector<std::string> { "Page un" });
    EXPECT_EQ(archives().bar(1)->caption, "Parc de sites");
    EXPECT_EQ(archives().bar(2)->caption, "Site intranet");

    // Nothing chosen: the archive commands do nothing.
    click(*panel().commandButton(0));
    EXPECT_TRUE(fs::is_empty(parc));

    // The header of a source bar stands for the whole site, which is what command 0 archives. The
    // typed name is stored in lower case behind the prefix "gpr-", so "Mon Site" becomes "gpr-mon
    // site.kkg", and "MON SITE" later meets the same file.
    clickBar(sources(), 1);
    EXPECT_EQ(runCommand(panel(), 0, "Mon Site"), "L'archive a \xe9t\xe9 cr\xe9\x65");
    const fs::path park = parc / "gpr-mon site.kkg";
    ASSERT_TRUE(fs::exists(park));
    // Entry names are relative to the archived site and use backslashes between folders.
    EXPECT_EQ(entryNames(park), (std::vector<std::string> { "index.php", "page_un-qar\\Editions.php", "page_un-qar\\Zeta.PHP",
                                    "page_un-qar\\editions.php", "page_un-qar\\images\\logo.txt", "page_un-qar\\index.php" }));
    ASSERT_EQ(captionsOf(archives(), 1), std::vector<std::string> { "Mon site" });
    // The same name again is refused.
    EXPECT_EQ(runCommand(panel(), 0, "MON SITE"), "Ce fichier existe d\xe9ja");

    clickBar(archives(), 1);
    clickBar(archives(), 1, 1);
    EXPECT_EQ(panel().detail(0)->text(), "Parc de sites");
    EXPECT_EQ(panel().detail(1)->text(), "Mon site");
    // The size is divided as a whole number, so it is rounded down: 1500 bytes show as "1 KO" and
    // fewer than 1024 as "0 KO".
    EXPECT_EQ(panel().detail(2)->text().toStdString(), std::to_string(fs::file_size(park) / 1024) + " KO");
    EXPECT_NE(panel().detail(3)->text(), "----");
    EXPECT_EQ(panel().description()->toPlainText(), "----") << "no description yet";

    panel().description()->setPlainText("  Le parc de test  ");
    EXPECT_EQ(runCommand(panel(), 4), "Infos mises a jours");
    // The description lies beside the archive under its name without the prefix. The blanks around
    // the text are trimmed and a line end is added, which is dropped again when the archive is
    // chosen and the text read back.
    EXPECT_EQ(fileBytes(parc / "mon site.txt"), "Le parc de test\r\n");
    clickBar(archives(), 1, 1);
    EXPECT_EQ(panel().description()->toPlainText(), "Le parc de test");
    capture(browser, "browser-archives.png");

    // Installed as a new site: the files come back byte for byte.
    EXPECT_EQ(runCommand(panel(), 5, "Copie du parc"), "Archive install\xe9\x65 avec succ\xe9s");
    // The folder name is made from the typed one: small letters, underscores for blanks, then the
    // suffix. "Copie du parc" gives "copie_du_parc-qar".
    const fs::path copy = s.root / "copie_du_parc-qar";
    for (const char* file : { "index.php", "page_un-qar/index.php", "page_un-qar/images/logo.txt", "page_un-qar/Zeta.PHP",
             "page_un-qar/Editions.php", "page_un-qar/editions.php" }) {
        ASSERT_TRUE(fs::exists(copy / file)) << file << " comes back with its name";
        EXPECT_EQ(fileBytes(copy / file), fileBytes(s.root / "mon_site-qar" / file)) << file;
    }
    // The new site is listed before the old one, so "Mon site" moves from bar 1 to bar 2. The
    // clicks on the sources below depend on this.
    ASSERT_EQ(sources().barCount(), 2) << "the sources are listed again";
    // An existing site of that name, in any case, is left alone.
    s.write(copy / "page_un-qar" / "index.php", "changed\r\n");
    // The file was changed just before, so a second installation over the folder would show by
    // bringing back the old text. The refusal comes without a message.
    clickBar(archives(), 1, 1);
    EXPECT_EQ(runCommand(panel(), 5, "COPIE DU PARC"), "");
    EXPECT_EQ(fileBytes(copy / "page_un-qar" / "index.php"), "changed\r\n");

    // A site archive of one project, installed into another site.
    ASSERT_EQ(sources().bar(2)->caption, "Mon site");
    clickBar(sources(), 2);
    clickBar(sources(), 2, 1);
    EXPECT_EQ(runCommand(panel(), 1, "Page"), "L'archive a \xe9t\xe9 cr\xe9\x65");
    // The entries of a site archive are relative to the project folder, so they carry no
    // "page_un-qar" in front, and the index page of the site itself is not among them.
    ASSERT_EQ(entryNames(site / "sit-page.kkg"),
        (std::vector<std::string> { "Editions.php", "Zeta.PHP", "editions.php", "images\\logo.txt", "index.php" }));
    clickBar(archives(), 2);
    clickBar(archives(), 2, 1);
    EXPECT_EQ(panel().detail(0)->text(), "Site intranet");
    // The chosen source bar is the target: the archive of one project becomes a new project folder
    // inside that site, here "copie_du_parc-qar/nouvelle_page-qar".
    clickBar(sources(), 1);
    EXPECT_EQ(runCommand(panel(), 5, "Nouvelle page"), "Archive install\xe9\x65 avec succ\xe9s");
    EXPECT_EQ(fileBytes(copy / "nouvelle_page-qar" / "images" / "logo.txt"), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(Archiving, RenamesAndDeletesAnArchiveWithItsDescription)
{
    clickBar(sources(), 1);
    runCommand(panel(), 0, "Demo");
    // The description and a second archive are put in place by hand, the latter as a copy under
    // another name. This gives the rename a text to carry along and a name to collide with.
    ASSERT_TRUE(base::writeWholeFile(parc / "demo.txt", "Ancien\r\n"));
    base::writeWholeFile(parc / "gpr-autre.kkg", fileBytes(parc / "gpr-demo.kkg"));
    chooseMenu(browser, "archiveur");
    ASSERT_EQ(captionsOf(archives(), 1), (std::vector<std::string> { "Autre", "Demo" }));

    // A bar header chosen: nothing to rename.
    clickBar(archives(), 1);
    // Clicked without any answer set up, since no prompt is expected while a header is chosen.
    click(*panel().commandButton(2));
    clickBar(archives(), 1, 2);
    EXPECT_EQ(runCommand(panel(), 2, "DEMO"), "") << "the same name in other letters";
    EXPECT_TRUE(fs::exists(parc / "gpr-demo.kkg"));
    EXPECT_EQ(runCommand(panel(), 2, "autre"), "Ce fichier existe d\xe9ja");
    // A name that leads out of the archive folder is dropped without a message, and the archive
    // keeps its name.
    EXPECT_EQ(runCommand(panel(), 2, "../Dehors"), "");
    EXPECT_TRUE(fs::exists(parc / "gpr-demo.kkg"));
    EXPECT_EQ(runCommand(panel(), 2, "Nouveau Nom"), "");
    EXPECT_TRUE(fs::exists(parc / "gpr-Nouveau Nom.kkg")) << "the typed case is kept";
    EXPECT_EQ(fileBytes(parc / "Nouveau Nom.txt"), "Ancien\r\n");
    EXPECT_FALSE(fs::exists(parc / "gpr-demo.kkg"));
    ASSERT_EQ(captionsOf(archives(), 1), (std::vector<std::string> { "Autre", "Nouveau Nom" }));

    clickBar(archives(), 1, 2);
    // Closing the confirmation counts as a no. The command is clicked directly here because
    // runCommand would answer yes.
    answerChoice(false);
    click(*panel().commandButton(3));
    EXPECT_TRUE(fs::exists(parc / "gpr-Nouveau Nom.kkg")) << "the confirmation was closed";
    runCommand(panel(), 3);
    EXPECT_FALSE(fs::exists(parc / "gpr-Nouveau Nom.kkg"));
    EXPECT_FALSE(fs::exists(parc / "Nouveau Nom.txt"));
    EXPECT_EQ(captionsOf(archives(), 1), std::vector<std::string> { "Autre" });
}

TEST_F(Archiving, ADamagedOrHostileArchiveInstallsNothing)
{
    // Entries that lead outside the new site, beside a good one.
    std::string hostile = std::string("\x03\x00\x02\x00", 4);
    for (const std::string name : { "..\\..\\dehors.txt", "ok.txt" }) {
        const std::string data = base::compressBytes("pris");
        // An entry is written as a name length of two bytes, the name, a data length of four bytes
        // and the compressed data. Lengths have their low byte first: "ok.txt" starts with 6 and
        // 0, and 300 bytes of data would be written as 0x2C, 0x01, 0, 0.
        hostile += std::string(1, char(name.size())) + '\0' + name;
        const auto n = static_cast<std::uint32_t>(data.size());
        hostile += std::string { char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char(n >> 24) } + data;
    }
    ASSERT_TRUE(base::writeWholeFile(parc / "gpr-piege.kkg", hostile));
    // The same archive without its last three bytes, so the data of its second entry ends before
    // the length it states.
    ASSERT_TRUE(base::writeWholeFile(parc / "gpr-court.kkg", hostile.substr(0, hostile.size() - 3)));
    chooseMenu(browser, "archiveur");
    ASSERT_EQ(captionsOf(archives(), 1), (std::vector<std::string> { "Court", "Piege" }));
    for (int item : { 1, 2 }) {
        clickBar(archives(), 1, item);
        EXPECT_EQ(runCommand(panel(), 5, "piege"), "Termin\xe9 sur erreur") << item;
        // A failed installation leaves no folder behind, not even one holding the good entry.
        EXPECT_FALSE(fs::exists(s.root / "piege-qar")) << item;
    }
    // Two steps up from "web/htdocs/piege-qar" is "web", where the first entry would land if its
    // name were followed. One step up, the web root, is checked as well.
    EXPECT_FALSE(fs::exists(s.install / "web" / "dehors.txt"));
    EXPECT_FALSE(fs::exists(s.root / "dehors.txt"));
    EXPECT_EQ(sources().barCount(), 1);
}

TEST_F(Archiving, AnOlderArchiveOfLowerCaseNamesInstallsUnlessTwoEntriesShareAName)
{
    // Builds an archive in memory in the layout of the test above, with the number of entries in
    // the third byte. The content of an entry is its own name, so an installed file tells which
    // entry it came from.
    const auto archive = [](std::initializer_list<const char*> names) {
        std::string bytes = std::string("\x03\x00", 2) + char(names.size()) + '\0';
        for (const std::string name : names) {
            const std::string data = base::compressBytes(name);
            const auto n = static_cast<std::uint32_t>(data.size());
            bytes += std::string(1, char(name.size())) + '\0' + name;
            bytes += std::string { char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char(n >> 24) } + data;
        }
        return bytes;
    };
    ASSERT_TRUE(base::writeWholeFile(parc / "gpr-ancien.kkg", archive({ "index.php", "images\\zeta.php" })));
    ASSERT_TRUE(base::writeWholeFile(parc / "gpr-double.kkg", archive({ "index.php", "editions.php", "editions.php" })));
    chooseMenu(browser, "archiveur");
    ASSERT_EQ(captionsOf(archives(), 1), (std::vector<std::string> { "Ancien", "Double" }));

    clickBar(archives(), 1, 1);
    EXPECT_EQ(runCommand(panel(), 5, "ancien"), "Archive install\xe9\x65 avec succ\xe9s");
    // The backslash in the entry name becomes a folder on disk, while the content still shows the
    // name as it was stored.
    EXPECT_EQ(fileBytes(s.root / "ancien-qar" / "images" / "zeta.php"), "images\\zeta.php");

    clickBar(archives(), 1, 2);
    EXPECT_EQ(runCommand(panel(), 5, "double"), "Termin\xe9 sur erreur") << "one of the two files would be lost";
    EXPECT_FALSE(fs::exists(s.root / "double-qar"));
}

TEST_F(Archiving, ImportsParkAndSiteArchivesThroughTheImportDialog)
{
    const fs::path outside = qaros::test::scratchFolder("web-site-archives-outside");
    // Six files written means that the whole site of the fixture went into the archive. The copy
    // under "sit-" below has the same bytes, so the prefix of the file name alone tells the two
    // kinds apart.
    ASSERT_TRUE(base::zim::writeArchive(s.root / "mon_site-qar", outside / "GPR-Ailleurs.kkg").written == 6);
    base::writeWholeFile(outside / "sit-Projet.kkg", fileBytes(outside / "GPR-Ailleurs.kkg"));
    base::writeWholeFile(outside / "bur-bureau.kkg", "desktop");
    // The existing file differs from the imported one in the case of its name and in its content,
    // so the import has to find it without regard to case and ask before replacing it.
    ASSERT_TRUE(base::writeWholeFile(parc / "gpr-ailleurs.kkg", "old"));

    ModalClicker messages;
    bool stayedOpen = false;
    // The handler runs while the click on command 6 is still held by the dialog, so the locals it
    // captures by reference are alive during its whole run.
    whenModal("Frmarcsite", [&](forms::Form& form) {
        auto& dialog = static_cast<organiser::ArchiveImportDialog&>(form);
        EXPECT_EQ(form.width(), form.toPixels(6735));
        dialog.lists().setFolder(base::TextView(outside.string()));
        auto& files = *static_cast<forms::ListBox*>(form.control("File1"));
        const auto import = [&](const std::string& name, bool replace) {
            for (int i = 0; i < files.count(); ++i)
                if (files.item(i) == base::TextView(name))
                    files.setListIndex(i);
            // A failed assertion here leaves the lambda but not the handler around it, so the
            // following imports are still tried.
            ASSERT_EQ(dialog.lists().selectedFile(), base::TextView(name));
            ModalClicker choices("Frmopt1");
            click(*form.control("Label1", 1));
            // A plain import asks one question, and replacing an existing archive asks a second
            // one. The desktop archive also gets its question, but it adds no message to the list
            // checked at the end.
            EXPECT_EQ(choices.shown.size(), replace ? 2u : 1u) << name;
            QApplication::processEvents();
        };
        ASSERT_EQ(files.count(), 3);
        import("GPR-Ailleurs.kkg", true);
        import("sit-Projet.kkg", false);
        import("bur-bureau.kkg", false);
        stayedOpen = form.isVisible();
        click(*form.control("Label1", 0));
    });
    click(*panel().commandButton(6));
    EXPECT_TRUE(stayedOpen) << "the dialog stays open for further imports";
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Ce fichier existe d\xe9ja", "Archive install\xe9\x65 avec succ\xe9s",
                            "Archive install\xe9\x65 avec succ\xe9s" }));
    EXPECT_EQ(fileBytes(parc / "gpr-ailleurs.kkg"), fileBytes(outside / "GPR-Ailleurs.kkg"));
    // The prefix chooses the folder, "gpr-" for parc and "sit-" for site in any case, and the
    // stored file name is in lower case.
    EXPECT_EQ(fileBytes(site / "sit-projet.kkg"), fileBytes(outside / "sit-Projet.kkg"));
    EXPECT_FALSE(fs::exists(s.install / "archive" / "bureau" / "bur-bureau.kkg")) << "no desktop archive in this dialog";
    EXPECT_EQ(captionsOf(archives(), 1), std::vector<std::string> { "Ailleurs" }) << "the lists are filled again";
    EXPECT_EQ(captionsOf(archives(), 2), std::vector<std::string> { "Projet" });
}

}
