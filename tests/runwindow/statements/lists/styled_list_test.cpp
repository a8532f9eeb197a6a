/*
 * Runs the styled list and toolbox bar statements by letter and checks both their answers and the
 * state of the controls they act on. The two count differently: styled list items start at 0 with
 * -1 for none, while bars and their items start at 1 with 0 for none or refused. Each test keeps
 * adding, changing and removing on the same control, so an expected position depends on the calls
 * before it. createTowns gives the styled list tests their common start, three items with the
 * second selected.
 */
#include "host_statements.h"
#include "scripted_io.h"

#include "runwindow/statements/lists/styled_list_statements.h"
#include "runwindow/statements/views/toolbox_bar_statements.h"

#include "controls/cool_list.h"
#include "controls/toolbox_bar.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::Operand;
using runwindow::test::HostStatements;
using runwindow::test::S;
using runwindow::test::ScriptedIo;

struct Styled : HostStatements {
    ScriptedIo styled(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execStyledList, letter, std::move(operands), layer);
    }
    ScriptedIo bars(char letter, std::vector<Operand> operands, Layer layer = Layer::Sheet)
    {
        return run(execToolboxBar, letter, std::move(operands), layer);
    }
    // The kind must match the layer the statement ran on, Cool for Sheet and Coolf for Fixed,
    // because the cast result is dereferenced at once. The parameter named kind does not hide the
    // constants: a name before :: is looked up without regard to variables.
    controls::CoolList& list(int n = 1, int kind = kind::Cool) { return *dynamic_cast<controls::CoolList*>(host.element(kind, n)); }
    controls::ToolboxBar& toolbox(int n = 1, int kind = kind::ListB)
    {
        return *dynamic_cast<controls::ToolboxBar*>(host.element(kind, n));
    }

    // A styled list of three towns, Lyon selected.
    void createTowns(Layer layer = Layer::Sheet)
    {
        // The final 50 and 5 become the tag "50:5". Each item carries two icon numbers, plain and
        // selected, all different so that a mix-up shows: Paris 1 and 2, Lyon 3 and 4, Nice 5 and
        // 6.
        styled('A', { 1.0, 100.0, 10.0, 200.0, 200.0, 0.0, 1.0, S("Arial"), 9.0, 1.0, 16777215.0, 50.0, 5.0 }, layer);
        styled('E', { 1.0, S("  Paris "), 1.0, 2.0 }, layer);
        styled('E', { 1.0, S("Lyon"), 3.0, 4.0 }, layer);
        styled('E', { 1.0, S("Nice"), 5.0, 6.0 }, layer);
        styled('E', { 1.0, S("   "), 5.0, 6.0 }, layer); // blanks only: nothing
        list(1, layer == Layer::Sheet ? kind::Cool : kind::Coolf).setListIndex(1);
    }
};

