#include "host_program.h"
#include "procedure_lines.h"
#include "pixel_colours.h"

#include "runwindow/chart_control.h"
#include "runwindow/control_kind.h"
#include "runwindow/statements/printing/run_printer.h"
#include "runwindow/statements/drawing/drawing_state.h"
#include "runwindow/statements/drawing/graphique_statement.h"
#include "runwindow/statements/drawing/spare_bars.h"
#include "runwindow/statements/surfaces/memory_dcs.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/pictures/card_game.h"
#include "runwindow/statements/pictures/imprimer_statement.h"
#include "runwindow/statements/pictures/transimg_statement.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "forms/picture_box.h"
#include "gfx/filters/image_filter.h"
#include "gfx/picture.h"
#include "gfx/picture_path.h"
#include "gfx/playing_cards.h"
#include "qttext/qt_text.h"
#include "support/test_output.h"

#include <QAbstractSeries>
#include <QChart>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Frames 1 to 4 placed 100 x 80, white.
std::vector<std::string> withFrames(std::initializer_list<std::string> lines)
{
    std::vector<std::string> all { "!\tKIV" };
    for (int n = 1; n <= 4; ++n)
        all.push_back("IMAGE(A," + std::to_string(n) + ",0,0,100,80,0,0,0,16777215,0,0)");
    all.insert(all.end(), lines);
    std::string text;
    for (const std::string& line : all)
        text += line + "\r\n";
    return { text + "TERMINE(B)\r\n" };
}

struct Drawing : ::testing::Test {
    test::HostProgram program { qaros::test::installFolder("drawing") };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;
    const std::filesystem::path folder = run.engine.InstallFolder;

    bool start(const std::vector<std::string>& blocks) { return program.start(blocks); }
    // A file of the install folder, named as on disk, as a program writes it.
    std::string named(const std::string& name) const { return base::fileNameText(folder / name).bytes(); }
    forms::PictureSurface& surface(int frame) { return pictureTarget(host, frame)->surface(); }
    QRgb pixel(int frame, int x, int y) { return surface(frame).image().pixel(x, y) | 0xFF000000; }

    struct Variable {
        const char* name;
        std::string value;
    };
    // The values the program left in its variables.
    void expectVariables(std::initializer_list<Variable> variables)
    {
        for (const Variable& variable : variables)
            EXPECT_EQ(run.global(variable.name), variable.value) << variable.name;
    }
    struct Pixel {
        int frame;
        int x;
        int y;
        QRgb colour;
    };
    // The colours the program left on its frames.
    void expectPixels(std::initializer_list<Pixel> pixels)
    {
        for (const Pixel& p : pixels)
            EXPECT_EQ(pixel(p.frame, p.x, p.y), p.colour) << "frame " << p.frame << " at (" << p.x << ", " << p.y << ")";
    }
};

TEST_F(Drawing, FiguresInScaleUnitsLeaveSolidFill)
{
    ASSERT_TRUE(start(withFrames({ "DESSINE(U,1,1)", "DESSINE(A,1,0,10,10,20,10,255)", "DESSINE(A,1,1,40,10,20,10,16711680)",
        "DESSINE(B,2,0,50,40,10,65280)", "DESSINE(B,2,1,20,40,10,255)", "DESSINE(C,3,0,50,40,20,8,255)",
        "DESSINE(D,3,0,0,99,0,16711680)", "DESSINE(A,4,0,30,10,-20,10,255)", "DESSINE(A,-3,0,0,0,5,5,255)",
        "DESSINE(N,1,5.4,70.6,255)", "DESSINE(P,1,5,71,p)", "DESSINE(P,1,25,15,q)" })));
    expectPixels({
        // A filled box: its inside and its far edge painted, the outline box leaves its inside.
        { 1, 20, 15, red }, { 1, 30, 20, red }, { 1, 31, 15, white }, { 1, 40, 15, blue }, { 1, 50, 15, white },
        // A disc filled in its own colour; an outline circle keeps its inside.
        { 2, 50, 40, green }, { 2, 50, 52, white }, { 2, 20, 40, white }, { 2, 20, 30, red },
        // The ellipse reaches 19.5 across and 7.5 down from (49.5, 39.5).
        { 3, 35, 40, red }, { 3, 50, 45, red }, { 3, 50, 49, white }, { 3, 50, 0, blue },
        // A negative width draws to the left of x; a target below 0 is frame 0.
        { 4, 15, 15, red }, { 4, 35, 15, white }, { 0, 2, 2, red },
    });
    // A filled box: its inside and its far edge painted, the outline box leaves its inside.
    EXPECT_EQ(surface(1).fillStyle(), 0);
    // A disc filled in its own colour; an outline circle keeps its inside.
    EXPECT_EQ(surface(2).fillStyle(), 0);
    EXPECT_EQ(surface(2).fillColor(), 255u);
    // A negative width draws to the left of x; a target below 0 is frame 0.
    EXPECT_EQ(run.global("p"), "255");
    EXPECT_EQ(run.global("q"), "255");
}

TEST_F(Drawing, DeviceFiguresUsePenBrushAndPosition)
{
    ASSERT_TRUE(start(withFrames({ "DESSINE(O,1,16711680)", "DESSINE(Q,1,255)", "DESSINE(U,1,0)", "DESSINE(M,1,10,10,30,20)",
        "DESSINE(I,1,10,60,px,py)", "DESSINE(J,1,40,60,1)", "DESSINE(I,1,0,0,jx,jy)", "DESSINE(E,1,90,70,1,65280)",
        "DESSINE(U,2,1)", "DESSINE(L,2,10,10,50,40)", "DESSINE(H,3,10,10,60,40,10,10)",
        "DESSINE(R,2,150)", "DESSINE(R,3,4)", "DESSINE(R,3,0)", "DESSINE(T,3,12)", "DESSINE(S,3,9)" })));
    expectVariables({
        { "px", "0" }, { "py", "0" }, { "jx", "40" }, { "jy", "60" },
    });
    expectPixels({
        { 1, 10, 60, blue }, { 1, 39, 60, blue }, { 1, 40, 60, white }, { 1, 90, 70, green },
        // Rectangle: outline in the pen, inside in the brush, right column and bottom row left out.
        { 1, 10, 15, blue }, { 1, 29, 15, blue }, { 1, 20, 15, red }, { 1, 30, 15, white }, { 1, 20, 20, white },
        // Transparent fill (set, and a frame's first setting): outlines only.
        { 2, 30, 25, white }, { 2, 10, 25, black }, { 3, 35, 25, white }, { 3, 10, 25, black },
    });
    // Transparent fill (set, and a frame's first setting): outlines only.
    EXPECT_EQ(surface(2).drawWidth(), 100);
    EXPECT_EQ(surface(3).drawWidth(), 4);
    EXPECT_EQ(surface(3).drawMode(), 13);
    EXPECT_EQ(surface(3).drawStyle(), 6);
}

TEST_F(Drawing, FloodFillStopsAtTheBorder)
{
    ASSERT_TRUE(start(withFrames({ "DESSINE(A,1,1,20,10,40,30,0)", "DESSINE(F,1,30,20,255,6)",
        "DESSINE(F,2,5,5,65280,0)" })));
    expectPixels({
        { 1, 30, 20, red }, { 1, 59, 39, red }, { 1, 20, 20, black }, { 1, 60, 20, black }, { 1, 61, 20, white },
        { 1, 10, 20, white },
    });
    EXPECT_EQ(surface(1).foreColor(), 255u);
    // Style 0 gives horizontal hatch lines: some rows green, the rows between them white.
    int greenRows = 0;
    for (int y = 0; y < 16; ++y)
        greenRows += pixel(2, 50, y) == green;
    EXPECT_GT(greenRows, 0);
    EXPECT_LT(greenRows, 16);
    EXPECT_EQ(surface(2).fillStyle(), 2);
}

TEST_F(Drawing, EveryDrawModeCombinesPenAndPicture)
{
    // Each frame row y = mode: a line in pen 0x00F0F0 (blue 0, green 0xF0, red 0xF0) over 0x0F33CC.
    std::vector<std::string> lines { "DESSINE(A,1,0,0,0,99,79,13382415)" };
    for (int mode = 0; mode < 16; ++mode) {
        lines.push_back("DESSINE(T,1," + std::to_string(mode) + ")");
        lines.push_back("DESSINE(D,1,0," + std::to_string(mode) + ",50," + std::to_string(mode) + ",61680)");
    }
    std::string text = "!\tKIV\r\nIMAGE(A,1,0,0,100,80,0,0,0,16777215,0,0)\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    ASSERT_TRUE(start({ text + "TERMINE(B)\r\n" }));
    // The classic binary raster operations on 0x00RRGGBB values.
    const std::uint32_t p = 0xF0F000, d = 0x0F33CC;
    const std::uint32_t expected[16] = { 0, ~(p | d), ~p & d, ~p, p & ~d, ~d, p ^ d, ~(p & d), p & d, ~(p ^ d), d,
        ~p | d, p, p | ~d, p | d, 0xFFFFFF };
    for (int mode = 0; mode < 16; ++mode)
        EXPECT_EQ(pixel(1, 20, mode) & 0xFFFFFF, expected[mode] & 0xFFFFFF) << "mode " << mode + 1;
}

