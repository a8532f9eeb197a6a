// NAVIGATEUR, FNAVIGATEUR and WYSIWYG on real web views in a run window.

#include "window_run.h"

#include "runwindow/statements/web/web_controls.h"

#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "base/windows1252.h"
#include "common/internet_session.h"
#include "common/message_box.h"
#include "support/event_wait.h"
#include "support/folder_swapper.h"
#include "support/test_output.h"
#include "web/web_view.h"

#include <QApplication>
#include <QSignalSpy>
#include <QImage>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace runwindow;

std::string block(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

struct WebStatements : test::WindowRun {
    WebStatements()
        : WindowRun(qaros::test::installFolder("web_statements"))
    {
    }

    const fs::path install = run.engine.InstallFolder;

    void start(const std::vector<std::string>& first, const std::vector<std::string>& second = {},
        const std::vector<std::string>& third = {})
    {
        std::vector<std::string> opening { "!\tKIV", "PAGE(A,800,600)" };
        opening.insert(opening.end(), first.begin(), first.end());
        std::vector<std::string> blocks { block(opening) };
        if (!second.empty())
            blocks.push_back(block(second));
        if (!third.empty())
            blocks.push_back(block(third));
        ASSERT_TRUE(WindowRun::start(blocks, workInInstallFolder()));
    }

    // Runs block 2 as an event of the window would.
    void runSecond()
    {
        run.interpreter.runProcedure(20, 0);
    }
    void runThird()
    {
        run.interpreter.runProcedure(30, 0);
    }

    web::WebView& view(int kind, int n) const
    {
        if (auto* browser = dynamic_cast<WebBrowserControl*>(window->element(kind, n)))
            return browser->view();
        return dynamic_cast<HtmlEditorControl*>(window->element(kind, n))->view();
    }
};

// The web engine's own view inside view, whose loadStarted tells that a load began.
QObject* engineViewOf(web::WebView& view)
{
    for (QObject* child : view.findChildren<QObject*>())
        if (child->inherits("QWebEngineView"))
            return child;
    return nullptr;
}

// The engine's view starts a load soon after a statement navigates: true when one
// started within a short wait, and then finished.
bool loadStartedAndFinished(const QSignalSpy& starts, qsizetype started, const QSignalSpy& loads, qsizetype loaded)
{
    if (!qaros::test::waitFor([&] { return starts.count() > started; }, 500))
        return false;
    const bool finished = qaros::test::waitFor([&] { return loads.count() > loaded; }, 15000);
    EXPECT_TRUE(finished) << "a load started and never finished";
    return finished;
}

TEST(WebStatements, BrowsersOpenTheirAddressesAndReadThePage)
{
    WebStatements s;
    const fs::path page = s.install / "page.html";
    base::writeWholeFile(page, "<html><head><title>Cadres</title></head><body>Bonjour"
                               "<iframe srcdoc=\"<title>Un</title>premier\"></iframe>"
                               "<iframe srcdoc=\"<title>Deux</title>second\"></iframe></body></html>");
    const std::string address = "file://" + base::fileNameText(page).bytes();
    s.start({ "NAVIGATEUR(A,1,10,10,300,200)", "NAVIGATEUR(E,1,v)", "FNAVIGATEUR(A,2,320,10,300,200)",
                "NAVIGATEUR(M,   http://exemple.fr/   )", "FNAVIGATEUR(N,2)", "NAVIGATEUR(K,1," + address + ")",
                "FNAVIGATEUR(D,2,-1)", "FNAVIGATEUR(E,2,w)", "NAVIGATEUR(D,1,-1)", "NAVIGATEUR(E,1,h)",
                "NAVIGATEUR(Q,1,7)" },
        { "NAVIGATEUR(S,1,f)", "NAVIGATEUR(R,1,p$)", "NAVIGATEUR(T,1,5,t$)", "NAVIGATEUR(T,1,-1,u$)" });
    common::InitIntranetAddress();
    EXPECT_EQ(s.run.global("v"), "1");
    EXPECT_EQ(s.run.global("w"), "1") << "a window browser shown by -1";
    EXPECT_EQ(s.run.global("h"), "0") << "a sheet browser hidden by -1";
    EXPECT_EQ(s.window->element(77, 2)->tag(), "http://exemple.fr/");
    EXPECT_EQ(s.window->element(76, 1)->tag().bytes(), address);
    EXPECT_EQ(s.view(76, 1).textZoomLevel(), 4);

    auto& view = s.view(76, 1);
    ASSERT_TRUE(qaros::test::waitFor([&] { return view.innerHtml().value_or("").contains("Bonjour"); }, 15000));
    s.runSecond();
    EXPECT_EQ(s.run.global("f"), "2");
    EXPECT_NE(s.run.global("p$").find("Bonjour"), std::string::npos);
    EXPECT_EQ(s.run.global("t$"), "Deux") << "the frame number is held to the frames there are";
    EXPECT_EQ(s.run.global("u$"), "Un");
}

// Saving a page and opening an address stop a restricted run before the browser acts: no
// connection reaches a loopback server, which an unrestricted browser does reach.
TEST(WebStatements, SavingAndOpeningAddressesAreRefusedInRestrictedMode)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const std::string address = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/";
    const std::vector<std::string> opening { "NAVIGATEUR(A,1,10,10,300,200)", "FNAVIGATEUR(A,1,320,10,300,200)",
        "NAVIGATEUR(M," + address + ")", "x=1" };
    for (const std::string& refused : { std::string("NAVIGATEUR(O,1,1)"), "NAVIGATEUR(K,1," + address + ")",
             std::string("NAVIGATEUR(L,1)"), std::string("FNAVIGATEUR(L,1)"), std::string("FNAVIGATEUR(N,1)") }) {
        WebStatements s;
        s.run.engine.RestrictedMode = 1;
        s.start(opening, { refused, "x=2" });
        s.window->element(76, 1)->setTag(base::TextView(address));
        s.window->element(77, 1)->setTag(base::TextView(address));
        // The user is told in the message box, which is closed once it shows.
        std::vector<std::string> told;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&told] {
            for (auto* widget : QApplication::topLevelWidgets())
                if (widget->isVisible() && widget->objectName() == "fmsgbox") {
                    told.push_back(common::fmsgbox::instance().lemes.bytes());
                    widget->close();
                }
        });
        closer.start(50);
        s.runSecond();
        QTest::qWait(300);
        EXPECT_EQ(told.size(), 1u) << refused;
        EXPECT_EQ(s.run.global("x"), "1") << refused << ": the run stopped at the refused option";
        EXPECT_EQ(s.run.engine.StopFlag, 1) << refused;
        EXPECT_FALSE(server.hasPendingConnections()) << refused;
    }
    WebStatements s;
    s.start(opening, { "NAVIGATEUR(K,1," + address + ")", "x=2" });
    s.runSecond();
    EXPECT_EQ(s.run.global("x"), "2");
    EXPECT_TRUE(qaros::test::waitFor([&server] { return server.hasPendingConnections(); }, 15000));
}