TEST_F(Styled, ItemsAreAddedInsertedReadAndRemoved)
{
    showSecondPage();
    createTowns();
    controls::CoolList& l = list();
    EXPECT_EQ(l.x(), 640 + 100);
    EXPECT_EQ(l.tag(), "50:5");
    EXPECT_EQ(l.property("ItemTextLeft").toNumber(), 38);
    EXPECT_EQ(l.imageList().size(), 150);
    EXPECT_EQ(l.property("BorderStyle").toNumber(), 1);
    EXPECT_EQ(l.property("Appearance").toNumber(), 0);
    EXPECT_EQ(styled('G', { 1.0 }).result(0), 3);
    EXPECT_EQ(styled('G', { 9.0 }).result(0), 0); // a new element
    EXPECT_EQ(styled('H', { 1.0 }).result(0), 1);

    // Inserting at 0 moves the others down, and the selection follows its item: Lyon goes from 1
    // to 2. The list is now Brest, Paris, Lyon, Nice.
    EXPECT_EQ(styled('F', { 1.0, 0.0, S(" Brest "), 7.0, 8.0 }).result(0), 1);
    EXPECT_EQ(l.item(0).text, "Brest");
    EXPECT_EQ(styled('H', { 1.0 }).result(0), 2); // Lyon stays selected
    // The position must be that of an existing item. With four items 4 is refused, so F cannot
    // append, and an empty list refuses even 0.
    EXPECT_EQ(styled('F', { 1.0, 4.0, S("Loin"), 0.0, 0.0 }).result(0), 0);
    EXPECT_EQ(styled('F', { 2.0, 0.0, S("Vide"), 0.0, 0.0 }).result(0), 0);
    EXPECT_EQ(styled('F', { 1.0, 0.0, S("Grand"), 40000.0, 0.0 }).result(0), 0); // icon past 16 bits

    // The four answers are the text, the plain icon, the selected icon and the position.
    const auto selected = styled('I', { 1.0 });
    EXPECT_EQ(selected.textResult(0), "Lyon");
    EXPECT_EQ(selected.result(1), 3);
    EXPECT_EQ(selected.result(2), 4);
    EXPECT_EQ(selected.result(3), 2);
    const auto at = styled('J', { 1.0, 3.0 });
    EXPECT_EQ(at.textResult(0), "Nice");
    EXPECT_EQ(at.result(2), 6);
    const auto past = styled('J', { 1.0, 5.0 });
    EXPECT_EQ(past.textResult(0), "");
    EXPECT_EQ(past.result(1), 0);

    // K changes the selected item. An icon of -1 keeps the present one, so 3 stays, and the text
    // keeps its blanks, which E and F would trim.
    styled('K', { 1.0, S(" Lyon 2 "), -1.0, -1.0 });
    EXPECT_EQ(l.item(2).text, " Lyon 2 ");
    EXPECT_EQ(l.item(2).icon, 3);
    styled('L', { 1.0, 3.0, S("0"), 9.0, 10.0 }); // the text 0 keeps the text
    EXPECT_EQ(l.item(3).text, "Nice");
    EXPECT_EQ(l.item(3).iconSelected, 10);

    // Neither case nor the missing last blank prevents the match with " Lyon 2 ". An empty text
    // finds nothing.
    EXPECT_EQ(styled('P', { 1.0, S(" lyon 2") }).result(0), 2);
    EXPECT_EQ(styled('P', { 1.0, S("") }).result(0), -1);
    EXPECT_EQ(styled('Q', { 1.0, 9.0, 0.0 }).result(0), 9);
    EXPECT_EQ(styled('Q', { 1.0, 9.0, 4.0 }).result(0), -1);

    // Removing Brest at 0 moves the selected item from 2 to 1. M then removes that item, which
    // leaves no selection, so a second M has nothing to remove and answers 0.
    EXPECT_EQ(styled('N', { 1.0, 0.0 }).result(0), 1); // before the selected one
    EXPECT_EQ(styled('H', { 1.0 }).result(0), 1);
    EXPECT_EQ(styled('M', { 1.0 }).result(0), 1);
    EXPECT_EQ(styled('H', { 1.0 }).result(0), -1);
    EXPECT_EQ(styled('M', { 1.0 }).result(0), 0);
    const auto none = styled('I', { 1.0 });
    EXPECT_EQ(none.textResult(0), "");
    EXPECT_EQ(none.result(3), -1);
    styled('O', { 1.0 });
    EXPECT_EQ(styled('G', { 1.0 }).result(0), 0);

    auto literal = ScriptedIo(install, 'I', { 1.0 });
    literal.literalTarget = true;
    execStyledList(literal, host, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
    EXPECT_TRUE(literal.results.empty());
}

TEST_F(Styled, LookOptions)
{
    createTowns(Layer::Fixed);
    controls::CoolList& l = list(1, kind::Coolf);
    EXPECT_EQ(l.x(), 100);
    // The height asked for is too small and is raised to 8, and automatic height is switched off
    // so that a set height can apply.
    styled('V', { 1.0, 0.0, 3.0, 2.0, 30.0 }, Layer::Fixed);
    EXPECT_FALSE(l.property("ItemHeightAuto").toBool());
    EXPECT_EQ(l.property("ItemHeight").toNumber(), 8);
    EXPECT_EQ(l.property("ItemTextLeft").toNumber(), 30);
    // The selection style is capped at 5.
    styled('T', { 1.0, 9.0 }, Layer::Fixed);
    EXPECT_EQ(l.property("SelectModeStyle").toNumber(), 5);
    // The first colour goes to both the plain selection background and the start of its gradient,
    // the second to the gradient's other end.
    styled('U', { 1.0, 255.0, 65280.0 }, Layer::Fixed);
    EXPECT_EQ(l.property("BackSelected").toNumber(), 255);
    EXPECT_EQ(l.property("BackSelectedG1").toNumber(), 255);
    EXPECT_EQ(l.property("BackSelectedG2").toNumber(), 65280);
    styled('S', { 1.0, 1.0, 2.0 }, Layer::Fixed);
    EXPECT_EQ(l.property("FontNormal").toNumber(), 1);
    EXPECT_EQ(l.property("FontSelected").toNumber(), 2);
    styled('R', { 1.0, S(" Courier "), 12.0, 2.0, 1.0 }, Layer::Fixed);
    EXPECT_TRUE(l.property("FontBold").toBool());
    styled('B', { 1.0, 5.0 }, Layer::Fixed);
    EXPECT_TRUE(l.isShownFlag());
    styled('B', { 1.0, -1.0 }, Layer::Fixed);
    EXPECT_FALSE(l.isShownFlag());
    styled('C', { 1.0, 0.0 }, Layer::Fixed);
    EXPECT_FALSE(l.isEnabledFlag());
    // k past the image lists binds the window's ImageL(0), which holds no pictures here.
    styled('A', { 2.0, 0.0, 0.0, 100.0, 100.0, 1.0, 0.0, S("Arial"), 9.0, 9.0, 0.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(list(2, kind::Coolf).imageList().size(), 0);
    // With k at 0 the text starts at 20, whereas createTowns, with k at 1, has it at 38.
    styled('A', { 2.0, 0.0, 0.0, 100.0, 100.0, 1.0, 0.0, S("Arial"), 9.0, 0.0, 0.0, 0.0, 0.0 }, Layer::Fixed);
    EXPECT_EQ(list(2, kind::Coolf).property("ItemTextLeft").toNumber(), 20);
}


TEST_F(Styled, ToolboxBarsHoldBarsAndItems)
{
    showSecondPage();
    bars('A', { 1.0, 50.0, 0.0, 150.0, 300.0, 255.0, 0.0, 4.0, 0.0 });
    controls::ToolboxBar& t = toolbox();
    EXPECT_EQ(t.x(), 640 + 50);
    EXPECT_EQ(t.property("BorderStyle").toNumber(), 1);
    EXPECT_EQ(t.tag(), "");
    EXPECT_EQ(bars('C', { 1.0 }).result(0), 50);
    for (const char* key : { "un", "deux", "trois" })
        bars('J', { 1.0, 0.0, S(key), S(key), 0.0, 0.0 });
    EXPECT_EQ(bars('J', { 1.0, 1.0, S(" quatre "), S(" Quatre "), 125.0, 3.0 }).result(0), 4);
    // The first number of a bar's tag is rounded down to a multiple of ten, also below zero: 125
    // becomes 120 and -5 becomes -10. The second is capped at 65535.
    EXPECT_EQ(t.bar(4)->tag, "120:3");
    EXPECT_EQ(t.bar(4)->listStyle, 1);
    // A blank caption is refused, so no number is used up and "six" becomes bar 5.
    EXPECT_EQ(bars('J', { 1.0, 0.0, S("cinq"), S("  "), 0.0, 0.0 }).result(0), 0);
    EXPECT_EQ(bars('J', { 1.0, 0.0, S("six"), S("Six"), -5.0, 70000.0 }).result(0), 5);
    EXPECT_EQ(t.bar(5)->tag, "-10:65535");
    EXPECT_EQ(bars('L', { 1.0 }).result(0), 5);

    // Bar 9 is brought back to 5, the last one, and icon 300 to 255. Unlike bars, items keep their
    // tag numbers as given, 125 and -4.
    EXPECT_EQ(bars('K', { 1.0, 9.0, 300.0, S("a"), S(" Alpha "), 125.0, -4.0 }).result(0), 1);
    EXPECT_EQ(t.item(5, 1)->icon, 255);
    EXPECT_EQ(t.item(5, 1)->tag, "125:-4");
    EXPECT_EQ(t.item(5, 1)->caption, "Alpha");
    EXPECT_EQ(bars('K', { 1.0, 0.0, 1.0, S("b"), S("B"), 0.0, 0.0 }).result(0), 0);
    // An item needs a key but may have an empty caption, as the next call shows; a bar with a
    // blank caption was refused.
    EXPECT_EQ(bars('K', { 1.0, 5.0, 1.0, S(""), S("B"), 0.0, 0.0 }).result(0), 0);
    EXPECT_EQ(bars('K', { 1.0, 5.0, 1.0, S("b"), S(""), 0.0, 0.0 }).result(0), 2);
    EXPECT_EQ(bars('M', { 1.0, 5.0 }).result(0), 2);
    EXPECT_EQ(bars('M', { 1.0, -1.0 }).result(0), 0);

    // -1 stands for true here. P with 0 turns the state off, and asking about bar 0, which does
    // not exist, also gives 0.
    EXPECT_EQ(bars('Q', { 1.0, 5.0, 1.0 }).result(0), -1);
    bars('P', { 1.0, 5.0, 1.0, 0.0 });
    EXPECT_EQ(bars('Q', { 1.0, 5.0, 1.0 }).result(0), 0);
    EXPECT_EQ(bars('Q', { 1.0, 0.0, 1.0 }).result(0), 0);
    const auto item = bars('R', { 1.0, 5.0, 1.0 });
    EXPECT_EQ(item.textResult(0), "a");
    EXPECT_EQ(item.textResult(1), "Alpha");
    EXPECT_EQ(bars('R', { 1.0, 5.0, 9.0 }).textResult(1), "");
    bars('S', { 1.0, 5.0, 2.0, S("  Beta ") });
    EXPECT_EQ(t.item(5, 2)->caption, "Beta");
    bars('S', { 1.0, 5.0, 7.0, S("rien") });
    bars('U', { 1.0, 4.0, S("  Quatre bis ") });
    EXPECT_EQ(bars('T', { 1.0, 4.0 }).textResult(1), "Quatre bis");
    EXPECT_EQ(bars('T', { 1.0, 0.0 }).textResult(0), "");
    bars('V', { 1.0, 3.0 });
    EXPECT_EQ(t.selectedBar(), 3);

    // Item 9 does not exist, so nothing goes; 0 removes all the items of the bar but keeps the bar
    // itself.
    bars('O', { 1.0, 5.0, 9.0 });
    EXPECT_EQ(bars('M', { 1.0, 5.0 }).result(0), 2);
    bars('O', { 1.0, 5.0, 0.0 });
    EXPECT_EQ(bars('M', { 1.0, 5.0 }).result(0), 0);
    EXPECT_EQ(bars('L', { 1.0 }).result(0), 5);
    bars('N', { 1.0, 6.0 });
    EXPECT_EQ(bars('L', { 1.0 }).result(0), 5);
    // Removing "deux" renumbers the bars after it, so "trois" becomes bar 2. As with items, 0 then
    // removes all of them.
    bars('N', { 1.0, 2.0 });
    EXPECT_EQ(t.bar(2)->key, "trois");
    bars('N', { 1.0, 0.0 });
    EXPECT_EQ(bars('L', { 1.0 }).result(0), 0);

    bars('D', { 1.0, -3.0 });
    EXPECT_EQ(bars('E', { 1.0 }).result(0), 0);
    // A fixed toolbox takes 5 as its x, without the 640 of the second page.
    bars('B', { 1.0, 5.0, 0.0, 100.0, 100.0 }, Layer::Fixed);
    EXPECT_EQ(toolbox(1, kind::FlistB).x(), 5);
}


}
