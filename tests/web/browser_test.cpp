// The browser over a real apache2: a local site's page offers a program,
// the browser lists it, downloads and runs it; the same page served from
// another loopback port runs the program restricted.

#include "web/browser_window.h"
#include "pageeditor/page_editor_window.h"
#include "web/local_web_server.h"
#include "web/program_marker.h"
#include "web/web_view.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/server_port.h"
#include "base/text_encoding.h"
#include "base/web_config.h"
#include "common/message_box.h"
#include "common/user_messages.h"
#include "common/window_shape.h"
#include "desktop/run_window_runner.h"
#include "editor/program_engine.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/statements/engine_statements.h"
#include "common/internet_session.h"
#include "common/browser_caches.h"
#include "base/file_operations.h"
#include "runwindow/engine_link.h"
#include "runwindow/run_window.h"
#include "support/right_click_menu.h"
#include "support/event_wait.h"
#include "support/test_output.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

void saveScreen(QWidget& window, const char* name)
{
    QApplication::processEvents();
    QImage shot = window.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

int freeLoopbackPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

struct Host : kiv::EngineHost {
    std::string languageText(int n) const override { return common::LanguageTexts().text(n); }
    std::string defaultCipherKey() const override { return "kiv"; }
};

// Closes what opens modally while a run goes on: the run window once it
// shows (its caption kept) and the message boxes (their texts kept).
struct ModalWatcher {
    std::vector<QString> runCaptions;
    std::vector<std::string> messages;
    QTimer timer;

    ModalWatcher()
    {
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            for (auto* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* run = qobject_cast<runwindow::RunWindow*>(widget)) {
                    runCaptions.push_back(run->windowTitle());
                    run->close();
                } else if (widget->objectName() == "fmsgbox") {
                    messages.push_back(common::fmsgbox::instance().lemes.bytes());
                    widget->close();
                }
            }
        });
        timer.start();
    }
};

struct Answers : pageeditor::PageEditorDialogs {
    std::vector<std::string> names;
    std::vector<int> texts;
    bool confirm(base::TextView) override { return true; }
    int chooseSiteKind() override { return 6; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override
    {
        if (names.empty())
            return std::nullopt;
        base::Text name(names.front());
        names.erase(names.begin());
        return name;
    }
    void showText(int n) override { texts.push_back(n); }
};

const std::string ProgramBlock = "!\t---\r\n!\tCarte\r\n!\t---\r\nBLOC(1)\r\n\tPAGE(A,380,200)\r\n\tPAGE(D,Carte)\r\n"
                                 "\tOUVRE(A,1,0,carte.txt,r)\r\n\tPAGE(D,Ecrit)\r\nTERMINE(B)";

struct Browsing {
    fs::path install = qaros::test::installFolder("web_browser");
    std::string desktopFolder = "projets";
    base::KeywordTable keywords;
    Host host;
    kiv::Engine kivEngine { &host };
    editor::CompilerEngine engine { kivEngine, keywords };
    desktop::RunWindowRunner runner { kivEngine, { fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel", install } };
    web::LocalWebServer other;

    Browsing()
    {
        // What the programs write with a relative name lands in the install folder.
        kivEngine.InstallFolder = install;
        kiv::registerEngineStatements(kivEngine);
        runwindow::registerRunWindowStatements(kivEngine);
        kivEngine.InitRuntime();
        fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "ani1.gif", install / "ani1.gif");
        // The local web server of the install folder, and a second server on
        // another port serving the same pages, which is no local site.
        std::string conf;
        base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "conf" / "httpd.dat", conf);
        fs::create_directories(install / "web" / "conf");
        fs::create_directories(install / "web" / "htdocs");
        base::writeWholeFile(install / "web" / "conf" / "httpd.conf", base::replaceInstallMarker(conf, install.string()));
        std::string php;
        base::readWholeFile(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "php" / "php.dat", php);
        fs::create_directories(install / "web" / "php");
        base::writeWholeFile(install / "web" / "php" / "php.ini", base::replaceInstallMarker(php, install.string()));
        const fs::path second = install / "second";
        fs::create_directories(second / "web" / "conf");
        std::string secondConf = base::replaceInstallMarker(conf, second.string());
        const std::string root = (second / "web" / "htdocs").string();
        for (auto at = secondConf.find(root); at != std::string::npos; at = secondConf.find(root))
            secondConf.replace(at, root.size(), (install / "web" / "htdocs").string());
        base::writeWholeFile(second / "web" / "conf" / "httpd.conf", secondConf);

        auto& server = web::TheLocalWebServer();
        base::setConfiguredPort(install / "web", freeLoopbackPort());
        server.setWebFolder(install / "web");
        base::setConfiguredPort(second / "web", freeLoopbackPort());
        other.setWebFolder(second / "web");
    }
    ~Browsing()
    {
        web::TheLocalWebServer().stop();
        other.stop();
    }

