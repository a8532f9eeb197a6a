// The page editor window over the web engine: the formatting toolbar and the
// font boxes edit the design view's markup, a site is made from a model of
// the archive, and the add-on programs of the editor's bank run on the page.

#include "pageeditor/page_editor_window.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "common/message_box.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "forms/form.h"
#include "pageeditor/page_editor_dialogs.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/engine.h"
#include "support/accented_names.h"
#include "support/right_click_menu.h"
#include "support/test_output.h"
#include "web/web_view.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

namespace fs = std::filesystem;
using pageeditor::PageEditorWindow;

// Answers the editor's questions from prepared values instead of showing dialogs, and records what
// was asked. An empty queue or an unset optional stands for a dialog closed without an answer. The
// editor holds a pointer to this object, so a test can change the answers between two commands.
struct Answers : pageeditor::PageEditorDialogs {
    // Answers for the name prompt, used up from the front. Once it is empty the prompt counts as
    // cancelled, so what is left over also shows whether a name was asked for.
    std::vector<std::string> names;
    std::vector<std::string> confirmations;
    // Numbers of the messages shown, in order. The tests meet 400 for a name that exists already
    // and 406 for a command that needs an open page.
    std::vector<int> texts;
    // With 7 the crsite command brings up the panel of site models; with the 6 set here it goes by
    // the name prompt without that panel.
    int siteKind = 6;
    // The red part is in the low byte: 255 comes out as #ff0000 in the page.
    std::optional<std::int32_t> colour;
    std::vector<std::pair<base::Text, std::int32_t>> colourQuestions;
    std::string paragraph;
    std::string special;

    bool confirm(base::TextView caption) override
    {
        // The caption is kept as its raw bytes in Windows-1252, so a test compares an accented
        // capital with \xC9 and not with its UTF-8 form.
        confirmations.push_back(std::string(caption.bytes()));
        return true;
    }
    int chooseSiteKind() override { return siteKind; }
    std::optional<base::Text> askName(base::TextView, base::TextView) override
    {
        if (names.empty())
            return std::nullopt;
        base::Text name(names.front());
        names.erase(names.begin());
        return name;
    }
    void showText(int n) override { texts.push_back(n); }
    std::optional<std::int32_t> chooseColour(base::TextView folder, std::int32_t initial) override
    {
        colourQuestions.emplace_back(base::Text(folder), initial);
        return colour;
    }
    std::string paragraphHtml() override { return paragraph; }
    std::string specialCharacter() override { return special; }

    // Answers for the choice dialogs, in the order they come up. One command can use several: a
    // link takes one for its address and one for its form.
    std::vector<int> choices;
    std::optional<pageeditor::PageProperties> properties;
    std::optional<base::Text> picture;
    std::optional<pageeditor::PictureAttributes> attributes;
    std::vector<base::Text> pictureQuestions;
    base::Text page;
    std::string table;
    std::optional<pageeditor::InlineFrame> frame;
    int choose(int, const std::vector<base::Text>&) override
    {
        // 0 stands for a choice dialog closed without choosing, and the command then inserts
        // nothing.
        if (choices.empty())
            return 0;
        const int answer = choices.front();
        choices.erase(choices.begin());
        return answer;
    }
    std::optional<pageeditor::PageProperties> pageProperties(base::TextView) override { return properties; }
    std::optional<base::Text> choosePicture(base::TextView) override { return picture; }
    std::optional<pageeditor::PictureAttributes> pictureAttributes(base::TextView path) override
    {
        pictureQuestions.emplace_back(path);
        return attributes;
    }
    base::Text choosePage(base::TextView) override { return page; }
    // The table builder writes its exchange file into the page's folder.
    bool buildTable(base::TextView folder) override
    {
        // Leaving the table text empty plays the builder closed without a table; no exchange file
        // is written then.
        if (table.empty())
            return false;
        base::writeWholeFile(base::fileNamePath(folder) / "tableau.tab", table);
        return true;
    }
    std::optional<pageeditor::InlineFrame> inlineFrame(base::TextView) override { return frame; }

    std::vector<pageeditor::Rollover> rollovers;
    std::optional<pageeditor::Layer> layerAnswer;
    // Folders handed to the rollover and layer dialogs, in one list so that the order of the calls
    // can be compared too.
    std::vector<base::Text> elementFolders;
    std::optional<pageeditor::Rollover> rollover(base::TextView folder) override
    {
        elementFolders.emplace_back(folder);
        if (rollovers.empty())
            return std::nullopt;
        // The answer is copied before its entry is erased, as the erase would end the life of what
        // front() refers to. The layer answer, in contrast, is not used up and serves each later
        // question.
        const auto answer = rollovers.front();
        rollovers.erase(rollovers.begin());
        return answer;
    }
    std::optional<pageeditor::Layer> layer(base::TextView folder) override
    {
        elementFolders.emplace_back(folder);
        return layerAnswer;
    }
};

// Stands for the run window: what the add-on saw while it ran.
struct RecordingRunner : editor::ProgramRunner {
    // Called while runModal has not yet returned, so a test can look at the editor in the middle
    // of a run and even try to start a second one.
    std::function<void(const editor::RunRequest&)> during;
    int runs = 0;
    int runModal(const editor::RunRequest& request) override
    {
        ++runs;
        // The loaded signal comes before the hook, so what the editor does on that signal has
        // already happened when the test looks.
        if (request.windowLoaded)
            request.windowLoaded();
        if (during)
            during(request);
        return 0;
    }
};

// The id t is what selectParagraph looks for, so a page that replaces this one in a test needs a
// paragraph with the same id if it uses that helper. The CR LF line ends matter as well: the
// formatting test checks that they survive storing.
const char* const PageText = "<HTML>\r\n<HEAD>\r\n<TITLE>Cartes</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<P id=t>Texte</P>\r\n</BODY>\r\n</HTML>";

// An install folder in a scratch directory, with one theme, one site and one page, and an editor
// window working on it. Members are destroyed in reverse order of declaration, so the editor,
// declared last, goes first, while the answers, the engine and the runner it points to still
// exist. Keep it last when adding members.
struct Editing {
    fs::path install;
    fs::path site;
    fs::path page;
    Answers answers;
    base::KeywordTable keywords;
    kiv::Engine kivEngine;
    // Holds on to the two members before it, which therefore have to be declared first.
    editor::CompilerEngine engine { kivEngine, keywords };
    RecordingRunner runner;
    std::string desktopFolder = "projet2";
    // Counts the calls of the reset function given to the editor, which is expected once after
    // each add-on command, even when the program could not be found.
    int resets = 0;
    std::unique_ptr<PageEditorWindow> editor;

    // Prepares the files and makes the window but does not load it. Tests use that gap to add,
    // replace or remove files before open() has the editor read them.
    explicit Editing(std::string_view name, int mode = 0)
        : install(qaros::test::scratchFolder(name))
    {
        // Themes are folders under htdocs and sites are folders inside them, both with the ending
        // -qar. The lists show them without the ending: this theme appears as jeux.
        site = install / "web" / "htdocs" / "jeux-qar" / "cartes-qar";
        page = site / "accueil.php";
        fs::create_directories(site);
        base::writeWholeFile(page, PageText);
        base::writeWholeFile(install / "listefonte.txt", "Verdana, Arial\r\n\"Courier New\"\r\n");
        pageeditor::PageEditorContext context { install, {}, &answers };
        // Starts at 1 so that the add-on test can see three things apart: the mode before a run,
        // the 0 during it and the 1 put back after it.
        kivEngine.RestrictedMode = 1;
        // The context receives addresses of members, and the reset function captures this, so the
        // object has to stay where it was built for as long as the editor lives.
        context.launch = { &engine, &runner, &keywords, &desktopFolder, &kivEngine.RestrictedMode, [this] { ++resets; } };
        editor = std::make_unique<PageEditorWindow>(std::move(context));
        // Has to be set before load(), which reads it to decide between editing sites (0) and
        // editing the home page of the web root (1).
        editor->tpediteur = mode;
    }

