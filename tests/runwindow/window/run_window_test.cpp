/*
 * Drives a RunWindow with statements, clicks and raised events, then checks the controls it holds
 * and the procedures it asks a FakeInterpreter to run. The Window fixture's startWith installs
 * procedure 10, which opens the window and lays out controls; start runs it, and the tests then
 * send further statements one at a time through a ScriptedIo. A control carries a key and an
 * argument, and an event on it is recorded in interpreter.calls as "procedure:argument".
 * Procedures that a statement defers are found in the runs of its ScriptedIo instead. The window
 * has to be opened within the start procedure, because start fails otherwise.
 */
#include "fake_interpreter.h"
#include "scripted_io.h"

#include "runwindow/message_panel.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/buttons/button_statements.h"
#include "runwindow/statements/buttons/checkbox_statements.h"
#include "runwindow/statements/text/input_statements.h"
#include "runwindow/statements/text/label_statements.h"
#include "runwindow/statements/window/page_statement.h"

#include "controls/velmo.h"
#include "forms/control.h"

#include "clicks.h"

#include "support/test_output.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;
using runwindow::test::FakeInterpreter;
using runwindow::test::ScriptedIo;

// Runs one statement of the given family with its operands.
template <class Exec>
ScriptedIo statement(const std::filesystem::path& install, Exec exec, char letter, std::vector<test::Operand> operands)
{
    ScriptedIo io(install, letter, std::move(operands));
    exec(io);
    // A handler that stops early or skips an operand leaves some in the queue, and the test then
    // fails naming the statement's letter.
    EXPECT_TRUE(io.allRead()) << letter;
    return io;
}

struct Window : ::testing::Test {
    FakeInterpreter interpreter;
    // The window keeps working with the interpreter it is given, so the interpreter is declared
    // first and is destroyed last.
    RunWindow window { interpreter };
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    ScriptedIo page(char letter, std::vector<test::Operand> operands)
    {
        return statement(install, [this](StatementIo& io) { execPage(io, window); }, letter, std::move(operands));
    }
    ScriptedIo label(Layer layer, char letter, std::vector<test::Operand> operands)
    {
        // Capturing the layer by reference is enough here, as statement calls the lambda before
        // this helper returns.
        return statement(install, [&](StatementIo& io) { execLabel(io, window, layer); }, letter, std::move(operands));
    }
    ScriptedIo input(Layer layer, char letter, std::vector<test::Operand> operands)
    {
        return statement(install, [&](StatementIo& io) { execInputBox(io, window, layer); }, letter, std::move(operands));
    }
    ScriptedIo button(Layer layer, char letter, std::vector<test::Operand> operands)
    {
        return statement(install, [&](StatementIo& io) { execButton(io, window, layer); }, letter, std::move(operands));
    }
    ScriptedIo choice(ChoiceKind kind, Layer layer, char letter, std::vector<test::Operand> operands)
    {
        return statement(install, [&](StatementIo& io) { execChoice(io, window, kind, layer); }, letter, std::move(operands));
    }

    // A run whose start procedure opens a 640 × 480 window and runs `layout`.
    void startWith(std::function<void()> layout = {})
    {
        // The stored procedure outlives this call, so it holds its own copy of layout; a reference
        // to the parameter would dangle.
        interpreter.procedures[10] = [this, layout](int) {
            page('A', { 640.0, 480.0 });
            if (layout)
                layout();
        };
        ASSERT_TRUE(window.start());
        window.show();
        // Leaves in calls only what the test itself triggers, which the exact comparisons of the
        // list rely on.
        interpreter.calls.clear();
    }
};

