// The browser's page analysis over a real apache2: the structure tree of a
// page with nested frames, the texts its nodes show; and the cache finder
// driven through its dialog: a search, an edited list stored, the automatic
// cleaning switched and the listed folders cleaned.

#include "served_install.h"
#include "support/event_wait.h"
#include "support/file_bytes.h"

#include "web/cache_finder_dialog.h"
#include "web/page_structure_panel.h"
#include "web/web_view.h"

#include "base/file_operations.h"
#include "common/browser_caches.h"
#include "forms/check_box.h"
#include "forms/text_box.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QPointer>
#include <QWindow>
#include <QMenu>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::whenModal;
using namespace web::test;

QTreeWidgetItem* nodeOf(QTreeWidget& tree, const QString& key)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

QString clickNode(QTreeWidget& tree, QPlainTextEdit& box, const QString& key)
{
    QTreeWidgetItem* node = nodeOf(tree, key);
    if (!node)
        return "<no node " + key + ">";
    tree.scrollToItem(node);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
    return box.toPlainText();
}

TEST(PageStructure, ShowsThePageAndItsNestedFrames)
{
    if (!apacheInstalled())
        GTEST_SKIP() << "apache2 is not installed";
    ServedInstall s("web-page-structure");
    const fs::path site = s.root / "cadres-qar" / "accueil-qar";
    // The frames are written in the page: a frame's own request to the server costs seconds here.
    s.write(site / "index.html", "<html><head><title>Accueil</title></head><body>"
                                 "<iframe srcdoc=\"<title>Un</title>premier\"></iframe>"
                                 "<iframe srcdoc=\"<title>Deux</title><iframe srcdoc='<title>Dix</title>le dixieme'></iframe>\"></iframe>"
                                 "</body></html>");
    s.write(site / "seule.html", "<html><head><title>Seule</title></head><body>sans cadre</body></html>");
    ASSERT_TRUE(web::TheLocalWebServer().start());

    web::BrowserWindow browser(s.context());
    const std::string page = web::TheLocalWebServer().rootAddress() + "cadres-qar/accueil-qar/index.html";
    showBrowser(browser, page);
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.pageAddress() == base::TextView(page); }, 20000));

    auto& panel = *browser.structurePanel();
    auto& tree = *panel.tree();
    auto& box = *panel.textBox();
    browser.mainMenu()->findChild<QAction*>("analyse")->trigger();
    ASSERT_TRUE(qaros::test::waitFor([&] { return panel.isVisible(); }, 10000));
    EXPECT_FALSE(browser.webView()->parentWidget()->isEnabled());
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem* main = tree.topLevelItem(0);
    EXPECT_EQ(main->text(0), "Page principale");
    ASSERT_EQ(main->childCount(), 3);
    EXPECT_EQ(main->child(0)->text(0), "Titre");
    EXPECT_EQ(main->child(1)->text(0), "Adresse");
    EXPECT_EQ(main->child(2)->text(0), "Html");
    EXPECT_TRUE(main->isExpanded());
    QTreeWidgetItem* frames = tree.topLevelItem(1);
    EXPECT_EQ(frames->text(0), "Frame");
    ASSERT_EQ(frames->childCount(), 2);
    EXPECT_EQ(frames->child(0)->text(0), "FRAME(0)");
    EXPECT_EQ(frames->child(1)->text(0), "FRAME(1)");
    ASSERT_EQ(frames->child(1)->childCount(), 4);
    EXPECT_EQ(frames->child(1)->child(3)->text(0), "FRAME(10)");
    EXPECT_EQ(frames->child(1)->child(3)->childCount(), 3);

    EXPECT_EQ(clickNode(tree, box, "PPT"), "Accueil");
    EXPECT_EQ(clickNode(tree, box, "PPU").toStdString(), page);
    EXPECT_TRUE(clickNode(tree, box, "PPH").startsWith("<html><head><title>Accueil</title>"));
    EXPECT_EQ(clickNode(tree, box, "F0T"), "Un");
    EXPECT_TRUE(clickNode(tree, box, "F10H").contains("le dixieme"));
    EXPECT_EQ(clickNode(tree, box, "F10U"), "about:srcdoc");
    capture(browser, "browser-page-structure.png");
    for (const char* empty : { "PP", "FP", "F1" })
        EXPECT_EQ(clickNode(tree, box, empty), "") << empty;

    // Another page: the panel closes when it completes; a build drops the old nodes.
    clickNode(tree, box, "PPT");
    browser.openAddress(base::TextView(web::TheLocalWebServer().rootAddress() + "cadres-qar/accueil-qar/seule.html"));
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.pageAddress().ends_with("seule.html"); }, 20000));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(box.toPlainText().isEmpty());
    EXPECT_TRUE(browser.webView()->parentWidget()->isEnabled()) << "the page takes input again";
    browser.mainMenu()->findChild<QAction*>("analyse")->trigger();
    ASSERT_TRUE(qaros::test::waitFor([&] { return panel.isVisible(); }, 10000));
    EXPECT_EQ(tree.topLevelItemCount(), 1) << "no frames, no \"Frame\" root";
    EXPECT_EQ(clickNode(tree, box, "PPT"), "Seule");
    click(*panel.closeButton());
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(browser.webView()->parentWidget()->isEnabled());
    browser.webView()->stop();
}