    // Loads the editor, shows it and opens the page of the prepared site. The site comes before
    // its page, since choosing a site closes the page that was open.
    void open()
    {
        editor->load();
        editor->setGeometry(0, 0, 1280, 800);
        editor->show();
        editor->chooseSite(site);
        editor->choosePage(page);
        // View mode 1 is the design view, 2 the source view. A failed ASSERT returns from the
        // function it stands in, so this one leaves open() and not the test that called it.
        ASSERT_EQ(editor->editorViewMode(), 1);
    }

    // Gives the page as the web engine writes it out, not as the file holds it: tag names come in
    // lower case and attribute values in quotes, so P id=t reads back as p id="t". The result is
    // UTF-8, and empty if the view has no document.
    std::string markup() { return editor->designView()->documentHtml().value_or(QString()).toStdString(); }

    // Selects the text of the paragraph, as the user would before a command.
    void selectParagraph()
    {
        // The range covers the contents of the paragraph and not the element, so bold gives a b
        // element inside the P instead of one around it.
        editor->designView()->evaluate("(function(){var r=document.createRange();r.selectNodeContents(document.getElementById('t'));"
                                       "var s=window.getSelection();s.removeAllRanges();s.addRange(r);return 1;})()");
    }
};

// Presses the confirming button of the next choice dialog.
void whenModalConfirmation()
{
    // A modal dialog keeps its caller waiting in an event loop of its own, so the press has to
    // come from a timer set up beforehand. Call this before the command that opens the dialog. The
    // timer has no parent and removes itself once it has done its work.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        auto* form = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
        // Keeps polling until the right form is up; another modal window, or a form not shown yet,
        // is left alone.
        if (!form || form->objectName() != "Frmopt1" || !form->isVisible())
            return;
        // Stopped before the click is raised: the click can run further events, and a timer still
        // running could press a second time.
        timer->stop();
        timer->deleteLater();
        form->control("Command1")->raiseEvent("Click");
    });
    timer->start();
}

void saveScreen(QWidget& window, const char* name)
{
    QApplication::processEvents();
    // Grabbing the window works on each platform plugin but shows that window alone. Under X11 the
    // shot is replaced by the whole screen, which also holds popups and what lies over the window.
    QImage shot = window.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = window.screen()->grabWindow(0).toImage();
    shot.save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(PageEditorWindow, FormattingCommandsChangeThePageMarkup)
{
    Editing e("pageeditor-formatting");
    e.open();
    EXPECT_TRUE(e.editor->documentReady());
    EXPECT_EQ(e.editor->formattingToolbar()->actions().size(), PageEditorWindow::ToolbarButtons);
    // Actions are counted from 0 and toolbar buttons from 1: the action at 7 is Gras, and
    // clickToolbarButton(8) makes the text bold. In the same way action 13 and button 14 are the
    // colour.
    EXPECT_EQ(e.editor->formattingToolbar()->actions()[7]->toolTip(), "Gras");
    EXPECT_EQ(e.editor->formattingToolbar()->actions()[13]->toolTip(), "Couleur");
    QStringList fonts;
    for (int i = 0; i < e.editor->fontBox()->count(); ++i)
        fonts << e.editor->fontBox()->itemText(i);
    EXPECT_EQ(fonts, (QStringList { "Arial", "Courier New", "Verdana" })) << "the font list file, sorted";
    ASSERT_EQ(e.editor->fontSizeBox()->count(), 7);
    EXPECT_TRUE(e.editor->fontBox()->isEnabled()) << "usable on the design view of a new document";

    // These answers serve buttons 14, 12 and 13 below: 255 becomes #ff0000, the paragraph goes in
    // as markup, and the entity for the opening guillemet comes back from the engine as the
    // character itself.
    e.answers.colour = 255;
    e.answers.paragraph = "<DIV align=center id=p1>Paragraphe</DIV>";
    e.answers.special = "&laquo;";
    const std::pair<int, const char*> cases[] = {
        { 8, "<b>Texte</b>" },
        { 9, "<i>Texte</i>" },
        { 10, "<u>Texte</u>" },
        { 2, "text-align: center" },
        { 3, "text-align: right" },
        { 5, "<blockquote" },
        { 6, "<ol><li>Texte" },
        { 7, "<ul><li>Texte" },
        { 11, "<br>" },
        { 12, "id=\"p1\">Paragraphe</div>" },
        { 13, "\u00ab" },
        { 14, "color=\"#ff0000\"" },
    };
    for (const auto& [button, expected] : cases) {
        // Opening the page again loads it from its file and drops what the button before had done,
        // so each result shows one command alone. The selection is lost with the reload and has to
        // be made again.
        e.editor->choosePage(e.page);
        e.selectParagraph();
        e.editor->clickToolbarButton(button);
        EXPECT_TRUE(contains(e.markup(), expected)) << "button " << button << ": " << e.markup();
    }
    EXPECT_EQ(e.editor->textColour(), 255);
    ASSERT_EQ(e.answers.colourQuestions.size(), 1u);
    EXPECT_EQ(e.answers.colourQuestions[0].first, base::fileNameText(e.site) + "/") << "the colour memory of the site";

    e.editor->choosePage(e.page);
    e.selectParagraph();
    // Font sizes run from 1 to 7 and the entries from 0, so index 4 is size 5.
    e.editor->fontSizeBox()->setCurrentIndex(4);
    e.editor->chooseFontSize();
    EXPECT_TRUE(contains(e.markup(), "<font size=\"5\">Texte</font>")) << e.markup();
    // The list is sorted, so index 1 is Courier New although the file names it last.
    e.editor->fontBox()->setCurrentIndex(1);
    e.selectParagraph();
    e.editor->chooseFont();
    EXPECT_TRUE(contains(e.markup(), "face=\"Courier New\"")) << e.markup();
    saveScreen(*e.editor, "pageeditor-formatting.png");

    // Stored, the page file holds the formatting.
    e.editor->clickViewButton(3);
    // View button 3 stores the open page after a confirmation, whose caption carries the page's
    // title: accueil.php is announced as Accueil.
    std::string stored;
    base::readWholeFile(e.page, stored);
    EXPECT_TRUE(contains(stored, "face=\"Courier New\"")) << stored;
    EXPECT_EQ(e.answers.confirmations.back(), "Stocker : Accueil");
    // Walks from one LF to the next and wants a CR before each. The test for at > 0 comes first
    // because an LF at the very start has no character before it.
    for (std::size_t at = stored.find('\n'); at != std::string::npos; at = stored.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && stored[at - 1] == '\r') << "a line of the stored page ends in LF alone at " << at;

    // Outside the design view, or with no page open, the buttons change nothing.
    e.editor->choosePage(e.page);
    // The button is pressed in the source view, but the check has to wait for the return to the
    // design view, since that is where a wrong change would show.
    e.editor->setEditorView(PageEditorWindow::Source);
    EXPECT_FALSE(e.editor->fontBox()->isEnabled());
    e.editor->clickToolbarButton(8);
    e.editor->setEditorView(PageEditorWindow::Design);
    e.selectParagraph();
    EXPECT_FALSE(contains(e.markup(), "<b>"));
    // Choosing the site again closes its open page. The bold button then does nothing, and storing
    // gives message 406 instead of writing an empty page over the file.
    e.editor->chooseSite(e.site);
    e.editor->clickToolbarButton(8);
    EXPECT_FALSE(contains(e.markup(), "<b>"));
    e.editor->clickViewButton(3);
    EXPECT_EQ(e.answers.texts, std::vector<int> { 406 }) << "no page to store";
    base::readWholeFile(e.page, stored);
    EXPECT_TRUE(contains(stored, "face=\"Courier New\"")) << "the stored page is kept";
}

TEST(PageEditorWindow, TheDesignContextMenuFollowsTheSelection)
{
    Editing e("pageeditor-context");
    // Written before open(), so the editor loads this page instead of the usual one. The first
    // cell has an id so that the caret can be put back into it after each change to the table.
    base::writeWholeFile(e.page, "<HTML><HEAD></HEAD><BODY><P id=t>Texte</P>"
                                 "<TABLE id=g><TR><TD id=c>A</TD><TD>B</TD></TR></TABLE></BODY></HTML>");
    e.open();
    // With whole set the element itself is selected, which is how a table counts as an object.
    // Otherwise the caret is put at the start of its first text, with nothing selected.
    auto select = [&](const char* id, bool whole) {
        e.editor->designView()->evaluate(QString("(function(){var n=document.getElementById('%1'),r=document.createRange();"
                                                 "if(%2)r.selectNode(n);else{r.setStart(n.firstChild,0);r.collapse(true);}"
                                                 "var s=getSelection();s.removeAllRanges();s.addRange(r);return 1;})()")
                                             .arg(id, whole ? "true" : "false"));
    };
    // Separators have no text, so they appear as empty strings, and positions in the list count
    // them.
    auto entries = [&] {
        std::unique_ptr<QMenu> menu(e.editor->buildDesignContextMenu());
        QStringList texts;
        for (const QAction* entry : menu->actions())
            texts << entry->text();
        return texts;
    };
    // The menu is built anew for each command because its entries depend on the selection at that
    // moment; an entry from an earlier menu could belong to another state.
    auto choose = [&](const QString& text) {
        std::unique_ptr<QMenu> menu(e.editor->buildDesignContextMenu());
        for (QAction* entry : menu->actions())
            if (entry->text() == text)
                entry->trigger();
    };
    auto count = [&](const char* part) {
        // The search text matters: "<td" without its bracket also finds the cell that has an id,
        // while "<tr>" fits since the rows carry no attributes.
        const std::string markup = e.markup();
        int n = 0;
        for (auto at = markup.find(part); at != std::string::npos; at = markup.find(part, at + 1))
            ++n;
        return n;
    };

    select("t", false);
    EXPECT_EQ(entries(), (QStringList { "Couper", "Copier", "Coller", "", "Tout selectionner", "", "Fonte" }));
    select("c", false);
    QStringList texts = entries();
    // Seven basic entries, a separator, two insert entries, a separator and two delete entries
    // make 13, which puts Insert Row at index 8.
    ASSERT_EQ(texts.size(), 13);
    EXPECT_EQ(texts[8], "Insert Row");
    choose("Insert Row");
    EXPECT_EQ(count("<tr>"), 2);
    select("c", false);
    choose("Insert Column");
    // The table starts with one row of two cells. The new row makes four cells, the new column
    // adds one to each of the two rows, giving six; deleting a row leaves three, and deleting a
    // column leaves two.
    EXPECT_EQ(count("<td"), 6);
    select("c", false);
    choose("Delete Row");
    EXPECT_EQ(count("<tr>"), 1);
    EXPECT_EQ(count("<td"), 3);
    select("c", false);
    choose("Delete Column");
    EXPECT_EQ(count("<td"), 2);

    select("g", true);
    texts = entries();
    // The seven basic entries, a separator and one entry for the selected table as a whole. That
    // entry names the next step, so it reads Make 1D once the table is positioned.
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[8], "Make 2D");
    choose("Make 2D");
    EXPECT_EQ(count("position: absolute"), 1) << e.markup();
    select("g", true);
    EXPECT_EQ(entries().value(8), "Make 1D");
}

