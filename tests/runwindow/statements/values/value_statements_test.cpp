/*
 * Checks the statements for scroll bars, up-down buttons, gauges, sliders, dates, lines and
 * shapes. ValueProgram runs whole scripts and reads back their variables, with a counting
 * procedure as second block where a control may call one. PageOffset calls the exec functions
 * directly with prepared operands, which allows a page offset, fractional element numbers and
 * wrong operands to be tried. The date tests that depend on French forms change the default
 * QLocale, which the whole process shares, and put it back at their end.
 */
#include "host_program.h"
#include "procedure_lines.h"
#include "scripted_io.h"

#include "runwindow/statements/drawing/line_statements.h"
#include "runwindow/statements/drawing/shape_statements.h"
#include "runwindow/statements/values/date_statements.h"
#include "runwindow/statements/values/gauge_statements.h"
#include "runwindow/statements/values/scroll_bar_statements.h"
#include "runwindow/statements/values/slider_statements.h"
#include "runwindow/statements/values/up_down_statements.h"

#include "forms/control.h"
#include "forms/date_controls.h"
#include "forms/shapes.h"
#include "support/test_output.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;
using runwindow::test::ScriptedIo;

// Procedure 20: counts its calls in c and keeps its argument in n.
const std::string counter = procedureLines({ "!\tCompte", "n=V0", "c=c+1" });

struct ValueProgram : ::testing::Test {
    test::HostProgram program { qaros::test::installFolderOfThisTest() };
    test::TestHost& host = program.host;

    // ASSERT_TRUE needs a function that returns void. When it fails it leaves start() and not the
    // test that called it, whose later checks then fail as well.
    void start(const std::vector<std::string>& blocks) { ASSERT_TRUE(program.start(blocks)); }
    // Values come back as text, so numbers are compared with strings such as "100".
    std::string operator[](const char* name) { return program.run.global(name); }
};

TEST_F(ValueProgram, ScrollBarsTakeRangesAndPositions)
{
    // A ties procedure 20 with argument 7 to bar 1. The step of -7 loses its sign, and position
    // 150 is held at the maximum of 100. The reads in between are needed because later K
    // statements change the same range again.
    start({ procedureLines({ "!\tKIV", "n=0", "c=0", "SCROLLH(A,1,10,20,200,16,20,7)",
                "SCROLLH(K,1,0,100,-7)", "SCROLLH(L,1,lo,hi,st)", "SCROLLH(M,1,150)", "SCROLLH(N,1,v)",
                "SCROLLH(K,1,10,0,5)", "SCROLLH(L,1,lo2,hi2,st2)", "SCROLLH(M,1,42.9)", "SCROLLH(N,1,pos)",
                "FSCROLLV(L,3,flo,fhi,fst)", "FSCROLLV(E,3,shown)", "FSCROLLV(G,3,enabled)", "FSCROLLV(J,3,k,a)",
                "SCROLLH(O,1,1)", "SCROLLH(O,1,0)", "SCROLLH(C,1,x,y,w,h)", "SCROLLH(K,1,-5,40000,3)",
                "SCROLLH(L,1,lo3,hi3,st3)", "SCROLLH(K,1,70000,80000,2)", "SCROLLH(L,1,lo4,hi4,st4)" }),
        counter });
    // A bound the 16-bit control cannot hold is refused alone; the other settings go on.
    EXPECT_EQ((*this)["lo3"], "-5");
    // 40000 does not fit in 16 bits, so the maximum stays at 100 while the minimum of -5 and the
    // step of 3 from the same statement are taken.
    EXPECT_EQ((*this)["hi3"], "100");
    EXPECT_EQ((*this)["st3"], "3");
    EXPECT_EQ((*this)["lo4"], "-5");
    EXPECT_EQ((*this)["hi4"], "100");
    EXPECT_EQ((*this)["st4"], "2");
    EXPECT_EQ((*this)["lo"], "0");
    EXPECT_EQ((*this)["hi"], "100");
    EXPECT_EQ((*this)["st"], "7");
    EXPECT_EQ((*this)["v"], "100");
    EXPECT_EQ((*this)["lo2"], "0") << "a minimum above the maximum changes nothing";
    // The step of 5 that came with the reversed range 10 to 0 is dropped too, unlike the step that
    // comes with a bound that is too large.
    EXPECT_EQ((*this)["st2"], "7");
    EXPECT_EQ((*this)["pos"], "42");
    // Bar 3 was not placed by the script, so these are the values an untouched bar starts with:
    // hidden but enabled, with no procedure tied to it.
    EXPECT_EQ((*this)["flo"], "0");
    EXPECT_EQ((*this)["fhi"], "32765");
    EXPECT_EQ((*this)["fst"], "1");
    EXPECT_EQ((*this)["shown"], "0");
    EXPECT_EQ((*this)["enabled"], "1");
    EXPECT_EQ((*this)["k"], "0");
    EXPECT_EQ((*this)["a"], "0");
    EXPECT_EQ((*this)["c"], "1") << "O with 1 runs the procedure once; M and K run nothing";
    // The procedure received 7 in V0, the argument given to A.
    EXPECT_EQ((*this)["n"], "7");
    EXPECT_EQ((*this)["x"], "10");
    EXPECT_EQ((*this)["w"], "200");

    forms::Control* bar = host.element(kind::HScroll1, 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), host.sheet());
}