TEST(CacheFinder, FindsStoresAndCleansTheCacheFolders)
{
    ServedInstall s("web-cache-finder");
    const fs::path profile = qaros::test::scratchFolder("web-cache-profile");
    for (const char* folder : { "Cache/Cache_Data", "Code Cache/js", "Local Storage", "cookies", "cookiesX", "cookiesXY" })
        fs::create_directories(profile / folder);
    ASSERT_TRUE(base::writeWholeFile(profile / "Cache" / "Cache_Data" / "data_1", "cached"));
    base::setDeletableRoots({ profile });
    auto& caches = common::TheBrowserCaches();
    const common::BrowserCaches saved = caches;
    caches = {};

    auto context = s.context();
    context.cacheSearchFolders = { s.install / "absent", profile };
    web::BrowserWindow browser(context);
    showBrowser(browser, "about:blank");

    std::vector<std::string> found;
    std::string afterSearch;
    ModalClicker messages;
    whenModal("Frmentre7", [&](forms::Form& form) {
        auto& finder = static_cast<web::CacheFinderDialog&>(form);
        click(*form.control("Label5"));
        for (int k = 0; k < web::CacheFinderDialog::ShownFolders; ++k)
            found.push_back(finder.folderBox(k).text().bytes());
        afterSearch = fileBytes(s.install / "cache.dat");
        capture(form, "browser-cache-finder.png");

        // Box 1 emptied by keys, the automatic cleaning ticked, the list stored.
        auto* second = finder.folderBox(1).findChild<QLineEdit*>();
        second->setFocus();
        QTest::keyClick(second, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(second, Qt::Key_Delete);
        click(*static_cast<forms::CheckBox&>(*form.control("Check1")).findChild<QCheckBox*>());
        EXPECT_EQ(common::TheBrowserCaches().cleanEnabled, 1);
        click(*form.control("Label4"));
        click(*form.control("Flatbtn1"));
        click(*form.control("FlatBtn2"));
    });
    browser.mainMenu()->findChild<QAction*>("cache")->trigger();

    const std::string p = profile.string();
    // Sub-folders are tested first; "cookies" with more than one character after it is not taken.
    EXPECT_EQ(found, (std::vector<std::string> { p + "/Cache", p + "/Code Cache", p + "/cookies", p + "/cookiesX", "", "", "", "", "", "" }));
    EXPECT_EQ(afterSearch, "0\r\n4\r\n" + p + "/Cache\r\n" + p + "/Code Cache\r\n" + p + "/cookies\r\n" + p + "/cookiesX\r\n");
    EXPECT_EQ(fileBytes(s.install / "cache.dat"), "1\r\n3\r\n" + p + "/Cache\r\n" + p + "/cookies\r\n" + p + "/cookiesX\r\n");
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], "Mise a jours effectu\xe9");
    EXPECT_TRUE(messages.shown[1].ends_with(": 1")) << messages.shown[1];
    EXPECT_FALSE(fs::exists(profile / "Cache" / "Cache_Data" / "data_1"));

    // Every box emptied: the file goes.
    whenModal("Frmentre7", [&](forms::Form& form) {
        auto& finder = static_cast<web::CacheFinderDialog&>(form);
        for (int k = 0; k < web::CacheFinderDialog::ShownFolders; ++k)
            finder.folderBox(k).setText({});
        click(*form.control("Label4"));
        click(*form.control("Flatbtn1"));
        click(*form.control("FlatBtn2"));
    });
    browser.mainMenu()->findChild<QAction*>("cache")->trigger();
    EXPECT_FALSE(fs::exists(s.install / "cache.dat"));
    EXPECT_TRUE(common::TheBrowserCaches().folders.empty());
    EXPECT_EQ(messages.shown.size(), 3u) << "cleaning an empty list shows nothing";
    caches = saved;
}