TEST_F(Drawing, QuarterEllipseRunsBetweenItsPoints)
{
    ASSERT_TRUE(start(withFrames({ "DESSINE(U,1,1)", "DESSINE(G,1,0,10,10,50,30,255)" })));
    const gfx::QuarterPoints& points = drawingState(host).quarterPoints;
    expectPixels({
        { 1, 50, 30, red }, { 1, 22, 24, red },
        // It bulges toward (10, 30), not toward (50, 10).
        { 1, 40, 15, white },
    });
    EXPECT_EQ(points.x[6], 217156);
    EXPECT_EQ(points.y[6], 241421);
    // It bulges toward (10, 30), not toward (50, 10).
    EXPECT_EQ(surface(1).fillStyle(), 0);
}

TEST_F(Drawing, PolygonsAreKeptAndFilledWinding)
{
    // A five-pointed star in one stroke: its centre pentagon is filled too.
    ASSERT_TRUE(start(withFrames({ "POLYGONE(C,c0)", "POLYGONE(D,1,d0)", "POLYGONE(A,3)", "POLYGONE(E,1,1,50,0)",
        "POLYGONE(E,1,2,79,90)", "POLYGONE(E,1,3,2,34)", "POLYGONE(E,1,4,98,34)", "POLYGONE(E,1,5,21,90)",
        "POLYGONE(E,4,1,5,5)", "POLYGONE(E,2,10,7,8)", "POLYGONE(D,2,d2)", "POLYGONE(F,2,3,fx,fy)", "POLYGONE(F,2,10,gx,gy)",
        "POLYGONE(F,2,11,hx,hy)", "POLYGONE(G,1,1,255,0,0,0.8)", "POLYGONE(A,5)", "POLYGONE(C,c5)", "POLYGONE(D,1,d1)",
        "POLYGONE(A,3)", "POLYGONE(E,3,1,-7,9)", "POLYGONE(E,3,2,40,9)", "POLYGONE(E,3,3,40,60)",
        "POLYGONE(G,30,3,65280,10,10,-2.5)", "POLYGONE(B,1)", "POLYGONE(D,1,b1)" })));
    expectVariables({
        { "c0", "0" }, { "d0", "0" }, { "d2", "10" }, { "fx", "0" }, { "fy", "0" }, { "gx", "7" }, { "gy", "8" },
        { "hx", "0" }, { "c5", "5" }, { "d1", "5" }, { "b1", "0" },
    });
    expectPixels({
        // Scale 0.8: the star's centre (40, 36) is filled, a point between two arms is not.
        { 1, 40, 36, red }, { 1, 40, 8, red }, { 1, 40, 65, white },
        // Frame 30 is frame 24; -2.5 divides by 2: (-7, 9) gives (-3, 4) before the offsets.
        { 24, 25, 20, green }, { 24, 29, 35, green },
    });
    // Frame 30 is frame 24; -2.5 divides by 2: (-7, 9) gives (-3, 4) before the offsets.
    EXPECT_NE(pixel(24, 5, 35), green);
}

TEST_F(Drawing, GradientsAndTheGradientTable)
{
    ASSERT_TRUE(start(withFrames({ "DEGRADE(M,5,m0)", "DEGRADE(E,0,0,3,e0)", "DEGRADE(A,1,0,0,0,100,20,16711680,255)",
        "DEGRADE(A,1,1,0,30,100,50,0,16777215)", "DEGRADE(A,40,0,0,0,10,10,0,255)", "DEGRADE(D,0,0,0,16777215)",
        "DEGRADE(E,0,0,8,e8)", "DEGRADE(M,15,m15)", "DEGRADE(F,3,12,2,77)", "DEGRADE(M,1538,m1538)", "DEGRADE(N,100,99)",
        "DEGRADE(K,10,11)", "DEGRADE(M,10,k10)", "DEGRADE(D,0,1,255,16711680)", "DEGRADE(O,0,1,2)", "DEGRADE(M,33,o33)",
        "DEGRADE(P,0,0,2)", "DEGRADE(M,33,p33)", "DEGRADE(M,1,p1)", "DEGRADE(J,0,0,1,300)", "DEGRADE(M,1,j1)",
        "DEGRADE(H,2,32,47,0,0,16,10)", "DEGRADE(C,3,0,0,99,79,0,16777215,40,1)" })));
    expectVariables({
        { "m0", "0" }, { "e0", "0" }, { "e8", std::to_string(128 * 0x010101) },
        { "m15", std::to_string(239 * 0x010101) }, { "m1538", "77" },
        // Two entries are exchanged too.
        { "k10", std::to_string(175 * 0x010101) }, { "o33", "1048815" }, { "p33", std::to_string(16 * 0x010101) },
        { "p1", "1048815" }, { "j1", "16777215" },
    });
    expectPixels({
        // Start colour at the left or top edge, end colour at the right or bottom edge.
        { 1, 0, 10, red }, { 1, 99, 10, blue }, { 1, 50, 30, white }, { 1, 50, 79, black },
        // The strip of the greys 32..47 over 16 columns: column 15 takes entry 46.
        { 2, 0, 5, black }, { 2, 15, 5, qRgb(223, 223, 223) }, { 2, 16, 5, white },
        // Horizontal bands from the black edges toward the centre, whose mix stops one short of white.
        { 3, 50, 0, black }, { 3, 50, 79, black }, { 3, 50, 40, qRgb(254, 254, 254) },
        { 3, 0, 40, qRgb(254, 254, 254) },
    });
}

TEST_F(Drawing, ColourArithmetic)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "COULEUR(A,65280,r,g,b)", "COULEUR(B,300,-4,16,c)",
        "COULEUR(C,1,100,0,2760,l)", "COULEUR(C,0,0,1,5,d)", "COULEUR(D,255,0,m)", "COULEUR(E,255,h$)",
        "COULEUR(E,4096,k$)", "COULEUR(F,16777215,0,128,o)" }) }));
    expectVariables({
        { "r", "0" }, { "g", "255" }, { "b", "0" }, { "c", "1048831" },
        { "l", std::to_string(255 + 110 * 256 + 100 * 65536) }, { "d", "4" }, { "m", "127" }, { "h$", "FF0000" },
        { "k$", "001000" }, { "o", std::to_string(128 * 0x010101) },
    });
}

TEST_F(Drawing, AHexTextNeedsAVariable)
{
    EXPECT_FALSE(start({ procedureLines({ "!\tKIV", "COULEUR(E,255,texte)" }) }));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
}

TEST_F(Drawing, ScalesAndGrids)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,300,200,0,0,0,16777215,0,0)",
        "IMAGE(A,2,0,0,310,200,0,0,0,16777215,0,0)", "MODECOORD(A,1,0,0,100,100)", "MODECOORD(C,1,sw,sh)",
        "MODECOORD(D,1,l,r,t,b)", "DESSINE(A,1,0,50,50,10,10,255)", "MODECOORD(B,1)", "MODECOORD(C,1,pw,ph)",
        "QUADRILLAGE(B,1,3,4)", "QUADRILLAGE(E,1,2,3,ex,ey)", "QUADRILLAGE(F,1,250,10,fc,fr)", "QUADRILLAGE(D,1,1,cw,ch)",
        "QUADRILLAGE(C,2,100,300)", "QUADRILLAGE(D,2,0,cols,rows)", "QUADRILLAGE(D,2,2,ox,oy)", "QUADRILLAGE(F,2,4,0,f4,g4)",
        "QUADRILLAGE(F,2,305,0,f305,g305)", "QUADRILLAGE(E,2,-3,99,e3x,e3y)", "QUADRILLAGE(F,5,10,10,nc,nr)",
        "QUADRILLAGE(A,30)", "QUADRILLAGE(D,1,0,ac,ar)" }) }));
    expectVariables({
        { "sw", "100" }, { "sh", "100" }, { "l", "0" }, { "r", "100" }, { "b", "100" }, { "pw", "300" },
        { "ph", "200" }, { "ex", "100" }, { "ey", "100" }, { "fc", "3" }, { "fr", "1" }, { "cw", "100" },
        { "ch", "50" }, { "cols", "3" }, { "rows", "1" }, { "ox", "5" }, { "oy", "0" }, { "f4", "1" }, { "f305", "0" },
        { "e3x", "5" }, { "e3y", "0" }, { "nc", "0" }, { "nr", "0" }, { "ac", "0" }, { "ar", "0" },
    });
    // (50, 50) of the user scale is the middle of the frame.
    EXPECT_EQ(pixel(1, 155, 105), red);
}

