#include "base/text.h"
#include "base/text_encoding.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "support/accented_names.h"
#include "support/test_output.h"
#include "workshop/resources_panel.h"
#include "workshop/source_models_panel.h"
#include "workshop/toolbox_tree.h"
#include "workshop_fixture.h"

#include <QPlainTextEdit>
#include <QTest>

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

void clickArea(workshop::ToolboxTree& tree, int group, int entry = 0)
{
    QTest::mouseClick(&tree, Qt::LeftButton, {}, tree.areaOf(group, entry).center());
}

// Clicks the button and types text into the question it asks.
void answerWith(controls::FlatBtn& button, const std::string& text)
{
    DialogAnswers answers;
    answers.enter(text);
    click(button);
    EXPECT_TRUE(answers.allAnswered());
}

int groupOf(const workshop::ToolboxTree& tree, const std::string& name)
{
    for (int group = 1; group <= tree.groupCount(); ++group)
        if (tree.groupKey(group) == base::upperCase(name))
            return group;
    return 0;
}

struct AccentedWorkshop : workshop::test::WorkshopFixture {
    AccentedWorkshop()
        : WorkshopFixture(std::string("workshop_names/") + qaros::test::accentedFolder)
    {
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
        answerWith(*r.button(4), name.text);
        ASSERT_TRUE(fs::is_directory(group));
        const int listed = groupOf(tree, name.text);
        ASSERT_NE(listed, 0) << "the group is listed";
        clickArea(tree, listed);
        EXPECT_EQ(r.selectedGroupNumber(), listed);

        writeFile(source / base::fileNamePath(file), name.text);
        r.importFile(source / base::fileNamePath(file));
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file }) << "stored as itself";
        ASSERT_EQ(tree.entryCount(listed), 1);
        EXPECT_EQ(tree.entryCaption(listed, 1), common::CapitalizeFirst(name.text));
        r.textViewer()->clear();
        clickArea(tree, listed, 1);
        EXPECT_EQ(r.textViewer()->toPlainText(), QString::fromUtf8(name.utf8)) << "opened";
    }
    EXPECT_EQ(tree.groupCount(), static_cast<int>(std::size(qaros::test::accentedNames)));
}

// Source model groups and models of every name: each is made, stored, listed, opened and
// stored again as itself, with no second file.
TEST(WorkshopNames, SourceModelsAreStoredListedAndOpenedAsThemselves)
{
    AccentedWorkshop f;
    const fs::path library = f.install / "ressources" / "sources";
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
        answerWith(*m.button(6), name.text);
        const std::string file = std::string(name.text) + ".txt";
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file });
        EXPECT_EQ(readFile(group / base::fileNamePath(file)), std::string(name.text) + "\r\n");
        ASSERT_EQ(tree.entryCount(listed), 1);
        EXPECT_EQ(tree.entryCaption(listed, 1), common::CapitalizeFirst(name.text));

        m.text()->clear();
        clickArea(tree, listed, 1);
        EXPECT_EQ(m.text()->toPlainText(), QString::fromUtf8(name.utf8)) << "opened";
        m.text()->setPlainText(QStringLiteral("nouveau"));
        answerWith(*m.button(6), name.text);
        EXPECT_EQ(qaros::test::namesIn(group), std::set<std::string> { file }) << "stored again, no second file";
        EXPECT_EQ(readFile(group / base::fileNamePath(file)), "nouveau\r\n");
        EXPECT_EQ(tree.entryCount(listed), 1);
    }
}

}