TEST(CacheFinder, AListThatCannotBeStoredIsReportedAsAFailure)
{
    const fs::path install = qaros::test::scratchFolder("web-cache-unstored");
    // A folder in the list file's place: the list cannot be written.
    fs::create_directories(install / "cache.dat" / "kept");
    auto& caches = common::TheBrowserCaches();
    const common::BrowserCaches saved = caches;
    caches = {};
    ModalClicker messages;
    {
        web::CacheFinderDialog finder(install, {});
        finder.load();
        finder.show();
        finder.folderBox(0).setText(base::fileNameText(install / "Cache"));
        click(*finder.control("Label4"));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Termin\xe9 sur erreur");
    EXPECT_TRUE(fs::is_directory(install / "cache.dat" / "kept"));
    caches = saved;
}


// Files below folder, hidden ones too.
int filesBelow(const fs::path& folder)
{
    int count = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        count += it->is_regular_file(error) ? 1 : 0;
    return count;
}

TEST(CacheFinder, TheEnginesPageCacheIsFoundAndCleanedFromTheMenu)
{
    if (!apacheInstalled())
        GTEST_SKIP() << "apache2 is not installed";
    ServedInstall s("web-engine-cache");
    s.write(s.root / "cache.htm", "<html><head><title>Mise en cache</title></head><body><p>Gardée</p></body></html>");
    ASSERT_TRUE(web::TheLocalWebServer().start());
    const fs::path cache = fs::path(web::webEngineDataFolder().toStdString()) / "cache";
    base::setDeletableRoots({ s.install, fs::path(web::webEngineDataFolder().toStdString()) });
    auto& caches = common::TheBrowserCaches();
    const common::BrowserCaches saved = caches;
    caches = {};

    web::BrowserWindow browser(s.context());
    showBrowser(browser, web::TheLocalWebServer().rootAddress() + "cache.htm");
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Mise en cache"; }, 20000));
    ASSERT_TRUE(qaros::test::waitFor([&] { return filesBelow(cache) > 0; }, 20000)) << "the engine keeps its page cache in " << cache;

    std::vector<std::string> found;
    whenModal("Frmentre7", [&](forms::Form& form) {
        auto& finder = static_cast<web::CacheFinderDialog&>(form);
        click(*form.control("Label5"));
        for (int k = 0; k < web::CacheFinderDialog::ShownFolders; ++k)
            if (const std::string folder = finder.folderBox(k).text().bytes(); !folder.empty())
                found.push_back(folder);
        click(*form.control("FlatBtn2"));
    });
    browser.mainMenu()->findChild<QAction*>("cache")->trigger();
    ASSERT_FALSE(found.empty());
    for (const std::string& folder : found)
        EXPECT_TRUE(folder.starts_with(cache.string())) << folder << " is no folder of the page cache";

    ModalClicker messages;
    browser.mainMenu()->findChild<QAction*>("nettoyer")->trigger();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].starts_with("Nb  fichiers retir")) << messages.shown[0];
    EXPECT_FALSE(messages.shown[0].ends_with(": 0")) << messages.shown[0];
    for (const std::string& folder : found)
        EXPECT_EQ(filesBelow(folder), 0) << folder;
    browser.webView()->stop();
    caches = saved;
    base::setDeletableRoots({});
}