TEST_F(Drawing, TextIsPrintedMeasuredWrappedAndJustified)
{
    ASSERT_TRUE(start(withFrames({ "ECRIRE(C,1,DejaVu Sans Mono)", "ECRIRE(D,1,12)", "ECRIRE(G,1,abc,w,h)", "ECRIRE(G,1,,w0,h0)",
        "ECRIRE(M,1,aa bb cc dd,1,n)", "ECRIRE(O,99,last$)", "ECRIRE(O,-5,first$)", "ECRIRE(P,1,BB)", "ECRIRE(O,1,second$)",
        "ECRIRE(N,count)", "ECRIRE(M,1,,100,empty)", "ECRIRE(O,0,none$)", "ECRIRE(A,2,5,5,255,0,0,Wx)",
        "ECRIRE(I,3,0,20,30)", "ECRIRE(J,3,0,jx,jy)", "ECRIRE(I,3,1,2,1)", "ECRIRE(J,3,1,cx,cy)", "ECRIRE(L,1,80,32,lc,lr)",
        "ECRIRE(E,1,0,1)", "ECRIRE(H,1,hw,hh)" })));
    expectVariables({
        { "w0", "0" }, { "n", "4" }, { "last$", "dd" }, { "first$", "aa" }, { "second$", "BB" }, { "count", "4" },
        { "empty", "0" }, { "none$", "" },
    });
    EXPECT_GT(std::stoi(run.global("w")), 0);
    EXPECT_GT(std::stoi(run.global("h")), 0);
    int reds = 0;
    for (int y = 5; y < 25; ++y)
        for (int x = 5; x < 30; ++x)
            reds += qRed(pixel(2, x, y)) > 200 && qGreen(pixel(2, x, y)) < 100;
    expectVariables({
        { "jx", "20" }, { "jy", "30" }, { "cx", "2" }, { "cy", "1" }, { "lc", "10" }, { "lr", "2" }, { "hw", "12" },
        { "hh", "5" },
    });
    EXPECT_GT(reds, 5);
    // The colour is put back.
    EXPECT_EQ(surface(2).foreColor(), surface(4).foreColor());
    EXPECT_TRUE(surface(1).font().bold());
    EXPECT_TRUE(surface(1).font().strikeOut());
    EXPECT_EQ(surface(1).font().family(), "DejaVu Sans Mono");
}

TEST_F(Drawing, JustifiedLinesFillTheWidth)
{
    ASSERT_TRUE(start(withFrames({ "ECRIRE(C,1,DejaVu Sans Mono)", "ECRIRE(G,1,a,cw,chh)", "ECRIRE(Q,1,  a b  ,5,q$)",
        "ECRIRE(Q,1,word,500,w$)" })));
    const int charWidth = std::stoi(run.global("cw"));
    ASSERT_GT(charWidth, 0);
    // Width 5 is taken as 10: the line is already wider and comes back trimmed only.
    EXPECT_EQ(run.global("q$"), "a b");
    EXPECT_EQ(run.global("w$"), "word");
}

TEST_F(Drawing, AJustifiedLineNeedsAVariable)
{
    EXPECT_FALSE(start(withFrames({ "ECRIRE(Q,1,a b,100,litteral)" })));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
}

TEST_F(Drawing, TheSpareGaugeKeepsItsRange)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "JAUGEX(A,10,20,150.9,16,1,0,0,255,65280)", "JAUGEX(D,d0)", "JAUGEX(F,f0)",
        "JAUGEX(E,0.5)", "JAUGEX(D,d1)", "JAUGEX(E,2)", "JAUGEX(D,d2)", "JAUGEX(G,100)", "JAUGEX(E,40)", "JAUGEX(D,d3)",
        "JAUGEX(F,f3)", "JAUGEX(G,0)", "JAUGEX(F,f4)", "JAUGEX(D,d4)", "JAUGEX(B,0)" }) }));
    expectVariables({
        { "d0", "0" }, { "f0", "1" }, { "d1", "0.5" },
        // Outside the range: refused.
        { "d2", "0.5" }, { "d3", "40" }, { "f3", "100" }, { "f4", "100" }, { "d4", "0" },
    });
    forms::Control* gauge = host.namedControl("Xjauge");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->width(), 150);
    EXPECT_EQ(gauge->parentWidget(), host.clientArea());
    EXPECT_FALSE(gauge->isShownFlag());
}

TEST_F(Drawing, TheClipboardCarriesTextAndPictures)
{
    ASSERT_TRUE(start(withFrames({ "CLIPBOARD(A)", "CLIPBOARD(F,none)", "CLIPBOARD(B,Bonjour)", "CLIPBOARD(B,)",
        "CLIPBOARD(C,t$)", "CLIPBOARD(F,text)", "CLIPBOARD(E,4)", "DESSINE(A,3,0,0,0,99,79,255)", "CLIPBOARD(D,3)",
        "CLIPBOARD(F,bitmap)", "CLIPBOARD(C,empty$)", "CLIPBOARD(E,2)" })));
    expectVariables({
        { "none", "0" }, { "t$", "Bonjour" }, { "text", "1" }, { "bitmap", "2" }, { "empty$", "" },
    });
    // Text on the clipboard leaves frame 4 as it was; frame 3's image is pasted into frame 2.
    EXPECT_EQ(pixel(4, 50, 40), white);
    EXPECT_EQ(pixel(2, 50, 40), red);
}

TEST_F(Drawing, MemoryBitmapsAreMadeFilledAndDrawn)
{
    QImage green3(3, 2, QImage::Format_RGB32);
    green3.fill(qRgb(0, 255, 0));
    ASSERT_TRUE(gfx::savePicture(green3, folder / "vert.png", gfx::Png));
    const std::string png = named("vert.png");
    ASSERT_TRUE(start(withFrames({ "IMAGEDC(J,j0)", "IMAGEDC(D,0,d0)", "IMAGEDC(C,7,c7w,c7h)",
        "DESSINE(A,1,0,0,0,99,79,255)", "DESSINE(A,1,0,10,10,20,20,16777215)", "IMAGEDC(E,0,9,1,e9)", "IMAGEDC(A,1,3)", "IMAGEDC(E,0,2,1,e0)", "IMAGEDC(C,2,w,h)",
        "IMAGEDC(D,2,d2)", "IMAGEDC(F,2,2,0,0,1)", "IMAGEDC(B,3,10,10,b3)", "IMAGEDC(B,9,10,10,b9)",
        "IMAGEDC(A,1,8)", "IMAGEDC(B,8,65535,65535,big)", "IMAGEDC(C,8,bigw,bigh)", "IMAGEDC(H,4,3,0,0,10,10,0,0,0)", "IMAGEDC(I,2,3,0,0,50,40,0,0,100,80,16777215)", "IMAGEDC(K,5," + png + ")",
        "IMAGEDC(C,5,kw,kh)", "IMAGEDC(K,6,absent.png)", "IMAGEDC(C,6,aw,ah)", "IMAGEDC(E,1,5,4,e1)", "IMAGEDC(E,1,99,4,e99)",
        "IMAGEDC(A,1,40000)", "IMAGEDC(J,j1)", "IMAGEDC(A,0,2)", "IMAGEDC(D,2,gone)", "IMAGEDC(L)", "IMAGEDC(J,j2)" })));
    expectVariables({
        { "j0", "0" }, { "d0", "0" }, { "c7w", "0" }, { "c7h", "0" }, { "b3", "1" }, { "b9", "0" }, { "kw", "3" },
        { "kh", "2" }, { "aw", "0" }, { "e99", "0" }, { "j1", "40000" }, { "gone", "0" }, { "j2", "0" },
        // A slot beyond the table's end is not made by E.
        { "e9", "0" }, { "e0", "1" }, { "w", "100" }, { "h", "80" }, { "d2", "1" },
        // A size past the picture limit is refused, and said so: the bitmap is left empty.
        { "big", "0" }, { "bigw", "0" }, { "bigh", "0" },
        // Slot 5 onto frame 4: the frame takes its size.
        { "e1", "1" },
    });
    expectPixels({
        { 4, 1, 1, qRgb(0, 255, 0) },
        // Keyed copy onto frame 2: the white square is left out.
        { 2, 5, 5, red }, { 2, 20, 20, white },
        // Scaled keyed copy into frame 3's top-left 50 x 40: red, the white square left out.
        { 3, 2, 2, red }, { 3, 10, 10, white }, { 3, 60, 60, white },
    });
    // Slot 5 onto frame 4: the frame takes its size.
    EXPECT_EQ(pictureTarget(host, 4)->width(), 3);
    EXPECT_EQ(memoryDcs(host).entries.size(), 1u);
}