TEST_F(ValueProgram, UpDownControlsStepWithinTheirRange)
{
    // Unlike a scroll bar, this control accepts the reversed range 10 to 0. The results match a
    // clamp that tests the lower bound first: 5 is below 10 and becomes 10, while 12 is not below
    // 10 but is above 0 and becomes 0.
    start({ procedureLines({ "!\tKIV", "n=0", "c=0", "BOUTONH(A,1,10,20,60,20,20,4)",
                "BOUTONH(K,1,10,0)", "BOUTONH(M,1,5)", "BOUTONH(N,1,v)", "BOUTONH(M,1,12)", "BOUTONH(N,1,pos)",
                "BOUTONH(L,1,lo,hi)", "BOUTONH(O,2.5,3)", "BOUTONH(P,2,st)", "BOUTONH(Q,1,  pas  )",
                "BOUTONH(R,1,tip$)", "FBOUTONV(A,1,30,40,50,20,9)", "FBOUTONV(C,1,x,y,h)", "BOUTONH(J,1,k,a)" }),
        counter });
    EXPECT_EQ((*this)["v"], "10");
    EXPECT_EQ((*this)["pos"], "0");
    EXPECT_EQ((*this)["lo"], "10");
    EXPECT_EQ((*this)["hi"], "0");
    // O was given element 2.5, which lands on 2, where P finds the step of 3.
    EXPECT_EQ((*this)["st"], "3");
    // The blanks around the tip text are removed.
    EXPECT_EQ((*this)["tip$"], "pas");
    EXPECT_EQ((*this)["x"], "30");
    EXPECT_EQ((*this)["y"], "40");
    EXPECT_EQ((*this)["h"], "50");
    EXPECT_EQ((*this)["k"], "20");
    EXPECT_EQ((*this)["a"], "4");
    forms::Control* fixed = host.element(kind::Bhorizontal, 1);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->width(), 17) << "the V statements set no width";
}