    web::BrowserContext context()
    {
        web::BrowserContext c;
        c.installFolder = install;
        c.keywords = &keywords;
        c.engine = &engine;
        c.runner = &runner;
        c.downloads = &common::TheInternetSession();
        c.currentDesktopFolder = &desktopFolder;
        return c;
    }

    // Makes the site with the page editor: a theme, a site and a page edited
    // in the design and the source view, with the program attached.
    void makeSiteInThePageEditor()
    {
        std::string block = ProgramBlock;
        kiv::keywordNamesToNumbers(block, keywords);
        fs::create_directories(install / "projets");
        ASSERT_TRUE(kiv::writeProgramFile(install / "projets" / "carte.bin", { block + "\r\n" }));

        Answers answers;
        answers.names = { "Jeux", "Cartes", "Accueil" };
        pageeditor::PageEditorWindow editor({ install, {}, &answers });
        editor.load();
        editor.setGeometry(0, 0, 1280, 800);
        editor.show();
        const fs::path root = install / "web" / "htdocs";
        editor.manage("crtheme");
        editor.chooseTheme(root / "jeux-qar");
        editor.manage("crsite");
        editor.chooseSite(root / "jeux-qar" / "cartes-qar");
        editor.manage("crpage");
        ASSERT_TRUE(answers.texts.empty());
        ASSERT_EQ(editor.pageList()->count(), 2);
        const fs::path page = root / "jeux-qar" / "cartes-qar" / "accueil.php";
        editor.choosePage(page);
        ASSERT_EQ(editor.editorViewMode(), 1);

        // Design view: an edit of the document itself.
        editor.designView()->evaluate("document.body.insertAdjacentHTML('beforeend', '<h1>Les cartes</h1>')");
        editor.designView()->evaluate("document.body.insertAdjacentHTML('beforeend', '<p>Caf\\u00e9 \\u00ab cr\\u00e8me \\u00bb</p>')");
        saveScreen(editor, "pageeditor-design.png");
        // Source view: the edit is there; PHP is added as text.
        editor.setEditorView(pageeditor::PageEditorWindow::Source);
        QString source = editor.sourceView()->toPlainText();
        ASSERT_TRUE(source.contains("<h1>Les cartes</h1>"));
        source.replace("</body>", "<p><?php echo 'Servi par PHP'; ?></p></body>");
        editor.sourceView()->setPlainText(source);
        saveScreen(editor, "pageeditor-source.png");
        editor.setEditorView(pageeditor::PageEditorWindow::Preview);
        QTest::qWait(300);
        saveScreen(editor, "pageeditor-preview.png");
        editor.setEditorView(pageeditor::PageEditorWindow::Design);
        ASSERT_TRUE(editor.storePage());
        std::string stored;
        base::readWholeFile(page, stored);
        EXPECT_NE(stored.find("<?php echo 'Servi par PHP'; ?>"), std::string::npos) << "the design view keeps PHP";

        // The program is copied into the site and attached to the page.
        editor.openProgramsPanel();
        ASSERT_TRUE(editor.programsPanel()->isVisible());
        ASSERT_GE(editor.themeProgramsList()->count(), 1);
        editor.themeProgramsList()->setCurrentRow(0);
        editor.listThemePrograms();
        ASSERT_EQ(editor.programsOfThemeList()->count(), 1);
        editor.programsOfThemeList()->setCurrentRow(0);
        editor.exportProgramToSite();
        ASSERT_TRUE(fs::exists(page.parent_path() / "carte.bin"));
        ASSERT_EQ(editor.siteProgramsList()->count(), 1);
        editor.siteProgramsList()->setCurrentRow(0);
        editor.attachSiteProgram();
        ASSERT_EQ(editor.pageProgramsList()->count(), 1);
        EXPECT_EQ(editor.pageProgramsList()->item(0)->text(), "Carte");
        saveScreen(editor, "pageeditor-programs.png");
        base::readWholeFile(page, stored);
        EXPECT_EQ(web::readProgramMarker(stored), std::vector<std::string> { "carte" });
        editor.close();
    }
};

bool waitForProgramButton(web::BrowserWindow& browser)
{
    return qaros::test::waitFor([&] { return browser.programButton()->isVisible(); }, 20000);
}

// Opens the browser on the blank page, laid out at 1280 x 800 and shown; false when it never shows.
bool openBlankLaidOut(web::BrowserWindow& browser)
{
    browser.adresse = base::Text("about:blank");
    browser.load();
    browser.setGeometry(0, 0, 1280, 800);
    browser.layOutBrowser();
    browser.show();
    return QTest::qWaitForWindowExposed(&browser);
}

TEST(Browser, LoadsWithTheStartAddressCompleted)
{
    Browsing b;
    const struct {
        const char* start;
        const char* shown;
        const char* home;
    } cases[] = {
        { "about:BLANK", "about:BLANK", "about:BLANK" },
        { "", "", "" },
        { "http:\\\\serveur\\site", "http://serveur/site/", "http://serveur/site/" },
        { "http://serveur/mon%20site/index.php", "http://serveur/mon%20site/index.php", "http://serveur/mon site/index.php" },
    };
    for (const auto& c : cases) {
        web::BrowserWindow browser(b.context());
        browser.adresse = base::Text(c.start);
        browser.load();
        EXPECT_EQ(browser.addressBar()->text().toStdString(), c.shown) << c.start;
        EXPECT_EQ(browser.homeAddress(), c.home) << c.start;
        EXPECT_TRUE(browser.programButton()->isHidden());
        EXPECT_TRUE(browser.programPanel()->isHidden());
        EXPECT_EQ(browser.menuEntry(1)->text(), "Fermer");
        EXPECT_FALSE(browser.menuEntry(13)->isVisible()) << "no local server runs";
        browser.webView()->stop();
    }
}

TEST(Browser, TheBlankPageTypedInAnyCaseShowsBlank)
{
    Browsing b;
    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text("");
    browser.load();
    browser.show();
    for (const char* typed : { "ABOUT:Blank", "About:BLANK" }) {
        browser.webView()->setHtmlAndWait("<title>avant</title>", QUrl("about:blank"));
        browser.addressBar()->setText(typed);
        browser.addressBar()->setFocus();
        QTest::keyClick(browser.addressBar(), Qt::Key_Return);
        ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() != "avant"; }, 20000)) << typed;
        EXPECT_EQ(browser.webView()->url().toString().toStdString(), "about:blank") << typed;
        EXPECT_TRUE(qaros::test::waitFor([&] { return browser.addressBar()->text() == "about:blank"; }, 5000))
            << typed << ": " << browser.addressBar()->text().toStdString();
    }
}