TEST_F(Drawing, BitmapsAreCopiedZoomedFittedAndMeasured)
{
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(gfx::savePicture(picture, folder / "p.png", gfx::Png));
    ASSERT_TRUE(gfx::saveCompressedPicture(picture, folder / "p.cbm"));
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,100,50,0,0,0,16777215,0,0)",
        "IMAGE(A,2,0,0,10,10,0,0,0,16777215,0,0)", "IMAGE(A,3,0,0,100,50,0,0,0,16777215,0,0)",
        "IMAGE(A,4,0,0,100,50,0,0,0,16777215,0,0)", "DESSINE(A,1,0,0,0,49,49,255)", "DESSINE(A,1,0,10,10,5,5,16777215)",
        "BITMAP(G,400,300,200,200,g1,g2)", "BITMAP(G,100,100,200,200,g3,g4)", "BITMAP(G,300,600,200,200,g5,g6)",
        "BITMAP(J,16711935.9)", "BITMAP(A,3,1,50,0,0)", "BITMAP(C,1,2,0,3)", "IMAGEDC(A,1,1)", "IMAGEDC(B,1,100,100,ok)",
        "BITMAP(C,1,26,0,-3)", "IMAGEDC(C,1,mw,mh)", "BITMAP(E,26,4,0,80,0,50,30,0,0,50,30)", "BITMAP(B,4,1,0,0,20,20,60,10,1)",
        "BITMAP(H," + named("p.png") + ",pw,ph)", "BITMAP(H," + named("p.cbm") + ",cw,ch)", "BITMAP(H," + named("none.png") + ",nw,nh)",
        "BITMAP(A,1,1,0,0,0)" }) }));
    expectVariables({
        { "g1", "200" }, { "g2", "150" }, { "g3", "100" }, { "g4", "100" }, { "g5", "100" }, { "g6", "200" },
        { "pw", "7" }, { "ph", "5" }, { "cw", "7" }, { "nw", "0" }, { "nh", "0" },
        // Zoom -3 into memory bitmap 1: 33 x 17 needed, the bitmap already larger keeps its size.
        { "mw", "100" }, { "mh", "100" },
    });
    expectPixels({
        { 2, 3, 3, red }, { 2, 40, 40, white },
        // A: frame 1's 100 x 50 at (50, 0) of frame 3.
        { 3, 60, 5, red }, { 3, 40, 5, white },
        // E: the source rectangle (80, 0, 50, 30) of the 100 x 100 bitmap is cut to 20 wide, all of it
        // the bitmap's black beyond the 33 x 17 copy, stretched over 50 x 30.
        { 4, 10, 10, black }, { 4, 49, 29, black }, { 4, 51, 5, white },
        // B keyed with magenta as the key: frame 1's white square lands at (70, 20) of frame 4.
        { 4, 62, 12, red }, { 4, 72, 22, white },
    });
    EXPECT_EQ(memoryDcs(host).transparentColor, 0xFF00FFu);
    // C zoom 3: frame 2 becomes 300 x 150, the white square tripled.
    EXPECT_EQ(pictureTarget(host, 2)->width(), 300);
    EXPECT_EQ(pictureTarget(host, 2)->height(), 150);
}

TEST_F(Drawing, ScreenCapturesAreWrittenUnderLowerCaseNames)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "BITMAP(I,0," + named("Ecran") + ")", "BITMAP(I,0," + named("Vue.CBM") + ")" }) }));
    const QImage bmp = gfx::loadPicture(folder / "ecran.bmp");
    EXPECT_FALSE(bmp.isNull());
    EXPECT_FALSE(gfx::loadPicture(folder / "vue.cbm").isNull());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

forms::PictureBox* pictureBox(StatementHost& host, int n)
{
    return qobject_cast<forms::PictureBox*>(host.element(kind::Imagebas, n));
}

TEST_F(Drawing, PictureBoxesArePlacedFilledCopiedAndTagged)
{
    QImage blue5(5, 4, QImage::Format_RGB32);
    blue5.fill(qRgb(0, 0, 255));
    const std::string png = named("Bleu \u00c9t\u00e9.png");
    ASSERT_TRUE(gfx::savePicture(blue5, folder / "Bleu \u00c9t\u00e9.png", gfx::Png));
    ASSERT_TRUE(start(withFrames({ "IMAGEBASE(E,3,e3)", "IMAGEBASE(V,3,av3)", "IMAGEBASE(A,200,1,10,20,30,40,255,1,1)",
        "IMAGEBASE(C,127,l,t,w,h)", "IMAGEBASE(E,127,e127)", "IMAGEBASE(H,127,co)", "IMAGEBASE(T,127,bo)",
        "IMAGEBASE(V,127,au)", "IMAGEBASE(A,-4,0,0,0,60,50,0,0,0)", "IMAGEBASE(J,0,  " + png + "  )",
        "IMAGEBASE(B,0,5,5,60,50)", "IMAGEBASE(C,0,l0,t0,w0,h0)", "DESSINE(A,1,0,0,0,99,79,65280)",
        "IMAGEBASE(M,1,1)", "IMAGEBASE(N,2,1)", "IMAGEBASE(N,2,2)", "IMAGEBASE(O,3,2)", "IMAGEBASE(P,2, un tag )",
        "IMAGEBASE(Q,2,tg$)", "IMAGEBASE(W,2,7)", "IMAGEBASE(X,2,redraw)", "IMAGEBASE(D,2,0)", "IMAGEBASE(E,2,e2)",
        "IMAGEBASE(J,4,absent.png)", "IMAGEBASE(S,4,-2)", "IMAGEBASE(T,4,s4)" })));
    expectVariables({
        { "e3", "0" }, { "av3", "0" }, { "l", "10" }, { "t", "20" }, { "w", "30" }, { "h", "40" }, { "e127", "1" },
        { "co", "255" }, { "bo", "1" }, { "au", "1" },
        // The same size keeps the loaded picture; only the place changes.
        { "l0", "5" }, { "w0", "60" },
    });
    ASSERT_NE(pictureBox(host, 0), nullptr);
    EXPECT_EQ(pictureBox(host, 0)->picture().width(), 5);
    EXPECT_EQ(pictureBox(host, 0)->picture().pixel(1, 1) | 0xFF000000, blue);
    // M fixes frame 1 and copies it into box 1; N copies box 1 into box 2 and O box 2 into frame 3.
    ASSERT_NE(pictureBox(host, 2), nullptr);
    expectVariables({
        { "tg$", " un tag " }, { "redraw", "1" }, { "e2", "0" }, { "s4", "0" },
    });
    EXPECT_EQ(pictureBox(host, 1)->picture().pixel(50, 40) | 0xFF000000, green);
    EXPECT_EQ(pictureBox(host, 2)->picture().pixel(50, 40) | 0xFF000000, green);
    EXPECT_EQ(pictureTarget(host, 3)->picture().pixel(50, 40) | 0xFF000000, green);
    EXPECT_TRUE(pictureBox(host, 4)->picture().isNull());
}

TEST_F(Drawing, APictureBoxResizedLosesItsPicture)
{
    QImage blue5(5, 4, QImage::Format_RGB32);
    blue5.fill(qRgb(0, 0, 255));
    const std::string png = named("Bleu \u00c9t\u00e9.png");
    ASSERT_TRUE(gfx::savePicture(blue5, folder / "Bleu \u00c9t\u00e9.png", gfx::Png));
    ASSERT_TRUE(start(withFrames({ "IMAGEBASE(A,1,0,0,0,60,50,0,0,0)", "IMAGEBASE(J,1," + png + ")", "IMAGEBASE(B,1,0,0,61,50)",
        "IMAGEBASE(J,2," + png + ")", "IMAGEBASE(I,2)" })));
    EXPECT_TRUE(pictureBox(host, 1)->picture().isNull());
    EXPECT_EQ(pictureBox(host, 1)->width(), 61);
    EXPECT_TRUE(pictureBox(host, 2)->picture().isNull());
}

TEST_F(Drawing, ATagIsReadOnlyIntoAVariable)
{
    EXPECT_FALSE(start(withFrames({ "IMAGEBASE(P,1,x)", "IMAGEBASE(Q,1,litteral)" })));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
}

