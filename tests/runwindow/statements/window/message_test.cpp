/*
 * Checks the message panel that MESSAGE statements drive: which parts each state shows, their
 * texts and places, and what a click or Enter does. start puts the test's statements in procedure
 * 10, and forward(30, 0) runs a second batch once the test has changed something in between. An
 * answer hides the panel, calls the procedure named by the part's tag and records a choice number.
 * Procedure 20 copies the choice into vu while it runs, which shows that the record is made after
 * the call.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/message_panel.h"

#include "clicks.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;
using Part = MessagePanel::Part;

// Procedure 10 opens the window and runs its lines; 20 records its argument and the choice
// seen while it runs; 30 runs the lines given.
struct Statements : ::testing::Test, test::WindowRun {

    bool start(std::vector<const char*> lines, std::vector<const char*> procedure30 = { "x=0" })
    {
        lines.insert(lines.begin(), { "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)" });
        std::string first;
        for (const char* l : lines)
            first += std::string(l) + "\r\n";
        std::string third;
        for (const char* l : procedure30)
            third += std::string(l) + "\r\n";
        return startShown({ first + "TERMINE(B)\r\n", procedureLines({ "!\tAppel", "n=V0", "c=c+1", "MESSAGE(L,vu)" }),
            third + "TERMINE(B)\r\n" });
    }

    MessagePanel& panel() { return window->messagePanel(); }
    forms::Control* part(Part p) { return panel().part(p); }
    // Asks whether the part would be visible once the window is, so the answer does not depend on
    // the window being on screen.
    bool shown(Part p) { return part(p)->isVisibleTo(window.get()); }
    std::string text(Part p, const char* property) { return part(p)->property(property).toText().bytes(); }
};

TEST_F(Statements, MessageStatesShowTheirParts)
{
    ASSERT_TRUE(start({ "MESSAGE(K,Oui ?)", "MESSAGE(L,k)" }));
    EXPECT_EQ(text(MessagePanel::Body, "Caption"), "Oui ?");
    EXPECT_TRUE(shown(MessagePanel::Body));
    EXPECT_FALSE(part(MessagePanel::Body)->property("Enabled").toBool());
    EXPECT_TRUE(shown(MessagePanel::FirstButton));
    EXPECT_TRUE(shown(MessagePanel::SecondButton));
    EXPECT_FALSE(shown(MessagePanel::InputLine));
    EXPECT_FALSE(shown(MessagePanel::ProgressBar));
    // L reads the recorded choice, still 0 because nothing has been answered.
    EXPECT_EQ(run.global("k"), "0");

    struct Mode {
        int g;
        bool body, first, second, input, progress;
    };
    const Mode modes[] = { { -1, false, false, false, false, false }, { 1, true, false, false, false, false },
        { 2, true, true, true, false, false }, { 3, true, false, true, true, false }, { 7, true, false, false, false, true } };
    for (const Mode& m : modes) {
        // The clamp turns -1 into state 0 and 7 into state 4, so the table goes through the five
        // states 0 to 4.
        panel().setState(static_cast<MessagePanel::State>(std::clamp(m.g, 0, 4)));
        EXPECT_EQ(shown(MessagePanel::Body), m.body) << m.g;
        EXPECT_EQ(shown(MessagePanel::FirstButton), m.first) << m.g;
        EXPECT_EQ(shown(MessagePanel::SecondButton), m.second) << m.g;
        EXPECT_EQ(shown(MessagePanel::InputLine), m.input) << m.g;
        EXPECT_EQ(shown(MessagePanel::ProgressBar), m.progress) << m.g;
    }
}

TEST_F(Statements, MessageTextsNumbersAndProgress)
{
    ASSERT_TRUE(start({ "MESSAGE(C,Total,12.5)", "MESSAGE(L,k)" }, { "MESSAGE(C,Total,12.5)", "MESSAGE(C,Part,-2.7)" }));
    EXPECT_EQ(text(MessagePanel::Body, "Caption"), "Total : 12.5");
    run.engine.NumberTextDecimals = 0;
    window->session().forward(30, 0);
    // With no decimals the number is cut toward zero: -2.7 gives -2, where rounding would give -3.
    EXPECT_EQ(text(MessagePanel::Body, "Caption"), "Part : -2");
    EXPECT_TRUE(part(MessagePanel::Body)->property("Enabled").toBool());
}

TEST_F(Statements, MessageWholeNumbersPastTheIntegerRange)
{
    // Minus 10 to the power 20 is beyond a 64-bit integer, whose limit is about 9.2 times 10 to
    // the power 18, so the whole-number text must not pass through such a type. A double holds
    // this value exactly.
    ASSERT_TRUE(start({ "x=0" }, { "x=-100000000000000000000", "MESSAGE(C,Dette,x)" }));
    run.engine.NumberTextDecimals = 0;
    window->session().forward(30, 0);
    EXPECT_EQ(text(MessagePanel::Body, "Caption"), "Dette : -100000000000000000000");
}

TEST_F(Statements, MessageProgressBar)
{
    // P takes the lower bound, the upper bound and the value. An out-of-range value is treated
    // differently by the two statements: P with 150 leaves the bar at 0, while Q with 150 sets it
    // to 100.
    ASSERT_TRUE(start({ "MESSAGE(A,Texte)", "MESSAGE(G,0)", "MESSAGE(B,Cache)", "MESSAGE(P,0,100,150)" },
        { "MESSAGE(P,0,100,40)", "MESSAGE(Q,150)" }));
    EXPECT_EQ(text(MessagePanel::Body, "Caption"), ""); // P clears the caption B wrote
    EXPECT_FALSE(part(MessagePanel::Body)->property("Enabled").toBool());
    EXPECT_TRUE(shown(MessagePanel::ProgressBar));
    EXPECT_EQ(part(MessagePanel::ProgressBar)->property("Value").toNumber(), 0); // 150 refused by the bar
    window->session().forward(30, 0);
    EXPECT_EQ(part(MessagePanel::ProgressBar)->property("Value").toNumber(), 100); // Q clamps
}

TEST_F(Statements, MessagePlacesItsParts)
{
    ASSERT_TRUE(start({ "MESSAGE(D,10,20,400,60)", "MESSAGE(N,1,90,Annuler)", "MESSAGE(O,1,30)" }));
    forms::Control* second = part(MessagePanel::SecondButton);
    EXPECT_EQ(text(MessagePanel::SecondButton, "Caption"), "Annuler");
    EXPECT_EQ(second->width(), 90);
    // The parts stand 8 pixels from the edges and from each other. The second button starts at
    // 312; the input line is 286 wide, so from x = 18 it would end at 304, one gap before the
    // button.
    EXPECT_EQ(second->x(), 10 + 400 - 90 - 8);
    EXPECT_EQ(part(MessagePanel::FirstButton)->x(), 18);
    EXPECT_EQ(part(MessagePanel::InputLine)->width(), 400 - 90 - 24);
    EXPECT_EQ(part(MessagePanel::InputLine)->height(), 30);
    // The input line is centred in the height: (60 - 30) / 2 = 15 below the top of the body.
    EXPECT_EQ(part(MessagePanel::InputLine)->y(), 20 + 15);
    EXPECT_EQ(second->y(), 20 + 20); // (60 - 21) / 2 rounds to 20 (19.5, halves to even)
}

TEST_F(Statements, PanelAnswersRunTheirProcedureOnceAndRecordTheChoice)
{
    // J ties a part to a key and an argument. Key 25 is lowered to 20, so the first button calls
    // procedure 20 with 3.
    ASSERT_TRUE(start({ "MESSAGE(K,Question)", "MESSAGE(J,1,25,3)", "MESSAGE(J,2,0,0)" }));
    test::click(part(MessagePanel::FirstButton));
    EXPECT_EQ(run.global("n"), "3");
    EXPECT_EQ(run.global("vu"), "0"); // the procedure still sees the choice before the click
    EXPECT_EQ(panel().choice(), 1);
    // The tag is reset once used, so a later click on the same button cannot call the procedure
    // again.
    EXPECT_EQ(part(MessagePanel::FirstButton)->tag(), "0:0");
    EXPECT_FALSE(shown(MessagePanel::Body));

    panel().setState(MessagePanel::State::Question);
    test::click(part(MessagePanel::FirstButton)); // "0:0": hides and records, calls nothing
    EXPECT_EQ(run.global("c"), "1");
    EXPECT_FALSE(shown(MessagePanel::Body));

    // An empty tag leaves the panel and the choice alone.
    part(MessagePanel::InputLine)->setTag("  ");
    panel().setState(MessagePanel::State::Input);
    test::pressEnter(part(MessagePanel::InputLine));
    EXPECT_TRUE(shown(MessagePanel::InputLine));
    EXPECT_EQ(panel().choice(), 1);
}

TEST_F(Statements, InputLineIsTypedAndReadBack)
{
    // J's part 3 is the input line. M fills it with abc, and its last argument 1 masks the display
    // with asterisks; S still reads the plain text.
    ASSERT_TRUE(start({ "MESSAGE(J,3,20,8)", "MESSAGE(M,abc,1)", "MESSAGE(L,k)" }, { "MESSAGE(S,lu$)" }));
    EXPECT_EQ(run.global("k"), "0");
    EXPECT_EQ(text(MessagePanel::InputLine, "PasswordChar"), "*");
    EXPECT_TRUE(shown(MessagePanel::InputLine));
    // The typed letters go after the text already there, which gives abcde.
    QTest::keyClicks(test::workingWidget(part(MessagePanel::InputLine)), "de");
    window->session().forward(30, 0);
    EXPECT_EQ(run.global("lu$"), "abcde");
    test::pressEnter(part(MessagePanel::InputLine));
    EXPECT_EQ(run.global("n"), "8");
    // Enter in the input line records 4, although J addresses that line as 3.
    EXPECT_EQ(panel().choice(), 4);
    window->session().forward(30, 0);
    EXPECT_EQ(run.global("lu$"), "abcde"); // the text stays once the panel is hidden
}

}