TEST_F(ValueProgram, GaugesShowPercentagesOfTheirRange)
{
    // With a range of 0 to 3, value 1 is 33 percent, and R writes that figure into the tip text.
    // Value 250 is held at 3. The tip is read again after P, which replaces it with its own text.
    start({ procedureLines({ "!\tKIV", "JAUGE(A,1,10,20,200,16,1,1,0,16777215,255)", "JAUGE(J,1,0,3)",
                "JAUGE(L,1,1)", "JAUGE(S,1,p)", "JAUGE(R,1)", "JAUGE(Q,1,tip$)", "JAUGE(L,1,250)", "JAUGE(M,1,v)",
                "JAUGE(J,1,50,10)", "JAUGE(K,1,lo,hi)", "FJAUGE(A,2,5,5,100,10,0,0,0,0,0)", "FJAUGE(N,0,0,free)",
                "FJAUGE(D,2,0.7)", "FJAUGE(E,2,shown)", "JAUGE(P,1,  pret  )", "JAUGE(Q,1,tip2$)" }) });
    EXPECT_EQ((*this)["p"], "33");
    EXPECT_EQ((*this)["tip$"], "33%");
    EXPECT_EQ((*this)["v"], "3");
    EXPECT_EQ((*this)["lo"], "0") << "the control refuses a minimum that is not below its maximum";
    // J was given 50 and then 10, and the upper end becomes 50, the larger of the two.
    EXPECT_EQ((*this)["hi"], "50");
    EXPECT_EQ((*this)["free"], "0");
    // 0.7 is cut to 0, so D hides the gauge.
    EXPECT_EQ((*this)["shown"], "0");
    EXPECT_EQ((*this)["tip2$"], "pret");
    EXPECT_EQ(host.element(kind::PBar, 1)->parentWidget(), host.sheet());

    struct Case {
        double value, max, percent;
    };
    // Results are rounded down and not towards zero: -1 of 3 is -33.3 and becomes -34. 7 of 7
    // gives 99 where 3 of 3 gives 100, because the product can fall just short of a whole number
    // before it is rounded. A formula that divides value by max first would give 100 for both.
    const Case cases[] = { { 1, 3, 33 }, { 0, 3, 0 }, { 100, 100, 100 }, { 3, 3, 100 }, { 7, 7, 99 }, { -50, 100, -50 },
        { -1, 3, -34 } };
    for (const Case& c : cases)
        EXPECT_EQ(gaugePercent(c.value, c.max), c.percent) << c.value << "/" << c.max;
}

TEST_F(ValueProgram, SlidersRememberAPosition)
{
    // H with 99 is held at 10, M remembers that position, H moves to 4 and O returns to the
    // remembered 10. The negative numbers given to K and L lose their sign.
    start({ procedureLines({ "!\tKIV", "SLIDER(A,1,10,20,200,30)", "SLIDER(F,1,3,10)",
                "SLIDER(G,1,lo,hi)", "SLIDER(H,1,99)", "SLIDER(I,1,v)", "SLIDER(M,1)", "SLIDER(H,1,4)",
                "SLIDER(N,1,kept)", "SLIDER(O,1)", "SLIDER(I,1,back)", "SLIDER(K,1,-4)", "SLIDER(L,1,-5)",
                "FSLIDER(A,2,10,60,200,30)", "FSLIDER(N,2,fixed)", "SLIDER(E,255)" }) });
    EXPECT_EQ((*this)["lo"], "3");
    EXPECT_EQ((*this)["hi"], "10");
    EXPECT_EQ((*this)["v"], "10");
    EXPECT_EQ((*this)["kept"], "10");
    EXPECT_EQ((*this)["back"], "10");
    EXPECT_EQ((*this)["fixed"], "0");
    forms::Control* slider = host.element(kind::Slide, 1);
    EXPECT_EQ(slider->property("TickFrequency").toNumber(), 4);
    // L sets both the large and the small change; K set the tick frequency.
    EXPECT_EQ(slider->property("LargeChange").toNumber(), 5);
    EXPECT_EQ(slider->property("SmallChange").toNumber(), 5);
    // M was not used on fixed slider 2, so its remembered position reads as 0 and its tag is still
    // 0:0.
    EXPECT_EQ(host.element(kind::Slidef, 2)->tag(), "0:0");
    EXPECT_EQ(SliderSkinColor, 255);
    // The colour is a global that outlives the test, so it is put back for the tests that follow.
    SliderSkinColor = 0;
}