TEST_F(Drawing, PictureFilesAreConvertedSavedAndLoadedKeepingTheirLetterCase)
{
    std::filesystem::create_directory(folder / "temp");
    QImage blue7(7, 5, QImage::Format_RGB32);
    blue7.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(gfx::savePicture(blue7, folder / "p.png", gfx::Png));
    ASSERT_TRUE(gfx::savePicture(blue7, folder / "c.png", gfx::Png));
    ASSERT_TRUE(gfx::savePicture(blue7, folder / "P.JPG", gfx::Jpeg));
    for (const char* name : { "x.jpg", "t.txt" }) {
        std::ofstream out(folder / name);
        out << "texte";
    }
    ASSERT_TRUE(start(withFrames({ "TRANSIMG(A,55.9)", "TRANSIMG(B,1," + named("p.png") + "," + named("p.bmp") + ",0,r1)",
        "TRANSIMG(B,4," + named("p.png") + "," + named("x.jpg") + ",0,r2)", "TRANSIMG(B,-3," + named("P.JPG") + "," + named("Q.Bmp") + ",0,r3)",
        "TRANSIMG(B,18," + named("c.png") + "," + named("c.cbm") + ",1,r4)", "TRANSIMG(B,30," + named("none.gif") + "," + named("n.cbm") + ",1,r5)",
        "TRANSIMG(E," + named("t.txt") + "," + named("u.txt") + ",e1)", "TRANSIMG(E," + named("t.txt") + "," + named("t.txt") + ",e2)",
        "TRANSIMG(E," + named("p.bmp") + "," + named("e.gif") + ",e3)", "TRANSIMG(E," + named("p.png") + "," + named("e.cbm") + ",e4)",
        "DESSINE(A,1,0,0,0,99,79,255)", "TRANSIMG(C,1," + named("Sortie.BMP") + ",c1)", "TRANSIMG(C,1," + named("sortie.png") + ",c2)",
        "TRANSIMG(D,2," + named("sortie.bmp") + ")", "TRANSIMG(F,1," + named("Vue.cbm") + ",f1)", "TRANSIMG(G,3," + named("vue.cbm") + ")",
        "TRANSIMG(D,4," + named("vue.cbm") + ")", "TRANSIMG(G,4," + named("sortie.bmp") + ")" })));
    expectVariables({
        { "r1", "1" }, { "r3", "1" }, { "r5", "0" }, { "e1", "1" }, { "e3", "1" }, { "e4", "0" }, { "c2", "0" },
        { "f1", "1" },
        // The kind's extensions do not match: nothing converted, the old target deleted all the same.
        { "r2", "0" },
        // Converted, and the source deleted as asked.
        { "r4", "1" },
        // A target that is the source is refused and the file kept.
        { "e2", "0" },
        // The path keeps its letter case, the install folder's too; a load finds the file whatever its case.
        { "c1", "1" },
    });
    EXPECT_EQ(transimgJpegQuality(), 55);
    EXPECT_EQ(gfx::loadPicture(folder / "p.bmp").size(), QSize(7, 5));
    // The kind's extensions do not match: nothing converted, the old target deleted all the same.
    EXPECT_FALSE(std::filesystem::exists(folder / "x.jpg"));
    EXPECT_TRUE(std::filesystem::exists(folder / "p.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Q.Bmp"));
    // Converted, and the source deleted as asked.
    EXPECT_FALSE(std::filesystem::exists(folder / "c.png"));
    EXPECT_EQ(gfx::loadCompressedPicture(folder / "c.cbm").size(), QSize(7, 5));
    // A target that is the source is refused and the file kept.
    EXPECT_TRUE(std::filesystem::exists(folder / "t.txt"));
    EXPECT_EQ(gfx::loadPicture(folder / "e.gif").size(), QSize(7, 5));
    // The path keeps its letter case, the install folder's too; a load finds the file whatever its case.
    EXPECT_TRUE(std::filesystem::exists(folder / "Sortie.BMP"));
    EXPECT_FALSE(std::filesystem::exists(folder / "sortie.bmp"));
    EXPECT_EQ(pictureTarget(host, 2)->picture().pixel(50, 40) | 0xFF000000, red);
    EXPECT_TRUE(std::filesystem::exists(folder / "Vue.cbm"));
    EXPECT_EQ(pictureTarget(host, 3)->picture().pixel(50, 40) | 0xFF000000, red);
    EXPECT_FALSE(std::filesystem::exists(gfx::workBmpPath(folder / "temp")));
    EXPECT_TRUE(pictureTarget(host, 4)->picture().isNull());
}

// The install folder written in lower or in upper case inside an absolute path names the files
// in it: a picture is measured, converted, loaded into a frame, a picture box and a memory
// bitmap, and a frame saved.
TEST_F(Drawing, PictureFilesAreFoundWithTheInstallFolderInAnyLetterCase)
{
    QImage blue7(7, 5, QImage::Format_RGB32);
    blue7.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(gfx::savePicture(blue7, folder / "Photo \u00c9t\u00e9.png", gfx::Png));
    const std::string written = base::fileNameText(folder).bytes();
    for (const std::string& inFolder : { base::lowerCase(written), base::upperCase(written) }) {
        SCOPED_TRACE(inFolder);
        std::filesystem::remove(folder / "Copie.bmp");
        std::filesystem::remove(folder / "Sortie.bmp");
        const std::string photo = inFolder + "/Photo \xC9t\xE9.png";
        ASSERT_TRUE(start(withFrames({ "BITMAP(H," + photo + ",w,h)", "TRANSIMG(B,1," + photo + "," + inFolder + "/Copie.bmp,0,b)",
            "TRANSIMG(D,2," + inFolder + "/Copie.bmp)", "DESSINE(A,3,0,0,0,99,79,255)", "TRANSIMG(C,3," + inFolder + "/Sortie.bmp,c)",
            "IMAGEBASE(A,0,0,0,0,60,50,0,0,0)", "IMAGEBASE(J,0," + photo + ")", "IMAGEDC(K,5," + photo + ")", "IMAGEDC(C,5,kw,kh)" })));
        expectVariables({ { "w", "7" }, { "h", "5" }, { "b", "1" }, { "c", "1" }, { "kw", "7" }, { "kh", "5" } });
        EXPECT_EQ(pictureTarget(host, 2)->picture().size(), QSize(7, 5));
        EXPECT_EQ(pictureBox(host, 0)->picture().size(), QSize(7, 5));
        EXPECT_EQ(gfx::loadPicture(folder / "Copie.bmp").size(), QSize(7, 5));
        EXPECT_EQ(gfx::loadPicture(folder / "Sortie.bmp").pixel(50, 40) | 0xFF000000, red);
    }
}

