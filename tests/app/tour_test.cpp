// A new user's tour of the desktop under a real X server: every start-bar tool,
// every panel, the editor's menus and the common dialogs. Each window met is
// photographed and must show none of the toolkit's own English texts and must
// not be blank.

#include "app/desktop_start.h"
#include "app/startup.h"
#include "app/stock_texts.h"

#include "common/colour_chooser.h"
#include "common/user_messages.h"
#include "desktop/desktop_window.h"
#include "desktop/side_bar.h"
#include "documents/panel/documents_panel.h"
#include "editor/program_editor_panel.h"
#include "forms/control.h"
#include "forms/form.h"
#include "help/help_viewer.h"
#include "richtext/rich_text_box.h"
#include "base/replacing_file.h"
#include "controls/toolbox_bar.h"
#include "runwindow/file_facts.h"
#include "support/test_output.h"
#include "web/site_archives_panel.h"
#include "web/web_view.h"
#include "workshop/workshop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;

// Texts the toolkit shows on its own where a window gives none of its own.
const QSet<QString>& englishStockTexts()
{
    // Matched as whole texts, case included, after plain() has run: "&Open" is caught and "Open
    // file" is not. Dots survive plain(), so "Print" and "Print..." need an entry each.
    static const QSet<QString> texts { "OK", "Cancel", "Yes", "No", "Open", "Save", "Save As", "Close", "Apply", "File", "Edit",
        "View", "Help", "Abort", "Retry", "Ignore", "Discard", "Reset", "Restore Defaults", "Save All", "Yes to All", "No to All",
        "Print", "Print...", "Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Look in:", "File name:",
        "Files of type:", "Back", "Forward", "Parent Directory", "Create New Folder", "List View", "Detail View", "Quit", "Exit",
        "Browse", "Browse...", "Search", "Find", "Loading...", "Zoom In", "Zoom Out", "Next", "Previous", "Finish",
        "Show Details...", "Hide Details...", "Properties", "Printer", "Copies:", "Collate", "Clear", "New", "Name", "Size",
        "Type", "Date Modified", "Print range", "All", "Pages from", "to", "Selection", "Output settings", "Orientation" };
    return texts;
}

// Brings a text to the form in which the lists are compared: markup flattened, mnemonic ampersands
// dropped, outer blanks trimmed. "<b>&Save</b> " becomes "Save". The system's texts go through it
// too, so both sides of a comparison are treated alike.
QString plain(const QString& text)
{
    const QString shown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return QString(shown).remove('&').trimmed();
}

// The system's own texts, a few of which read like the toolkit's ("Undo").
const QSet<QString>& systemTexts()
{
    // Filled on the first call and kept, since look() asks for the set again for each text that
    // matches a stock one.
    static const QSet<QString> texts = [] {
        QSet<QString> all;
        for (int n = 1; n <= 664; ++n)
            all.insert(plain(qttext::toQString(base::TextView(common::LanguageTexts().text(n)))));
        return all;
    }();
    return texts;
}

// Every text a person can read on the visible part of window.
QStringList visibleTexts(QWidget& window)
{
    // The title counts as a text even when it is empty; an empty string is in neither the stock
    // list nor a finding.
    QStringList texts { window.windowTitle() };
    auto menuTexts = [&texts](QMenu* menu) {
        if (menu)
            for (const QAction* action : menu->actions())
                if (action->isVisible())
                    texts << action->text();
    };
    // findChildren reaches all descendants but leaves out the window itself, which matters when
    // the window is a QMenu or carries a caption of its own.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // A widget under a hidden parent is not visible either, so the pages behind the current
        // one stay out until a step brings them up.
        if (!widget->isVisible())
            continue;
        // The tests from here on are separate ifs, not a chain, because one widget can match
        // several: a tool button gives its own text and then the entries of its menu, even while
        // that menu is closed.
        if (auto* control = dynamic_cast<forms::Control*>(widget); control && control->hasProperty("Caption"))
            texts << qttext::toQString(base::TextView(control->property("Caption").toText()));
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* toolButton = qobject_cast<QToolButton*>(widget))
            menuTexts(toolButton->menu());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            menuTexts(menu);
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        // Only the placeholder is read; what stands typed in the field is content, not a text of
        // the interface.
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            texts << line->placeholderText();
        // Goes through the whole list, not just the current item, so entries are checked without
        // dropping the list down.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* box = qobject_cast<QToolBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (auto* tree = qobject_cast<QTreeWidget*>(widget); tree && !tree->isHeaderHidden())
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << tree->headerItem()->text(i);
        // horizontalHeaderItem is null for a column that was never given a header item.
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int i = 0; i < table->columnCount(); ++i)
                if (const auto* item = table->horizontalHeaderItem(i))
                    texts << item->text();
    }
    return texts;
}