TEST(PageEditorWindow, ARightClickInTheDesignViewShowsTheEditorsOwnMenu)
{
    Editing e("pageeditor-right-click");
    // Margins and spacing are set to zero so that the places are known: the paragraph fills
    // heights 0 to 40 and the table cell 40 to 80. The clicks at heights 20 and 60 fall in the
    // middle of each.
    base::writeWholeFile(e.page, "<HTML><HEAD></HEAD><BODY style='margin:0'><P id=t style='margin:0;height:40px'>Texte</P>"
                                 "<TABLE id=g style='border-spacing:0'><TR><TD style='width:200px;height:40px'>A</TD></TR></TABLE></BODY></HTML>");
    e.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.editor.get()));
    auto& view = *e.editor->designView();
    EXPECT_EQ(qaros::test::rightClickMenu(view, QPoint(20, 20)), (QStringList { "Couper", "Copier", "Coller", "", "Tout selectionner", "", "Fonte" }));
    // In a table cell, with the caret there, the table entries follow.
    view.evaluate("(function(){var c=document.querySelector('td'),r=document.createRange();r.setStart(c.firstChild,0);"
                  "r.collapse(true);var s=getSelection();s.removeAllRanges();s.addRange(r);return 1;})()");
    const QStringList inTable = qaros::test::rightClickMenu(view, QPoint(20, 60));
    ASSERT_EQ(inTable.size(), 13) << inTable.join(" | ").toStdString();
    EXPECT_EQ(inTable.mid(7), (QStringList { "", "Insert Row", "Insert Column", "", "Delete Row", "Delete Column" }));
}

TEST(PageEditorWindow, TheFontBoxOffersFamilyNamesAPageCanUse)
{
    Editing e("pageeditor-font-names");
    // Removed before load(), so that the font box has to fall back on the families of the system.
    fs::remove(e.install / "listefonte.txt");
    e.open();
    QStringList fonts;
    for (int i = 0; i < e.editor->fontBox()->count(); ++i)
        fonts << e.editor->fontBox()->itemText(i);
    ASSERT_FALSE(fonts.isEmpty());
    // Qt adds the foundry in brackets, as in "Name [Foundry]", when several foundries offer one
    // family. A browser would not find a font under that name.
    for (const QString& font : fonts)
        EXPECT_FALSE(font.contains('[')) << font.toStdString() << ": a foundry is no part of a face name";
    EXPECT_EQ(fonts.removeDuplicates(), 0);
    // For a name without a bracket indexOf gives -1, and left(-1) returns the whole string, so
    // both kinds of names go through the same line.
    for (const QString& family : QFontDatabase::families())
        EXPECT_TRUE(fonts.contains(family.left(family.indexOf(" [")))) << family.toStdString();
}

TEST(PageEditorWindow, TheElementEntriesInsertTheirMarkup)
{
    Editing e("pageeditor-elements");
    e.open();
    auto& a = e.answers;
    // Only some properties are set. The link colour is left as it is and comes out as #000000,
    // while the text colour 255 comes out as #FF0000.
    a.properties = pageeditor::PageProperties {};
    a.properties->background = 0xFFFFFF;
    a.properties->text = 255;
    a.properties->margins = true;
    a.properties->left = base::Text("5");
    a.picture = base::Text("logo.gif");
    // Empty attributes are not written: of the sizes only the width appears. The quotes in the
    // tooltip have to become entities, or they would end the alt attribute early.
    a.attributes = pageeditor::PictureAttributes { base::Text("20"), base::Text(""), base::Text(""), base::Text("Le \"logo\""), base::Text(""), base::Text(""), base::Text("") };
    a.table = "  <table><tr><td>Case</td></tr></table>\r\n";
    a.frame = pageeditor::InlineFrame { base::Text("f1"), base::Text("100"), base::Text("50"), base::Text("1"), base::Text("index.php") };
    a.page = base::Text("Index.PHP");
    // For a link the first choice gives the address: 7 asks for it by name, 6 takes the chosen
    // page and 9 steps back in the history. The second gives the form: 8 opens a typed address in
    // a new window but turns the step back into a button, and 9 writes a plain link. Page
    // addresses are put into lower case. The tbody in the table case is added by the browser, not
    // by the editor.
    const struct {
        const char* key;
        std::vector<int> choices;
        std::vector<std::string> names;
        std::vector<const char*> expected;
    } cases[] = {
        { "ecran", {}, {}, { "bgcolor=\"#FFFFFF\"", "leftmargin=\"5\"", "text=\"#FF0000\"", "link=\"#000000\"" } },
        { "image", {}, {}, { "<img src=\"logo.gif\" alt=\"Le &quot;logo&quot;\" width=\"20\">" } },
        { "liaison", { 7, 8 }, { "Autre Page.PHP" }, { "<a href=\"autre page.php\" target=\"_blank\">Liaison</a>" } },
        { "liaison", { 6, 9 }, {}, { "<a href=\"index.php\">Liaison</a>" } },
        { "liaison", { 9, 8 }, {}, { "<form><input type=\"button\" value=\"Liaison\"", "window.location.href='javascript:history.go(-1)'" } },
        { "tableau", {}, {}, { "<table><tbody><tr><td>Case</td></tr></tbody></table>" } },
        { "frame", {}, {}, { "<iframe name=\"f1\" width=\"100\" height=\"50\" border=\"1\" frameborder=\"1\" src=\"index.php\">" } },
    };
    for (const auto& c : cases) {
        e.editor->choosePage(e.page);
        e.selectParagraph();
        a.choices = c.choices;
        a.names = c.names;
        e.editor->chooseMenuEntry(c.key);
        const std::string markup = e.markup();
        for (const char* part : c.expected)
            EXPECT_TRUE(contains(markup, part)) << c.key << " " << part << ": " << markup;
    }
    // The attributes dialog is asked once, with the full path of the picture, while the page
    // receives the bare file name.
    EXPECT_EQ(a.pictureQuestions, std::vector<base::Text> { base::fileNameText(e.site) + "/logo.gif" });
    EXPECT_FALSE(fs::exists(e.site / "tableau.tab")) << "the exchange file is read and deleted";

    // Dialogs closed without an answer insert nothing.
    a.properties.reset();
    a.picture.reset();
    a.table.clear();
    a.frame.reset();
    for (const char* key : { "ecran", "image", "liaison", "tableau", "frame" }) {
        e.editor->choosePage(e.page);
        // Compared with the engine's own output from just before the command, since the file's
        // text is written differently even with no change made.
        const std::string before = e.markup();
        e.selectParagraph();
        a.choices.clear();
        e.editor->chooseMenuEntry(key);
        EXPECT_EQ(e.markup(), before) << key;
    }
    // Closing a dialog is an ordinary way out and brings up no message.
    EXPECT_TRUE(a.texts.empty());
}