// With no local server and no web root, the empty start page says why it is empty and what to
// do; a blank page typed by the user stays blank, and home comes back to the saying page.
TEST(Browser, WithoutALocalServerTheStartPageSaysSo)
{
    Browsing b;
    web::BrowserWindow browser(b.context());
    ASSERT_TRUE(openBlankLaidOut(browser));
    auto pageText = [&browser] {
        const auto text = browser.webView()->evaluate("document.body ? document.body.innerText : ''");
        return text ? text->toString() : QString();
    };
    const QString said = QString::fromUtf8("Le serveur web local n'est pas d\u00e9marr\u00e9.");
    EXPECT_TRUE(qaros::test::waitFor([&] { return pageText().contains(said); }, 20000)) << pageText().toStdString();
    EXPECT_TRUE(pageText().contains(QString::fromUtf8("\u00ab Apache OFF \u00bb")));
    EXPECT_EQ(browser.addressBar()->text(), "about:blank");
    if (QGuiApplication::platformName() == "xcb") {
        // The words are on the screen, dark on the white page.
        QWidget& view = *browser.webView();
        const auto darkPixels = [&view] {
            const QPoint at = view.mapToGlobal(QPoint(0, 0));
            const QImage shot = view.screen()->grabWindow(0, at.x(), at.y(), view.width(), view.height()).toImage();
            int dark = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
            return dark;
        };
        EXPECT_TRUE(qaros::test::waitFor([&] { return darkPixels() > 200; }, 10000)) << "the page shows no words";
    }
    saveScreen(browser, "browser-no-server.png");

    browser.addressBar()->setFocus();
    browser.addressBar()->clear();
    QTest::keyClicks(browser.addressBar(), "about:blank");
    QTest::keyClick(browser.addressBar(), Qt::Key_Return);
    EXPECT_TRUE(qaros::test::waitFor([&] { return pageText().isEmpty(); }, 20000)) << "typed, the blank page is blank";

    browser.clickNavigation(1);
    EXPECT_TRUE(qaros::test::waitFor([&] { return pageText().contains(said); }, 20000)) << pageText().toStdString();
    browser.webView()->stop();
}