TEST_F(ValueProgram, CalendarsAndPickersSelectDatesInTheUsersForm)
{
    // The locale has to be set before the script runs, because O writes the date in the form of
    // the default locale.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    start({ procedureLines({ "!\tKIV", "n=0", "c=0", "CALENDRIER(M,d0,m0,y0)",
                "CALENDRIER(A,10,20,1,0,Arial,9,20,3)", "CALENDRIER(S,30,2,2023,r1)", "CALENDRIER(M,d1,m1,y1)",
                "CALENDRIER(R,days)", "CALENDRIER(S,15,6,2024,r2)", "CALENDRIER(O,0,t$)",
                "CALENDRIER(N,day$,month$)", "CALENDRIER(K,1)",
                "FDATE(M,pd,pm,py)", "FDATE(H,fk,fa)", "FDATE(A,30,40,160,24,Arial,9,20,8)", "FDATE(L,10,Verdana,2,1)",
                "FDATE(B,0)", "FDATE(K,1)", "FDATE(K,0)", "FDATE(O,1,   )", "FDATE(F,x,y,w,h)" }),
        counter });
    EXPECT_EQ((*this)["d0"], "5");
    EXPECT_EQ((*this)["m0"], "1");
    EXPECT_EQ((*this)["y0"], "2006");
    // 30 February 2023 does not exist: S answers 0 and the calendar goes to the 28th, the last day
    // of that month.
    EXPECT_EQ((*this)["r1"], "0");
    EXPECT_EQ((*this)["d1"], "28");
    EXPECT_EQ((*this)["m1"], "2");
    EXPECT_EQ((*this)["y1"], "2023");
    EXPECT_EQ((*this)["days"], "28");
    EXPECT_EQ((*this)["r2"], "1");
    EXPECT_EQ((*this)["t$"], "15/06/2024");
    // 15 June 2024 is a Saturday.
    EXPECT_EQ((*this)["day$"], "Samedi");
    EXPECT_EQ((*this)["month$"], "Juin");
    // M read the picker before A placed it, so this is the date it starts with and not the current
    // day checked further down.
    EXPECT_EQ((*this)["pd"], "12");
    EXPECT_EQ((*this)["py"], "2006");
    EXPECT_EQ((*this)["fk"], "0");
    EXPECT_EQ((*this)["x"], "30");
    EXPECT_EQ((*this)["w"], "160");
    EXPECT_EQ((*this)["c"], "2") << "K with 1 runs on the calendar; on the disabled picker only K with 0 runs";
    // The calendar passes 3 and the picker 8, so 8 shows that the picker's run came last.
    EXPECT_EQ((*this)["n"], "8");

    auto& picker = dateControl(host, DateKind::Picker, Layer::Fixed);
    EXPECT_EQ(picker.date(), QDate::currentDate()) << "blanks keep the date";
    EXPECT_TRUE(picker.property("FontBold").toBool());
    EXPECT_EQ(picker.property("FontName").toText(), "Verdana");

    // A cast to a reference throws std::bad_cast when the control is not a MonthView, so it needs
    // no null check.
    auto& calendar = dynamic_cast<forms::MonthView&>(dateControl(host, DateKind::Calendar, Layer::Sheet));
    EXPECT_EQ(calendar.parentWidget(), host.sheet());
    QLocale::setDefault(QLocale::system());
}

TEST_F(ValueProgram, CalendarsAndPickersNameTheDaysFromTheSameTable)
{
    // 1 January 2026 is a Thursday, the one day the built-in table writes in lower case.
    start({ procedureLines({ "!\tKIV", "CALENDRIER(A,10,10,0,0,Arial,9,0,0)", "CALENDRIER(S,1,1,2026,ok)",
        "CALENDRIER(N,cday$,cmonth$)", "DATE(A,10,250,150,24,Arial,9,0,0)", "DATE(O,1,01/01/2026)",
        "DATE(M,d,m,y)", "DATE(N,pday$,pmonth$)" }) });
    EXPECT_EQ((*this)["ok"], "1");
    // 01/01/2026 means the same day whether day or month comes first, so this test can do without
    // setting a locale.
    EXPECT_EQ((*this)["d"], "1");
    EXPECT_EQ((*this)["cday$"], "jeudi");
    // Comparing the two variables with each other ties the picker to the calendar's spelling,
    // which a name taken from another source would be likely to miss.
    EXPECT_EQ((*this)["pday$"], (*this)["cday$"]);
    EXPECT_EQ((*this)["cmonth$"], "Janvier");
    EXPECT_EQ((*this)["pmonth$"], (*this)["cmonth$"]);
}