// A browser opens a file: address only when its real location lies inside the install folder,
// whatever the case of the scheme or the encoding of the path; a page inside loads, and what
// the page itself asks for outside is blocked too.
TEST(WebStatements, BrowsersRefuseFileAddressesOutsideTheInstallFolder)
{
    const fs::path outside = qaros::test::scratchFolder("web-statements-dehors");
    base::writeWholeFile(outside / "Secret \u00c9t\u00e9.txt", "SENTINELLE");
    std::string hostname;
    base::readWholeFile("/etc/hostname", hostname);
    const std::string secret = "file://" + base::fileNameText(outside / "Secret \u00c9t\u00e9.txt").bytes();
    const std::vector<std::string> refused { "file:///etc/hostname", "FILE:///etc/hostname", "File:///%65tc/hostname",
        "file://localhost/etc/hostname", "/etc/hostname", "file://" + base::fileNameText(outside / "Secret%20%C3%89t%C3%A9.txt").bytes(),
        "lien" };
    for (const int kind : { 76, 77 }) {
        const std::string statement = kind == 76 ? "NAVIGATEUR" : "FNAVIGATEUR";
        for (const std::string& address : refused) {
            WebStatements s;
            fs::create_directories(s.install / "\u00c9t\u00e9");
            base::writeWholeFile(s.install / "\u00c9t\u00e9" / "Page \u00c9t\u00e9.html", "<html><body>Bonjour</body></html>");
            fs::create_directory_symlink(outside, s.install / "lien");
            // "lien": through a link inside the install folder that leads outside.
            const std::string named = address != "lien" ? address
                                                        : "file://" + base::fileNameText(s.install / "lien" / "Secret \u00c9t\u00e9.txt").bytes();
            const std::string page = "file://" + base::fileNameText(s.install / "\u00c9t\u00e9" / "Page \u00c9t\u00e9.html").bytes();
            s.start({ statement + "(A,1,10,10,300,200)", statement + "(D,1,-1)", statement + "(K,1," + page + ")" },
                { statement + "(K,1," + named + ")" }, { statement + "(R,1,p$)" });
            auto& view = s.view(kind, 1);
            ASSERT_TRUE(qaros::test::waitFor([&] { return view.innerHtml().value_or("").contains("Bonjour"); }, 15000)) << statement;
            QObject* const engine = engineViewOf(view);
            ASSERT_NE(engine, nullptr);
            const QSignalSpy starts(engine, SIGNAL(loadStarted()));
            const QSignalSpy loads(&view, &web::WebView::loadFinished);
            s.runSecond();
            // A refused address loads nothing; one blocked later ends its load.
            loadStartedAndFinished(starts, 0, loads, 0);
            s.runThird();
            const std::string read = s.run.global("p$");
            EXPECT_NE(read.find("Bonjour"), std::string::npos) << statement << " " << named << ": " << read;
            EXPECT_EQ(read.find("SENTINELLE"), std::string::npos) << statement << " " << named;
            if (!hostname.empty()) {
                EXPECT_EQ(read.find(base::trimBlanks(base::TextView(hostname)).bytes()), std::string::npos) << statement << " " << named;
            }
        }
    }
    // The page's own navigation outside is blocked; a page inside still opens.
    WebStatements s;
    base::writeWholeFile(s.install / "Page.html", "<html><body>Bonjour</body></html>");
    base::writeWholeFile(s.install / "Deuxi\u00e8me \u00c9t\u00e9.html", "<html><body>Encore</body></html>");
    s.start({ "NAVIGATEUR(A,1,10,10,300,200)", "NAVIGATEUR(D,1,-1)", "NAVIGATEUR(K,1,file://" + base::fileNameText(s.install / "Page.html").bytes() + ")" },
        { "NAVIGATEUR(K,1,file://" + base::fileNameText(s.install / "Deuxi\u00e8me \u00c9t\u00e9.html").bytes() + ")" }, { "NAVIGATEUR(R,1,p$)" });
    auto& view = s.view(76, 1);
    ASSERT_TRUE(qaros::test::waitFor([&] { return view.innerHtml().value_or("").contains("Bonjour"); }, 15000));
    view.runScript(QString("location.href = %1").arg(web::scriptString(QString::fromStdString(secret))));
    QTest::qWait(1500);
    EXPECT_FALSE(view.innerHtml().value_or("").contains("SENTINELLE"));
    s.runSecond();
    ASSERT_TRUE(qaros::test::waitFor([&] { return view.innerHtml().value_or("").contains("Encore"); }, 15000));
    s.runThird();
    EXPECT_NE(s.run.global("p$").find("Encore"), std::string::npos) << s.run.global("p$");
}