TEST(Browser, ARightClickOnThePageShowsAFrenchMenu)
{
    Browsing b;
    web::BrowserWindow browser(b.context());
    ASSERT_TRUE(openBlankLaidOut(browser));
    auto& view = *browser.webView();
    ASSERT_TRUE(view.setHtmlAndWait("<body style='margin:0'><p style='margin:0;height:60px'>Texte</p>"
                                    "<input style='display:block;width:300px;height:40px'></body>",
                                    QUrl("about:blank")));
    const struct {
        const char* where;
        QPoint at;
        QStringList menu;
    } cases[] = {
        { "the text", { 200, 20 }, { "Pr\u00e9c\u00e9dente", "Suivante", "Actualiser", "", "Tout s\u00e9lectionner" } },
        { "the field", { 20, 80 }, { "Annuler", "R\u00e9tablir", "", "Couper", "Copier", "Coller", "", "Tout s\u00e9lectionner" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(qaros::test::rightClickMenu(view, c.at), c.menu) << c.where;
}

TEST(Browser, EscapeInTheAddressBarKeepsTheBrowserOpen)
{
    Browsing b;
    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text("about:blank");
    browser.load();
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    // Once the page has loaded and the browser has read it, which sets the bar's text: the
    // engine answers a script after the page reading it was asked before.
    ASSERT_TRUE(browser.webView()->setHtmlAndWait("<title>page</title>", QUrl("about:blank")));
    ASSERT_TRUE(browser.webView()->evaluate("1").has_value());
    QApplication::processEvents();
    browser.addressBar()->setFocus();
    browser.addressBar()->clear();
    QTest::keyClicks(browser.addressBar(), "qaros");
    QTest::keyClick(browser.addressBar(), Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_TRUE(browser.isVisible());
    EXPECT_EQ(browser.addressBar()->text(), "qaros") << "the typed text stays";
    browser.webView()->stop();
}

TEST(Browser, MenusZoomPopupsAndTheAddressMenu)
{
    Browsing b;
    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text("about:blank");
    browser.load();

    std::vector<int> levels;
    for (int i = 0; i < 5; ++i) {
        browser.clickMenuKey("taille");
        levels.push_back(browser.webView()->textZoomLevel());
    }
    EXPECT_EQ(levels, (std::vector<int> { 2, 3, 4, 1, 2 }));

    ASSERT_EQ(web::PopupBlockOn, 0);
    browser.clickMenuKey("antipop");
    EXPECT_EQ(web::PopupBlockOn, 1);
    EXPECT_EQ(browser.menuEntry(21)->text(), "Antipop ON");
    {
        web::BrowserWindow again(b.context());
        again.load();
        EXPECT_EQ(again.menuEntry(21)->text(), "Antipop ON") << "the blocker outlives the window";
    }
    browser.clickMenuKey("antipop");
    EXPECT_EQ(web::PopupBlockOn, 0);

    // Twenty slots; the 21st page added drops the oldest.
    for (int i = 1; i <= 21; ++i) {
        browser.addressBar()->setText(QString("http://serveur/%1/").arg(i));
        browser.clickAddressMenu(1);
    }
    EXPECT_EQ(browser.addressMenuItem(2)->data().toString(), "http://serveur/2/");
    EXPECT_EQ(browser.addressMenuItem(21)->data().toString(), "http://serveur/21/");
    EXPECT_TRUE(browser.addressMenuItem(21)->isVisible());

    // The restricted-mode switch is kept from one window to the next.
    ASSERT_EQ(web::BrowserRestrictedMode, 0);
    browser.toggleRestrictedMode();
    {
        web::BrowserWindow again(b.context());
        again.load();
        EXPECT_EQ(again.restrictedSwitch()->toolTip().toStdString(), "KIV Securis\u00e9");
    }
    browser.toggleRestrictedMode();
    EXPECT_EQ(browser.restrictedSwitch()->toolTip(), "KIV Natif");
}

TEST(Browser, CleansTheListedCachesFromItsMenuAndBeforeThePageEditor)
{
    Browsing b;
    base::setDeletableRoots({ b.install });
    const fs::path cache = b.install / "cache";
    fs::create_directories(cache);
    base::writeWholeFile(cache / "a.tmp", "x");
    base::writeWholeFile(b.install / "page.htm", "<html><body>page</body></html>");
    auto& caches = common::TheBrowserCaches();
    caches = {};
    caches.folders = { base::fileNameText(cache).bytes() };

    int cleanEnabledThen = -1;
    bool cleanedBefore = false;
    auto context = b.context();
    context.openPageEditor = [&](int, QWidget*) {
        cleanEnabledThen = caches.cleanEnabled;
        cleanedBefore = !fs::exists(cache / "a.tmp");
    };
    web::BrowserWindow browser(std::move(context));
    browser.adresse = base::Text("about:blank");
    browser.load();
    const QString page = QUrl::fromLocalFile(QString::fromStdString((b.install / "page.htm").string())).toString();
    browser.addressBar()->setText(page);
    browser.clickMenuKey("parc");
    EXPECT_EQ(cleanEnabledThen, 1);
    EXPECT_TRUE(cleanedBefore) << "the caches are emptied before the editor opens";
    EXPECT_EQ(caches.cleanEnabled, 0) << "the list's own flag comes back";
    EXPECT_EQ(browser.addressBar()->text(), page);

    base::writeWholeFile(cache / "a.tmp", "x");
    ModalWatcher watcher;
    browser.clickMenuKey("nettoyer");
    EXPECT_EQ(watcher.messages, std::vector<std::string> { common::CapitalizeFirst(common::languageText(338) + " : 1").bytes() });
    EXPECT_FALSE(fs::exists(cache / "a.tmp"));
    caches = {};
    base::setDeletableRoots({});
}

// Local pages written in UTF-8 or in Windows-1252, neither naming its charset, both show their
// accented letters.
TEST(Browser, LocalPagesShowTheirAccentsWhateverTheyAreWrittenIn)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    Browsing b;
    const fs::path root = b.install / "web" / "htdocs";
    base::writeWholeFile(root / "Utf8.htm", "<html><head><title>UTF-8</title></head><body>fen\xc3\xaatre \xc3\x89t\xc3\xa9</body></html>");
    base::writeWholeFile(root / "Ancienne.htm", "<html><head><title>1252</title></head><body>fen\xeatre \xc9t\xe9</body></html>");
    auto& server = web::TheLocalWebServer();
    ASSERT_TRUE(server.start());
    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text(server.rootAddress() + "Utf8.htm");
    browser.load();
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    const auto bodyText = [&browser] {
        const auto text = browser.webView()->evaluate("document.body ? document.body.innerText : ''");
        return text ? text->toString() : QString();
    };
    for (const char* page : { "Utf8.htm", "Ancienne.htm" }) {
        browser.addressBar()->setFocus();
        browser.addressBar()->clear();
        QTest::keyClicks(browser.addressBar(), QString::fromStdString(server.rootAddress() + page));
        QTest::keyClick(browser.addressBar(), Qt::Key_Return);
        EXPECT_TRUE(qaros::test::waitFor([&] { return bodyText() == QString::fromUtf8("fen\u00eatre \u00c9t\u00e9"); }, 20000))
            << page << ": " << bodyText().toStdString();
    }
    browser.webView()->stop();
}

TEST(Browser, PagesLoadAtOnceAfterCleaningThePageEditorAndAReload)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    Browsing b;
    const fs::path root = b.install / "web" / "htdocs";
    base::writeWholeFile(root / "Un.htm", "<html><head><title>Page un</title></head><body>un</body></html>");
    base::writeWholeFile(root / "Deux.htm", "<html><head><title>Page deux</title></head><body>deux</body></html>");
    auto& server = web::TheLocalWebServer();
    ASSERT_TRUE(server.start());
    auto& caches = common::TheBrowserCaches();
    caches = {};
    auto context = b.context();
    context.openPageEditor = [](int, QWidget*) { };
    web::BrowserWindow browser(std::move(context));
    browser.adresse = base::Text(server.rootAddress() + "Un.htm");
    browser.load();
    browser.show();
    const auto showsTitle = [&](const char* title) {
        return qaros::test::waitFor([&] { return browser.webView()->title() == title; }, 20000);
    };
    ASSERT_TRUE(showsTitle("Page un"));

    // The engine's cache files removed, the next load starts at once and ends.
    const QStringList engineCaches = browser.webView()->cacheFolders();
    ASSERT_EQ(engineCaches.size(), 1);
    const fs::path engineCache = engineCaches[0].toStdString();
    base::setDeletableRoots({ b.install, engineCache.parent_path() });
    base::writeWholeFile(engineCache / "marque.tmp", "x");
    {
        ModalWatcher watcher;
        browser.clickMenuKey("nettoyer");
        EXPECT_EQ(watcher.messages, std::vector<std::string> { common::LanguageTexts().text(336) });
    }
    EXPECT_FALSE(fs::exists(engineCache / "marque.tmp"));
    browser.openAddress(base::TextView(server.rootAddress() + "Deux.htm"));
    EXPECT_TRUE(showsTitle("Page deux")) << "after cleaning";

    browser.addressBar()->setText(QString::fromStdString(server.rootAddress() + "Un.htm"));
    browser.clickMenuKey("parc");
    EXPECT_TRUE(showsTitle("Page un")) << "after the page editor";

    // The reload button: the page comes again from its server, then another loads.
    base::writeWholeFile(root / "Un.htm", "<html><head><title>Page un revue</title></head><body>un</body></html>");
    base::writeWholeFile(engineCache / "marque.tmp", "x");
    browser.clickNavigation(3);
    EXPECT_FALSE(fs::exists(engineCache / "marque.tmp"));
    EXPECT_TRUE(showsTitle("Page un revue")) << "reloaded";
    browser.openAddress(base::TextView(server.rootAddress() + "Deux.htm"));
    EXPECT_TRUE(showsTitle("Page deux")) << "after the reload";
    base::setDeletableRoots({});
}

TEST(Browser, AWindowClosedWhileItsPageIsReadGoesQuietly)
{
    Browsing b;
    base::writeWholeFile(b.install / "Lu.htm", "<html><head><title>Lu</title></head><body>lu</body></html>");
    auto browser = std::make_unique<web::BrowserWindow>(b.context());
    browser->adresse = base::Text(QUrl::fromLocalFile(QString::fromStdString((b.install / "Lu.htm").string())).toString().toStdString());
    bool closed = false;
    // After the window's own handler, which asks for the page's text: closed before the text comes back.
    QObject::connect(browser->webView(), &web::WebView::loadFinished, browser.get(), [&] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { browser.reset(); closed = true; }, Qt::QueuedConnection);
    });
    browser->load();
    browser->show();
    ASSERT_TRUE(qaros::test::waitFor([&] { return closed; }, 20000));
    QLineEdit survivor;
    survivor.show();
    EXPECT_TRUE(qaros::test::waitFor([&] { return survivor.isVisible(); }, 1000));
}