// The install folder's work folder is read-only, as for a user whose install folder another user
// prepared: the compressed picture that needs it is not saved, and the file it would replace stays.
TEST_F(Drawing, APictureSaveThatCannotUseTheWorkFolderKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes every folder";
    std::filesystem::create_directory(folder / "temp");
    std::filesystem::permissions(folder / "temp", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::ofstream(folder / "Vue.cbm", std::ios::binary) << "ancienne vue";
    ASSERT_TRUE(start(withFrames({ "DESSINE(A,1,0,0,0,99,79,255)", "TRANSIMG(F,1," + named("Vue.cbm") + ",f1)",
        "TRANSIMG(C,1," + named("Sortie.BMP") + ",c1)" })));
    EXPECT_EQ(run.global("f1"), "0");
    std::ifstream kept(folder / "Vue.cbm", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "ancienne vue") << "the old picture is not lost";
    // A picture saved without the work folder is saved.
    EXPECT_EQ(run.global("c1"), "1");
    EXPECT_TRUE(std::filesystem::exists(folder / "Sortie.BMP"));
    std::filesystem::permissions(folder / "temp", std::filesystem::perms::owner_all);
}

// The frame's picture equals the image filtered directly with that filter and strength.
QImage filtered(QImage image, int filter, int strength, int x = 0, int width = 0, int y = 0, int height = 0)
{
    gfx::applyImageFilter(filter, image, strength, x, width, y, height);
    return image;
}

TEST_F(Drawing, FiltersRunWithTheirKindsStrengthsAndRectangles)
{
    QImage tile(2, 1, QImage::Format_RGB32);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    tile.setPixel(1, 0, qRgb(0, 255, 0));
    ASSERT_TRUE(gfx::savePicture(tile, folder / "tuile.png", gfx::Png));
    const std::string png = named("tuile.png");
    host.print = folder / "page.pdf";
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,100,80,0,0,0,16777215,0,0)",
        "IMAGE(A,2,0,0,100,80,0,0,0,16777215,0,0)", "IMAGE(A,3,0,0,100,80,0,0,0,16777215,0,0)",
        "IMAGE(A,4,0,0,100,80,0,0,0,16777215,0,0)", "IMAGE(A,5,0,0,100,80,0,0,0,16777215,0,0)",
        "IMAGE(A,6,0,0,100,80,0,0,0,16777215,0,0)", "IMAGE(A,7,0,0,100,80,0,0,0,16777215,0,0)",
        "IMAGE(A,8,0,0,100,80,0,0,0,16777215,0,0)", "DESSINE(A,1,0,0,0,99,79,255)", "FILTRE(A,1,7,0,0,0,0)", "FILTRE(A,2,9,0,10,5,0)",
        "DESSINE(A,3,0,0,0,49,79,3355596)", "FILTRE(E,3.9,0,0,0,0,0,12.5)", "DESSINE(A,4,0,0,0,49,79,3355596)",
        "FILTRE(E,4,0,0,0,0,0,13.5)", "DESSINE(A,5,0,0,0,49,79,3355596)", "FILTRE(B,5,2,0,0,0,0,250)",
        "DESSINE(A,6,0,0,0,49,79,3355596)", "FILTRE(D,6,3,0,0,0,0,300)", "DESSINE(A,7,0,0,0,49,79,3355596)",
        "FILTRE(G,7,5,0,0,0,0,65280)", "FILTRE(J,8,10,10,5,3,0,  " + png + " )", "FILTRE(J,9,0,0,5,5,0,absent.png)",
        "FILTRE(K,1,0,0,100,80)" }), procedureLines({ "!\tFiltre", "FILTRE(H,0,0,100,20,0,0,0,0,255)", "FILTRE(F,1,0,0,5,3,10)" }),
        procedureLines({ "!\tCache", "FILTRE(I)" }) }));
    QImage whiteImage(100, 80, QImage::Format_RGB32);
    whiteImage.fill(qRgb(255, 255, 255));
    QImage halfGrey = whiteImage;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x)
            halfGrey.setPixel(x, y, qRgb(0xCC, 0x33, 0x33));
    auto picture = [&](int n) { return pictureTarget(host, n)->picture().convertToFormat(QImage::Format_RGB32); };
    // Kind 7 of A inverts: red becomes cyan, and it is the frame's picture now.
    EXPECT_EQ(picture(1).pixel(50, 40) | 0xFF000000, qRgb(0, 255, 255));
    // Kind 9 is kind 7; x 0 and width 10 are columns 1 to 10, of row 5 only.
    EXPECT_EQ(picture(2).pixel(0, 4) | 0xFF000000, black);
    EXPECT_EQ(picture(2).pixel(9, 4) | 0xFF000000, black);
    EXPECT_EQ(picture(2).pixel(10, 4) | 0xFF000000, white);
    EXPECT_EQ(picture(2).pixel(5, 5) | 0xFF000000, white);
    // Amounts rounded halves to even; 3.9 is frame 3.
    EXPECT_EQ(picture(3), filtered(halfGrey, gfx::Brightness, 12));
    EXPECT_EQ(picture(4), filtered(halfGrey, gfx::Brightness, 14));
    EXPECT_EQ(picture(5), filtered(halfGrey, gfx::Pixelate, 100));
    EXPECT_EQ(picture(6), filtered(halfGrey, gfx::FloydSteinberg, 255));
    EXPECT_EQ(picture(7), filtered(halfGrey, gfx::HalfDifferenceFromColour, 65280));
    // The texture tiles the rectangle from its corner; a missing file changes nothing.
    const QImage tiled = pictureTarget(host, 8)->surface().image();
    EXPECT_EQ(tiled.pixel(10, 10) | 0xFF000000, red);
    EXPECT_EQ(tiled.pixel(11, 10) | 0xFF000000, green);
    EXPECT_EQ(tiled.pixel(12, 12) | 0xFF000000, red);
    EXPECT_EQ(tiled.pixel(15, 10) | 0xFF000000, white);
    // The print job is ended by the statement: the PDF is complete.
    std::ifstream pdf(host.print, std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");

    // Shown by H, XFiltre is driven by a filter run from 0 to its last row less its first; I hides it.
    ASSERT_TRUE(program.runProcedure(20, 0));
    forms::Control* bar = spareBar(host, "XFiltre");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->property("Visible").toBool());
    EXPECT_EQ(bar->property("Width").toNumber(), 100);
    EXPECT_EQ(bar->property("max").toNumber(), 10);
    EXPECT_EQ(bar->property("Value").toNumber(), 10);
    ASSERT_TRUE(program.runProcedure(30, 0));
    EXPECT_FALSE(bar->property("Visible").toBool());
}

// Filter after filter, the frame's image is filtered in its own bytes and handed over as its
// picture: no copy is made, and the pixels are those of the filters applied in turn. Drawing
// afterwards changes the image and leaves the picture.
TEST_F(Drawing, FiltersInTurnFilterTheImageInPlaceAndMakeItThePicture)
{
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "IMAGE(A,1,0,0,100,80,0,0,0,16777215,0,0)",
                            "DESSINE(A,1,0,0,0,49,79,3355596)", "FILTRE(A,1,7,0,0,0,0)" }),
        procedureLines({ "!\tClair", "FILTRE(E,1,0,0,0,0,0,20)" }),
        procedureLines({ "!\tEcart", "FILTRE(G,1,1,0,0,0,0,65280)" }),
        procedureLines({ "!\tTrait", "DESSINE(A,1,0,0,0,9,9,255)" }) }));
    QImage expected(100, 80, QImage::Format_RGB32);
    expected.fill(qRgb(255, 255, 255));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x)
            expected.setPixel(x, y, qRgb(0xCC, 0x33, 0x33));
    forms::PictureBox* frame = pictureTarget(host, 1);
    const uchar* bytes = std::as_const(frame->surface()).image().constBits();
    auto expectHandedOver = [&](const QImage& filteredImage, const char* step) {
        EXPECT_EQ(std::as_const(frame->surface()).image(), filteredImage) << step;
        EXPECT_EQ(frame->picture(), filteredImage) << step;
        EXPECT_EQ(frame->picture().constBits(), bytes) << step;
        EXPECT_EQ(std::as_const(frame->surface()).image().constBits(), bytes) << step;
    };
    expected = filtered(expected, gfx::Invert, 0);
    expectHandedOver(expected, "invert");
    ASSERT_TRUE(program.runProcedure(20, 0));
    expected = filtered(expected, gfx::Brightness, 20);
    expectHandedOver(expected, "brightness");
    ASSERT_TRUE(program.runProcedure(30, 0));
    expected = filtered(expected, gfx::HalfDifferenceFromColour, 65280);
    expectHandedOver(expected, "half difference");
    ASSERT_TRUE(program.runProcedure(40, 0));
    EXPECT_EQ(pixel(1, 5, 5), red);
    EXPECT_EQ(frame->picture(), expected);
}

TEST_F(Drawing, AFilteredPictureIsPrintedInGrey)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    host.print = folder / "filtre.pdf";
    ASSERT_TRUE(start(withFrames({ "IMAGE(A,1,0,0,100,80,0,0,0,16777215,0,0)", "DESSINE(A,1,0,0,0,99,79,255)",
        "FILTRE(K,1,0,0,100,80)" })));
    const QString png = qttext::pathToQString(folder / "page");
    ASSERT_EQ(QProcess::execute("pdftoppm", { "-r", "36", "-png", "-singlefile",
        qttext::pathToQString(host.print), png }), 0);
    const QImage page = QImage(png + ".png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    int dark = 0, coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            dark += qGray(p) < 200;
            coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
        }
    // The red picture is on the page, as a grey one.
    EXPECT_GT(dark, 50);
    EXPECT_EQ(coloured, 0);
}

// The words pdftotext finds on a page of the PDF with their left and top edges in points.
std::map<std::string, std::pair<double, double>> wordsOnPage(const std::filesystem::path& pdf, int page)
{
    std::map<std::string, std::pair<double, double>> words;
    QProcess tool;
    tool.start("pdftotext", { "-bbox", "-f", QString::number(page), "-l", QString::number(page), qttext::pathToQString(pdf), "-" });
    if (!tool.waitForFinished(20000))
        return words;
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    static const QRegularExpression word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.emplace(m.captured(3).toStdString(), std::pair(m.captured(1).toDouble(), m.captured(2).toDouble()));
    }
    return words;
}