TEST_F(Window, StartProcedureThatDoesNotOpenTheWindowEndsTheRunWithError1)
{
    // The procedure exists and runs, but never sends PAGE A, so the failure comes from the window
    // staying unopened.
    interpreter.procedures[10] = [](int) {};
    EXPECT_FALSE(window.start());
    EXPECT_EQ(interpreter.errorCode, 1);
    EXPECT_EQ(interpreter.closes, 1);
    EXPECT_EQ(interpreter.rollBacks, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, PageOpensTheWindowWithViewportSheetAndPanel)
{
    startWith();
    EXPECT_EQ(window.size(), QSize(640, 480));
    EXPECT_EQ(window.viewport()->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(window.sheet()->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(window.pages().pageWidth, 640);
    const forms::Control* body = window.messagePanel().part(MessagePanel::Body);
    // The body is 521 × 49 and centred with whole-number division: x is 119 / 2 = 59 and y is 431
    // / 2 = 215.
    EXPECT_EQ(body->pos(), QPoint((640 - 521) / 2, (480 - 49) / 2));
    EXPECT_EQ(window.messagePanel().part(MessagePanel::FirstButton)->x(), body->x() + 8);
    EXPECT_FALSE(body->isVisible());
}

TEST_F(Window, LabelsOnTheSheetAndOnTheWindow)
{
    startWith([this] {
        page('L', { 3.0 });
        // Makes page 2 the one that sheet labels are placed on. The label's x of 10 then becomes
        // 640 + 10 = 650 on the sheet.
        page('M', { 2.0, 0.0 });
        label(Layer::Sheet, 'A',
            { 2.0, 10.0, 20.0, 120.0, 18.0, std::string(" Arial "), 10.0, std::string(" Bonjour "), 0.0, 0.0, 0.0,
                0xFFFFFF * 1.0, 0.0, 25.0, 3.0 });
        label(Layer::Fixed, 'A',
            { 1.0, 10.0, 40.0, 120.0, 18.0, std::string("Arial"), 10.0, std::string("Fixe"), 0.0, 0.0, 0.0, 0.0, 0.0,
                30.0, -4.0 });
    });
    forms::Control* sheetLabel = window.element(kind::Label, 2);
    ASSERT_TRUE(sheetLabel);
    EXPECT_EQ(sheetLabel->parentWidget(), window.sheet());
    EXPECT_EQ(sheetLabel->x(), 640 + 10);
    // The caption keeps its outer blanks while the font name loses them. Buttons, choices and
    // input boxes differ: their texts are trimmed too.
    EXPECT_EQ(sheetLabel->property("Caption").toText(), " Bonjour ");
    EXPECT_EQ(sheetLabel->property("FontName").toText(), "Arial");
    EXPECT_TRUE(sheetLabel->isShownFlag());
    // Label 1 was not created by any statement here, yet it can be looked up because label 2 was;
    // it has to stay hidden.
    EXPECT_FALSE(window.element(kind::Label, 1)->isShownFlag());
    EXPECT_EQ(window.pool().upperBoundOfKind(kind::Label), 2);

    // J answers in page coordinates, the ones given to A, so x comes back as 10 and not as 650.
    const auto place = label(Layer::Sheet, 'J', { 2.0 });
    EXPECT_EQ(place.result(0), 10);
    EXPECT_EQ(place.result(1), 20);

    // Controls of the fixed layer sit on the client area, so the page chosen with M adds nothing
    // to their x.
    forms::Control* fixedLabel = window.element(kind::SkLabel, 1);
    EXPECT_EQ(fixedLabel->parentWidget(), window.client());
    EXPECT_EQ(fixedLabel->x(), 10);
    const auto tag = label(Layer::Fixed, 'Q', { 1.0 });
    EXPECT_EQ(tag.result(0), 30);
    EXPECT_EQ(tag.result(1), -4);

    test::click(fixedLabel);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "30:-4" }));
}