// The page saved with "Enregistrer sous ..": the name asked in a save dialog, the file written.
TEST(BrowserPages, APageIsSavedUnderTheNameTheUserTypes)
{
    ServedInstall s("web-save-as");
    const fs::path page = s.install / "carte.htm";
    s.write(page, "<html><head><title>Carte</title></head><body><p>As de pique</p></body></html>");
    web::BrowserWindow browser(s.context());
    showBrowser(browser, QUrl::fromLocalFile(QString::fromStdString(page.string())).toString().toStdString());
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Carte"; }, 20000));

    // Cancelled; as HTML; as the one MIME file the engine's proposed ".mhtml" name promises.
    const struct {
        bool accept;
        const char* name;
        const char* begins;
    } cases[] = { { false, "gardee.htm", "" }, { true, "gardee.htm", "<html" }, { true, "Carte \u00c9t\u00e9.mhtml", "From: " } };
    for (const auto& [accept, named, begins] : cases) {
        SCOPED_TRACE(named);
        const fs::path saved = s.install / named;
        bool asked = false;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != "saveAs" || !dialog->isVisible())
                return;
            answer.stop();
            asked = true;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (accept)
                name->setText(QString::fromStdString(saved.string()));
            QTest::keyClick(name, accept ? Qt::Key_Return : Qt::Key_Escape);
        });
        answer.start();
        browser.mainMenu()->findChild<QAction*>("enregistre")->trigger();
        EXPECT_TRUE(qaros::test::waitFor([&] { return asked; }, 10000));
        if (accept) {
            EXPECT_TRUE(qaros::test::waitFor([&] { return fileBytes(saved).find("As de pique") != std::string::npos; }, 20000));
            EXPECT_EQ(fileBytes(saved).rfind(begins, 0), 0u) << fileBytes(saved).substr(0, 200);
        } else {
            QTest::qWait(500);
            EXPECT_FALSE(fs::exists(saved)) << "a cancelled dialog writes nothing";
        }
    }
    browser.webView()->stop();
}

// With the blocker off, a page's new window takes clicks and closes while the browser is modal.
TEST(BrowserPages, ANewWindowOfThePageIsUsableBesideTheModalBrowser)
{
    ServedInstall s("web-popup");
    s.write(s.install / "appel.htm", "<html><head><title>Appel</title></head><body>appel</body></html>");
    s.write(s.install / "fenetre.htm", "<html><head><title>Fenetre</title></head><body style='margin:0'>"
                                       "<div style='width:400px;height:300px' onclick=\"document.title='Clic'\">zone</div></body></html>");
    ASSERT_EQ(web::PopupBlockOn, 0);
    web::BrowserWindow browser(s.context());
    browser.setWindowModality(Qt::ApplicationModal);
    showBrowser(browser, QUrl::fromLocalFile(QString::fromStdString((s.install / "appel.htm").string())).toString().toStdString());
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Appel"; }, 20000));

    browser.webView()->runScript("window.open('fenetre.htm','_blank','width=420,height=320');");
    QPointer<web::WebView> popup;
    ASSERT_TRUE(qaros::test::waitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<web::WebView*>(widget); view && view->isVisible() && view->title() == "Fenetre")
                popup = view;
        return !popup.isNull();
    }, 20000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
    QTest::qWait(300);
    EXPECT_EQ(popup->size(), QSize(420, 320)) << "the size the page asked for";
    QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_TRUE(qaros::test::waitFor([&] { return popup->title() == "Clic"; }, 10000)) << "the click reached the page";
    EXPECT_TRUE(qaros::test::waitFor([&] { return popup->windowTitle() == "Clic"; }, 5000)) << "titled by its page";

    popup->windowHandle()->close();
    EXPECT_TRUE(qaros::test::waitFor([&] { return popup.isNull(); }, 5000)) << "the close request was heard";

    // A window the page opened closes when its page says window.close().
    browser.webView()->runScript("window.open('fenetre.htm','_blank','width=300,height=200');");
    ASSERT_TRUE(qaros::test::waitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<web::WebView*>(widget); view && view->isVisible() && view->title() == "Fenetre")
                popup = view;
        return !popup.isNull();
    }, 20000));
    popup->runScript("window.close();");
    EXPECT_TRUE(qaros::test::waitFor([&] { return popup.isNull(); }, 5000)) << "window.close() closed it";
    browser.webView()->stop();
}

}
