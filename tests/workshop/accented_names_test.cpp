/*
 * Drives the workshop's panels with simulated clicks and prepared dialog answers, then compares
 * the files on disk with what the panels show. Each test builds its own workshop and runs one
 * table of names through it. A name comes in two forms: text, the one-byte form given to dialogs
 * and file contents, and utf8, used for paths and Qt strings, so a check that makes with one and
 * looks with the other also covers the conversion. Most tests keep what earlier names made, so a
 * later name also runs beside its predecessors.
 */
#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "support/accented_names.h"
#include "support/test_output.h"
#include "qttext/qt_text.h"
#include "richtext/rich_text_box.h"
#include "workshop/c_compiler_panel.h"
#include "workshop/documentation_panel.h"
#include "workshop/icon_library_panel.h"
#include "workshop/resources_panel.h"
#include "workshop/source_models_panel.h"
#include "workshop/toolbox_tree.h"
#include "workshop_fixture.h"

#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

void click(QWidget& control)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

// Entry 0 stands for the group's own line; the entries inside a group count from 1.
void clickArea(workshop::ToolboxTree& tree, int group, int entry = 0)
{
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.areaOf(group, entry).center());
}

// Clicks the button and types text into the question it asks.
void answerWith(controls::FlatBtn& button, const std::string& text)
{
    // The answer is prepared before the click because the question opens and closes while the
    // click is being handled. The check that follows fails if the button asked nothing.
    DialogAnswers answers;
    answers.enter(text);
    click(button);
    EXPECT_TRUE(answers.allAnswered());
}

// Groups count from 1, which leaves 0 free to mean that no group has the name. Keys are compared
// in capitals, so "Essai" is looked for as "ESSAI" and a name finds its group whatever its case.
int groupOf(const workshop::ToolboxTree& tree, base::TextView name)
{
    for (int group = 1; group <= tree.groupCount(); ++group)
        if (tree.groupKey(group) == base::upperCase(base::Text(name)))
            return group;
    return 0;
}

struct AccentedWorkshop : workshop::test::WorkshopFixture {
    AccentedWorkshop()
        : WorkshopFixture(std::string("workshop_names/") + qaros::test::accentedFolder)
    {
        // Click positions are read from the widgets' geometry, so the panel has to be on screen
        // before a test clicks.
        panel.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
};

// Resource groups and files of every name, in an install folder under a path with capitals and
// accents: each is made, listed and opened as itself, with clicks on the buttons and the tree.
TEST(WorkshopNames, ResourcesAreMadeListedAndOpenedAsThemselves)
{
    AccentedWorkshop f;
    const fs::path source = qaros::test::scratchFolder("workshop_names_source");
    f.workshop->chooseEntry("ressources");
    auto& r = *f.workshop->resources();
    auto& tree = *r.tree();
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const std::string file = std::string(name.text) + ".txt";
        const fs::path group = f.package() / name.utf8;
        // The name is typed in its one-byte form and the folder is then looked for under its UTF-8
        // form, so a wrong conversion fails here.
        answerWith(*r.button(4), name.text);
        ASSERT_TRUE(fs::is_directory(group));
        // Looked up by name at each pass, so the test does not depend on the order in which the
        // tree lists its groups.
        const int listed = groupOf(tree, name.text);
        ASSERT_NE(listed, 0) << "the group is listed";
        // importFile is given no group: the file goes into the selected one, so the group is
        // clicked first.
        clickArea(tree, listed);
        EXPECT_EQ(r.selectedGroupNumber(), listed);

        // The file holds its own name as text, so opening the wrong file would show another name.
        writeFile(source / base::fileNamePath(base::TextView(file)), name.text);
        r.importFile(source / base::fileNamePath(base::TextView(file)));
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file }) << "stored as itself";
        ASSERT_EQ(tree.entryCount(listed), 1);
        // The caption drops the extension and takes a capital: "essai.txt" is listed as "Essai".
        EXPECT_EQ(tree.entryCaption(listed, 1), common::CapitalizeFirst(name.text));
        // Emptied so that text left in the viewer cannot pass for the file being opened.
        r.textViewer()->clear();
        clickArea(tree, listed, 1);
        EXPECT_EQ(r.textViewer()->toPlainText(), QString::fromUtf8(name.utf8)) << "opened";
    }
    // One group for each name and no more: none was merged with another or listed twice.
    EXPECT_EQ(tree.groupCount(), static_cast<int>(std::size(qaros::test::accentedNames)));
}

// The name in another letter case: in capitals, or in small letters when it has no small ones.
std::string inOtherCase(const std::string& name)
{
    // "Essai" gives "ESSAI", while "ESSAI" is already its own capital form and gives "essai". A
    // name with no letters would come back unchanged.
    const std::string upper = base::upperCase(name);
    return upper != name ? upper : base::lowerCase(name);
}