TEST_F(Drawing, ProgramsPrintPlacedWrappedAndDrawnPages)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    host.print = folder / "job.pdf";
    printerWrapLines() = { base::Text("left from before") };
    ASSERT_TRUE(start(withFrames({ "IMPRIMER(V,before)", "IMPRIMER(A,0,nom$,pw,ph,sw,sh)", "IMPRIMER(G, DejaVu Sans ,3,0,0,0,0)",
        "IMPRIMER(K,Bonjour,k3w,k3h)", "IMPRIMER(G,DejaVu Sans,12,1,0,0,1)", "IMPRIMER(D,50,50)", "IMPRIMER(I,0,0,Bonjour,ix,iy)",
        "IMPRIMER(K,Bonjour,kw,kh)", "IMPRIMER(E,-5,100000)", "IMPRIMER(F,fx,fy)", "IMPRIMER(E,0,100)",
        "IMPRIMER(J,premier second troisieme,80)", "IMPRIMER(U,alpha beta gamma delta,60,n)", "IMPRIMER(W,-4,w1$)",
        "IMPRIMER(W,99,w2$)", "IMPRIMER(X,0,ALPHA)", "IMPRIMER(Y,1)", "IMPRIMER(L,0)", "IMPRIMER(T,0,255)",
        "IMPRIMER(M,1,0,10,300,100,350,0)", "IMPRIMER(N,1,5,5,0)", "IMPRIMER(Q,0,200,400,30,0)", "IMPRIMER(R,0,200,500,60,20,0)",
        "IMPRIMER(S,0,200,600,60,20,0,90,0)", "IMPRIMER(O,1,300,300)", "IMPRIMER(B,2)", "IMPRIMER(C,pg)", "IMPRIMER(D,0,0)",
        "IMPRIMER(I,0,0,Deuxieme,a,b)", "IMPRIMER(B,1)", "IMPRIMER(C,after)", "IMPRIMER(U,,40,none)", "IMPRIMER(V,v)",
        "IMPRIMER(W,2,empty$)", "IMPRIMER(X,0,rien)", "IMPRIMER(Y,1)" })));
    // The kept lines outlive a run until U replaces them.
    EXPECT_EQ(run.global("before"), "1");
    EXPECT_EQ(run.global("nom$"), "PDF");
    const int pw = std::stoi(run.global("pw")), ph = std::stoi(run.global("ph"));
    expectVariables({
        { "w1$", "alpha" }, { "pg", "2" }, { "after", "1" }, { "none", "0" }, { "v", "0" }, { "empty$", "" },
        // I leaves the place behind the text.
        { "ix", run.global("kw") }, { "iy", "0" }, { "fx", "0" },
    });
    EXPECT_GT(pw, 500);
    EXPECT_LT(pw, ph);
    EXPECT_NEAR(std::stoi(run.global("sw")), pw * 4.0 / 3, 1);
    EXPECT_NEAR(std::stoi(run.global("sh")), ph * 4.0 / 3, 1);
    // Size 3 is 6 points: smaller text than at 12.
    EXPECT_LT(std::stod(run.global("k3w")), std::stod(run.global("kw")));
    // I leaves the place behind the text.
    EXPECT_NEAR(std::stod(run.global("fy")), ph, 1);
    EXPECT_GE(std::stoi(run.global("n")), 2);
    EXPECT_EQ(run.global("w2$").substr(run.global("w2$").size() - 5), "delta");

    const auto first = wordsOnPage(host.print, 1);
    const auto second = wordsOnPage(host.print, 2);
    ASSERT_TRUE(first.count("Bonjour"));
    ASSERT_TRUE(second.count("Deuxieme"));
    // The origin moved by (50, 50) on the first page only.
    EXPECT_NEAR(first.at("Bonjour").first - second.at("Deuxieme").first, 50, 1);
    EXPECT_NEAR(first.at("Bonjour").second - second.at("Deuxieme").second, 50, 1);
    // Wrapped to 80 points, each line under the one before; the kept lines with X's change.
    ASSERT_TRUE(first.count("premier") && first.count("troisieme"));
    EXPECT_GT(first.at("troisieme").second, first.at("premier").second);
    EXPECT_TRUE(first.count("ALPHA"));
    EXPECT_FALSE(first.count("alpha"));

    // The box from (10, 300) to (100, 350) past the origin, filled red, printed in grey, at one
    // pixel a point.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        return;
    const QString png = qttext::pathToQString(folder / "page");
    ASSERT_EQ(QProcess::execute("pdftoppm", { "-r", "72", "-f", "1", "-l", "1", "-png", "-singlefile",
        qttext::pathToQString(host.print), png }), 0);
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    const double left = second.at("Deuxieme").first, top = second.at("Deuxieme").second;
    const QRgb inside = page.pixel(int(left + 50 + 55), int(top + 50 + 325));
    EXPECT_LT(qGray(inside), 128);
    EXPECT_EQ(qRed(inside), qGreen(inside));
    EXPECT_EQ(page.pixel(int(left + 50 + 120), int(top + 50 + 325)) | 0xFF000000, qRgb(255, 255, 255));
}

TEST_F(Drawing, ThePrintersNameNeedsAVariable)
{
    EXPECT_FALSE(start(withFrames({ "IMPRIMER(A,1,litteral,a,b,c,d)" })));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
}

TEST_F(Drawing, CardsAreShownTurnedReadDealtAndMoved)
{
    ASSERT_TRUE(start(withFrames({ "CARTES(A,3,1,0,1)", "CARTES(C,3,s,r,f)", "CARTES(B,3,0)", "CARTES(C,3,s0,r0,f0)",
        "CARTES(C,4,sn,rn,fn)", "CARTES(D,60,d1,d2)", "CARTES(D,14,d3,d4)", "CARTES(E,3,12,e)", "CARTES(G,g0)", "CARTES(J,j1,j2)",
        "CARTES(F,0)", "CARTES(G,g)", "CARTES(I,1,i1,i2)", "CARTES(H,0,h)", "CARTES(G,g2)", "CARTES(K,0,5,k)",
        "CARTES(P,2,3,p1)", "CARTES(P,2,3,p2)", "CARTES(M,m)", "CARTES(N,9,n1,n2)", "CARTES(L,1)", "CARTES(M,m2)",
        "CARTES(G,g3)", "CARTES(A,5,0,0,1)", "CARTES(Q,5,200,100,7)" })));
    expectVariables({
        { "s", "1" }, { "r", "0" }, { "f", "1" },
    });
    auto* box = qobject_cast<forms::PictureBox*>(host.element(kind::Obimage, 3));
    ASSERT_NE(box, nullptr);
    expectVariables({
        { "f0", "0" }, { "sn", "0" }, { "rn", "-1" }, { "d1", "0" }, { "d3", "1" }, { "d4", "0" }, { "e", "52" },
        // A run starts with no deck.
        { "g0", "0" }, { "j1", "0" }, { "g", "32" }, { "i1", "0" }, { "i2", "5" }, { "h", "1" }, { "g2", "32" },
        { "k", "0" }, { "p1", "1" }, { "p2", "0" }, { "m", "1" }, { "n1", "2" }, { "n2", "3" }, { "m2", "0" },
        { "g3", "33" },
    });
    EXPECT_EQ(box->tag(), "14:0");
    EXPECT_EQ(box->picture().size(), QSize(71, 96));
    EXPECT_EQ(box->picture(), gfx::cardPicture(53));
    auto* moved = host.element(kind::Obimage, 5);
    EXPECT_EQ(moved->property("Left").toNumber(), 200);
    EXPECT_EQ(moved->property("Top").toNumber(), 100);
    EXPECT_EQ(qobject_cast<forms::PictureBox*>(moved)->picture(), gfx::cardPicture(1));
}

using runwindow::cardNumber;

TEST(CardPictures, FacesAndTheBackAreDrawnTheirSize)
{
    for (int n = 1; n <= 53; ++n)
        EXPECT_EQ(gfx::cardPicture(n).size(), QSize(71, 96)) << n;
    EXPECT_TRUE(gfx::cardPicture(0).isNull());
    EXPECT_TRUE(gfx::cardPicture(54).isNull());
    // Hearts in red, spades in black, the back in blue; every face its own.
    auto inks = [](const QImage& card) {
        std::set<QRgb> colours;
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x)
                colours.insert(card.pixel(x, y) | 0xFF000000);
        return colours;
    };
    EXPECT_TRUE(inks(gfx::cardPicture(cardNumber(3, 12))).count(qRgb(200, 0, 0)));
    EXPECT_FALSE(inks(gfx::cardPicture(cardNumber(0, 12))).count(qRgb(200, 0, 0)));
    EXPECT_TRUE(inks(gfx::cardPicture(53)).count(qRgb(20, 50, 140)));
    std::set<QByteArray> faces;
    for (int n = 1; n <= 52; ++n) {
        const QImage card = gfx::cardPicture(n);
        faces.insert(QByteArray(reinterpret_cast<const char*>(card.constBits()), int(card.sizeInBytes())));
    }
    EXPECT_EQ(faces.size(), 52u);
}