// Clicks the entry of the main menu that bears caption, through the menu button, as the mouse does.
void clickMainMenuEntry(PageEditorWindow& editor, const QString& caption)
{
    // The timer starts before the button is pressed, since a popup menu can hold that press in an
    // event loop of its own until it closes. Only the timer can then reach the entries.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAction* entry : menu->actions())
            if (entry->text() == caption) {
                // The click goes to the place where the entry is drawn, so an entry that is hidden
                // or covered is not triggered behind the user's back.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                return;
            }
        // Without an entry of that caption the menu is closed, so the test goes on to fail in its
        // checks instead of waiting on an open popup.
        menu->close();
    });
    timer->start();
    QTest::mouseClick(editor.findChild<QToolButton*>("MMenub"), Qt::LeftButton);
    QApplication::processEvents();
}

// From the script view the picture entry shows the design view; chosen there, before any click
// in the page, it puts the picture at the start of the page.
TEST(PageEditorWindow, APictureChosenAfterTheScriptViewGoesIntoThePage)
{
    // The install folder lies under an accented name, so the picture's path goes through the same
    // conversions as the paths of a user with such a folder.
    Editing e(std::string("pageeditor-picture-after-script/") + qaros::test::accentedFolder);
    e.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.editor.get()));
    auto* script = e.editor->findChild<controls::FlatBtn*>("Xcomm2_1");
    QTest::mouseClick(script, Qt::LeftButton, {}, script->rect().center());
    ASSERT_EQ(e.editor->editorViewMode(), 2);
    // The name is given in Windows-1252 and has to arrive in the page as the same characters,
    // checked below as UTF-8. Its capitals are kept.
    e.answers.picture = base::Text("Logo \xC9t\xE9.gif");
    e.answers.attributes = pageeditor::PictureAttributes { base::Text("20"), base::Text(""), base::Text(""), base::Text(""), base::Text(""), base::Text(""), base::Text("") };
    const QString entry = QString::fromUtf8("Inserer une image");
    clickMainMenuEntry(*e.editor, entry);
    ASSERT_EQ(e.editor->editorViewMode(), 1);
    EXPECT_TRUE(e.answers.pictureQuestions.empty()) << "the first click only shows the design view";
    clickMainMenuEntry(*e.editor, entry);
    // The count goes from none to one over the two clicks: the first changed the view, the second
    // asked for the picture.
    EXPECT_EQ(e.answers.pictureQuestions.size(), 1u);
    const std::string markup = e.markup();
    EXPECT_TRUE(contains(markup, "<body><img src=\"Logo \u00c9t\u00e9.gif\" width=\"20\">")) << markup;
    EXPECT_TRUE(e.answers.texts.empty());
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    // The search moves on by one character after a find, so overlapping finds would count too.
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(PageEditorWindow, RolloversAndLayersGoIntoThePageWithTheirScripts)
{
    Editing e("pageeditor-rollovers");
    e.open();
    auto& a = e.answers;
    // The first rollover links to a page: destination 1 gives the target _top and alignment 2
    // gives center. The second is a layer rollover, whose address field holds the name of the
    // layer it toggles, the one made right after it.
    a.rollovers = {
        { false, base::Text("a.gif"), base::Text("b.gif"), base::Text("r1"), base::Text("bulle"), base::Text("autre.php"), 1, base::Text(""), 2 },
        { true, base::Text("a.gif"), base::Text("b.gif"), base::Text("r2"), base::Text("voir"), base::Text("calque1"), 0, base::Text(""), 0 },
    };
    a.layerAnswer = pageeditor::Layer { base::Text("Calque1"), base::Text("120px"), base::Text("80px"), base::Text("2"), base::Text("10px"), base::Text("30px"), base::Text("visible"), base::Text("FF0000"), base::Text("") };
    e.selectParagraph();
    e.editor->chooseMenuEntry("rollover");
    // The second goes into a paragraph of its own.
    e.editor->designView()->evaluate("(function(){var p=document.createElement('p');p.textContent='Autre';document.body.appendChild(p);"
                                     "var r=document.createRange();r.selectNodeContents(p);var s=getSelection();s.removeAllRanges();s.addRange(r);})()");
    e.editor->chooseMenuEntry("rollover");
    e.editor->chooseMenuEntry("calque");
    EXPECT_EQ(a.elementFolders, std::vector<base::Text>(3, base::fileNameText(e.site)));
    const std::string markup = e.markup();
    // Three commands need the scripts, but the page must hold the block once. A second copy would
    // declare layerList and the functions again.
    EXPECT_EQ(occurrences(markup, "function MM_swapImgRestore()"), 1u) << markup;
    EXPECT_LT(markup.find("function MM_swapImgRestore()"), markup.find("</head>")) << "the block stands in the head";
    for (const char* part : { "onmouseover=\"MM_swapImage('r1','','b.gif',0)\"", "target=\"_top\"", "align=\"center\"",
             "onclick=\"clicklayer('calque1')\"",
             "<div id=\"calque1\" style=\"position:absolute; width:120px; height:80px; z-index:2; left:10px; top:30px; visibility:visible; background-color:#FF0000\">" })
        EXPECT_TRUE(contains(markup, part)) << part << ": " << markup;
    EXPECT_GT(markup.find("id=\"calque1\""), markup.find("clicklayer")) << "the layer ends the body";

    saveScreen(*e.editor, "pageeditor-rollovers.png");

    // Stored, the page file holds what was made.
    e.editor->clickViewButton(3);
    // Read back from the file, because the checks so far saw only the design view. The paragraph
    // of the original page has to be there beside the new elements.
    std::string stored;
    base::readWholeFile(e.page, stored);
    for (const char* part : { "function MM_swapImage()", "clicklayer('calque1')", "id=\"calque1\"", "<p id=\"t\">" })
        EXPECT_TRUE(contains(stored, part)) << part << ": " << stored;

    // The page's scripts run in the preview: the picture swaps and comes back, the layer hides and shows.
    e.editor->setEditorView(PageEditorWindow::Preview);
    auto* view = e.editor->previewView();
    // The preview loads on its own time, and its scripts exist only once the page has been read.
    // Waiting for the function itself, up to ten seconds, keeps the calls below from running too
    // early.
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->evaluate("typeof clicklayer").value_or(QVariant()).toString() == "function"; }, 10000));
    // Gives the value of the script's last expression as text; a script without a result gives an
    // empty string, which fails the comparison.
    auto run = [view](const char* script) { return view->evaluate(script).value_or(QVariant()).toString().toStdString(); };
    // The src property of an image is the full address, so only the part after the last slash is
    // compared.
    EXPECT_EQ(run("MM_swapImage('r1','','b.gif',0);document.images['r1'].src.split('/').pop()"), "b.gif");
    EXPECT_EQ(run("MM_swapImgRestore();document.images['r1'].src.split('/').pop()"), "a.gif");
    // The layer was made visible, so the first click hides it and the second shows it again.
    EXPECT_EQ(run("document.querySelector('a[onclick]').click();document.getElementById('calque1').style.visibility"), "hidden");
    EXPECT_EQ(run("document.querySelector('a[onclick]').click();document.getElementById('calque1').style.visibility"), "visible");
    e.editor->setEditorView(PageEditorWindow::Design);

    // Dialogs closed without confirming insert nothing.
    e.editor->choosePage(e.page);
    // Both rollover answers have been used up by now, so only the layer answer has to be cleared
    // to have both dialogs come back empty.
    const std::string before = e.markup();
    a.layerAnswer.reset();
    e.editor->chooseMenuEntry("rollover");
    e.editor->chooseMenuEntry("calque");
    EXPECT_EQ(e.markup(), before);
}