TEST(Browser, TypedAddressesAndHomeCleanTheCachesWhenCleaningIsOnAndReloadAlways)
{
    Browsing b;
    base::setDeletableRoots({ b.install });
    const fs::path cache = b.install / "cache";
    fs::create_directories(cache);
    auto& caches = common::TheBrowserCaches();
    caches = {};
    caches.folders = { base::fileNameText(cache).bytes() };
    base::writeWholeFile(b.install / "page.htm", "<html><body>page</body></html>");
    const std::string page = QUrl::fromLocalFile(QString::fromStdString((b.install / "page.htm").string())).toString().toStdString();
    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text("about:blank");
    browser.load();

    struct Case {
        const char* what;
        std::function<void()> act;
        std::int16_t cleanEnabled;
        bool cleaned;
    };
    const Case cases[] = {
        { "typed, cleaning off", [&] { browser.openAddress(base::TextView(page)); }, 0, false },
        { "typed, cleaning on", [&] { browser.openAddress(base::TextView(page)); }, 1, true },
        { "home, cleaning off", [&] { browser.clickNavigation(1); }, 0, false },
        { "home, cleaning on", [&] { browser.clickNavigation(1); }, 1, true },
        { "reload, cleaning off", [&] { browser.clickNavigation(3); }, 0, true },
    };
    for (const auto& c : cases) {
        base::writeWholeFile(cache / "a.tmp", "x");
        caches.cleanEnabled = c.cleanEnabled;
        ModalWatcher watcher;
        c.act();
        EXPECT_EQ(!fs::exists(cache / "a.tmp"), c.cleaned) << c.what;
        EXPECT_TRUE(watcher.messages.empty()) << c.what << ": cleaning here says nothing";
    }
    caches = {};
    base::setDeletableRoots({});
}