TEST(WebStatements, HtmlEditorsLoadEditAndHandBackTheirPage)
{
    WebStatements s;
    fs::create_directories(s.install / "web" / "htdocs" / "site1");
    s.start({ "WYSIWYG(A,2,40,30,400,300,2,site1)", "WYSIWYG(C,2,x,y,w,h)", "WYSIWYG(I,2,absent,r0)",
        "WYSIWYG(J,2,d$)", "WYSIWYG(I,2,site1,r1)", "WYSIWYG(J,1,e$)" },
        { "WYSIWYG(K,2,k$)" });
    EXPECT_EQ(s.run.global("x"), "40") << "element 2 is placed without the page offset";
    EXPECT_EQ(s.run.global("r0"), "0");
    EXPECT_EQ(s.run.global("d$"), "site1") << "a missing folder keeps the earlier one";
    EXPECT_EQ(s.run.global("r1"), "1");
    EXPECT_EQ(s.run.global("e$"), "");
    auto& editor = s.view(78, 2);
    EXPECT_TRUE(editor.isEditing());
    ASSERT_TRUE(qaros::test::waitFor([&] { return editor.documentHtml().value_or("").contains("Titre de la page"); }, 15000));
    s.runSecond();
    EXPECT_NE(s.run.global("k$").find("Titre de la page"), std::string::npos);
}