// Compares every third pixel of every third row with the top left one, and a single difference is
// enough to call the picture painted. A null picture, or one under two pixels in either direction,
// counts as blank.
bool isBlank(const QImage& shot)
{
    if (shot.isNull() || shot.width() < 2 || shot.height() < 2)
        return true;
    const QRgb first = shot.pixel(0, 0);
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            if (shot.pixel(x, y) != first)
                return false;
    return true;
}

// What the tour met: the windows photographed and what was wrong with them.
class Tour {
public:
    // One line per fault met, from any step; the tour passes only if this is still empty at its
    // end.
    std::vector<std::string> findings;
    // Names in the order of the looks; the size also supplies the number of the next picture.
    std::vector<std::string> windows;

    // Photographs window and reads its texts.
    void look(QWidget& window, const std::string& step)
    {
        // Lets pending layout and paint events through first, so that the picture shows the state
        // the step has just produced.
        QApplication::processEvents();
        // The leading number keeps pictures apart when a step looks twice, as with the two menus
        // both called "editor-menu". The very first name begins "1-desktop-".
        const std::string name = std::to_string(windows.size() + 1) + "-" + step + "-" + window.objectName().toStdString();
        windows.push_back(name);
        // grab() has the widget paint itself into a pixmap, with no screen involved. Under xcb
        // this picture only tells whether there is something to wait for, and the one taken from
        // the screen replaces it.
        QImage shot = window.grab().toImage();
        if (QGuiApplication::platformName() == "xcb") {
            // A loaded X server can show a window some time after it was painted.
            const bool painted = !isBlank(shot);
            // At most 40 tries with 50 ms between them, so about two seconds. A window whose own
            // painting is blank gets a single try, as waiting could not change it.
            for (int tries = 0; tries < 40; ++tries) {
                // Window 0 stands for the whole screen, so the area is given in screen coordinates
                // and the picture holds whatever the X server really shows there.
                shot = window.screen()->grabWindow(0, window.x(), window.y(), window.width(), window.height()).toImage();
                if (!painted || !isBlank(shot))
                    break;
                QThread::msleep(50);
                QApplication::processEvents();
            }
        }
        const fs::path folder = qaros::test::outputFolder() / "tour";
        fs::create_directories(folder);
        shot.save(QString::fromStdString((folder / (name + ".png")).string()));
        // A finding whatever it says, even if all its texts are in French.
        if (qobject_cast<QMessageBox*>(&window))
            findings.push_back(name + ": a stock message box");
        if (isBlank(shot))
            findings.push_back(name + ": blank");
        // A stock text is excused when the system has the same one among its own, so "Undo" may
        // pass. A text shown twice is reported twice.
        for (const QString& text : visibleTexts(window))
            if (englishStockTexts().contains(plain(text)) && !systemTexts().contains(plain(text)))
                findings.push_back(name + ": \"" + plain(text).toStdString() + "\"");
    }