TEST(Browser, TheRestrictedModeSwitchShowsAPictureForEachMode)
{
    Browsing b;
    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text("about:blank");
    browser.load();
    auto picture = [&] { return browser.restrictedSwitch()->icon().pixmap(28, 28).toImage(); };
    auto drawn = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 0;
        return count;
    };
    const QImage first = picture();
    browser.restrictedSwitch()->click();
    const QImage second = picture();
    browser.restrictedSwitch()->click();
    EXPECT_GT(drawn(first), 100) << "the switch shows a picture";
    EXPECT_GT(drawn(second), 100);
    EXPECT_NE(first, second) << "each mode has its own picture";
    EXPECT_EQ(picture(), first);
}

// A fresh install's web root holds the shipped start page: the browser opens on a French page
// that says what the local sites are and names the page editor, and the editor keeps it.
TEST(Browser, AFreshInstallOpensOnTheFrenchStartPageOfTheLocalSites)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    Browsing b;
    const fs::path start = b.install / "web" / "htdocs" / "index.php";
    fs::copy_file(fs::path(QAROS_SOURCE_DIR) / "resources" / "install" / "web" / "htdocs" / "index.php", start);
    std::string shipped;
    base::readWholeFile(start, shipped);
    auto& server = web::TheLocalWebServer();
    ASSERT_TRUE(server.start());

    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text(server.rootAddress());
    browser.load();
    browser.setGeometry(0, 0, 1280, 800);
    browser.layOutBrowser();
    browser.show();
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.webView()->title() == "Qar OS - Sites locaux"; }, 20000))
        << browser.webView()->title().toStdString();
    const QString page = browser.webView()->innerHtml().value_or("");
    for (const char* said : { "sites locaux", "\u00e9diteur de pages", "Edition du site Accueil", "Edition du parc de site" })
        EXPECT_TRUE(page.contains(QString::fromUtf8(said))) << said;
    EXPECT_FALSE(page.contains("Not Found"));
    saveScreen(browser, "browser-start-page.png");

    Answers answers;
    pageeditor::PageEditorWindow editor({ b.install, {}, &answers });
    editor.load();
    std::string kept;
    base::readWholeFile(start, kept);
    EXPECT_EQ(kept, shipped) << "the page editor keeps the start page";
}