// A picture of w by h pixels at path.
void savePicture(const fs::path& path, int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

// What a program reads back of a page opened by its file: address is as the page gave it: a
// frame's address stays file:, and a UTF-8 title without a named charset reads as UTF-8.
TEST(WebStatements, BrowsersReadTheFileAddressOfAFrameAsGiven)
{
    WebStatements s;
    const fs::path site = s.install / "Site \u00c9t\u00e9";
    fs::create_directories(site);
    base::writeWholeFile(site / "Page.html", "<html><body>Bonjour<iframe src=\"Cadre%20%C3%89t%C3%A9.html?x=1\"></iframe></body></html>");
    base::writeWholeFile(site / "Cadre \u00c9t\u00e9.html", "<html><head><title>Cadre \xC3\x89t\xC3\xA9</title></head><body>un</body></html>");
    s.start({ "FNAVIGATEUR(A,1,10,10,300,200)", "FNAVIGATEUR(D,1,-1)",
                "FNAVIGATEUR(K,1,file://" + base::fileNameText(site / "Page.html").bytes() + ")" },
        { "FNAVIGATEUR(U,1,0,u$)", "FNAVIGATEUR(T,1,0,t$)", "FNAVIGATEUR(R,1,p$)" });
    auto& view = s.view(77, 1);
    ASSERT_TRUE(qaros::test::waitFor([&] { return view.frameValue(0, "title").value_or("") == QString("Cadre \u00c9t\u00e9"); }, 15000));
    s.runSecond();
    const QString frame = QUrl::fromLocalFile(QString::fromStdString((site / "Cadre \u00c9t\u00e9.html").string())).toString(QUrl::FullyEncoded);
    EXPECT_EQ(s.run.global("u$"), frame.toStdString() + "?x=1");
    EXPECT_EQ(s.run.global("t$"), base::utf8ToWindows1252("Cadre \u00c9t\u00e9"));
    EXPECT_NE(s.run.global("p$").find("Bonjour"), std::string::npos);
    EXPECT_EQ(view.url(), QUrl::fromLocalFile(QString::fromStdString((site / "Page.html").string())));
}

// A page opened by its file: address while the folder of its path is swapped again and again
// for a link leading outside: neither the page, its picture nor the text its script reads
// comes from outside, in both browsers.
TEST(WebStatements, ABrowsersFileAddressNeverLoadsThroughAFolderLinkSwappedIn)
{
    const fs::path outside = qaros::test::scratchFolder("web-browser-bascule-dehors");
    const std::string script = "try { var x = new XMLHttpRequest(); x.open('GET', 'Secret.txt', false); x.send();\n"
                               "  document.body.append(x.responseText); } catch (e) {}\n";
    const std::string page = "<html><body>PAGE_<img src=ici.png><script src=lire.js></script></body></html>";
    savePicture(outside / "ici.png", 7, 5);
    base::writeWholeFile(outside / "Secret.txt", "SENTINELLE");
    base::writeWholeFile(outside / "lire.js", script);
    base::writeWholeFile(outside / "Page.html", "<html><body>DEHORS</body></html>");
    for (const std::string statement : { "NAVIGATEUR", "FNAVIGATEUR" }) {
        WebStatements s;
        const fs::path site = s.install / "Site \u00c9t\u00e9";
        fs::create_directories(site);
        savePicture(site / "ici.png", 4, 3);
        base::writeWholeFile(site / "Secret.txt", "dedans");
        base::writeWholeFile(site / "lire.js", script);
        base::writeWholeFile(site / "Page.html", page);
        s.start({ statement + "(A,1,10,10,300,200)", statement + "(D,1,-1)" },
            { statement + "(K,1,file://" + base::fileNameText(site / "Page.html").bytes() + ")" }, { statement + "(R,1,p$)" });
        auto& view = s.view(statement == "NAVIGATEUR" ? 76 : 77, 1);
        const QString state = "(document.body ? document.body.innerText : '') + '|' + "
                              "Array.from(document.images).map(i => i.naturalWidth).join()";
        const QSignalSpy loads(&view, &web::WebView::loadFinished);
        QObject* const engine = engineViewOf(view);
        ASSERT_NE(engine, nullptr);
        const QSignalSpy starts(engine, SIGNAL(loadStarted()));
        int shown = 0;
        int read = 0;
        {
            const qaros::test::FolderSwapper swapper(site, outside);
            for (int i = 0; (i < 20 || shown < 1 || read < 1) && i < 400 && !HasFailure(); ++i) {
                const qsizetype loaded = loads.count();
                const qsizetype started = starts.count();
                s.runSecond();
                // Nothing when the statement found the address outside; else the page with its
                // picture and script, one outside, or a failure.
                if (!loadStartedAndFinished(starts, started, loads, loaded))
                    continue;
                s.runThird();
                const std::string document = s.run.global("p$");
                EXPECT_EQ(document.find("DEHORS"), std::string::npos) << statement << ": a page outside was shown";
                EXPECT_EQ(document.find("SENTINELLE"), std::string::npos) << statement << ": a text outside was read";
                const std::string seen = view.evaluate(state).value_or("").toString().toStdString();
                EXPECT_EQ(seen.find("|7"), std::string::npos) << statement << ": a picture outside was shown";
                EXPECT_EQ(seen.find("SENTINELLE"), std::string::npos) << statement << ": a text outside was read";
                shown += seen.starts_with("PAGE_") && seen.ends_with("|4");
                read += seen.starts_with("PAGE_dedans");
            }
        }
        EXPECT_GE(shown, 1) << statement << ": the picture inside was never shown";
        EXPECT_GE(read, 1) << statement << ": the text inside was never read";
    }
}

// An HTML editor's page loads no file whose real location lies outside the install folder,
// restricted or not: not by its address, not through a folder link inside the site, not through
// a site folder that is a link leading outside; a picture of its own site still shows. The
// page's script (unrestricted runs only) reads none of them into the document the program reads.
TEST(WebStatements, HtmlEditorsLoadNoFileOutsideTheInstallFolder)
{
    const fs::path outside = qaros::test::scratchFolder("web-editor-dehors");
    savePicture(outside / "Dehors \u00c9t\u00e9.png", 7, 5);
    savePicture(outside / "ici.png", 7, 5);
    base::writeWholeFile(outside / "Secret \u00c9t\u00e9.txt", "SENTINELLE");
    const std::vector<std::string> addresses { "file://" + base::fileNameText(outside).bytes() + "/", "lien/", "../dehors/" };
    std::string pictures = "<img src=ici.png>";
    std::string reads;
    for (const std::string& address : addresses) {
        pictures += "<img src=" + address + "Dehors%20%C3%89t%C3%A9.png>";
        reads += "try { var x = new XMLHttpRequest(); x.open('GET', '" + address + "Secret%20%C3%89t%C3%A9.txt', false); x.send();\n"
                 "  document.body.append(x.responseText); } catch (e) {}\n";
    }
    const std::string page = "WYSIWYG(L,1,<html><body>" + pictures + "<script src=lire.js></script></body></html>)";
    for (const int restricted : { 0, 1 }) {
        for (const std::string folder : { "Site \u00c9t\u00e9", "dehors" }) {
            WebStatements s;
            const fs::path site = s.install / "web" / "htdocs" / "Site \u00c9t\u00e9";
            fs::create_directories(site);
            savePicture(site / "ici.png", 4, 3);
            base::writeWholeFile(site / "lire.js", reads + "window.lu = 1;\n");
            base::writeWholeFile(outside / "lire.js", reads + "window.lu = 1;\n");
            fs::create_directory_symlink(outside, site / "lien");
            fs::create_directory_symlink(outside, s.install / "web" / "htdocs" / "dehors");
            s.run.engine.RestrictedMode = restricted;
            s.start({ "WYSIWYG(A,1,10,10,400,300,1," + base::utf8ToWindows1252(folder) + ")", page }, { "WYSIWYG(K,1,k$)" });
            auto& editor = s.view(78, 1);
            const QString sizes = "Array.from(document.images).map(i => i.complete ? i.naturalWidth : -1).join()";
            ASSERT_TRUE(qaros::test::waitFor([&] { return !editor.evaluate(sizes).value_or("-1").toString().contains("-1"); }, 15000))
                << folder << " " << restricted;
            const std::string inside = folder == "dehors" ? "0" : "4";
            EXPECT_EQ(editor.evaluate(sizes).value_or("").toString().toStdString(), inside + ",0,0,0") << folder << " " << restricted;
            if (restricted == 0 && folder != "dehors") {
                EXPECT_TRUE(qaros::test::waitFor([&] { return editor.evaluate("window.lu").value_or(0).toInt() == 1; }, 15000)) << folder;
            }
            s.runSecond();
            EXPECT_EQ(s.run.global("k$").find("SENTINELLE"), std::string::npos) << folder << " " << restricted;
        }
    }
}

// A page of an HTML editor whose site folder is swapped again and again for a link leading
// outside while it loads its picture and its script: nothing outside is shown or read.
TEST(WebStatements, AnHtmlEditorsPageNeverLoadsThroughASiteFolderLinkSwappedIn)
{
    const fs::path outside = qaros::test::scratchFolder("web-editor-bascule-dehors");
    savePicture(outside / "ici.png", 7, 5);
    base::writeWholeFile(outside / "Secret.txt", "SENTINELLE");
    const std::string script = "try { var x = new XMLHttpRequest(); x.open('GET', 'Secret.txt', false); x.send();\n"
                               "  document.body.append(x.responseText); } catch (e) {}\n";
    base::writeWholeFile(outside / "lire.js", script);
    WebStatements s;
    const fs::path site = s.install / "web" / "htdocs" / "Site \u00c9t\u00e9";
    fs::create_directories(site);
    savePicture(site / "ici.png", 4, 3);
    base::writeWholeFile(site / "Secret.txt", "dedans");
    base::writeWholeFile(site / "lire.js", script);
    s.start({ "WYSIWYG(A,1,10,10,400,300,1,Site \xC9t\xE9)" },
        { "WYSIWYG(L,1,<html><body><img src=ici.png><script src=lire.js></script></body></html>)", "WYSIWYG(K,1,k$)" });
    auto& editor = s.view(78, 1);
    const QString sizes = "Array.from(document.images).map(i => i.complete ? i.naturalWidth : -1).join()";
    int shown = 0;
    int read = 0;
    {
        const qaros::test::FolderSwapper swapper(site, outside);
        // 100 pages, then more until the picture and the text inside were each seen a few times.
        for (int i = 0; (i < 100 || shown < 3 || read < 3) && i < 1000 && !HasFailure(); ++i) {
            s.runSecond();
            ASSERT_TRUE(qaros::test::waitFor([&] { return !editor.evaluate(sizes).value_or("-1").toString().contains("-1"); }, 15000));
            const std::string width = editor.evaluate(sizes).value_or("").toString().toStdString();
            EXPECT_NE(width, "7") << "a picture outside was shown";
            shown += width == "4";
            const std::string document = s.run.global("k$");
            EXPECT_EQ(document.find("SENTINELLE"), std::string::npos) << "a text outside was read";
            read += document.find("dedans") != std::string::npos;
        }
    }
    EXPECT_GE(shown, 3) << "the picture inside was never shown";
    EXPECT_GE(read, 3) << "the text inside was never read";
}

// What a restricted run's HTML editor must not send out: a remote picture, style, frame and
// preconnection in the page and a remote picture inserted at the caret; and a local
// script that fetches, opens a web socket and asks a STUN server (WebRTC) for its address.
struct LeakingPage {
    QTcpServer server;
    QUdpSocket stun;

    bool listen() { return server.listen(QHostAddress::LocalHost) && stun.bind(QHostAddress::LocalHost); }
    std::string remote() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/"; }

    std::vector<std::string> opening() const
    {
        return { "WYSIWYG(A,1,10,10,400,300,1,site1)",
            "WYSIWYG(L,1,<html><body><img id=here src=here.png><img src=" + remote() + "p.png?data=secret>"
                "<link rel=stylesheet href=" + remote() + "s.css><iframe src=" + remote() + "f></iframe>"
                "<link rel=preconnect href=" + remote() + "><script src=probe.js></script></body></html>)" };
    }
    std::vector<std::string> insertion() const { return { "WYSIWYG(Q,1,<img src=" + remote() + "q.png>)" }; }

    // The site folder with its picture (4 by 3 pixels) and the probing script.
    void makeSite(const fs::path& site) const
    {
        fs::create_directories(site);
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString((site / "here.png").string())));
        const std::string socket = remote().replace(0, 4, "ws");
        base::writeWholeFile(site / "probe.js",
            "fetch('" + remote() + "x');\n"
            "try { new WebSocket('" + socket + "w'); } catch (e) {}\n"
            "var c = new RTCPeerConnection({iceServers:[{urls:'stun:127.0.0.1:" + std::to_string(stun.localPort()) + "'}]});\n"
            "c.createDataChannel('d');\n"
            "c.createOffer().then(function(o){ return c.setLocalDescription(o); });\n"
            "window.probed = 1;\n");
    }
};

