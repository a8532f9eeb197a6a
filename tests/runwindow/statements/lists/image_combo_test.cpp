/*
 * Runs image combo statements one letter at a time against a test host, then checks the values
 * they hand back, the event procedures they run and the control they leave in the host. Each
 * statement gets a fresh scripted operand list, so the host alone carries state from one call to
 * the next. A combo therefore has to be created with A before the other letters can act on it. The
 * layer passed to the statement decides which kind of element is created and later looked up.
 */
#include "test_host.h"
#include "scripted_io.h"

#include "runwindow/statements/lists/image_combo_statements.h"

#include "controls/image_combo.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::S;
using runwindow::test::ScriptedIo;
using runwindow::test::TestHost;
using Runs = std::vector<std::pair<int, int>>;

struct ImageCombos : ::testing::Test {
    TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    // Runs one statement and returns its io, whose results are numbered from 0 in the order they
    // were stored. The operand check is non-fatal: a statement that leaves operands unread fails
    // the test but still returns what it produced.
    ScriptedIo combo(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        ScriptedIo io(install, letter, std::move(operands));
        execImageCombo(io, host, layer);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }
    // Call this only after A has created number n on the layer that matches kind, because the cast
    // result is dereferenced directly.
    controls::ImageCombo& element(int n = 1, int kind = kind::ImageCombo2)
    {
        return *dynamic_cast<controls::ImageCombo*>(host.element(kind, n));
    }
    // An image combo on the small icons (list 0) holding Paris, Lyon and Nice.
    void createCities(Layer layer = Layer::Sheet)
    {
        // The operands are number, left, top, width, font, size, back colour, fore colour, image
        // list and the pair 40, 2 that names the event. The pair shows up again as the tag "40:2"
        // and in the recorded runs.
        combo('A', { 1.0, 10.0, 20.0, 150.0, S("Arial"), 9.0, 16777215.0, 0.0, 0.0, 40.0, 2.0 }, layer);
        // The blanks around text and key are deliberate: F must give back "Paris" and "p".
        combo('B', { 1.0, 3.0, S("  Paris "), S(" p ") }, layer);
        combo('B', { 1.0, 0.0, S("Lyon"), S("l") }, layer);
        combo('B', { 1.0, 7.0, S("Nice"), S("n") }, layer);
    }

    void SetUp() override
    {
        host.windowControl().show();
    }
};