TEST_F(ValueProgram, LinesAndShapesArePlacedAndStyled)
{
    // Line number 6.9 is cut to 6, where the later statements find it; colour 255.7 and width 2.9
    // are cut in the same way. Style 9 is held at 6 for lines and shapes alike, and draw mode 20
    // at 15.
    start({ procedureLines({ "!\tKIV", "LIGNE(A,6.9,10,20,200,40)", "LIGNE(D,6,9)", "LIGNE(B,6,255.7)",
                "LIGNE(C,6,2.9)", "LIGNE(G,6,xa,ya,xb,yb)", "FLIGNE(E,1,5)",
                "CADRE(A,3,10,20,100,50,1,2,3,4,5,2,16777215,255,65280)", "CADRE(G,3,9)", "CADRE(J,3,20)",
                "CADRE(C,3,x,y,w,h)", "CADRE(P,0,1,first)", "FCADRE(P,4,0,hidden)", "FCADRE(E,4,shown)" }) });
    forms::Control* line = host.element(kind::LLine, 6);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->property("BorderStyle").toNumber(), 6);
    EXPECT_EQ(line->property("BorderColor").toNumber(), 255);
    EXPECT_EQ(line->property("BorderWidth").toNumber(), 2);
    EXPECT_EQ((*this)["xa"], "10");
    EXPECT_EQ((*this)["ya"], "20");
    EXPECT_EQ((*this)["xb"], "200");
    EXPECT_EQ((*this)["yb"], "40");
    EXPECT_TRUE(host.element(kind::FLine, 1)->isShownFlag());

    forms::Control* shape = host.element(kind::Shape, 3);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->property("BorderStyle").toNumber(), 6);
    EXPECT_EQ(shape->property("DrawMode").toNumber(), 15);
    EXPECT_EQ(shape->property("BorderWidth").toNumber(), 3);
    EXPECT_EQ(shape->property("FillStyle").toNumber(), 5);
    EXPECT_EQ(shape->property("Shape").toNumber(), 2);
    EXPECT_EQ(shape->property("FillColor").toNumber(), 65280);
    EXPECT_EQ(shape->property("BackStyle").toNumber(), 1);
    EXPECT_TRUE(shape->isShownFlag());
    EXPECT_EQ((*this)["x"], "10");
    EXPECT_EQ((*this)["w"], "100");
    // P starts at the given number and returns the first element in the wanted state: from 0 the
    // first shown sheet shape is 3, and from 4 the first hidden fixed shape is 4 itself.
    EXPECT_EQ((*this)["first"], "3");
    EXPECT_EQ((*this)["hidden"], "4");
    EXPECT_EQ((*this)["shown"], "0");
}

// The sheet statements place x on the shown page; the fixed ones use x as it is.
struct PageOffset : ::testing::Test {
    // There is no program behind this host, so elements come into being through the statements a
    // test runs.
    test::TestHost host;
    std::filesystem::path install = qaros::test::installFolderOfThisTest();

    // Exec is a callable that takes the io, usually a lambda that holds the host and the layer.
    // This lets statements with different parameter lists share one helper.
    template <class Exec>
    ScriptedIo statement(Exec exec, char letter, std::vector<test::Operand> operands)
    {
        ScriptedIo io(install, letter, std::move(operands));
        exec(io);
        EXPECT_TRUE(io.allRead()) << letter;
        return io;
    }
};