TEST_F(Window, LabelComparisonsRunTheProcedureAfterTheStatement)
{
    startWith([this] {
        label(Layer::Sheet, 'A',
            { 1.0, 0.0, 0.0, 50.0, 18.0, std::string("Arial"), 9.0, std::string("2.5"), 0.0, 0.0, 0.0, 0.0, 0.0,
                20.0, 7.0 });
    });
    // With the caption "2.5", H answers 2 for the operand 3 and 1 for the equal 2.5.
    EXPECT_EQ(label(Layer::Sheet, 'H', { 1.0, 3.0 }).result(0), 2);
    EXPECT_EQ(label(Layer::Sheet, 'H', { 1.0, 2.5 }).result(0), 1);
    // S hands its procedure to the io to run after the statement, so the pair is looked for in
    // runs and not in interpreter.calls.
    EXPECT_EQ(label(Layer::Sheet, 'S', { 1.0, 2.0, 2.0 }).runs, (std::vector<std::pair<int, int>> { { 20, 7 } }));
    EXPECT_TRUE(label(Layer::Sheet, 'S', { 1.0, 1.0, 2.0 }).runs.empty());
    EXPECT_EQ(label(Layer::Sheet, 'G', { 1.0, std::string("2.5") }).result(0), 1);
    // Built by hand because literalTarget must be set before the handler runs, and the label
    // helper runs it at once.
    auto literal = ScriptedIo(install, 'K', { 1.0 });
    literal.literalTarget = true;
    execLabel(literal, window, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
}

TEST_F(Window, InputBoxRunsItsProcedureOnEnter)
{
    startWith([this] {
        input(Layer::Sheet, 'A',
            { 3.0, 10.0, 10.0, 200.0, 22.0, std::string(" Arial "), 9.0, std::string("  nom  "), 0.0, 1.0, 1.0,
                0xFFFFFF * 1.0, 0.0, 40.0, 5.0 });
    });
    forms::Control* box = window.element(kind::Saisie, 3);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->property("Text").toText(), "nom");
    // One third is written with the nine decimals ScriptedIo uses by default, which is the text G
    // reads back.
    input(Layer::Sheet, 'H', { 3.0, 1.0 / 3 });
    EXPECT_EQ(input(Layer::Sheet, 'G', { 3.0 }).textResult(0), "0.333333333");
    input(Layer::Sheet, 'F', { 3.0, std::string(" 12.5 kg") });
    EXPECT_EQ(input(Layer::Sheet, 'I', { 3.0 }).result(0), 12.5);
    input(Layer::Sheet, 'S', { 3.0, 100000.0 });
    // The requested length of 100000 is held to 65535.
    EXPECT_EQ(box->property("MaxLength").toNumber(), 65535);
    EXPECT_EQ(input(Layer::Sheet, 'P', { 5.0, 0.0 }).result(0), 5);
    EXPECT_EQ(input(Layer::Sheet, 'P', { 4.0, 1.0 }).result(0), -1);

    // Typing alone must run nothing; the box's procedure waits for Enter. The key goes to the
    // working widget inside the control.
    QTest::keyClicks(test::workingWidget(box), "x");
    EXPECT_TRUE(interpreter.calls.empty());
    test::pressEnter(box);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "40:5" }));
}

TEST_F(Window, ButtonsOnBothLayersAnswerClicks)
{
    startWith([this] {
        button(Layer::Sheet, 'A',
            { 1.0, 10.0, 10.0, 80.0, 24.0, 12.0, 0xC0C0C0 * 1.0, 0xFFFFFF * 1.0, std::string(" Arial "), 0.0, 255.0,
                3.0, std::string(" OK "), 25.0, -3.0 });
        button(Layer::Fixed, 'A',
            { 2.0, 100.0, 10.0, 80.0, 24.0, 1.0, 0.0, 0.0, std::string("Arial"), 0.0, 0.0, 9.0, std::string("Fin"),
                50.0, 1.0 });
    });
    forms::Control* sheetButton = window.element(kind::comm, 1);
    ASSERT_TRUE(sheetButton);
    EXPECT_EQ(sheetButton->property("Caption").toText(), "OK");
    // Out-of-range operands are brought to the nearest limit: style 12 becomes 10, and font size 3
    // becomes 6.
    EXPECT_EQ(sheetButton->property("Style").toNumber(), 10);
    EXPECT_EQ(sheetButton->property("FontSize").toNumber(), 6);
    test::click(sheetButton);
    test::click(window.element(kind::commf, 2));
    // Key 25 runs procedure 20, while key 50 runs 50 as it is. The argument passes unchanged, even
    // when negative.
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:-3", "50:1" }));
    // 40000 is more than a signed 16-bit number can hold, so reading it back whole shows that the
    // stored argument is not wrapped.
    button(Layer::Sheet, 'P', { 1.0, 25.0, 40000.0 });
    const auto tag = button(Layer::Sheet, 'Q', { 1.0 });
    EXPECT_EQ(tag.result(1), 40000);
}