TEST(PageEditorWindow, RolloversSideBySideKeepTheirLinks)
{
    Editing e("pageeditor-rollovers-side");
    e.open();
    e.answers.rollovers = {
        { false, base::Text("a.gif"), base::Text("b.gif"), base::Text("r1"), base::Text("un"), base::Text("un.php"), 3, base::Text(""), 0 },
        { false, base::Text("c.gif"), base::Text("d.gif"), base::Text("r2"), base::Text("deux"), base::Text("deux.php"), 3, base::Text(""), 0 },
    };
    e.selectParagraph();
    e.editor->chooseMenuEntry("rollover");
    // The caret right after the first, as a user leaves it to add the next.
    e.editor->designView()->evaluate("(function(){var r=document.createRange();r.setStartAfter(document.links[0]);r.collapse(true);"
                                     "var s=getSelection();s.removeAllRanges();s.addRange(r);})()");
    e.editor->chooseMenuEntry("rollover");
    // With the caret at the edge of the first link, an insertion could land inside it, and HTML
    // allows no link within a link. Both addresses being there shows that the second rollover
    // became a link of its own.
    const std::string markup = e.markup();
    EXPECT_TRUE(contains(markup, "href=\"un.php\"")) << markup;
    EXPECT_TRUE(contains(markup, "href=\"deux.php\"")) << markup;
    EXPECT_TRUE(contains(markup, "MM_swapImage('r2','','d.gif',0)")) << markup;
}

TEST(PageEditorWindow, ASiteMadeFromAModelHasTheModelsFiles)
{
    Editing e("pageeditor-models");
    const fs::path models = e.install / "archive" / "modweb";
    fs::create_directories(models / "vitrine" / "images");
    base::writeWholeFile(models / "vitrine" / "index.php", "<HTML>vitrine</HTML>");
    base::writeWholeFile(models / "vitrine" / "images" / "logo.gif", "GIF89a");
    // Neither the hidden folder nor the text file beside it is a model, so vitrine has to be the
    // one entry of the list.
    fs::create_directories(models / ".cachee");
    base::writeWholeFile(models / "notes.txt", "pas un modele");
    e.open();
    const fs::path theme = e.site.parent_path();
    e.editor->chooseTheme(theme);
    e.answers.siteKind = 7;
    e.editor->manage("crsite");
    ASSERT_TRUE(e.editor->siteModelPanel()->isVisible());
    ASSERT_EQ(e.editor->siteModelList()->count(), 1) << "folders only, hidden ones left out";
    EXPECT_EQ(e.editor->siteModelList()->item(0)->text(), "Vitrine");
    saveScreen(*e.editor, "pageeditor-site-models.png");

    // The queued name serves as a probe: the first call has no model chosen and must leave it in
    // place, the second uses it. The space becomes an underscore, and the capitals stay in the
    // folder name.
    e.answers.names = { "Ma Vitrine" };
    e.editor->installSiteModel();
    EXPECT_EQ(e.answers.names.size(), 1u) << "no model chosen: no name asked";
    e.editor->siteModelList()->setCurrentRow(0);
    e.editor->installSiteModel();
    const fs::path made = theme / "Ma_Vitrine-qar";
    std::string text;
    EXPECT_TRUE(base::readWholeFile(made / "index.php", text));
    EXPECT_EQ(text, "<HTML>vitrine</HTML>");
    EXPECT_TRUE(fs::exists(made / "images" / "logo.gif"));
    EXPECT_FALSE(e.editor->siteModelPanel()->isVisible());
    EXPECT_TRUE(e.editor->themeFolder().empty()) << "the lists were rebuilt";
    // The theme now holds the site it had and the new one.
    EXPECT_EQ(e.editor->siteList()->topLevelItem(0)->childCount(), 2);

    // An existing site, a name leading outside and a cancelled prompt make nothing.
    e.editor->chooseTheme(theme);
    e.editor->manage("crsite");
    e.editor->siteModelList()->setCurrentRow(0);
    // Marks the existing site, so that a model copied over it would show as the old text coming
    // back.
    base::writeWholeFile(made / "index.php", "changed");
    // Two names for three calls. The first exists and gives message 400, the second climbs out of
    // the theme folder, and the third call finds the queue empty, as with a cancelled prompt.
    e.answers.names = { "Ma Vitrine", "../../dehors" };
    e.editor->installSiteModel();
    EXPECT_EQ(e.answers.texts, std::vector<int> { 400 });
    e.editor->installSiteModel();
    e.editor->installSiteModel();
    base::readWholeFile(made / "index.php", text);
    EXPECT_EQ(text, "changed");
    // Seen from web/htdocs/jeux-qar, two steps up lead to web, so this is where the folder would
    // have appeared.
    EXPECT_FALSE(fs::exists(e.install / "web" / "dehors-qar"));
    EXPECT_FALSE(fs::exists(theme.parent_path().parent_path() / "dehors-qar"));
    EXPECT_TRUE(e.editor->siteModelPanel()->isVisible());
    e.editor->manage("crpage");
    EXPECT_FALSE(e.editor->siteModelPanel()->isVisible()) << "a management command closes the panel";
}

// A name that exists stops the command: the lists, the chosen site and the open page stay.
TEST(PageEditorWindow, AThemeOrSiteThatExistsChangesNothing)
{
    Editing e("pageeditor-exists");
    e.open();
    // The management commands are found by the object name of their action and triggered through
    // it, which takes the same way as the user's menu.
    auto management = [&](const char* key) { e.editor->findChild<QAction*>(key)->trigger(); };
    // Cartes differs from the folder cartes-qar in its first letter, so the comparison has to
    // ignore case; jeux is the name of the theme as it stands.
    for (const auto& [key, name] : { std::pair { "crsite", "Cartes" }, { "crtheme", "jeux" } }) {
        e.answers.names = { name };
        management(key);
        EXPECT_EQ(e.answers.texts.back(), 400) << key;
        EXPECT_EQ(e.editor->siteFolder(), e.site) << key;
        EXPECT_EQ(e.editor->pageFileName(), "accueil.php") << key;
        EXPECT_EQ(e.editor->pageList()->count(), 1) << key;
    }
    e.answers.names = { "Neuve" };
    management("crpage");
    // A page name is put into lower case for its file, so Neuve gives neuve.php.
    EXPECT_TRUE(fs::is_regular_file(e.site / "neuve.php"));
    EXPECT_EQ(e.editor->pageList()->count(), 2);
}

// The paragraph button with the caret inside a block of the page.
TEST(PageEditorWindow, AParagraphInsideABlockKeepsItsAlignmentIdentifierAndMargins)
{
    Editing e("pageeditor-paragraph-block");
    base::writeWholeFile(e.page, "<HTML><BODY><DIV id=bloc>Un texte</DIV></BODY></HTML>");
    e.open();
    e.answers.paragraph = "<DIV align=center ID=intro STYLE=\" margin-left:10px; margin-top:4px;\">Paragraphe</DIV>";
    e.editor->designView()->evaluate("(function(){var t=document.getElementById('bloc').firstChild;var r=document.createRange();"
                                     "r.setStart(t,3);r.collapse(true);getSelection().removeAllRanges();getSelection().addRange(r);})()");
    e.editor->clickToolbarButton(12);
    const auto found = e.editor->designView()->evaluate(
        "(function(){var d=document.getElementById('intro');if(!d)return '';"
        "return [d.getAttribute('align'),d.style.marginLeft,d.style.marginTop,d.textContent].join(' ');})()");
    ASSERT_TRUE(found);
    // The text content is compared as well: the new block holds its own word alone and has not
    // taken in the text around it.
    EXPECT_EQ(found->toString().toStdString(), "center 10px 4px Paragraphe") << e.markup();
    EXPECT_TRUE(contains(e.markup(), "Un ")) << e.markup();
}