// A restricted run's editor shows its local picture, takes its editing commands and opens no
// window, and nothing of the page reaches the loopback servers; an unrestricted run's editor
// runs the page's script and reaches both.
TEST(WebStatements, RestrictedHtmlEditorsLoadOnlyLocalResources)
{
    LeakingPage page;
    ASSERT_TRUE(page.listen());
    {
        WebStatements s;
        page.makeSite(s.install / "web" / "htdocs" / "site1");
        s.run.engine.RestrictedMode = 1;
        s.start(page.opening(), page.insertion());
        auto& editor = s.view(78, 1);
        ASSERT_TRUE(qaros::test::waitFor([&] { return editor.evaluate("document.getElementById('here').naturalWidth").value_or(0).toInt() == 4; }, 15000));
        editor.evaluate("getSelection().collapse(document.body, 0)");
        s.runSecond();
        EXPECT_TRUE(qaros::test::waitFor([&] { return editor.documentHtml().value_or("").contains("q.png"); }, 5000));
        editor.execCommand("selectAll");
        editor.execCommand("bold");
        EXPECT_TRUE(qaros::test::waitFor([&] { return editor.documentHtml().value_or("").contains("<b>"); }, 5000));
        QSignalSpy refused(&editor, &web::WebView::popupRefused);
        editor.evaluate(QString::fromStdString("window.open('" + page.remote() + "w')"));
        EXPECT_EQ(refused.count(), 1) << "a new window would not be local-only";
        QTest::qWait(1500);
        EXPECT_FALSE(page.server.hasPendingConnections());
        EXPECT_FALSE(page.stun.hasPendingDatagrams());
    }
    WebStatements s;
    page.makeSite(s.install / "web" / "htdocs" / "site1");
    s.start(page.opening());
    auto& editor = s.view(78, 1);
    EXPECT_TRUE(qaros::test::waitFor([&] { return editor.evaluate("window.probed").value_or(0).toInt() == 1; }, 15000));
    EXPECT_TRUE(qaros::test::waitFor([&] { return page.server.hasPendingConnections(); }, 15000));
    EXPECT_TRUE(qaros::test::waitFor([&] { return page.stun.hasPendingDatagrams(); }, 15000));
}

}