TEST_F(Window, CheckBoxesAndOptionButtons)
{
    startWith([this] {
        for (double n : { 1.0, 2.0 })
            choice(ChoiceKind::OptionButton, Layer::Sheet, 'A',
                { n, 10.0, 30.0 * n, 100.0, 20.0, std::string("Arial"), 9.0, std::string("choix"), n == 1 ? 1.0 : 0.0,
                    0xFFFFFF * 1.0, 0.0, 60.0, n });
        choice(ChoiceKind::CheckBox, Layer::Fixed, 'A',
            { 1.0, 200.0, 30.0, 100.0, 20.0, std::string("Arial"), 9.0, std::string(" case "), 1.0, 0xFFFFFF * 1.0,
                0.0, 70.0, 9.0 });
    });
    EXPECT_EQ(choice(ChoiceKind::OptionButton, Layer::Sheet, 'S', { 1.0 }).result(0), 1);
    // Inside a procedure, as statements run: the change made by R runs no procedure.
    interpreter.procedures[90] = [this](int) { choice(ChoiceKind::OptionButton, Layer::Sheet, 'R', { 2.0, 1.0 }); };
    window.session().forward(90, 0);
    // Setting button 2 has released button 1: the option buttons of the sheet exclude each other.
    EXPECT_EQ(choice(ChoiceKind::OptionButton, Layer::Sheet, 'S', { 1.0 }).result(0), 0);
    interpreter.calls.clear();
    EXPECT_EQ(choice(ChoiceKind::CheckBox, Layer::Fixed, 'S', { 1.0 }).result(0), 1);
    EXPECT_EQ(choice(ChoiceKind::CheckBox, Layer::Fixed, 'M', { 1.0 }).textResult(0), "case");

    // The click turns the box from 1 to 0 and also runs its procedure, recorded below as "70:9".
    test::click(window.element(kind::Check1, 1));
    EXPECT_EQ(choice(ChoiceKind::CheckBox, Layer::Fixed, 'S', { 1.0 }).result(0), 0);
    test::click(window.element(kind::Options, 1));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "70:9", "60:1" }));

    // P defers the box's pair through the io, so it lands in runs and leaves interpreter.calls as
    // it was.
    EXPECT_EQ(choice(ChoiceKind::CheckBox, Layer::Fixed, 'P', { 1.0, 1.0 }).runs,
        (std::vector<std::pair<int, int>> { { 70, 9 } }));
    choice(ChoiceKind::CheckBox, Layer::Fixed, 'C', { 1.0, 0.0 });
    EXPECT_TRUE(choice(ChoiceKind::CheckBox, Layer::Fixed, 'P', { 1.0, 0.0 }).runs.empty());
}

TEST_F(Window, ClicksWhileAProcedureRunsAreDropped)
{
    startWith([this] {
        for (double n : { 1.0, 2.0 })
            label(Layer::Sheet, 'A',
                { n, 10.0, 30.0 * n, 80.0, 24.0, std::string("Arial"), 9.0, std::string("b"), 0.0, 0.0, 0.0, 0.0, 0.0,
                    10.0 * (n + 1), n });
    });
    // Clicks label 2 from within label 1's procedure. Its "30:2" must not appear, neither now nor
    // once procedure 20 has returned.
    interpreter.procedures[20] = [this](int) { test::click(window.element(kind::Label, 2)); };
    test::click(window.element(kind::Label, 1));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:1" }));
    // The same click with no procedure running does go through, so the earlier one was lost to
    // timing and not to a label that ignores clicks.
    test::click(window.element(kind::Label, 2));
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:1", "30:2" }));
}

TEST_F(Window, CloseButtonEndsTheRunOnce)
{
    startWith();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.session().loaded());
    EXPECT_EQ(interpreter.closes, 1);
    // Closing a window whose run has already ended must not end the run again, so the count stays
    // at 1.
    window.close();
    EXPECT_EQ(interpreter.closes, 1);
}