// A resource imported under a name that its group holds in another case replaces that file:
// one file, one entry, and the entry opens the new text.
TEST(WorkshopNames, AResourceImportedInAnotherCaseReplacesTheOneOfItsName)
{
    AccentedWorkshop f;
    const fs::path source = qaros::test::scratchFolder("workshop_case_source");
    f.workshop->chooseEntry("ressources");
    auto& r = *f.workshop->resources();
    auto& tree = *r.tree();
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const std::string file = std::string(name.text) + ".txt";
        const fs::path group = f.package() / name.utf8;
        answerWith(*r.button(4), name.text);
        const int listed = groupOf(tree, name.text);
        ASSERT_NE(listed, 0);
        clickArea(tree, listed);
        // The first text differs from the second, so the viewer tells at the end which of the two
        // was kept.
        writeFile(source / base::fileNamePath(base::TextView(file)), "ancien");
        r.importFile(source / base::fileNamePath(base::TextView(file)));

        // The extension changes case as well: after "Essai.txt" comes "ESSAI.TXT".
        const std::string other = inOtherCase(name.text) + ".TXT";
        writeFile(source / base::fileNamePath(base::TextView(other)), name.text);
        r.importFile(source / base::fileNamePath(base::TextView(other)));
        // The file keeps the spelling of the first import; only its content is replaced.
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file }) << "no second file";
        ASSERT_EQ(tree.entryCount(listed), 1);
        r.textViewer()->clear();
        clickArea(tree, listed, 1);
        EXPECT_EQ(r.textViewer()->toPlainText(), QString::fromUtf8(name.utf8)) << "the new text is opened";
    }
}

// A C source renamed to a name that another source has in another case is refused with
// "Ce fichier existe déja", and both stay.
TEST(WorkshopNames, ACSourceIsNotRenamedOntoAnotherInAnotherCase)
{
    AccentedWorkshop f;
    f.workshop->chooseEntry("tinyc");
    auto& c = *f.workshop->compiler();
    const fs::path folder = f.package() / "code-ext";
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        std::string stored = name.text;
        // The stored file has underscores, while the name typed below keeps its spaces. The
        // refusal thus also needs spaces to be turned into underscores before names are compared:
        // "MON ESSAI" has to meet "Mon_essai.c".
        std::replace(stored.begin(), stored.end(), ' ', '_');
        writeFile(folder / base::fileNamePath(base::TextView(stored + ".c")), "int main(void){return 1;}");
        writeFile(folder / "essai.c", "int main(void){return 0;}");
        // The sources were written straight to disk, so the list is read again before a row is
        // looked for.
        c.listCSources();
        const auto rows = c.sources()->findItems(QStringLiteral("Essai"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(c.sources()->viewport(), Qt::LeftButton, {}, c.sources()->visualItemRect(rows[0]).center());
        DialogAnswers answers;
        // The answers are used in this order: agree to the rename, type the new name, then close
        // the refusal.
        answers.choose(true).enter(inOtherCase(name.text)).acknowledge();
        click(*c.button(13));
        EXPECT_TRUE(answers.allAnswered());
        // Messages are compared in the one-byte form, where E9 is the accented e.
        EXPECT_EQ(answers.messages, std::vector<std::string> { "Ce fichier existe d\xE9ja" });
        EXPECT_EQ(qaros::test::namesIn(folder), (std::set<std::string> { stored + ".c", "essai.c" }));
        // The two sources return different numbers, so this shows that the renamed one did not
        // overwrite the other.
        EXPECT_EQ(readFile(folder / base::fileNamePath(base::TextView(stored + ".c"))), "int main(void){return 1;}");
        // Removed so that the next name again finds only essai.c beside its own file; otherwise
        // the set of two names above would not match.
        fs::remove(folder / base::fileNamePath(base::TextView(stored + ".c")));
    }
}

// The documentation of programs of every name, whose package folders are named as typed: each
// is written with a section head of its name, stored into its own package and opened again.
TEST(WorkshopNames, ProgramDocumentationIsStoredAndOpenedAsItself)
{
    AccentedWorkshop f;
    auto& doc = *f.workshop->documentation();
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        writeFile(f.programs / (std::string(name.utf8) + ".bin"), "program");
        const fs::path package = f.programs / (std::string(name.utf8) + "-rla");
        fs::create_directories(package);
        // Taken before the panel opens, so that a package folder made by opening it would show as
        // a difference.
        const auto programs = qaros::test::namesIn(f.programs);
        // Set before the entry is chosen, since the panel opens the documentation of the program
        // named at that moment.
        f.programName = name.text;
        f.workshop->chooseEntry("aide");
        ASSERT_EQ(f.workshop->shownPanel(), &doc);
        EXPECT_EQ(qaros::test::namesIn(f.programs), programs) << "the package as typed, no second one";

        answerWith(*doc.button(9), name.text);
        DialogAnswers stored;
        // Storing ends with a message, which has to be closed before the click returns.
        stored.acknowledge();
        click(*doc.button(7));
        EXPECT_TRUE(stored.allAnswered());
        EXPECT_EQ(qaros::test::namesIn(package), std::set<std::string> { "Doc.rtf" });

        // Going to another entry and back opens the documentation again, so the text compared next
        // is not simply what was typed.
        f.workshop->chooseEntry("kiv");
        f.workshop->chooseEntry("aide");
        // The section head is built from the name: "Essai" gives "[DOC]Essai :".
        EXPECT_EQ(doc.text()->text(), "[DOC]" + base::Text(name.text) + " :") << "opened";
    }
}

