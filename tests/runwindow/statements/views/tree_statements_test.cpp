/*
 * Checks the tree statements on a small tree that SetUp builds anew for each test: two top nodes,
 * the first with two children. tree() runs one letter through execTreeView and returns the io,
 * which holds the stored results and the procedures the statement ran. Nodes are numbered in the
 * order they were added, and many letters act on the selected node, which the tests choose
 * directly on the element with selectNode().
 */
#include "test_host.h"
#include "scripted_io.h"

#include "runwindow/statements/views/tree_statements.h"

#include "forms/tree_view.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::S;
using runwindow::test::ScriptedIo;
using runwindow::test::TestHost;

struct Trees : ::testing::Test {
    TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    ScriptedIo tree(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        ScriptedIo io(install, letter, std::move(operands));
        execTreeView(io, host, layer);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }
    forms::TreeView& element(int n = 1, int kind = kind::Tree)
    {
        return *dynamic_cast<forms::TreeView*>(host.element(kind, n));
    }

    // Node 1 is "fruits" with the children 2 "pomme" and 3 "poire"; node 4 is "legumes". P adds a
    // top node, while Q names the parent's key first. The last two operands form the node's tag,
    // such as "32:3".
    void SetUp() override
    {
        host.windowControl().show();
        tree('A', { 1.0, 10.0, 10.0, 200.0, 200.0, 9.0, S(" Arial "), 9.0, 20.0, 3.0 });
        tree('P', { 1.0, S("fruits"), S("Fruits"), 0.0, 30.0, 1.0 });
        tree('Q', { 1.0, S("fruits"), S("pomme"), S("Pomme"), 300.0, 31.0, 2.0 });
        tree('Q', { 1.0, S("fruits"), S("poire"), S("Poire"), 2.0, 32.0, 3.0 });
        tree('P', { 1.0, S("legumes"), S("Légumes"), 1.0, 40.0, 4.0 });
    }
};

TEST_F(Trees, NodesAreAddedAndRead)
{
    forms::TreeView& t = element();
    EXPECT_EQ(t.tag(), "20:3");
    EXPECT_EQ(t.property("ImageList").toNumber(), 2); // 9 clamped to the highest ImageL + 2
    EXPECT_EQ(t.property("FontName").toText(), "Arial");
    EXPECT_EQ(tree('Y', { 1.0 }).result(0), 4);
    // Picture numbers are kept within 1 to 255: the 0 given for node 1 becomes 1, and the 300 for
    // node 2 becomes 255.
    EXPECT_EQ(t.node(1)->picture, 1);
    EXPECT_EQ(t.node(2)->picture, 255);
    EXPECT_EQ(t.node(3)->tag, "32:3");
    tree('Q', { 1.0, S("absent"), S("x"), S("X"), 1.0, 50.0, 0.0 }); // no such parent
    tree('P', { 1.0, S("pomme"), S("Encore"), 1.0, 50.0, 0.0 }); // key taken
    EXPECT_EQ(tree('Y', { 1.0 }).result(0), 4);
    // The two refused additions must not advance the stored last node either.
    EXPECT_EQ(host.pool().sideArrays().tree[1].lastNode, 4);

    // A node number outside the tree is brought to the nearest end, so 0 reads node 1 and 99 reads
    // node 4. The last operand picks the text (0) or the key (1).
    EXPECT_EQ(tree('Z', { 1.0, 0.0, 0.0 }).textResult(0), "Fruits");
    EXPECT_EQ(tree('Z', { 1.0, 99.0, 1.0 }).textResult(0), "legumes");
    EXPECT_TRUE(tree('Z', { 2.0, 1.0, 0.0 }).results.empty()); // an empty tree stores nothing

    EXPECT_EQ(tree('R', { 1.0, 0.0 }).textResult(0), ""); // nothing selected
    EXPECT_EQ(tree('W', { 1.0 }).result(0), 0);
    t.selectNode(2);
    EXPECT_EQ(tree('R', { 1.0, 0.0 }).textResult(0), "Pomme");
    EXPECT_EQ(tree('R', { 1.0, 1.0 }).textResult(0), "pomme");
    // Choice 2 gives the parent's text, which is "Fruits" here and empty for top node 1 further
    // down.
    EXPECT_EQ(tree('R', { 1.0, 2.0 }).textResult(0), "Fruits");
    EXPECT_EQ(tree('R', { 1.0, 3.0 }).textResult(0), "Fruits");
    const auto nodeTag = tree('T', { 1.0 });
    EXPECT_EQ(nodeTag.result(0), 31);
    EXPECT_EQ(nodeTag.result(1), 2);
    tree('S', { 1.0, 60.0, 6.0 });
    EXPECT_EQ(t.node(2)->tag, "60:6");
    t.selectNode(1);
    // W counts the children of the selected node: two for "fruits", and 0 earlier when nothing was
    // selected.
    EXPECT_EQ(tree('W', { 1.0 }).result(0), 2);
    EXPECT_EQ(tree('R', { 1.0, 2.0 }).textResult(0), "");

    tree('O', { 1.0 });
    EXPECT_EQ(tree('Y', { 1.0 }).result(0), 0);
    auto literal = ScriptedIo(install, 'R', { 1.0, 0.0 });
    literal.literalTarget = true;
    execTreeView(literal, host, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
}

TEST_F(Trees, TheTreeOrTheSelectedNodeRunsItsProcedure)
{
    tree('V', { 1.0, 1.0 });
    element().selectNode(2);
    // M runs the tree's own procedure, 20:3, and U the one in the selected node's tag, 31:2. Each
    // call has its own io, so runs lists only what that statement started.
    EXPECT_EQ(tree('M', { 1.0, 0.0 }).runs, (std::vector<std::pair<int, int>> { { 20, 3 } }));
    EXPECT_EQ(tree('U', { 1.0, 0.0 }).runs, (std::vector<std::pair<int, int>> { { 31, 2 } }));
    // After B with 0, M still runs when its last operand is 0 but not when it is 1. After C with
    // 0, it does not run even with 0.
    tree('B', { 1.0, 0.0 });
    EXPECT_TRUE(tree('M', { 1.0, 1.0 }).runs.empty());
    EXPECT_EQ(tree('M', { 1.0, 0.0 }).runs.size(), 1u);
    tree('C', { 1.0, 0.0 });
    EXPECT_TRUE(tree('M', { 1.0, 0.0 }).runs.empty());
}

TEST_F(Trees, LayersSearchAndEnabling)
{
    tree('A', { 2.0, 100.0, 10.0, 100.0, 100.0, 0.0, S("Arial"), 9.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(element(2, kind::FTree).x(), 100);
    EXPECT_EQ(element(2, kind::FTree).parentWidget(), host.clientArea());
    // K is run on the sheet layer, so tree 1 is disabled while the Fixed tree stays enabled.
    tree('K', { 0.0 });
    EXPECT_FALSE(element(1).isEnabledFlag());
    EXPECT_TRUE(element(2, kind::FTree).isEnabledFlag());
    EXPECT_EQ(tree('L', { 0.0, 0.0 }).result(0), 0);
    EXPECT_EQ(tree('L', { 1.0, 0.0 }).result(0), -1);
    const auto place = tree('F', { 2.0 }, Layer::Fixed);
    EXPECT_EQ(place.result(0), 100);
    // Any sort operand such as 5 need not be exactly 1 to turn Sorted on.
    tree('X', { 1.0, 5.0 });
    EXPECT_TRUE(element(1).property("Sorted").toBool());
}

}