TEST_F(Window, ARunThatEndsWhileItsWindowShowsGivesTheInputBack)
{
    // A modal tool window under the run, whose button the user clicks once the run has ended.
    QDialog tool;
    tool.setWindowModality(Qt::ApplicationModal);
    tool.resize(200, 100);
    auto* toolButton = new QPushButton("OK", &tool);
    toolButton->setGeometry(10, 10, 80, 30);
    int toolClicks = 0;
    QObject::connect(toolButton, &QPushButton::clicked, [&toolClicks] { ++toolClicks; });
    tool.show();

    // The run ends while its window shows: its first activation lets events run, and the close comes then.
    interpreter.procedures[10] = [this](int) { page('A', { 640.0, 480.0 }); };
    ASSERT_TRUE(window.start());
    // The zero timer fires only once events are processed, so the close arrives while exec is
    // showing the window and not before.
    QTimer::singleShot(0, &window, [this] { window.close(); });
    window.exec();
    EXPECT_FALSE(window.session().loaded());
    ASSERT_NE(window.windowHandle(), nullptr);
    // Asks the native window, since the widget's own flag could already say hidden while the
    // platform window is still up.
    EXPECT_FALSE(window.windowHandle()->isVisible()) << "the ended run leaves no window on the screen";

    // The button's geometry is relative to the dialog, which is the window clicked below, so the
    // centre (49, 24) needs no mapping.
    const QPoint middle = toolButton->geometry().center();
    // Sent to the native window so that it takes Qt's normal input route, where a window blocked
    // by a modal one gets no mouse events.
    QTest::mouseClick(tool.windowHandle(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(toolClicks, 1) << "the tool takes input again";
}

TEST_F(Window, ErrorInAnEventProcedureEndsTheRun)
{
    startWith([this] {
        label(Layer::Fixed, 'A',
            { 1.0, 10.0, 10.0, 80.0, 24.0, std::string("Arial"), 9.0, std::string("b"), 0.0, 0.0, 0.0, 0.0, 0.0,
                20.0, 0.0 });
    });
    // The procedure only leaves an error code behind; the window has to notice it after the call
    // and unload the run.
    interpreter.procedures[20] = [this](int) { interpreter.errorCode = 10; };
    test::click(window.element(kind::SkLabel, 1));
    EXPECT_FALSE(window.session().loaded());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, MessagePanelAnswersOnceAndRecordsTheChoice)
{
    startWith();
    MessagePanel& panel = window.messagePanel();
    forms::Control* first = panel.part(MessagePanel::FirstButton);
    // Key 25 again runs procedure 20. Once answered, the tag is reset to "0:0" and the button
    // hidden, so the answer cannot be given twice.
    first->setTag("25:3");
    first->setVisible(true);
    test::click(first);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:3" }));
    EXPECT_EQ(first->tag(), "0:0");
    EXPECT_FALSE(first->isShownFlag());
    EXPECT_EQ(panel.choice(), 1);
}

TEST_F(Window, PagesOfTheSheet)
{
    startWith([this] { page('L', { 4.0 }); });
    EXPECT_EQ(window.sheet()->width(), 4 * 640);
    const auto offsets = page('O', { 3.0 });
    EXPECT_EQ(offsets.result(0), 640);
    // Page 3 starts two page widths in: (3 - 1) * 640 = 1280. Showing it moves the sheet left by
    // the same amount.
    EXPECT_EQ(offsets.result(1), 1280);
    page('M', { 3.0, 1.0 });
    EXPECT_EQ(window.sheet()->x(), -1280);
    EXPECT_EQ(page('N', {}).result(0), 3);
    // X answers one more than the number of pages: 5 for four pages, and 33 below for thirty-two.
    EXPECT_EQ(page('X', { 1.0 }).result(0), 5);
    // A request for 40 pages is held to 32.
    page('L', { 40.0 });
    EXPECT_EQ(window.pages().pageCount, 32);
    EXPECT_EQ(page('X', { 1.0 }).result(0), 33);
}

TEST_F(Window, FrameStyleIsChosenOncePerRun)
{
    startWith([this] { EXPECT_EQ(page('F', { 7.0 }).result(0), 0xEDEDED); });
    EXPECT_EQ(window.cornerRadius(), 15);
    EXPECT_EQ(window.frameStyle(), 1);
    // Y changes the back colour to 255. The second F then only reports that colour, as the style
    // was settled by the first one.
    page('Y', { 0.0, 255.0 });
    EXPECT_EQ(page('F', { 0.0 }).result(0), 255);
}

}

namespace {

TEST(SkinnedWindow, FrameStyleOneAttachesTheFirstSkin)
{
    runwindow::test::FakeInterpreter interpreter;
    runwindow::RunWindow window(interpreter, { std::filesystem::path(QAROS_SOURCE_DIR) / "resources" / "tarvel", {} });
    // No colour is negative, so a start procedure that never reached F could not pass the
    // comparisons.
    double colour = -1;
    const auto install = qaros::test::installFolder("skinned_window");
    interpreter.procedures[10] = [&](int) {
        runwindow::test::ScriptedIo open(install, 'A', { 400.0, 300.0 });
        runwindow::execPage(open, window);
        runwindow::test::ScriptedIo style(install, 'F', { 1.0 });
        runwindow::execPage(style, window);
        colour = style.result(0);
    };
    ASSERT_TRUE(window.start());
    // The style number is one above the operand of F, unlike the operand 7 in the test before,
    // which gave style 1.
    EXPECT_EQ(window.frameStyle(), 2);
    EXPECT_EQ(colour, controls::SkinBackColour);
    EXPECT_EQ(window.property("BackColor").toNumber(), colour);
    EXPECT_EQ(window.cornerRadius(), 0);
}

}

namespace {

TEST_F(Window, LargeSheetGetsScrollBarsThatMoveIt)
{
    startWith([this] { page('H', { 0.0, 0.0, 1000.0, 900.0 }); });
    forms::Control* h = window.horizontalBar();
    forms::Control* v = window.verticalBar();
    ASSERT_TRUE(h && v);
    EXPECT_TRUE(h->isShownFlag());
    EXPECT_TRUE(v->isShownFlag());
    // The vertical bar hides a strip of the sheet, so the range is the 360 pixels of overhang plus
    // that bar's width.
    EXPECT_EQ(h->property("Max").toInt(), 1000 - 640 + v->width());
    EXPECT_EQ(v->property("Max").toInt(), 900 - 480 + h->height());
    EXPECT_EQ(h->width(), 640 - 13);
    // A bar's value is the distance scrolled, so the sheet moves to its negative: 100 gives x =
    // -100.
    h->setProperty("Value", 100);
    v->setProperty("Value", 40);
    EXPECT_EQ(window.sheet()->pos(), QPoint(-100, -40));
}

}

namespace {

TEST(RunWindowTeardown, DeletesTheWorkFilesOfTheRun)
{
    const auto folder = qaros::test::installFolder("run_window_teardown");
    std::filesystem::create_directories(folder / "temp");
    // Each stream is a temporary, closed at the end of its statement, so the files are complete on
    // disk before the run starts.
    for (const char* name : { "-son-.wav", "capture.wav", "garde.txt" })
        std::ofstream(folder / "temp" / name) << "x";
    runwindow::test::FakeInterpreter interpreter;
    runwindow::RunWindow window(interpreter, { {}, folder });
    interpreter.procedures[10] = [](int) {};
    // The failed start already ends the run, and the work files must be gone by then, with the
    // window object still alive.
    EXPECT_FALSE(window.start());
    EXPECT_FALSE(std::filesystem::exists(folder / "temp" / "-son-.wav"));
    EXPECT_FALSE(std::filesystem::exists(folder / "temp" / "capture.wav"));
    EXPECT_TRUE(std::filesystem::exists(folder / "temp" / "garde.txt"));
}

}

namespace {

TEST_F(Window, ListsRunTheirProcedureOnlyWithADisplayedText)
{
    startWith();
    forms::Control* list = window.ensuredElement(35, 1);
    forms::Control* fixedList = window.ensuredElement(36, 1);
    forms::Control* combo = window.ensuredElement(25, 1);
    ASSERT_TRUE(list && fixedList && combo);
    for (forms::Control* c : { list, fixedList, combo }) {
        // The kind goes in as the argument, so a recorded call tells which control made it:
        // "20:35" comes from kind 35.
        c->setTag(base::TextView("20:" + std::to_string(window.kindOf(*c))));
        c->raiseEvent(c == combo ? "Click" : "DblClick");
    }
    EXPECT_TRUE(interpreter.calls.empty());
    for (forms::Control* c : { list, fixedList }) {
        // Three blanks are an item that exists but looks empty, which is where the two kinds of
        // list differ.
        std::vector<forms::Value> args { "   " };
        forms::Value result;
        c->call("AddItem", args, result);
        c->setProperty("ListIndex", 0);
        c->raiseEvent("DblClick");
    }
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "20:35" })); // only List counts blanks as a text
}

}

