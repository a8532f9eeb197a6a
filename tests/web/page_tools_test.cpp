// The browser's page analysis over a real apache2: the structure tree of a
// page with nested frames, the texts its nodes show; and the cache finder
// driven through its dialog: a search, an edited list stored, the automatic
// cleaning switched and the listed folders cleaned.

#include "served_install.h"

#include "web/cache_finder_dialog.h"
#include "web/page_structure_panel.h"
#include "web/web_view.h"

#include "base/file_operations.h"
#include "common/browser_caches.h"
#include "forms/check_box.h"
#include "forms/text_box.h"

#include <QCheckBox>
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

std::string contentOf(const fs::path& file)
{
    std::string bytes;
    base::readWholeFile(file, bytes);
    return bytes;
}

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
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.pageAddress() == page; }, 20000));

    auto& panel = *browser.structurePanel();
    auto& tree = *panel.tree();
    auto& box = *panel.textBox();
    browser.mainMenu()->findChild<QAction*>("analyse")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }, 10000));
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
    browser.openAddress(web::TheLocalWebServer().rootAddress() + "cadres-qar/accueil-qar/seule.html");
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.pageAddress().ends_with("seule.html"); }, 20000));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_TRUE(box.toPlainText().isEmpty());
    EXPECT_TRUE(browser.webView()->parentWidget()->isEnabled()) << "the page takes input again";
    browser.mainMenu()->findChild<QAction*>("analyse")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.isVisible(); }, 10000));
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
            found.push_back(finder.folderBox(k).text());
        afterSearch = contentOf(s.install / "cache.dat");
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
    EXPECT_EQ(contentOf(s.install / "cache.dat"), "1\r\n3\r\n" + p + "/Cache\r\n" + p + "/cookies\r\n" + p + "/cookiesX\r\n");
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
        finder.folderBox(0).setText((install / "Cache").string());
        click(*finder.control("Label4"));
    }
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Termin\xe9 sur erreur");
    EXPECT_TRUE(fs::is_directory(install / "cache.dat" / "kept"));
    caches = saved;
}

}