// Icons of every name, each a picture of its own colour: the set's button lists each under its
// name as written, with its own picture.
TEST(WorkshopNames, IconsOfEveryNameAreListedWithTheirPictures)
{
    AccentedWorkshop f;
    const fs::path folder = f.install / "ressources" / "icones" / "32";
    fs::create_directories(folder);
    std::map<std::string, QRgb> colours;
    int shade = 0;
    for (const auto& name : qaros::test::accentedNames) {
        QImage icon(32, 32, QImage::Format_RGB32);
        // Red rises by 30 and green falls by 30 at each icon: 30 and 225, then 60 and 195.
        // Neighbours are thus 60 apart in the sum compared at the end, well above the 24 allowed
        // there.
        shade += 30;
        const QRgb colour = qRgb(shade, 255 - shade, 128);
        icon.fill(colour);
        ASSERT_TRUE(icon.save(qttext::pathToQString(folder / (std::string(name.utf8) + ".jpg")), "JPG"));
        // Keyed by the caption the list is expected to show, with its first letter in capitals.
        colours[common::CapitalizeFirst(name.text).bytes()] = colour;
    }
    f.workshop->chooseEntry("icones");
    auto& icons = *f.workshop->icons();
    click(*icons.setButton(4));
    ASSERT_EQ(icons.view()->count(), static_cast<int>(std::size(qaros::test::accentedNames)));
    for (int i = 0; i < icons.view()->count(); ++i) {
        const QListWidgetItem& item = *icons.view()->item(i);
        const std::string caption = qttext::fromQString(item.text()).bytes();
        SCOPED_TRACE(item.text().toStdString());
        // Asserted before the colour is read, because indexing the map with an unknown caption
        // would add an entry for it.
        ASSERT_TRUE(colours.contains(caption)) << "listed as written";
        // The item also carries a key made of "ico" and the caption, such as "icoEssai".
        EXPECT_EQ(item.data(Qt::UserRole).toString(), qttext::toQString(base::TextView("ico" + caption)));
        const QColor shown = item.icon().pixmap(32, 32).toImage().pixelColor(16, 16);
        const QColor made(colours[caption]);
        // JPEG does not keep colours exactly, so a small difference is allowed, less than that
        // between two icons.
        EXPECT_LT(std::abs(shown.red() - made.red()) + std::abs(shown.green() - made.green()), 24) << "its own picture";
    }
}

// Source model groups and models of every name: each is made, stored, listed, opened and
// stored again as itself, with no second file.
TEST(WorkshopNames, SourceModelsAreStoredListedAndOpenedAsThemselves)
{
    AccentedWorkshop f;
    const fs::path library = f.install / "ressources" / "sources";
    // Made before the entry is chosen, so the panel finds its library folder when it opens.
    fs::create_directories(library);
    f.workshop->chooseEntry("codesource");
    auto& m = *f.workshop->sourceModels();
    auto& tree = *m.tree();
    for (const auto& name : qaros::test::accentedNames) {
        SCOPED_TRACE(name.utf8);
        const fs::path group = library / name.utf8;
        answerWith(*m.button(4), name.text);
        ASSERT_TRUE(fs::is_directory(group));
        const int listed = groupOf(tree, name.text);
        ASSERT_NE(listed, 0) << "the group is listed";
        clickArea(tree, listed);

        m.text()->setPlainText(QString::fromUtf8(name.utf8));
        // Stores the editor's text under the typed name in the group selected above.
        answerWith(*m.button(6), name.text);
        const std::string file = std::string(name.text) + ".txt";
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file });
        // The stored text is in the one-byte form and ends with a CR LF that the editor's text did
        // not have. Opening it again below gives the text without that line end.
        EXPECT_EQ(readFile(group / base::fileNamePath(base::TextView(file))), std::string(name.text) + "\r\n");
        ASSERT_EQ(tree.entryCount(listed), 1);
        EXPECT_EQ(tree.entryCaption(listed, 1), common::CapitalizeFirst(name.text));

        m.text()->clear();
        clickArea(tree, listed, 1);
        EXPECT_EQ(m.text()->toPlainText(), QString::fromUtf8(name.utf8)) << "opened";
        // A different text under the same name: the file must take the new content while the
        // folder and the tree still hold one entry.
        m.text()->setPlainText(QStringLiteral("nouveau"));
        answerWith(*m.button(6), name.text);
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file }) << "stored again, no second file";
        EXPECT_EQ(readFile(group / base::fileNamePath(base::TextView(file))), "nouveau\r\n");
        EXPECT_EQ(tree.entryCount(listed), 1);
    }
}

}
