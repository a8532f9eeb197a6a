/*
 * Follows a source model between its file, the panel's text box and the editor's block. Models are
 * text files in group folders under ressources/sources of the install folder, with CRLF line ends
 * on disk and plain line feeds in the box. Storing and deleting a group act on the selected group,
 * while deleting a model acts on the one that is open, so the order of choosing and opening
 * matters.
 */
#include "workshop/source_models_panel.h"

#include "controls/flat_button.h"
#include "dialog_answers.h"
#include "workshop/toolbox_tree.h"
#include "workshop_fixture.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using workshop::test::DialogAnswers;
using workshop::test::readFile;
using workshop::test::writeFile;

TEST(SourceModels, AModelIsStoredInAGroupAndInsertedIntoTheBlock)
{
    workshop::test::WorkshopFixture f("source_models_road");
    const fs::path library = f.install / "ressources" / "sources";
    writeFile(library / "boucles" / "tant que.txt", "TANTQUE(a<10)\r\nFIN\r\n");
    writeFile(library / "boucles" / "vide.txt", "x");
    fs::create_directories(library / ".cache");
    f.workshop->chooseEntry("codesource");
    auto& m = *f.workshop->sourceModels();
    auto& tree = *m.tree();
    ASSERT_EQ(f.workshop->shownPanel(), &m);
    ASSERT_EQ(tree.groupCount(), 1); // hidden folders are no group
    // Unlike the keys of resources, a model's key leaves out the ".txt" extension.
    EXPECT_EQ(tree.entryKey(1, 1), "BOUCLES:TANT QUE");
    EXPECT_EQ(tree.entryCaption(1, 1), "Tant que");

    m.openModel(1, 1);
    EXPECT_EQ(m.text()->toPlainText(), "TANTQUE(a<10)\nFIN");
    m.openModel(1, 2); // one byte: the text stays
    EXPECT_EQ(m.text()->toPlainText(), "TANTQUE(a<10)\nFIN");

    {
        DialogAnswers answers;
        answers.enter("Calculs");
        m.newGroup();
    }
    ASSERT_EQ(tree.groupCount(), 2);
    // storeModel asks only for a name; the group is the one selected here.
    m.chooseGroup(2);
    m.text()->setPlainText("a = 1\nb = 2");
    {
        DialogAnswers answers;
        answers.enter("affectations");
        m.storeModel();
    }
    // Storing ends the last line too: "a = 1\nb = 2" gains a CRLF after the 2.
    EXPECT_EQ(readFile(library / "Calculs" / "affectations.txt"), "a = 1\r\nb = 2\r\n");
    EXPECT_EQ(tree.entryKey(2, 1), "CALCULS:AFFECTATIONS");
    {
        // Storing again under the same name replaces the file and adds no entry.
        DialogAnswers answers;
        // Names are compared without regard to case, so this capital still means the existing
        // affectations.txt.
        answers.enter("Affectations");
        m.text()->setPlainText("c = 3");
        m.storeModel();
    }
    EXPECT_EQ(readFile(library / "Calculs" / "affectations.txt"), "c = 3\r\n");
    EXPECT_EQ(tree.entryCount(2), 1);

    f.text1->setPlainText("!\t---\nDEBUT");
    m.openModel(2, 1);
    m.exportToBlock();
    // The model goes after the block's text on a line of its own, and the panel hides to give the
    // editor back.
    EXPECT_EQ(f.text1->toPlainText(), "!\t---\nDEBUT\nc = 3");
    EXPECT_TRUE(m.isHidden());

    m.importBlock();
    EXPECT_EQ(m.text()->toPlainText(), "!\t---\nDEBUT\nc = 3");
    // Text taken from the block belongs to no stored model, so the selection is dropped.
    EXPECT_TRUE(m.selectedModelKey().empty());
}

TEST(SourceModels, DeletesFollowTheModelsOwnGroup)
{
    workshop::test::WorkshopFixture f("source_models_delete");
    const fs::path library = f.install / "ressources" / "sources";
    writeFile(library / "a" / "un.txt", "1\r\n");
    writeFile(library / "b" / "deux.txt", "2\r\n");
    f.workshop->chooseEntry("codesource");
    auto& m = *f.workshop->sourceModels();
    m.openModel(1, 1);
    m.chooseGroup(2); // another group's header after the model was opened
    DialogAnswers answers;
    answers.choose(true);
    m.deleteModel();
    EXPECT_FALSE(fs::exists(library / "a" / "un.txt"));
    EXPECT_EQ(m.tree()->entryCount(1), 0);
    EXPECT_EQ(m.tree()->entryCount(2), 1);

    DialogAnswers group;
    group.choose(true);
    // Here the selected group counts, so "b" goes although the model deleted just before was in
    // "a". The now empty "a" remains.
    m.deleteGroup();
    EXPECT_FALSE(fs::exists(library / "b"));
    EXPECT_EQ(m.tree()->groupCount(), 1);
}

TEST(SourceModels, WithoutGroupsStoreDoesNothing)
{
    workshop::test::WorkshopFixture f("source_models_empty");
    f.workshop->chooseEntry("codesource");
    auto& m = *f.workshop->sourceModels();
    // The fixture creates no library folder, and the panel must open without one.
    EXPECT_EQ(m.selectedGroupNumber(), 0);
    m.text()->setPlainText("x");
    m.storeModel(); // no dialog is shown
    EXPECT_EQ(m.tree()->groupCount(), 0);
}

}