TEST_F(PageOffset, SheetStatementsPlaceOnTheShownPage)
{
    host.pages().pageOffset = 640;
    // One row for each statement: how to run it, the letter that places the element, its operands,
    // and the kind and left edge to look for. Each row places element 1 at x = 100, so 740 means
    // that the offset was added and 100 that it was not.
    struct Case {
        const char* name;
        std::function<void(StatementIo&)> exec;
        char create;
        std::vector<test::Operand> operands;
        int kind;
        double left;
    };
    // FSLIDER is the exception to the rule above: it adds the page offset although it works on the
    // fixed layer.
    const Case cases[] = {
        { "SCROLLH", [&](StatementIo& io) { execScrollBar(io, host, Qt::Horizontal, Layer::Sheet); }, 'A',
            { 1.0, 100.0, 10.0, 80.0, 16.0, 0.0, 0.0 }, kind::HScroll1, 740 },
        { "FSCROLLH", [&](StatementIo& io) { execScrollBar(io, host, Qt::Horizontal, Layer::Fixed); }, 'A',
            { 1.0, 100.0, 10.0, 80.0, 16.0, 0.0, 0.0 }, kind::HHScroll1, 100 },
        { "BOUTONV", [&](StatementIo& io) { execUpDown(io, host, UpDownFamily::HeightOnly, Layer::Sheet); }, 'A',
            { 1.0, 100.0, 10.0, 40.0, 0.0, 0.0 }, kind::BBhorizontal, 740 },
        { "FJAUGE", [&](StatementIo& io) { execGauge(io, host, Layer::Fixed); }, 'B',
            { 1.0, 100.0, 10.0, 80.0, 16.0 }, kind::PBarf, 100 },
        { "FSLIDER", [&](StatementIo& io) { execSlider(io, host, Layer::Fixed); }, 'A',
            { 1.0, 100.0, 10.0, 80.0, 16.0 }, kind::Slidef, 740 },
        { "CADRE", [&](StatementIo& io) { execShape(io, host, Layer::Sheet); }, 'B',
            { 1.0, 100.0, 10.0, 80.0, 16.0 }, kind::Shape, 740 },
        { "FCADRE", [&](StatementIo& io) { execShape(io, host, Layer::Fixed); }, 'B',
            { 1.0, 100.0, 10.0, 80.0, 16.0 }, kind::fShape, 100 },
    };
    for (const Case& c : cases) {
        statement(c.exec, c.create, c.operands);
        EXPECT_EQ(host.element(c.kind, 1)->property("Left").toNumber(), c.left) << c.name;
    }
    statement([&](StatementIo& io) { execLine(io, host, Layer::Sheet); }, 'A', { 1.0, 10.0, 5.0, 200.0, 5.0 });
    // The far end of the line is shifted as well: 200 + 640 = 840. G takes the offset off again,
    // so a script reads back the numbers it wrote.
    EXPECT_EQ(host.element(kind::LLine, 1)->property("X2").toNumber(), 840);
    const ScriptedIo ends = statement([&](StatementIo& io) { execLine(io, host, Layer::Sheet); }, 'G', { 1.0 });
    EXPECT_EQ(ends.result(0), 10);
    EXPECT_EQ(ends.result(2), 200);
    const ScriptedIo place = statement([&](StatementIo& io) { execSlider(io, host, Layer::Fixed); }, 'C', { 1.0 });
    // The fixed slider adds the offset when it is placed, so C has to subtract it to give 100
    // back.
    EXPECT_EQ(place.result(0), 100);
}