TEST(PageEditorWindow, AnAddOnOfItsBankRunsAndSeesThePage)
{
    Editing e("pageeditor-addons");
    // The bank is filled before open(), as its programs are listed when the editor loads. The file
    // ending in -rla is a package and the text file is no program, so one entry remains.
    const fs::path bank = e.install / "projets" / "Bank-B";
    fs::create_directories(bank);
    ASSERT_TRUE(kiv::writeProgramFile(bank / "compteur.bin", { "n=1\r\n" }));
    ASSERT_TRUE(kiv::writeProgramFile(bank / "compteur-rla.bin", { "n=1\r\n" }));
    base::writeWholeFile(bank / "notes.txt", "pas un programme");
    e.open();
    // Add-ons take the main menu entries from 16 on, so entry 17 would be the second one.
    QAction* entry = e.editor->mainMenuEntry(16);
    ASSERT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), "Compteur");
    EXPECT_FALSE(e.editor->mainMenuEntry(17)->isVisible()) << "the package is not listed";
    EXPECT_TRUE(e.editor->mainMenuEntry(46)->isVisible());
    EXPECT_EQ(e.editor->mainMenuEntry(1)->text(), "Fermer");
    EXPECT_EQ(e.editor->mainMenuEntry(11)->text(), "Logiciels KIV");
    EXPECT_EQ(e.editor->mainMenuEntry(47)->text(), "Documentation");

    std::string seenPage;
    std::string seenFolder;
    int seenOrigin = 0;
    int restrictionDuring = -1;
    // Runs inside the add-on's run. It notes the states that are put back afterwards and could not
    // be seen once trigger() has returned.
    e.runner.during = [&](const editor::RunRequest& request) {
        seenOrigin = request.originCode;
        restrictionDuring = request.restrictedMode;
        seenFolder = e.desktopFolder;
        seenPage = e.editor->pageText();
        EXPECT_TRUE(e.editor->addOnRunBusy());
        // Tries to start the same add-on from within its own run. The busy state has to refuse
        // this, or the run would enter itself again without end.
        e.editor->runPageEditorMenuAddOn(16);
    };
    entry->trigger();
    EXPECT_EQ(e.runner.runs, 1) << "a second entry during the run does nothing";
    // The origin code tells the run which entry started it: entry 16 gives 116.
    EXPECT_EQ(seenOrigin, 116);
    EXPECT_EQ(restrictionDuring, 0);
    EXPECT_EQ(seenFolder, "projets");
    EXPECT_TRUE(contains(seenPage, "Texte")) << "the open page stays in the editor during the run";
    // The mode and the desktop folder are changed for the run and put back after it, so both have
    // to show the values set up by Editing.
    EXPECT_EQ(e.kivEngine.RestrictedMode, 1) << "the mode found before the run";
    EXPECT_EQ(e.desktopFolder, "projet2");
    EXPECT_EQ(e.resets, 1);
    EXPECT_FALSE(e.editor->addOnRunBusy());
    EXPECT_EQ(e.editor->pageFileName(), "accueil.php");

    // The program has gone: nothing runs, the message says so, the editor is reset.
    fs::remove(bank / "compteur.bin");
    std::string shown;
    // The message box holds trigger() until it is answered, so a timer has to press the key from
    // inside the box's event loop.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Escape reaches the box once the platform has made it the active window.
        if (QWidget* box = QApplication::activeModalWidget(); box && box->objectName() == "fmsgbox" && box->isActiveWindow()) {
            answer.stop();
            // The text is read before Escape closes the box.
            shown = common::fmsgbox::instance().lemes.bytes();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    // Started before the command, which returns only after the box has gone.
    answer.start(5);
    entry->trigger();
    EXPECT_EQ(shown, "Fichier introuvable");
    EXPECT_EQ(e.runner.runs, 1);
    // The reset is done on the failed start too, while the number of runs stays at one.
    EXPECT_EQ(e.resets, 2);
}

TEST(PageEditorWindow, MenuEntriesNeedTheDesignViewAndAnOpenPage)
{
    Editing e("pageeditor-menu");
    e.open();
    // No bank: it is made, no add-on is listed.
    EXPECT_TRUE(fs::is_directory(e.install / "projets" / "Bank-B"));
    EXPECT_FALSE(e.editor->mainMenuEntry(16)->isVisible());
    EXPECT_FALSE(e.editor->mainMenuEntry(46)->isVisible());

    e.editor->setEditorView(PageEditorWindow::Source);
    // From the source view an element entry only goes back to the design view; the same entry has
    // to be chosen again to do its work.
    e.editor->chooseMenuEntry("xkiv");
    EXPECT_EQ(e.editor->editorViewMode(), 1) << "an element entry shows the design view";
    EXPECT_FALSE(e.editor->programsPanel()->isVisible());
    e.editor->chooseMenuEntry("xkiv");
    EXPECT_TRUE(e.editor->programsPanel()->isVisible());
    // Closes the open page. Each of the four entries then gives message 406 and opens nothing.
    e.editor->chooseSite(e.site);
    for (const char* key : { "ecran", "image", "liaison", "xkiv" })
        e.editor->chooseMenuEntry(key);
    EXPECT_EQ(e.answers.texts, std::vector<int>(4, 406));
    EXPECT_FALSE(e.editor->programsPanel()->isVisible());
}

// How many pixels of image differ from its top left pixel.
int drawnPixels(const QImage& image)
{
    // A plain area gives 0, so a count above a small limit shows that something was drawn. The
    // image needs at least one pixel, as the first one is taken for the ground.
    int count = 0;
    const QRgb ground = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != ground;
    return count;
}

TEST(PageEditorWindow, ItsCloseButtonListBarsIconsAndProgramFramesShow)
{
    Editing e("pageeditor-drawn");
    e.open();
    auto& editor = *e.editor;

    controls::FlatBtn& close = *editor.closeButton();
    EXPECT_TRUE(close.isVisible());
    EXPECT_EQ(close.size(), QSize(24, 23));
    EXPECT_EQ(close.y(), 3);
    EXPECT_LE(close.geometry().right(), editor.width());
    EXPECT_GT(close.x(), editor.width() - 40) << "at the top right corner";
    EXPECT_GT(drawnPixels(close.grab().toImage()), 10) << "the X shows";

    // The page list has its one bar over its items.
    QLabel& bar = *editor.pageListBar();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.text(), "Pages du site");
    // QRect::bottom() is the last row inside the rectangle, y plus height minus 1, so one is added
    // to get the first row below the bar. The list must start exactly there.
    EXPECT_EQ(bar.geometry().bottom() + 1, editor.pageList()->y());
    EXPECT_EQ(bar.width(), editor.pageList()->width());
    ASSERT_GE(editor.pageList()->count(), 1);
    for (int i = 0; i < editor.pageList()->count(); ++i)
        EXPECT_FALSE(editor.pageList()->item(i)->icon().isNull()) << "page " << i;
    ASSERT_GE(editor.siteList()->topLevelItemCount(), 1);
    ASSERT_GE(editor.siteList()->topLevelItem(0)->childCount(), 1);
    EXPECT_FALSE(editor.siteList()->topLevelItem(0)->child(0)->icon(0).isNull()) << "a site has its picture";

    editor.openProgramsPanel();
    for (const char* name : { "Cadres5", "Cadres6" }) {
        auto* frame = editor.programsPanel()->findChild<controls::Cadres*>(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_TRUE(frame->isVisible()) << name;
        EXPECT_GT(frame->width(), 200) << name;
        EXPECT_GT(drawnPixels(frame->grab().toImage()), 100) << name << " is drawn";
    }
    saveScreen(editor, "pageeditor-programs-panel.png");

    // A click on the close button, as the window system gives it, closes the editor.
    editor.programsPanel()->hide();
    // The click is sent to the window and Qt finds the widget under that point. A click given
    // straight to the button would also work with another widget lying over it, and would prove
    // less.
    const QPoint middle = close.mapTo(&editor, close.rect().center());
    QTest::mouseMove(editor.windowHandle(), middle);
    QTest::mouseClick(editor.windowHandle(), Qt::LeftButton, {}, middle);
    // Closing may take some turns of the event loop, so the test waits up to two seconds instead
    // of looking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor.isVisible(); }, 2000));
}

