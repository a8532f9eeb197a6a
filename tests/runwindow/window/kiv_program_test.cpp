/*
 * Builds small Kiv programs from lists of lines, runs them in a run window and checks what comes
 * back in the engine's globals, the controls and the session. Blocks are compiled in order as
 * procedures 10, 20 and so on, so the first block opens the page and creates the controls, and the
 * second answers their events. A test starts the program, clicks or types through Qt, then reads
 * the globals that the procedure wrote. The later tests follow how a run ends and what the engine
 * keeps of it.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "runwindow/message_panel.h"
#include "runwindow/restricted_stop.h"

#include "common/message_box.h"
#include "common/user_messages.h"
#include "forms/control.h"

#include "clicks.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string_view>
#include <utility>
#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// GoogleTest makes a new fixture object for each test, so the engine, its globals and the window
// are not carried from one test to the next.
struct Program : ::testing::Test, test::WindowRun { };

// Passed as the second block, this becomes procedure 20. V0 holds the argument bound to the event,
// so n tells which control called and c how many calls came; a program that checks c sets it to 0
// first.
const std::string clickProcedure = procedureLines({ "!\tClic", "n=V0", "c=c+1" });

// Without a PAGE statement the start fails with end error 1, the window stays hidden and the
// program counter is back at 0.
TEST_F(Program, StartWithoutPageEndsWithError1)
{
    EXPECT_FALSE(startShown({ procedureLines({ "!\tKIV", "x=1" }) }));
    EXPECT_EQ(window->session().endError(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(run.engine.ProgramCounter, 0u);
}

// The last two numbers of a creation are the procedure key and its argument. Key 25 still reaches
// procedure 20: the click on the FLABEL sets n to -7 and brings c to 2, while FLABEL(Q) reads back
// the 25 as it was given.
TEST_F(Program, ControlsOnTheSheetAndTheWindowAnswerTheirEvents)
{
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)",
                            "LABEL(A,1,10,10,200,20,Arial,10,Bonjour,0,0,0,16777215,0,20,5)",
                            "FLABEL(A,2,10,40,200,20,Arial,10,Fixe,0,0,0,16777215,0,25,-7)",
                            "LABEL(K,1,lu$)", "LABEL(J,1,x,y,w,h)", "FLABEL(Q,2,k,a)" }),
        clickProcedure }));
    EXPECT_EQ(run.global("lu$"), "Bonjour");
    EXPECT_EQ(run.global("x"), "10");
    EXPECT_EQ(run.global("w"), "200");
    EXPECT_EQ(run.global("k"), "25");
    EXPECT_EQ(run.global("a"), "-7");

    test::click(window->element(kind::Label, 1));
    EXPECT_EQ(run.global("n"), "5");
    test::click(window->element(kind::SkLabel, 2));
    EXPECT_EQ(run.global("n"), "-7");
    EXPECT_EQ(run.global("c"), "2");
    EXPECT_TRUE(window->session().loaded());
}

// Each control has its own argument, 1 to 8, so the value left in n names the one that answered.
// SAISIE 1 and FSAISIE 1 share a number but are separate elements, because each family has its own
// kind.
TEST_F(Program, InputBoxButtonAndChoices)
{
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "n=0", "c=0", "PAGE(A,640,480)",
                            "SAISIE(A,1,10,10,200,22,Arial,9,texte,0,1,1,16777215,0,20,1)",
                            "FSAISIE(A,1,10,40,200,22,Arial,9,fixe,0,1,1,16777215,0,20,2)",
                            "COMMANDE(A,1,10,80,90,24,0,12632256,16777215,Arial,0,255,9,OK,20,3)",
                            "CASE(A,1,10,120,100,20,Arial,9,Case,1,16777215,0,20,4)",
                            "FOPTION(A,1,200,120,100,20,Arial,9,Option,0,16777215,0,20,5)",
                            "FCOMMANDE(A,2,110,80,90,24,0,12632256,16777215,Arial,0,255,9,Fixe,20,6)",
                            "FCASE(A,2,10,150,100,20,Arial,9,Fixe,0,16777215,0,20,7)",
                            "OPTION(A,2,200,150,100,20,Arial,9,Feuille,0,16777215,0,20,8)",
                            "FCOMMANDE(J,2,b$)", "OPTION(L,2,ox,oy,ow,oh)",
                            "SAISIE(G,1,t$)", "CASE(S,1,v)", "FOPTION(S,1,o)" }),
        clickProcedure }));
    EXPECT_EQ(run.global("t$"), "texte");
    EXPECT_EQ(run.global("v"), "1");
    EXPECT_EQ(run.global("o"), "0");
    // Counts the calls that should have come, so an event that ran the procedure twice would show
    // in c.
    int expected = 0;
    EXPECT_EQ(run.global("b$"), "Fixe");
    EXPECT_EQ(run.global("ox"), "200");
    EXPECT_EQ(run.global("ow"), "100");
    struct Clickable {
        int kind, element, argument;
    };
    // The third number repeats the last operand of the creation: COMMANDE 1 was made with 20,3 and
    // must leave 3 in n.
    const Clickable clickable[] = { { kind::comm, 1, 3 }, { kind::Check, 1, 4 }, { kind::Options1, 1, 5 },
        { kind::commf, 2, 6 }, { kind::Check1, 2, 7 }, { kind::Options, 2, 8 } };
    for (const auto& [k, element, argument] : clickable) {
        forms::Control* c = window->element(k, element);
        ASSERT_NE(c, nullptr) << k;
        test::click(c);
        EXPECT_EQ(run.global("n"), std::to_string(argument)) << k;
        ++expected;
    }
    {
        // This kind is the FSAISIE box: Enter leaves its argument 2 in n, not the 1 of the SAISIE
        // box.
        forms::Control* box = window->element(kind::SSaisie, 1);
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(test::workingWidget(box), "ab");
        EXPECT_EQ(run.global("c"), std::to_string(expected)); // keys other than Enter run nothing
        test::pressEnter(box);
        EXPECT_EQ(run.global("n"), "2");
        ++expected;
    }
    EXPECT_EQ(run.global("c"), std::to_string(expected));
}

// The options every sheet family shares, each family with its own letters: the font, the place,
// the caption or text, the handler tag and the shown flag, set and read back.
TEST_F(Program, SheetFamiliesShareTheirCommonOptions)
{
    // The create line makes element 1; the options then change it and read it back, with a
    // semicolon between statements. They must leave their results in the same globals for every
    // family (x, y, w, h, t$, k, a and v), since one loop checks them all.
    struct Family {
        const char* name;
        int kind;
        const char* create;
        const char* options;
    };
    const Family families[] = {
        { "LABEL", kind::Label, "LABEL(A,1,10,10,200,20,Arial,10,Texte,0,0,0,16777215,0,20,5)",
            "LABEL(O,1,Verdana,12,2,1);LABEL(D,1,30,40,100,22);LABEL(J,1,x,y,w,h);LABEL(E,1,Neuf);"
            "LABEL(K,1,t$);LABEL(P,1,25,3);LABEL(Q,1,k,a);LABEL(I,1,v)" },
        { "SAISIE", kind::Saisie, "SAISIE(A,1,10,10,200,20,Arial,10,Texte,0,1,1,16777215,0,20,5)",
            "SAISIE(L,1,Verdana,12,2,1);SAISIE(D,1,30,40,100,22);SAISIE(E,1,x,y,w,h);SAISIE(F,1,Neuf);"
            "SAISIE(G,1,t$);SAISIE(M,1,25,3);SAISIE(N,1,k,a);SAISIE(J,1,v)" },
        { "CASE", kind::Check, "CASE(A,1,10,10,200,20,Arial,10,Texte,1,15592941,0,20,5)",
            "CASE(Q,1,Verdana,12,2,1);CASE(E,1,30,40,100,22);CASE(L,1,x,y,w,h);CASE(F,1,Neuf);"
            "CASE(M,1,t$);CASE(G,1,25,3);CASE(H,1,k,a);CASE(J,1,v)" },
        { "COMMANDE", kind::comm, "COMMANDE(A,1,10,10,200,20,0,12632256,16777215,Arial,0,255,10,Texte,20,5)",
            "COMMANDE(K,1,Verdana,12,2,1);COMMANDE(G,1,30,40,100,22);COMMANDE(H,1,x,y,w,h);COMMANDE(I,1,Neuf);"
            "COMMANDE(J,1,t$);COMMANDE(P,1,25,3);COMMANDE(Q,1,k,a);COMMANDE(C,1,v)" },
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        std::vector<std::string> lines { "!\tKIV", "PAGE(A,640,480)", family.create };
        // Cuts the options at each semicolon. The last statement has none after it, so find
        // returns npos and the clamp to the size takes all that is left. The second clamp keeps
        // remove_prefix from going past the end, which would be undefined behaviour.
        for (std::string_view rest = family.options; !rest.empty();) {
            const auto end = std::min(rest.find(';'), rest.size());
            lines.emplace_back(rest.substr(0, end));
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        std::string program;
        for (const std::string& line : lines)
            program += line + "\r\n";
        // Only one block is loaded and no event is raised, so the keys 20 and 25 are just stored
        // and read back.
        ASSERT_TRUE(startShown({ program + "TERMINE(B)\r\n" }));
        const forms::Control* element = window->element(family.kind, 1);
        ASSERT_NE(element, nullptr);
        // The operands 12,2,1 after the font name come back as size 12, bold on and italic off.
        EXPECT_EQ(element->property("FontName").toText(), "Verdana");
        EXPECT_EQ(element->property("FontSize").toNumber(), 12);
        EXPECT_TRUE(element->property("FontBold").toBool());
        EXPECT_FALSE(element->property("FontItalic").toBool());
        // The place and the text differ from those given at creation (10, 10, 200, 20 and Texte),
        // so an option that set nothing would fail here.
        for (const auto& [name, value] : { std::pair { "x", "30" }, { "y", "40" }, { "w", "100" }, { "h", "22" },
                 { "t$", "Neuf" }, { "k", "25" }, { "a", "3" }, { "v", "1" } })
            EXPECT_EQ(run.global(name), value) << name;
    }
}

TEST_F(Program, FinInAnEventEndsTheRunAndASecondRunStartsClean)
{
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "PAGE(A,400,300)", "LABEL(A,9,10,10,100,20,Arial,10,Fin,0,0,0,0,0,20,0)" }),
        procedureLines({ "!\tFin", "FIN(A)" }) }));
    // The bound follows the highest label number in use, so a lone label 9 gives 9. After the
    // second start it is 0 again and LABEL(U) puts -1 in i, which shows that label 9 did not
    // survive.
    EXPECT_EQ(window->pool().upperBoundOfKind(kind::Label), 9);
    test::click(window->element(kind::Label, 9));
    EXPECT_FALSE(window->session().loaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(run.engine.ProgramCounter, 0u);

    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "PAGE(A,400,300)", "LABEL(U,0,1,i)" }) }));
    EXPECT_EQ(window->pool().upperBoundOfKind(kind::Label), 0);
    EXPECT_EQ(run.global("i"), "-1");
}

TEST_F(Program, ErrorInAnEventEndsTheRun)
{
    // GROUPE(A,70) compiles, so the program starts; it fails only when the click runs procedure
    // 20, and that error must end the run.
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "PAGE(A,400,300)", "FLABEL(A,1,10,10,100,20,Arial,10,x,0,0,0,0,0,20,0)" }),
        procedureLines({ "!\tErreur", "GROUPE(A,70)" }) }));
    test::click(window->element(kind::SkLabel, 1));
    EXPECT_FALSE(window->session().loaded());
    EXPECT_EQ(run.engine.ProgramCounter, 0u);
}

TEST_F(Program, CloseButtonEndsTheRunAndTheProgramStaysInstalled)
{
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "PAGE(A,400,300)" }), clickProcedure }));
    // Taken once the program is running, so it covers what the program itself installed. Closing
    // the window must leave that count and the address of procedure 20 in place.
    const auto procedures = run.engine.memory().CompiledProcedureCount;
    window->close();
    EXPECT_FALSE(window->session().loaded());
    EXPECT_EQ(run.engine.memory().CompiledProcedureCount, procedures);
    EXPECT_NE(run.engine.procedureAddress(20), 0u);
}

TEST_F(Program, EndOfRunRollsBackProceduresInstalledDuringTheRun)
{
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "PAGE(A,400,300)" }) }));
    // These two marks are taken before the extra procedures go in; the end of the run must bring
    // the engine back to both.
    const auto count = run.engine.memory().CompiledProcedureCount;
    const auto codeEnd = run.engine.memory().CodeAreaUsedEnd;
    // What CODE does during a run: compile and install more procedures.
    kiv::Compiler compiler(run.engine.memory(), run.keywords);
    for (int key : { 20, 30 }) {
        std::string source = procedureLines({ "!\tAjout", "z=1" });
        // The last argument is the procedure's place counted from 0: key 20 gives 1 and key 30
        // gives 2, after the 0 of procedure 10.
        ASSERT_TRUE(compiler.compileProcedure(base::TextView(source), key, key / 10 - 1).ok());
    }
    ASSERT_EQ(run.engine.memory().CompiledProcedureCount, count + 2);
    window->close();
    EXPECT_EQ(run.engine.memory().CompiledProcedureCount, count);
    EXPECT_EQ(run.engine.memory().CodeAreaUsedEnd, codeEnd);
    // An address of 0 means that no such procedure is installed. The zero read at the old end of
    // the code area shows that the removed code was overwritten, not merely left out of the count.
    EXPECT_EQ(run.engine.procedureAddress(20), 0u);
    EXPECT_EQ(run.engine.blocks().peekInt32(codeEnd), 0);
}

}

namespace {

// A statement that runs programs, refused in restricted mode as the families refuse theirs.
void registerRefusedStatement(kiv::Engine& engine)
{
    // The mode is tested before an operand is read, so a refused statement does nothing but stop
    // the run. Otherwise it takes its option letter and one operand and makes no use of them.
    engine.registerStatement(94, [](kiv::Engine& e) {
        if (e.RestrictedMode == 1) {
            runwindow::stopScriptNotAllowed(e);
            return;
        }
        e.ReadOptionLetter();
        e.EvalOperand(3);
    });
}

TEST_F(Program, RefusedStatementInRestrictedModeEndsTheRunAndTellsTheUser)
{
    registerRefusedStatement(run.engine);
    ASSERT_TRUE(startShown({ procedureLines({ "!\tKIV", "PAGE(A,400,300)", "FLABEL(A,1,10,10,100,20,Arial,10,x,0,0,0,0,0,20,0)" }),
        procedureLines({ "!\tLance", "EXECUTE(B,ailleurs)" }) }));
    // Switched on only after the start, so the refusal happens inside the click's event and not
    // while the program starts.
    run.engine.RestrictedMode = 1;
    // The user closes the message box once it shows.
    int boxesShown = 0;
    // A modal box holds up the click until it is closed, so the test cannot close it on a later
    // line. The timer fires in the event loop that runs meanwhile, and so it has to be started
    // before the click.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxesShown;
            box->close();
        }
    });
    closer.start(10);
    test::click(window->element(kind::SkLabel, 1));
    closer.stop();
    // A second box, or one that stayed open after close(), would raise the count above 1.
    EXPECT_EQ(boxesShown, 1);
    EXPECT_EQ(common::fmsgbox::instance().lemes, base::TextView(common::LanguageTexts().text(runwindow::notAllowedText)));
    EXPECT_EQ(run.engine.ProgramCounter, 0u);
    EXPECT_FALSE(window->session().loaded());
    EXPECT_FALSE(window->isVisible());
}

}