    // Runs action; every window it opens is looked at, then closed (after
    // its hook, when one is given for its object name or class). The number
    // of windows met.
    int throughWindows(const std::string& step, const std::function<void()>& action)
    {
        // Windows already open when the step starts, the desktop among them, are neither looked at
        // nor closed.
        std::set<QWidget*> before;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                before.insert(widget);
        // Turns null by itself if the window is deleted between two ticks.
        QPointer<QWidget> current;
        int polls = 0;
        int met = 0;
        // Ticks inside whatever event loop action runs. A modal dialog would otherwise keep action
        // waiting for a user, so it has to be dealt with from here while action is still under
        // way.
        QTimer watcher;
        watcher.setInterval(30);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown || !shown->isVisible())
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->isVisible() && !before.contains(widget) && !(widget->windowFlags() & Qt::Popup)
                        && widget->windowType() != Qt::ToolTip && widget->windowType() != Qt::SplashScreen)
                        shown = widget;
            // A window whose hook is still running is left alone here, or it would be closed under
            // the hook. Forgetting current makes the count of ticks start afresh for the next
            // window.
            if (!shown || !shown->isVisible() || before.contains(shown) || m_hooked.contains(shown)) {
                current = nullptr;
                return;
            }
            // The count belongs to one window: the first tick that sees it makes polls 1, and the
            // look comes on the third, some 60 ms later.
            if (shown != current) {
                current = shown;
                polls = 0;
            }
            // Looked at once it has had time to paint.
            if (++polls < 3)
                return;
            if (++met > 40) {
                findings.push_back(step + ": a window that does not close");
                return;
            }
            look(*shown, step);
            if (const auto hook = findHook(*shown)) {
                // Run outside the watcher, whose timer does not fire again while it runs.
                m_hooked.insert(shown);
                // The window is the context of the call, so the hook is dropped if the window is
                // destroyed first. Windows the hook opens are met by the same watcher and count in
                // met.
                QTimer::singleShot(0, shown, [this, hook, shown] {
                    hook(*shown);
                    m_hooked.erase(shown);
                    closeWindow(*shown);
                });
                current = nullptr;
                return;
            }
            closeWindow(*shown);
            // A window that survived the closing is taken as a new one after three more ticks, and
            // counted again.
            current = nullptr;
        });
        watcher.start();
        action();
        watcher.stop();
        // Counts looks rather than distinct windows; callers use it to prove that an entry opened
        // something.
        return met;
    }

    // Before a window of that name or class closes, hook runs (once): it may open more windows.
    void setHook(const QString& name, std::function<void(QWidget&)> hook) { m_hooks[name] = std::move(hook); }

private:
    // Tries the object name before the class name. The hook is moved out and its entry erased, so
    // a second window of the same name is simply closed. An empty function means there is none.
    std::function<void(QWidget&)> findHook(QWidget& window)
    {
        for (const QString& key : { window.objectName(), QString(window.metaObject()->className()) }) {
            auto hook = m_hooks.find(key);
            if (hook != m_hooks.end()) {
                auto found = std::move(hook->second);
                m_hooks.erase(hook);
                return found;
            }
        }
        return {};
    }

    // Rejecting ends a dialog's exec() as Cancel would, so the action that opened it carries on as
    // if the user had declined.
    static void closeWindow(QWidget& window)
    {
        if (auto* dialog = qobject_cast<QDialog*>(&window))
            dialog->reject();
        else
            window.close();
    }

    std::map<QString, std::function<void(QWidget&)>> m_hooks;
    // Addresses kept only for comparison, never followed; each is entered before its hook is
    // queued and taken out once the hook returns.
    std::set<QWidget*> m_hooked;
};