TEST(PageEditorWindow, HomePageModeEditsTheWebRootsSourceText)
{
    Editing e("pageeditor-home", 1);
    const fs::path root = e.install / "web" / "htdocs";
    // Written before load(), which has to leave an existing home page as it is.
    base::writeWholeFile(root / "index.php", "<HTML>accueil</HTML>");
    e.editor->load();
    std::string text;
    base::readWholeFile(root / "index.php", text);
    EXPECT_EQ(text, "<HTML>accueil</HTML>") << "an existing home page is kept";
    EXPECT_EQ(e.editor->editorViewMode(), 2);
    // The window has not been shown here, so isVisible() would be false for each widget in it.
    // isHidden() tells whether the toolbar itself was hidden. The menu entries below are actions,
    // whose visibility does not depend on the window.
    EXPECT_TRUE(e.editor->formattingToolbar()->isHidden());
    EXPECT_TRUE(e.editor->fontBox()->isHidden());
    for (int n = 3; n <= 12; ++n)
        EXPECT_FALSE(e.editor->mainMenuEntry(n)->isVisible()) << n;
    EXPECT_TRUE(e.editor->mainMenuEntry(13)->isVisible());
    ASSERT_EQ(e.editor->pageList()->count(), 1);
    EXPECT_EQ(e.editor->pageListBar()->y(), e.editor->siteList()->y()) << "the page list takes the place of the hidden site list";

    e.editor->choosePage(root / "index.php");
    e.editor->sourceView()->setPlainText("<HTML>nouvel accueil</HTML>");
    e.editor->clickViewButton(3);
    base::readWholeFile(root / "index.php", text);
    // Storing from the source view ends the last line with CR LF when the text had no line end
    // there.
    EXPECT_EQ(text, "<HTML>nouvel accueil</HTML>\r\n") << "stored from the source view";
    EXPECT_EQ(e.editor->editorViewMode(), 2);

    // A page of several lines keeps its CR LF line ends, the lines typed too.
    base::writeWholeFile(root / "index.php", "<HTML>\r\n<BODY>\r\nun\r\n</BODY>\r\n</HTML>");
    e.editor->choosePage(root / "index.php");
    QPlainTextEdit* source = e.editor->sourceView();
    source->setFocus();
    // From the start, two steps down reach the third line, and the end of that line is where a
    // user would press Return to add a line after "un".
    source->moveCursor(QTextCursor::Start);
    source->moveCursor(QTextCursor::Down);
    source->moveCursor(QTextCursor::Down);
    source->moveCursor(QTextCursor::EndOfLine);
    QTest::keyClick(source, Qt::Key_Return);
    QTest::keyClicks(source, "deux");
    e.editor->clickViewButton(3);
    base::readWholeFile(root / "index.php", text);
    EXPECT_EQ(text, "<HTML>\r\n<BODY>\r\nun\r\ndeux\r\n</BODY>\r\n</HTML>\r\n");
}

// Runs action on the modal dialog named name once it shows.
void whenDialog(const QString& name, std::function<void(QDialog&)> action)
{
    // Works like whenModalConfirmation, but for a named dialog and with steps of the test's
    // choosing. Set it up before the command that opens the dialog, which does not return until
    // the dialog has closed.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name || !dialog->isVisible())
            return;
        // Stopped before the action runs, because typing and clicking handle events in which the
        // timer could fire again.
        timer->stop();
        timer->deleteLater();
        action(*dialog);
        // A dialog that refuses its input would hold the command open and the test would hang. It
        // is reported as a failure and closed, so the remaining checks still run.
        if (dialog->isVisible()) {
            ADD_FAILURE() << name.toStdString() << " stayed open";
            dialog->reject();
        }
    });
    timer->start();
}

void typeInto(QDialog& dialog, const char* box, const QString& text)
{
    QTest::keyClicks(dialog.findChild<QLineEdit*>(box), text);
}

void press(QDialog& dialog, const char* button)
{
    // Looked up as a plain QWidget because the confirming controls are labels in some of these
    // forms, not push buttons.
    QTest::mouseClick(dialog.findChild<QWidget*>(button), Qt::LeftButton);
}

// The system's own dialogs answer the editor: what they were given goes into the page.
TEST(PageEditorWindow, TheSystemsDialogsMakeTheRolloverLayerAndParagraphOfThePage)
{
    Editing e("pageeditor-system-dialogs");
    pageeditor::CommonPageEditorDialogs dialogs(e.install);
    // The editor built with the prepared answers is removed first, and the new one is given the
    // real dialogs. Its context has no launch part, as this test runs no add-on.
    e.editor.reset();
    pageeditor::PageEditorContext context { e.install, {}, &dialogs };
    e.editor = std::make_unique<PageEditorWindow>(std::move(context));
    e.open();

    // Typed with a capital to show that the picture's name is put into lower case: the page is
    // expected to hold bouton.gif.
    whenDialog("Frmrol", [](QDialog& d) {
        typeInto(d, "Text1", "Bouton.gif");
        typeInto(d, "Text2", "bouton2.gif");
        typeInto(d, "Text5", "suite.php");
        typeInto(d, "Text3", "menu");
        press(d, "Label8");
    });
    e.selectParagraph();
    e.editor->chooseMenuEntry("rollover");
    // Text2 takes a percentage and Text3 a bare number; both go into the style as typed. No colour
    // and no visibility are given, so the layer comes out visible and without a background.
    whenDialog("Frmlayer", [](QDialog& d) {
        for (const auto& [box, text] : { std::pair("Text1", "Info"), { "Text2", "50%" }, { "Text3", "40" }, { "Text4", "1" },
                 { "Text5", "5" }, { "Text6", "6" } })
            typeInto(d, box, text);
        press(d, "Label8");
    });
    e.editor->chooseMenuEntry("calque");
    whenDialog("Frmtexte7", [](QDialog& d) {
        typeInto(d, "Text5", "note");
        press(d, "Label3");
    });
    // Puts the caret at the end of the body, after the layer just added, as the paragraph button
    // inserts where the caret stands.
    e.editor->designView()->evaluate("(function(){var r=document.createRange();r.selectNodeContents(document.body);r.collapse(false);"
                                     "getSelection().removeAllRanges();getSelection().addRange(r);})()");
    e.editor->clickToolbarButton(12);
    saveScreen(*e.editor, "pageeditor-system-dialogs.png");
    // The real confirmation is modal, so its answer has to be arranged before the store button is
    // pressed.
    whenModalConfirmation();
    e.editor->clickViewButton(3);
    std::string stored;
    base::readWholeFile(e.page, stored);
    for (const char* part : { "href=\"suite.php\"", "src=\"bouton.gif\"", "MM_swapImage('menu','','bouton2.gif',0)", "function MM_swapImgRestore()",
             "<div id=\"info\" style=\"position:absolute; width:50%; height:40; z-index:1; left:5; top:6; visibility:visible\">",
             "id=\"note\">Paragraphe</div>" })
        EXPECT_TRUE(contains(stored, part)) << part << ": " << stored;
}

}

namespace {

// Clicks an item of a list or tree where the user sees it.
void clickItem(QAbstractItemView& view, const QModelIndex& index)
{
    // An item outside the visible part has its rectangle outside the viewport, where a click would
    // miss it, so it is scrolled into view first. The rectangle is in viewport coordinates, which
    // is why the click goes to the viewport and not to the view.
    view.scrollTo(index);
    const QPoint centre = view.visualRect(index).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centre);
}

// Compares the shown title, with its capital and accents, and gives nullptr if no theme bears it.
QTreeWidgetItem* themeTitled(QTreeWidget& sites, const QString& title)
{
    for (int i = 0; i < sites.topLevelItemCount(); ++i)
        if (sites.topLevelItem(i)->text(0) == title)
            return sites.topLevelItem(i);
    return nullptr;
}