TEST(Browser, ListsThePagesProgramsAndRunsThemUnrestrictedOnlyFromALocalSite)
{
    if (!fs::exists("/usr/sbin/apache2"))
        GTEST_SKIP() << "apache2 is not installed";
    Browsing b;
    b.makeSiteInThePageEditor();
    auto& server = web::TheLocalWebServer();
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(b.other.start());

    web::BrowserWindow browser(b.context());
    browser.adresse = base::Text(server.rootAddress() + "jeux-qar/cartes-qar/accueil.php");
    browser.load();
    browser.setGeometry(0, 0, 1280, 800);
    browser.layOutBrowser();
    browser.show();
    EXPECT_TRUE(browser.menuEntry(13)->isVisible()) << "the local server runs";
    ASSERT_TRUE(waitForProgramButton(browser));
    EXPECT_TRUE(browser.webView()->innerHtml().value_or("").contains("Servi par PHP")) << "the local server ran the page";
    // The accents typed in the editor are stored in Windows-1252 and shown as typed.
    std::string stored;
    base::readWholeFile(b.install / "web" / "htdocs" / "jeux-qar" / "cartes-qar" / "accueil.php", stored);
    EXPECT_NE(stored.find("Caf\xe9 \xab cr\xe8me \xbb"), std::string::npos);
    EXPECT_TRUE(browser.webView()->innerHtml().value_or("").contains(QString::fromUtf8("Caf\u00e9 \u00ab cr\u00e8me \u00bb")))
        << browser.webView()->innerHtml().value_or("").toStdString();
    ASSERT_EQ(browser.programNames(), std::vector<base::Text> { base::Text("Carte") });
    QTest::qWait(300);
    saveScreen(browser, "browser-page.png");

    browser.programButton()->click();
    ASSERT_TRUE(browser.programPanel()->isVisible());
    ASSERT_EQ(browser.programList()->count(), 1);
    EXPECT_EQ(browser.programList()->item(0)->text(), "Carte");
    browser.programList()->setCurrentRow(0);
    saveScreen(browser, "browser-programs.png");

    {
        ModalWatcher watcher;
        const auto run = browser.runChosenProgram();
        EXPECT_TRUE(run.ran);
        EXPECT_FALSE(run.restricted);
        EXPECT_TRUE(watcher.messages.empty());
        ASSERT_EQ(watcher.runCaptions.size(), 1u);
        EXPECT_EQ(watcher.runCaptions[0].toStdString(), "Ecrit - KIV Natif") << "the file statement ran";
        EXPECT_TRUE(fs::exists(b.install / "carte.txt"));
    }
    // Back on the page after the run: the panel is closed and the page takes the clicks again.
    EXPECT_FALSE(browser.programPanel()->isVisible());
    EXPECT_TRUE(browser.webView()->isEnabled());
    EXPECT_TRUE(browser.programButton()->isEnabled());
    QWidget* under = QApplication::widgetAt(browser.programButton()->mapToGlobal(browser.programButton()->rect().center()));
    EXPECT_TRUE(under == browser.programButton() || browser.programButton()->isAncestorOf(under));
    saveScreen(browser, "browser-after-run.png");

    // The same page from the other port is no local site.
    browser.openAddress(base::TextView("http://127.0.0.1:" + std::to_string(b.other.port()) + "/jeux-qar/cartes-qar/accueil.php"));
    ASSERT_TRUE(qaros::test::waitFor([&] { return browser.pageAddress().find(base::TextView(std::to_string(b.other.port()))) != base::Text::npos; }, 20000));
    ASSERT_TRUE(browser.programButton()->isVisible());
    browser.openProgramPanel();
    browser.programList()->setCurrentRow(0);
    {
        ModalWatcher watcher;
        const auto run = browser.runChosenProgram();
        EXPECT_TRUE(run.ran);
        EXPECT_TRUE(run.restricted);
        // The start procedure stopped before its window showed: the run ends in error.
        EXPECT_EQ(run.runError, 1);
        EXPECT_EQ(watcher.messages, std::vector<std::string> { common::LanguageTexts().text(352) })
            << "the refused statement stopped the run, and says why";
        EXPECT_TRUE(watcher.runCaptions.empty()) << "the run ended before its window showed";
    }
    EXPECT_EQ(web::BrowserRestrictedMode, 0) << "the switch is left as it was";
    EXPECT_EQ(b.kivEngine.RestrictedMode, 0) << "the restricted run puts the mode back";
}