// The language and user name are fixed so that they do not depend on the machine; only the screen
// size is real, which needs a running application. The folder argument is not used.
app::PlatformFacts screenFacts(const fs::path&)
{
    app::PlatformFacts facts;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    facts.screenWidthPixels = screen.width();
    facts.screenHeightPixels = screen.height();
    facts.systemLanguageName = "French";
    facts.userName = "alice";
    return facts;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

TEST(Tour, ANewUserMeetsNoEnglishTextAndNoBlankWindow)
{
    const auto folder = qaros::test::scratchFolder("tour") / "qaros";
    Tour tour;
    // A message at start-up does not stop the tour but lands in findings and fails the test at the
    // end.
    app::Startup startup(folder, [&tour](const std::string& message) { tour.findings.push_back("start-up message: " + message); },
        screenFacts);
    app::DesktopSession session;
    // Has to be set before run(). The lambda holds session and folder by reference, and both live
    // until the test ends.
    startup.setSplash([&] { session.showSplash(folder); });
    // Asserted rather than expected, because every later step works on the desktop built from this
    // state.
    ASSERT_EQ(startup.run(), app::StartupOutcome::Ready);
    session.showDesktop(startup.state());
    ASSERT_NE(session.window(), nullptr);
    auto& desk = *session.window();
    tour.look(desk, "desktop");

    // The start bar's tools with a window of their own; the quit question is closed unanswered.
    for (const int icon : { 0, 1, 4, 7, 10, 12, 13 })
        EXPECT_GE(tour.throughWindows("icon" + std::to_string(icon), [&] { desk.clickStartBarIcon(icon); }), 1) << icon;
    // Shows that closing the quit question without an answer left the desktop open.
    EXPECT_TRUE(desk.isVisible());

    // The panels, each with its menu.
    const struct {
        // The three columns are separate numberings. For { 5, 0, 1 } the tour clicks icon 5, opens
        // the menu of bank panel 1 and closes through button 0.
        int icon;
        int closing; // the panel's close button, -1 for the side bar
        int bank;    // the panel of a bank, -1 for none
    } panels[] = { { 3, -1, -1 }, { 5, 0, 1 }, { 8, 3, 0 }, { 9, 1, 2 } };
    for (const auto& panel : panels) {
        const std::string step = "panel" + std::to_string(panel.icon);
        tour.throughWindows(step, [&] { desk.clickStartBarIcon(panel.icon); });
        tour.look(desk, step);
        if (panel.bank >= 0) {
            QMenu* menu = desk.bankPanel(panel.bank).menu();
            // popup() returns at once, unlike exec(), so the menu can be looked at directly and
            // must be hidden by hand.
            menu->popup(desk.mapToGlobal(QPoint(20, 40)));
            tour.look(*menu, step + "-menu");
            menu->hide();
        }
        if (panel.icon == 5) {
            // The documents' print entry shows the preview.
            desk.documentsPanel().document()->setText("Un texte \xE0 imprimer");
            EXPECT_GE(tour.throughWindows(step + "-imprime", [&] { desk.documentsPanel().runCommand("imprime"); }), 1);
        }
        if (panel.closing >= 0)
            tour.throughWindows(step + "-close", [&] { desk.closePanelButton(panel.closing); });
        else
            desk.sideBar().hide();
    }

    // The program editor, its menus and every entry of its program menu.
    tour.throughWindows("editor", [&] { desk.clickStartBarIcon(6); });
    auto& editor = desk.editorPanel();
    tour.look(desk, "editor");
    for (QMenu* menu : { editor.menu(), editor.desktopMenu() }) {
        menu->popup(desk.mapToGlobal(QPoint(40, 60)));
        tour.look(*menu, "editor-menu");
        menu->hide();
    }
    // Every entry but closing and the deletion of a theme ("Divers" is never deleted) asks or shows something.
    for (QAction* entry : editor.menu()->actions()) {
        // The object name is the entry's key; the tests below rely on it and not on the text
        // shown.
        const QString key = entry->objectName();
        if (entry->isSeparator() || !entry->isVisible() || key == "fermer")
            continue;
        const int met = tour.throughWindows("editor-" + key.toStdString(), [entry] { entry->trigger(); });
        // The deletion of a theme is still triggered and its windows checked, but meeting none is
        // accepted.
        if (key != "supptheme") {
            EXPECT_GE(met, 1) << key.toStdString();
        }
        // An entry may leave the editor hidden; it is brought back so that the next entry starts
        // from the same state.
        if (editor.isHidden())
            desk.clickStartBarIcon(6);
    }
    // The workshop's sub-panels over the editor.
    for (const char* key : { "aide", "ressources", "codesource", "tinyc", "icones" }) {
        tour.throughWindows(std::string("workshop-") + key, [&] { editor.workshop().chooseEntry(key); });
        tour.look(desk, std::string("workshop-") + key);
    }
    tour.throughWindows("editor-close", [&] { desk.closePanelButton(2); });

    // The colour chooser, and the print preview with the printer dialog from the documentation.
    tour.throughWindows("colours", [] { common::Frmcoul::instance().Show(); });
    // The hooks form a chain: icon 12 opens the viewer, whose hook prints a topic; the preview
    // that follows has its own hook, which clicks the print label and so leads to the printer
    // dialog. Both must be set before the click. The key is the class name with its namespace, on
    // which the cast relies.
    tour.setHook("help::HelpViewer", [](QWidget& viewer) {
        auto& help = static_cast<help::HelpViewer&>(viewer);
        help.openTopic("KIV:1 - UN PROGRAMME KIV");
        help.print();
    });
    tour.setHook("Frmimp", [](QWidget& preview) {
        if (auto* print = dynamic_cast<forms::Form&>(preview).control("Label1_1"))
            print->raiseEvent("Click");
    });
    tour.throughWindows("print", [&] { desk.clickStartBarIcon(12); });

    // A floor against a tour that finds no fault merely because it met hardly any window.
    EXPECT_GE(tour.windows.size(), 20u) << joined(tour.windows);
    EXPECT_TRUE(tour.findings.empty()) << joined(tour.findings);
}

TEST(Tour, ArchiveDatesAndFileKindsReadInFrench)
{
    const fs::path install = qaros::test::scratchFolder("tour-french");
    const fs::path archive = install / "archive" / "site" / "sit-essai.kkg";
    fs::create_directories(archive.parent_path());
    base::writeWholeFile(archive, "archive");
    QFile file(QString::fromStdString(archive.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Set after the content is written, since writing would renew the modification time. Day 27
    // cannot be a month, so 27/12 proves that the day comes first.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 27), QTime(10, 14)), QFileDevice::FileModificationTime));
    file.close();

    QWidget window;
    window.resize(1280, 800);
    web::SiteArchivesPanel panel({ install }, &window);
    panel.layOutPanel();
    window.show();
    // The clicks below go to areas of a laid-out list, so the window must really be on the screen
    // before them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    panel.listSiteArchives();
    auto& archives = *panel.archiveList();
    QTest::mouseClick(&archives, Qt::LeftButton, {}, archives.areaOf(2, 0).center());
    QTest::mouseClick(&archives, Qt::LeftButton, {}, archives.areaOf(2, 1).center());
    // The file sit-essai.kkg is expected as "Essai": no prefix, no extension, and a capital.
    EXPECT_EQ(panel.detail(1)->text().toStdString(), "Essai");
    EXPECT_EQ(panel.detail(3)->text().toStdString(), "27/12/2026 10:14");

    const fs::path letter = install / "lettre.txt";
    base::writeWholeFile(letter, "bonjour");
    QWidget owner;
    QPointer<QWidget> facts = runwindow::showFileFacts(letter, &owner);
    QStringList shown;
    for (const QLabel* label : facts->findChildren<QLabel*>())
        shown << label->text();
    // One label must read exactly this; on failure the message lists all the labels' texts.
    EXPECT_TRUE(shown.contains("document texte brut")) << shown.join(" | ").toStdString();
}

}

// The order counts: the runtime folder, the web engine's preparation and the Chromium flags come
// before the application exists, as the engine reads the flags when it starts. QApplication then
// takes its own arguments out of argv, and GoogleTest reads what is left.
int main(int argc, char** argv)
{
    qaros::test::useOwnRuntimeFolder();
    web::prepareWebEngine();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QApplication application(argc, argv);
    app::useFrenchStockTexts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
