/*
 * Checks the run window's menus as MENU statements set them up and as chosen items call
 * procedures. start builds four procedures, numbered 10 to 40 by their position; the first runs
 * the test's statements, and forward or a chosen item runs the others later. An item carries its
 * procedure as a "key:argument" tag, while a common handler, when on, takes the call instead and
 * records which item was chosen. The menu-bar colour is shared beyond the window, so tests that
 * change it put it back.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/message_panel.h"

#include "common/system_colours.h"
#include "common/user_messages.h"
#include "forms/menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct Menus : ::testing::Test, test::WindowRun {

    // Procedure 10 opens the window with its own lines; 20 records its argument and counts
    // calls; 30, the close procedure, sets the menu-bar colour to 77; 40 runs the lines given.
    bool start(std::initializer_list<const char*> startLines, std::vector<std::string> procedure40 = { "x=0" })
    {
        std::vector<const char*> lines { "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)" };
        lines.insert(lines.end(), startLines);
        std::string first = "";
        for (const char* l : lines)
            first += std::string(l) + "\r\n";
        first += "TERMINE(B)\r\n";
        return startShown({ first, procedureLines({ "!\tAppel", "n=V0", "c=c+1" }), procedureLines({ "!\tFermer", "MENU(O,77)" }),
            procedureLines(procedure40) });
    }

    // Fires the item's action directly, without opening a menu on screen.
    void choose(int menu, int item) { window->menus().item(menu, item)->action()->trigger(); }
    std::string caption(forms::Control* c) { return c->property("Caption").toText().bytes(); }
};

TEST_F(Menus, LoadStateAndCaptionsTranslatedOnceAtActivation)
{
    ASSERT_TRUE(start({ "MENU(B,5,0,1)", "MENU(E,1,2,!12)", "MENU(D,0,Fichier)" }));
    RunMenus& menus = window->menus();
    EXPECT_EQ(caption(menus.menu(commandMenu)), "Commandes");
    EXPECT_EQ(caption(menus.closeItem()), "Fermer");
    EXPECT_EQ(caption(menus.item(0, 0)), "Sans nom");
    EXPECT_EQ(caption(menus.item(1, 2)), common::LanguageCaption("!12").bytes());
    // Without this check the comparison above would also pass if LanguageCaption gave the code
    // back untranslated.
    EXPECT_NE(caption(menus.item(1, 2)), "!12");
    EXPECT_EQ(caption(menus.menu(0)), "Fichier");
    EXPECT_EQ(caption(menus.item(0, 1)), "a");
    EXPECT_TRUE(menus.menu(commandMenu)->property("Visible").toBool());
    EXPECT_FALSE(menus.menu(0)->property("Visible").toBool());
    EXPECT_FALSE(menus.item(0, 1)->property("Visible").toBool());

    // A caption given after the first activation stays as typed.
    run.engine.RunWindow = window.get();
    window->session().forward(40, 0);
    // The translated caption must come through a second procedure run unchanged.
    EXPECT_EQ(caption(menus.item(1, 2)), common::LanguageCaption("!12").bytes());
}

TEST_F(Menus, OptionsSetAndReadTheMenus)
{
    ASSERT_TRUE(start({ "MENU(B,7,3,1)", "MENU(C,-2,25,0,1)", "MENU(F,0,3,25,7)", "MENU(G,0,3,k,a)", "MENU(G,1,1,k2,a2)",
        "MENU(P,4,5,1)", "MENU(Q,4,5,q1)", "MENU(I,4)", "MENU(Q,4,5,q2)", "MENU(O,255)" }));
    RunMenus& menus = window->menus();
    EXPECT_TRUE(menus.menu(commandMenu)->property("Enabled").toBool());
    EXPECT_TRUE(menus.item(0, 19)->property("Visible").toBool());
    // The key is kept as given and only lowered to a multiple of ten for the call: G reads 25, yet
    // choosing the item below runs procedure 20.
    EXPECT_EQ(run.global("k"), "25");
    EXPECT_EQ(run.global("a"), "7");
    EXPECT_EQ(run.global("k2"), "0");
    EXPECT_EQ(run.global("a2"), "0");
    EXPECT_EQ(run.global("q1"), "1");
    EXPECT_EQ(run.global("q2"), "0");
    EXPECT_EQ(common::MenuBarColour(), 255);
    common::MenuBarColour() = 0xF9EFE8;

    choose(0, 3);
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(run.global("c"), "1");
}

TEST_F(Menus, ResetItemsCallNothingAndHideThePanel)
{
    // The order matters: A resets menu 0 and so wipes the 20:1 of the first F, while the last F
    // comes after the reset and keeps its 5:3.
    ASSERT_TRUE(start({ "MENU(F,0,0,20,1)", "MENU(A,0)", "MENU(B,0,0,1)", "MENU(F,0,1,5,3)" }));
    RunMenus& menus = window->menus();
    EXPECT_EQ(caption(menus.item(0, 0)), "a");
    EXPECT_TRUE(menus.item(0, 0)->property("Visible").toBool());
    for (int i = 0; i < menuItemCount; ++i)
        EXPECT_EQ(menus.item(0, i)->tag().bytes(), i == 1 ? "5:3" : "0:0") << i;
    MessagePanel& panel = window->messagePanel();
    for (int item : { 0, 1 }) { // "0:0", and a key below 10
        // Shown again before each choice, since a body already hidden would prove nothing.
        panel.part(MessagePanel::Body)->setVisible(true);
        choose(0, item);
        EXPECT_FALSE(panel.part(MessagePanel::Body)->isVisible()) << item;
    }
    EXPECT_EQ(run.global("c"), "0");
    choose(2, 0); // an item never given a tag: nothing at all
    EXPECT_EQ(run.global("c"), "0");
}

TEST_F(Menus, CommonProcedureRecordsTheItemChosen)
{
    // L gives the common procedure, with 127 lowered to 120, and K turns it on. The item's own key
    // 35 is recorded as 30.
    ASSERT_TRUE(start({ "MENU(F,2,4,35,9)", "MENU(F,2,5,0,4)", "MENU(L,127,4)", "MENU(K,1)" },
        { "n=V0", "c=c+1", "MENU(M,k,a)" }));
    const char* expected[] = { "120", "4", "30", "9" };
    // Procedure 120 does not exist: the common call names it, the record is made all the same.
    choose(2, 4);
    kiv::CommonMenuHandler& common = window->commonMenuHandler();
    EXPECT_EQ(common.key, std::stoi(expected[0]));
    EXPECT_EQ(common.argument, 4);
    EXPECT_EQ(common.lastItemKey, 30);
    EXPECT_EQ(common.lastItemArgument, 9);
    choose(2, 5); // key 0 leaves the record
    EXPECT_EQ(common.lastItemKey, 30);

    // The common procedure reads the record with M.
    common.key = 40;
    choose(2, 4);
    EXPECT_EQ(run.global("k"), "30");
    EXPECT_EQ(run.global("a"), "9");
    // Procedure 40 receives the common argument 4, not the item's 9, which it can get only through
    // M.
    EXPECT_EQ(run.global("n"), "4");

    // K 0 gives each item its own procedure again; the common values stay.
    common.on = 0;
    window->menus().item(2, 4)->setTag("20:6");
    choose(2, 4);
    EXPECT_EQ(run.global("n"), "6");
    EXPECT_EQ(common.key, 40);
}

TEST_F(Menus, HCallsTheItemProcedureAndNWaitsForThePopup)
{
    // H calls an item's procedure at once, so n is 7 before anything is chosen; item 4 has no
    // procedure and adds no call. C makes item 3 visible for the pop-up.
    ASSERT_TRUE(start({ "MENU(F,1,3,25,7)", "MENU(H,1,3)", "MENU(H,1,4)", "MENU(C,1,3,0,1)", "MENU(K,1)" },
        { "MENU(N,1)", "MENU(M,k,a)" }));
    EXPECT_EQ(run.global("n"), "7");
    EXPECT_EQ(run.global("c"), "1");

    // The pop-up's choice is recorded while procedure 40 waits; its own call is dropped.
    QTimer::singleShot(50, [] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (QAction* a : popup->actions())
                if (a->isVisible() && a->text() == "a")
                    a->trigger();
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    window->session().forward(40, 0);
    EXPECT_EQ(run.global("k"), "20");
    EXPECT_EQ(run.global("a"), "7");
    EXPECT_EQ(run.global("c"), "1");
}

TEST_F(Menus, CloseItemRunsTheCloseProcedureThenEndsTheRun)
{
    ASSERT_TRUE(start({ "MENU(B,5,0,1)", "FIN(B,30,0)" }));
    // A non-zero mode, so that its return to 0 on closing can be seen.
    window->keys().mode = 2;
    window->menus().closeItem()->action()->trigger();
    EXPECT_EQ(common::MenuBarColour(), 77); // the close procedure ran
    common::MenuBarColour() = 0xF9EFE8;
    EXPECT_EQ(window->keys().mode, 0);
    EXPECT_FALSE(window->session().loaded());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Menus, ClosingTheWindowRunsTheCloseProcedure)
{
    // FIN(B,30,0) names procedure 30 as the close procedure, which must also run when the window
    // itself is closed.
    ASSERT_TRUE(start({ "FIN(B,30,0)" }));
    window->close();
    EXPECT_EQ(common::MenuBarColour(), 77);
    common::MenuBarColour() = 0xF9EFE8;
    EXPECT_FALSE(window->session().loaded());
}

}