TEST_F(PageOffset, ElementNumbersAreRoundedWhereTheStatementsSaySo)
{
    auto upDown = [&](char letter, std::vector<test::Operand> operands) {
        return statement([&](StatementIo& io) { execUpDown(io, host, UpDownFamily::WithWidth, Layer::Sheet); },
            letter, std::move(operands));
    };
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Element 4 therefore gets 6
    // first and then 8 from the 3.7 below.
    upDown('O', { 2.5, 4.0 });
    upDown('O', { 3.5, 6.0 });
    upDown('O', { 3.7, 8.0 }); // rounded as well: element 4
    EXPECT_EQ(host.element(kind::BBvertivcal, 2)->property("Increment").toNumber(), 4);
    EXPECT_EQ(host.element(kind::BBvertivcal, 4)->property("Increment").toNumber(), 8);
    // P cuts 3.7 to 3, an element that no O has reached, so the step is still 1. A script that
    // sets with O and reads with P can land on two different elements.
    EXPECT_EQ(upDown('P', { 3.7 }).result(0), 1) << "P truncates: element 3 keeps its step";

    auto slider = [&](Layer layer, char letter, std::vector<test::Operand> operands) {
        statement([&](StatementIo& io) { execSlider(io, host, layer); }, letter, std::move(operands));
    };
    // The same 3.5 reaches element 4 on the sheet, where it is rounded, and element 3 on the fixed
    // layer, where it is cut.
    slider(Layer::Sheet, 'L', { 3.5, 7.0 });
    slider(Layer::Fixed, 'L', { 3.5, 7.0 });
    EXPECT_EQ(host.element(kind::Slide, 4)->property("SmallChange").toNumber(), 7);
    EXPECT_EQ(host.element(kind::Slidef, 3)->property("SmallChange").toNumber(), 7);

    // Number 200 is held at 127, the highest element.
    statement([&](StatementIo& io) { execScrollBar(io, host, Qt::Vertical, Layer::Sheet); }, 'D', { 200.0, 1.0 });
    EXPECT_EQ(host.pool().upperBoundOfKind(kind::VScroll1), 127);
}

TEST_F(PageOffset, DatesAreReadInTheUsersForm)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto calendar = [&](char letter, std::vector<test::Operand> operands) {
        return statement([&](StatementIo& io) { execDate(io, host, DateKind::Calendar, Layer::Fixed); }, letter,
            std::move(operands));
    };
    // Read with the day first this is 7 January, a Sunday. With the month first it would be 1
    // July, and both names below would differ.
    calendar('O', { 1.0, std::string("07/01/2024") });
    const ScriptedIo names = calendar('N', {});
    EXPECT_EQ(names.textResult(0), "Dimanche");
    EXPECT_EQ(names.textResult(1), "Janvier");
    // Blank text and text that is no date leave the selection alone without an error, so the O
    // with 0 below still returns 7 January.
    calendar('O', { 1.0, std::string("  ") });
    calendar('O', { 1.0, std::string("pas une date") });
    EXPECT_EQ(calendar('O', { 0.0 }).textResult(0), "07/01/2024");
    EXPECT_EQ(calendar('R', {}).result(0), 31);

    // With 0, O writes its text into the operand. Here that operand is marked as a literal, which
    // cannot receive a value, so the statement ends with error 1.
    ScriptedIo literal(install, 'O', { 0.0 });
    literal.literalTarget = true;
    execDate(literal, host, DateKind::Picker, Layer::Sheet);
    EXPECT_EQ(literal.error, 1);
    QLocale::setDefault(QLocale::system());
}

TEST_F(PageOffset, AnOperandErrorEndsTheStatementWithWhatWasDone)
{
    // The eleventh operand is text where a number is wanted. By then the shape has its place and
    // size, and these are kept; showing it comes after the operands, so it stays hidden.
    ScriptedIo shape(install, 'A', { 2.0, 10.0, 20.0, 100.0, 50.0, 1.0, 2.0, 3.0, 4.0, 5.0, std::string("x") });
    execShape(shape, host, Layer::Fixed);
    EXPECT_EQ(shape.error, 6);
    forms::Control* placed = host.element(kind::fShape, 2);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->property("Width").toNumber(), 100);
    EXPECT_FALSE(placed->isShownFlag());

    ScriptedIo gauge(install, 'A', { 1.0, 10.0, 20.0, 100.0, 10.0, 1.0, 1.0, 0.0, std::string("x") });
    execGauge(gauge, host, Layer::Sheet);
    EXPECT_EQ(gauge.error, 6);
    // As with the shape, the gauge already exists when the wrong operand is met, but it has not
    // been shown yet.
    EXPECT_FALSE(host.element(kind::PBar, 1)->isShownFlag());
    EXPECT_EQ(host.element(kind::PBar, 1)->property("max").toNumber(), 1);
}

}