std::vector<std::string> entriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(base::fileNameText(entry.path().filename()).bytes());
    // The order in which a directory is read is not defined, so the names are sorted to make two
    // listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}

// Names with accents, signs and capitals are made, listed, opened and stored
// as themselves, and a name that exists in another case is refused.
TEST(PageEditorWindow, NamesAreListedOpenedAndStoredAsThemselves)
{
    Editing e("pageeditor-names");
    const fs::path root = e.install / "web" / "htdocs";
    // The theme folder has capitals, even in its ending, to show that such a folder is listed and
    // used under the name it has on disk.
    const fs::path site = root / "Demo-QAR" / "portail-qar";
    fs::create_directories(site);
    // The name is held in Windows-1252 and fileNamePath turns it into a path of the file system,
    // so the file gets the accented name and not its raw bytes.
    const fs::path page = site / base::fileNamePath("\xE9t\xE9_d\xE9j\xE0.php");
    base::writeWholeFile(page, "<HTML><BODY><P id=t>D\xE9j\xE0 l\xE0</P></BODY></HTML>");
    e.open();
    auto management = [&](const char* key) { e.editor->findChild<QAction*>(key)->trigger(); };

    // Folder names are put into lower case, accented letters too, with underscores for spaces and
    // -qar at the end. The list turns this round and raises the first letter, so \x9C is shown as
    // the capital ligature. The literal with the guillemet is split because the c after it is a
    // hexadecimal digit and would be read as part of the escape.
    const struct {
        const char* typed;  // Windows-1252, as the name prompt gives it
        const char* folder; // the theme's folder, Windows-1252
        const char* listed; // UTF-8
    } themes[] = {
        { "\xC9t\xE9", "\xE9t\xE9-qar", "\xC3\x89t\xC3\xA9" },
        { "Th\xE9\xE2tre \xC9t\xE9", "th\xE9\xE2tre_\xE9t\xE9-qar", "Th\xC3\xA9\xC3\xA2tre \xC3\xA9t\xC3\xA9" },
        { "Mon Caf\xE9", "mon_caf\xE9-qar", "Mon caf\xC3\xA9" },
        { "\x9Cuvre", "\x9Cuvre-qar", "\xC5\x92uvre" },
        { "prix \x80", "prix_\x80-qar", "Prix \xE2\x82\xAC" },
        { "\xAB" "citation\xBB", "\xAB" "citation\xBB-qar", "\xC2\xAB" "citation\xC2\xBB" },
        { "MAJUSCULES", "majuscules-qar", "Majuscules" },
    };
    for (const auto& theme : themes) {
        e.answers.names = { theme.typed };
        management("crtheme");
        EXPECT_TRUE(fs::is_directory(root / base::fileNamePath(theme.folder))) << theme.folder;
        EXPECT_NE(themeTitled(*e.editor->siteList(), QString::fromUtf8(theme.listed)), nullptr) << theme.listed;
    }
    EXPECT_EQ(e.answers.texts, std::vector<int> {}) << "every name was new";

    // A theme that exists in another letter case is refused.
    for (const char* typed : { "demo", "DEMO", "th\xC9\xC2TRE \xC9T\xC9" }) {
        // The first two match the folder Demo-QAR, and the third matches the theme with accents
        // made in the loop above, so accented letters have to be compared without regard to case
        // as well.
        e.answers.names = { typed };
        management("crtheme");
        EXPECT_EQ(e.answers.texts.back(), 400) << typed;
    }
    // On a file system that tells cases apart, a missed match would have left this second folder
    // beside Demo-QAR.
    EXPECT_FALSE(fs::exists(root / "demo-qar"));
    EXPECT_EQ(e.editor->siteList()->topLevelItemCount(), 9) << "jeux, Demo and the seven new themes";

    // The page of the site is listed, opened and stored under its own name.
    QTreeWidgetItem* demo = themeTitled(*e.editor->siteList(), "Demo");
    ASSERT_NE(demo, nullptr);
    ASSERT_EQ(demo->childCount(), 1);
    EXPECT_EQ(demo->child(0)->text(0), "Portail");
    clickItem(*e.editor->siteList(), e.editor->siteList()->indexFromItem(demo->child(0)));
    ASSERT_EQ(e.editor->siteFolder(), site);
    ASSERT_EQ(e.editor->pageList()->count(), 1);
    // A page's title is its file name without .php, with spaces for underscores and a capital
    // first letter, the accented one included.
    EXPECT_EQ(e.editor->pageList()->item(0)->text(), QString::fromUtf8("\xC3\x89t\xC3\xA9 d\xC3\xA9j\xC3\xA0"));
    clickItem(*e.editor->pageList(), e.editor->pageList()->model()->index(0, 0));
    EXPECT_EQ(e.editor->pageFileName(), "\xE9t\xE9_d\xE9j\xE0.php");
    // The page loads on its own time, so the text is waited for. It is compared as UTF-8 although
    // the file holds Windows-1252.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contains(e.markup(), "D\xC3\xA9j\xC3\xA0 l\xC3\xA0"); }, 5000)) << e.markup();
    saveScreen(*e.editor, "pageeditor-names.png");

    e.selectParagraph();
    e.editor->clickToolbarButton(8);
    e.editor->clickViewButton(3);
    EXPECT_EQ(e.answers.confirmations.back(), "Stocker : \xC9t\xE9_d\xE9j\xE0");
    std::string stored;
    base::readWholeFile(page, stored);
    // The page goes back to the file in the encoding it came in: the accents are single bytes
    // again, not the UTF-8 of the design view.
    EXPECT_TRUE(contains(stored, "<b>D\xE9j\xE0 l\xE0</b>")) << stored;
    // A store that changed the letter case or the encoding of the name would leave a second file
    // here.
    EXPECT_EQ(entriesOf(site), std::vector<std::string> { "\xE9t\xE9_d\xE9j\xE0.php" }) << "no second file";
}

// Pages of every name in a site, in an install folder under a path with capitals and accents:
// each is listed, opened and stored into its own file, with no second one.
TEST(PageEditorWindow, PagesOfEveryNameAreListedOpenedAndStoredAsThemselves)
{
    Editing e(std::string("pageeditor-page-names/") + qaros::test::accentedFolder);
    // Goes from the title in the list to the file behind it. Two names with the same title would
    // share an entry, and the count of the list below would no longer agree.
    std::map<QString, fs::path> pages;
    for (const auto& name : qaros::test::accentedNames) {
        std::string file = name.utf8;
        // File names carry underscores where the list shows spaces, so the expected title is built
        // from the name as it was before this step.
        std::replace(file.begin(), file.end(), ' ', '_');
        const fs::path page = e.site / (file + ".php");
        // The same name is used in two forms: text holds the bytes of the page file, utf8 the form
        // the design view gives back.
        base::writeWholeFile(page, "<HTML><BODY><P id=t>" + std::string(name.text) + "</P></BODY></HTML>");
        QString listed = QString::fromUtf8(name.utf8);
        listed[0] = listed[0].toUpper();
        pages[listed] = page;
    }
    e.open();
    // Taken once before any page is stored and compared after each store, so a stray file is
    // noticed at the page that made it.
    const auto files = entriesOf(e.site);
    auto* list = e.editor->pageList();
    ASSERT_EQ(list->count(), static_cast<int>(pages.size()) + 1) << "and the site's own page";
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        QString listed = QString::fromUtf8(name.utf8);
        listed[0] = listed[0].toUpper();
        const auto found = list->findItems(listed, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        clickItem(*list, list->indexFromItem(found[0]));
        EXPECT_EQ(e.editor->pageFileName(), base::fileNameText(pages[listed].filename()));
        // The name stands between the tags of the paragraph, so the search includes both brackets.
        // This keeps a page whose name is part of another's from passing for it while the old page
        // is still shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return contains(e.markup(), std::string(">") + name.utf8 + "<"); }, 5000)) << e.markup();

        e.selectParagraph();
        e.editor->clickToolbarButton(8);
        e.editor->clickViewButton(3);
        std::string stored;
        base::readWholeFile(pages[listed], stored);
        EXPECT_TRUE(contains(stored, "<b>" + std::string(name.text) + "</b>")) << stored;
        EXPECT_EQ(entriesOf(e.site), files) << "no second file";
    }
}