namespace {

TEST_F(Window, SheetTabsShowTheirPageOnce)
{
    startWith([this] { page('L', { 3.0 }); });
    SheetPages& pages = window.pages();
    for (int t = 1; t <= 3; ++t)
        pages.tabs[t] = { 0, 0, static_cast<std::int16_t>(t) };
    pages.tabs[3].key = 30;
    pages.tabs[3].argument = 9;
    // The clicked index counts from 0 and the tabs from 1: index 2 is tabs[3], which shows page 3
    // at offset 2 * 640 = 1280.
    window.sheetTabClicked(2);
    EXPECT_EQ(pages.pageOffset, 1280);
    EXPECT_EQ(window.sheet()->x(), -1280);
    EXPECT_EQ(interpreter.calls, (std::vector<std::string> { "30:9" }));
    window.sheetTabClicked(2);
    EXPECT_EQ(interpreter.calls.size(), 1u);

    forms::Control* body = window.messagePanel().part(MessagePanel::Body);
    body->setVisible(true);
    // Going to another page also hides the message body. This tab has key 0, so no procedure runs
    // and the count stays at 1.
    window.sheetTabClicked(0);
    EXPECT_EQ(window.sheet()->x(), 0);
    EXPECT_FALSE(body->isShownFlag());
    EXPECT_EQ(interpreter.calls.size(), 1u);
}

}