TEST(Browser, AnAddOnProgramRunsAndTheToolbarsGetTheDesktopsBackgroundBack)
{
    Browsing b;
    std::string block = ProgramBlock;
    kiv::keywordNamesToNumbers(block, b.keywords);
    fs::create_directories(b.install / "projets" / "Bank-C");
    ASSERT_TRUE(kiv::writeProgramFile(b.install / "projets" / "Bank-C" / "carte.bin", { block + "\r\n" }));
    base::writeWholeFile(b.install / "projets" / "Bank-C" / "casse.bin", "pas un programme");
    int editorResets = 0;
    web::BrowserContext context = b.context();
    context.resetProgramEditor = [&] {
        ++editorResets;
        b.engine.reset();
    };
    web::BrowserWindow browser(context);
    browser.listBrowserExtensions();
    ASSERT_EQ(browser.menuEntry(23)->data().toString(), "carte.bin");
    ASSERT_EQ(browser.menuEntry(24)->data().toString(), "casse.bin");
    const QToolBar toolbar;
    common::SetToolbarClassBackground(0x3020F0);
    b.desktopFolder = "projet3";
    b.kivEngine.RestrictedMode = 1;
    {
        ModalWatcher watcher;
        browser.runBrowserMenuExtension(23);
        EXPECT_EQ(watcher.runCaptions.size(), 1u);
    }
    EXPECT_TRUE(fs::exists(b.install / "carte.txt")) << "the program ran";
    EXPECT_EQ(toolbar.palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(b.desktopFolder, "projet3");
    EXPECT_EQ(b.kivEngine.RestrictedMode, 1) << "the run puts the mode back as it found it";
    EXPECT_EQ(editorResets, 1);
    EXPECT_FALSE(b.engine.holdsProgram());

    // A file that does not expand runs nothing, says so and leaves the program editor as it is.
    ASSERT_TRUE(b.engine.compile("n=1\r\n", 0, 0).installed);
    {
        ModalWatcher watcher;
        browser.runBrowserMenuExtension(24);
        EXPECT_TRUE(watcher.runCaptions.empty());
        EXPECT_EQ(watcher.messages, std::vector<std::string> { "Impossible a charger" });
    }
    EXPECT_EQ(editorResets, 1);
    EXPECT_FALSE(b.engine.holdsProgram());
    EXPECT_FALSE(browser.findChild<QLabel*>("Animat1")->isVisible());
}

}