// A font name reaches Qt as the program writes it, accents and all (the family asked for is
// the one Qt holds, whatever font the machine draws it with).
TEST_F(Drawing, FontNamesWithAccentsReachQtAsWritten)
{
    const std::string family = "\xC9l\xE9gante \x9Cuvre";
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "GRAPHIQUE(A,1,0,0,300,200,0,20,5)",
        "GRAPHIQUE(P,1,0," + family + ",14,0,1)", "IMPRIMER(G," + family + ",12,1,0,0,1)" }) }));
    const auto* chart = qobject_cast<ChartControl*>(host.element(chartKind, 1));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->titleFont.family(), QString::fromUtf8("\u00c9l\u00e9gante \u0153uvre"));
    EXPECT_EQ(runPrinter(host).font.family(), QString::fromUtf8("\u00c9l\u00e9gante \u0153uvre"));
}

TEST_F(Drawing, ChartsArePlacedFilledLabelledAndAnswerTheirPoints)
{
    host.showPage(2, 3);
    ASSERT_TRUE(start({ procedureLines({ "!\tKIV", "GRAPHIQUE(H,4,r4,c4)",
        "GRAPHIQUE(A,200,10,20,300,200,7,20,3)", "GRAPHIQUE(Q,127,q1,q2)", "GRAPHIQUE(G,1,0,0)", "GRAPHIQUE(G,1,1,70000)",
        "GRAPHIQUE(H,1,r1,c1)", "GRAPHIQUE(G,1,1,3)", "GRAPHIQUE(G,1,0,2)", "GRAPHIQUE(A,1,0,0,300,200,0,20,5)",
        "GRAPHIQUE(G,1,0,3)", "GRAPHIQUE(G,1,1,2)", "GRAPHIQUE(I,1,0,0)", "GRAPHIQUE(I,1,1,99)", "GRAPHIQUE(J,1,jr,jc)",
        "GRAPHIQUE(K,1,2.75)", "GRAPHIQUE(L,1,v)", "GRAPHIQUE(M,1,0,Lundi)", "GRAPHIQUE(M,1,1,Ventes)",
        "GRAPHIQUE(N,1,20)", "GRAPHIQUE(O,1,0,Titre)", "GRAPHIQUE(O,1,1,Note)", "GRAPHIQUE(P,1,2, DejaVu Serif ,14,2,1)",
        "GRAPHIQUE(P,1,2,DejaVu Serif,14,0,1)", "GRAPHIQUE(P,1,1,DejaVu Sans,9,3,1)", "GRAPHIQUE(B,2,30,40,100,80)",
        "GRAPHIQUE(C,2,0)", "GRAPHIQUE(E,2,0)" }), procedureLines({ "!\tChoix", "GRAPHIQUE(Q,1,s1,s2)" }) }));
    auto chart = [&](int n) { return qobject_cast<ChartControl*>(host.element(chartKind, n)); };
    ASSERT_NE(chart(127), nullptr);
    expectVariables({
        { "q1", "0" }, { "q2", "0" }, { "r1", "1" }, { "c1", "65535" }, { "jr", "1" }, { "jc", "2" }, { "v", "2.75" },
        // A fresh chart has the control's own grid; A shows the legend, places past the page offset, tags.
        { "r4", "5" }, { "c4", "4" },
    });
    // A fresh chart has the control's own grid; A shows the legend, places past the page offset, tags.
    EXPECT_TRUE(chart(127)->property("ShowLegend").toBool());
    EXPECT_EQ(chart(127)->property("Left").toNumber(), 640 + 10);
    EXPECT_EQ(chart(127)->tag(), "20:3");
    EXPECT_TRUE(chart(127)->isShownFlag());
    // A set everything back before the grid was sized again: 3 rows, 2 columns.
    EXPECT_EQ(chart(1)->rowCount(), 3);
    EXPECT_EQ(chart(1)->columnCount(), 2);
    EXPECT_EQ(chart(1)->property("RowLabel").toText(), "Lundi");
    EXPECT_EQ(chart(1)->property("ColumnLabel").toText(), "Ventes");
    EXPECT_EQ(chart(1)->property("ChartType").toNumber(), 16);
    EXPECT_EQ(chart(1)->property("TitleText").toText(), "Titre");
    EXPECT_EQ(chart(1)->property("FootnoteText").toText(), "Note");
    // Name and size go to the title; style 0 cleared the legend's bold even with the flag 1.
    EXPECT_EQ(chart(1)->titleFont.family(), "DejaVu Sans");
    EXPECT_EQ(chart(1)->titleFont.pointSize(), 9);
    EXPECT_FALSE(chart(1)->legendFont.bold());
    EXPECT_TRUE(chart(1)->footnoteFont.italic());
    ASSERT_FALSE(chart(1)->chart()->series().isEmpty());
    EXPECT_EQ(chart(1)->chart()->series().first()->type(), QAbstractSeries::SeriesTypeScatter);
    EXPECT_EQ(chart(2)->property("Left").toNumber(), 640 + 30);
    EXPECT_FALSE(chart(2)->isShownFlag());
    EXPECT_FALSE(chart(2)->property("Enabled").toBool());

    // A chosen point is kept for Q and runs the chart's procedure.
    chartPointSelected(host, *chart(1), 2, 3);
    EXPECT_EQ(host.procedures, (std::vector<std::string> { "20:5" }));
    ASSERT_TRUE(program.runProcedure(20, 5));
    EXPECT_EQ(run.global("s1"), "2");
    EXPECT_EQ(run.global("s2"), "3");
}

// The footnote stands at the chart's foot, under the plot, apart from the title.
TEST(ChartTypes, TheFootnoteShowsAtTheFootApartFromTheTitle)
{
    ChartControl chart;
    chart.resize(300, 200);
    chart.setProperty("TitleText", "Titre du graphique");
    chart.setProperty("FootnoteText", "Note en bas");
    chart.refresh();
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    EXPECT_EQ(chart.chart()->title(), "Titre du graphique");
    const QLabel* footnote = nullptr;
    for (const QLabel* label : chart.findChildren<QLabel*>())
        if (label->isVisible() && label->text() == "Note en bas")
            footnote = label;
    ASSERT_NE(footnote, nullptr);
    const QRect onChart(footnote->mapTo(&chart, QPoint(0, 0)), footnote->size());
    EXPECT_EQ(onChart.bottom(), chart.height() - 1);
    EXPECT_GE(footnote->width(), footnote->sizeHint().width());
    const QRectF plot = chart.chart()->plotArea();
    EXPECT_GT(onChart.top(), plot.bottom());
    // Without a footnote, nothing is under the plot.
    chart.setProperty("FootnoteText", "");
    chart.refresh();
    QCoreApplication::processEvents();
    EXPECT_FALSE(footnote->isVisible());
}

TEST(ChartTypes, EachTypeDrawsItsSeries)
{
    ChartControl chart;
    chart.resize(300, 200);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 4; ++c) {
            chart.setProperty("Row", r);
            chart.setProperty("Column", c);
            chart.setProperty("Data", r * c + 1);
        }
    const std::pair<int, QAbstractSeries::SeriesType> types[] = { { 0, QAbstractSeries::SeriesTypeBar },
        { 3, QAbstractSeries::SeriesTypeLine }, { 5, QAbstractSeries::SeriesTypeArea }, { 7, QAbstractSeries::SeriesTypeLine },
        { 9, QAbstractSeries::SeriesTypeBar }, { 11, QAbstractSeries::SeriesTypeHorizontalBar },
        { 14, QAbstractSeries::SeriesTypePie }, { 15, QAbstractSeries::SeriesTypePie }, { 16, QAbstractSeries::SeriesTypeScatter } };
    // Under an X server the chart shows on the screen, which is captured.
    const bool onScreen = QGuiApplication::platformName() == "xcb";
    const std::filesystem::path captures = qaros::test::outputFolder() / "charts";
    if (onScreen) {
        std::filesystem::create_directories(captures);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    for (const auto& [type, series] : types) {
        chart.setProperty("ChartType", type);
        chart.refresh();
        ASSERT_FALSE(chart.chart()->series().isEmpty()) << type;
        EXPECT_EQ(chart.chart()->series().first()->type(), series) << type;
        // Something is drawn: the capture holds more than the background.
        QCoreApplication::processEvents();
        const QImage shot = onScreen ? chart.screen()->grabWindow(chart.winId()).toImage() : chart.grab().toImage();
        if (onScreen)
            shot.save(QString::fromStdString((captures / ("chart_type_" + std::to_string(type) + ".png")).string()));
        std::set<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 3u) << type;
    }
    // A value the control refuses leaves the setting.
    chart.setProperty("Row", 9);
    EXPECT_EQ(chart.property("Row").toNumber(), 5);
}

}