TEST_F(ImageCombos, ItemsAreAddedReadAndRemoved)
{
    SheetPages& pages = host.pages();
    pages.pageCount = 3;
    pages.pageWidth = 640;
    pages.makeCurrent(2);
    createCities();
    controls::ImageCombo& c = element();
    EXPECT_EQ(c.x(), 640 + 10);
    EXPECT_EQ(c.height(), 21);
    EXPECT_EQ(c.tag(), "40:2");
    EXPECT_TRUE(c.isShownFlag());
    EXPECT_EQ(combo('C', { 1.0 }).result(0), 3);
    const auto first = combo('F', { 1.0, 0.0 }); // item 0 reads item 1
    EXPECT_EQ(first.result(0), 3);
    EXPECT_EQ(first.textResult(1), "Paris");
    EXPECT_EQ(first.textResult(2), "p");
    EXPECT_EQ(combo('F', { 1.0, 2.0 }).result(0), 1); // picture 0 acts as 1
    // An item number past the end is no error: the picture number reads 0 and both texts are
    // empty.
    const auto absent = combo('F', { 1.0, 9.0 });
    EXPECT_EQ(absent.result(0), 0);
    EXPECT_EQ(absent.textResult(1), "");
    EXPECT_EQ(absent.textResult(2), "");
    const auto place = combo('I', { 1.0 });
    EXPECT_EQ(place.result(0), 10);
    EXPECT_EQ(place.result(2), 150);

    combo('B', { 1.0, 300.0, S("Loin"), S("x") }); // 255 is past the 120 small icons
    // 120 is the last picture number that fits, so of these two additions one counts and 3 items
    // become 4.
    combo('B', { 1.0, 120.0, S("Dernier"), S("d") });
    EXPECT_EQ(combo('C', { 1.0 }).result(0), 4);
    // Number 9 is past the end and removes nothing, while 0 acts as 1. Paris goes, 4 items become
    // 3 and Lyon moves up to number 1.
    combo('D', { 1.0, 9.0 });
    combo('D', { 1.0, 0.0 }); // removes item 1
    EXPECT_EQ(combo('C', { 1.0 }).result(0), 3);
    EXPECT_EQ(combo('F', { 1.0, 1.0 }).textResult(1), "Lyon");

    // Every other option keeps the items; creating again empties the box.
    combo('H', { 1.0, 5.0, 6.0, 90.0 });
    // R takes fore before back, the reverse of A, so 255 lands in the fore colour here.
    combo('R', { 1.0, 255.0, 0.0 });
    EXPECT_EQ(c.foreColor(), 255u);
    EXPECT_EQ(c.backColor(), 0u);
    EXPECT_EQ(combo('C', { 1.0 }).result(0), 3);
    // The reference c is read again after this, so the test relies on A reusing the existing
    // control when the number is taken.
    combo('A', { 1.0, 10.0, 20.0, 150.0, S("Arial"), 9.0, 255.0, 0.0, 1.0, 40.0, 2.0 });
    EXPECT_EQ(c.backColor(), 255u); // A takes back before fore
    EXPECT_EQ(combo('C', { 1.0 }).result(0), 0);
    combo('D', { 1.0, 1.0 }); // on an empty box
    EXPECT_EQ(c.property("ImageList").toNumber(), 1);

    // Built by hand because the literal flag has to be set before the statement runs, and combo
    // would run it at once.
    auto literal = ScriptedIo(install, 'F', { 1.0, 1.0 });
    literal.literalTarget = true;
    execImageCombo(literal, host, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
    EXPECT_EQ(literal.results.size(), 1u); // the picture number only
}

TEST_F(ImageCombos, ImageListsAreChosenByNumber)
{
    struct Choice {
        double list;
        int bound;
        double addsWith; // picture number that must fit
        bool added;
    };
    // Each round creates combo 2 again, which empties it, so the item count comes from that round
    // alone. List -1 is bound as 0 and list 9 as 2, where even picture 1 does not fit.
    for (const auto& [list, bound, picture, added] : { Choice { -1, 0, 120, true }, { 1, 1, 150, true },
             { 1, 1, 151, false }, { 9, 2, 1, false } }) {
        combo('A', { 2.0, 0.0, 0.0, 100.0, S("Arial"), 9.0, 0.0, 0.0, list, 0.0, 0.0 });
        combo('B', { 2.0, picture, S("x"), S("k") });
        EXPECT_EQ(element(2).property("ImageList").toNumber(), bound) << list;
        EXPECT_EQ(element(2).itemCount(), added ? 1 : 0) << list;
    }
}

TEST_F(ImageCombos, PickingAnItemSelectsIt)
{
    createCities(Layer::Fixed);
    controls::ImageCombo& c = element(1, kind::ImageCombo1);
    EXPECT_EQ(c.x(), 10);
    const auto none = combo('G', { 1.0 }, Layer::Fixed);
    EXPECT_EQ(none.result(0), 0);
    EXPECT_EQ(none.textResult(1), "");

    auto* inner = c.findChild<QComboBox*>();
    ASSERT_TRUE(inner);
    inner->setFocus();
    // With nothing selected the first Down reaches Paris and the second Lyon. Lyon was added with
    // picture 0, hence the picture number 1 below.
    QTest::keyClick(inner, Qt::Key_Down);
    QTest::keyClick(inner, Qt::Key_Down);
    const auto picked = combo('G', { 1.0 }, Layer::Fixed);
    EXPECT_EQ(picked.result(0), 1);
    EXPECT_EQ(picked.textResult(1), "Lyon");
    EXPECT_EQ(picked.textResult(2), "l");

    // Q compares the shown text exactly.
    EXPECT_TRUE(combo('Q', { 1.0, 1.0, S("lyon") }, Layer::Fixed).runs.empty());
    // With 1 as second operand Q runs the event when the texts are equal, with 0 when they differ.
    // Lyon is selected, so 0 with an empty text runs it and 0 with "Lyon" does not.
    EXPECT_EQ(combo('Q', { 1.0, 1.0, S("Lyon") }, Layer::Fixed).runs, (Runs { { 40, 2 } }));
    EXPECT_EQ(combo('Q', { 1.0, 0.0, S("") }, Layer::Fixed).runs.size(), 1u);
    EXPECT_TRUE(combo('Q', { 1.0, 0.0, S("Lyon") }, Layer::Fixed).runs.empty());
    EXPECT_TRUE(combo('T', { 1.0, 0.0 }, Layer::Fixed).runs.empty());
    EXPECT_EQ(combo('T', { 1.0, 5.0 }, Layer::Fixed).runs.size(), 1u);
    // O replaces the event pair with zeros, after which T with a non-zero operand has nothing to
    // run.
    combo('O', { 1.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_TRUE(combo('T', { 1.0, 1.0 }, Layer::Fixed).runs.empty());

    combo('E', { 1.0 }, Layer::Fixed);
    EXPECT_EQ(combo('C', { 1.0 }, Layer::Fixed).result(0), 0);
    EXPECT_EQ(combo('G', { 1.0 }, Layer::Fixed).result(0), 0);
    EXPECT_EQ(combo('V', { 40.0, 0.0 }, Layer::Fixed).result(0), 40); // new elements start hidden
}

}
