// Kiv programs on the page-layout statements: frames built, queried, saved and loaded by PAO,
// pages restructured by PAGEPAO, layers and banks, pages drawn into a picture frame, and frames
// edited in place with the keyboard.

#include "editable_frame.h"
#include "host_program.h"
#include "procedure_lines.h"
#include "support/file_bytes.h"

#include "runwindow/statements/surfaces/frame_edit.h"
#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/text.h"
#include "forms/picture_box.h"
#include "qttext/qt_text.h"
#include "layout/frame_file.h"
#include "layout/frame_list.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

struct PageLayout : ::testing::Test {
    // The programs name their files relative to the install folder.
    std::filesystem::path folder = qaros::test::installFolder("page_layout");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    // Procedure 10 makes picture frame 0 (300 × 200, white) on the 640 × 480 sheet and runs the lines.
    bool start(std::initializer_list<std::string> first, std::vector<std::string> more = {})
    {
        std::vector<std::string> lines = { "!\tKIV", "n=0", "IMAGE(A,0,0,0,300,200,0,0,0,16777215,0,0)" };
        lines.insert(lines.end(), first.begin(), first.end());
        std::vector<std::string> blocks = { procedureLines(lines) };
        blocks.insert(blocks.end(), more.begin(), more.end());
        return program.start(blocks);
    }

    std::string g(const char* name) { return run.global(name); }
    QImage image() { return pictureFrame(host, 0)->surface().image(); }
    QRgb pixel(int x, int y) { return image().pixel(x, y) & 0xFFFFFF; }
};

TEST_F(PageLayout, PaoCreatesQueriesChangesAndDeletesFrames)
{
    std::ofstream(folder / "Image.PNG") << "x";
    ASSERT_TRUE(start({ "PAO(B,n0)", "PAO(C,plan,titre,1,2,10,20,100,50,p1)", "PAO(C,plan,image,1,2,5,5,10,10,p2)",
        "PAO(B,n2)", "PAO(D,0,dn$,dc$,dp,df)", "PAO(D,9,en$,ec$,ep,ef)", "PAO(C,a,b,300,-4,0,0,1,1,p3)",
        "PAO(D,3,x$,c7$,p7,f7)", "PAO(H,5,5,hn$,hc$)", "PAO(E,1,2,e1)", "PAO(B,n3)", "PAO(E,4,4,e0)",
        "PAO(F,1,2,fl,ft,fw,fh)", "PAO(G,1,2,-3,4,60,70)", "PAO(F,1,2,gl,gt,gw,gh)", "PAO(F,8,8,zl,zt,zw,zh)",
        "PAO(I,1,2,255)", "PAO(J,1,2,fill)", "PAO(K,1,2,20,0,65280)", "PAO(L,1,2,ks,kw,kc)",
        "PAO(N,1,2,5,3,-1,123)", "PAO(O,1,2,ns,nh,nv,nt)", "PAO(P,1,2,Bonjour,pp)", "PAO(P,6,6,Bonjour,p0)",
        "PAO(Q,1,2,4,5,1,40000)", "PAO(R,1,2,ra,rb,rv,rw)", "PAO(T,1,2,Courier,300,2,1,0,255)",
        "PAO(U,1,2,un$,us,ub,ui,uu,uc)", "PAO(M,1,2,absent.png,m0)", "PAO(M,1,2,Image.PNG,m1)", "PAO(S,1,2,sp$,st$)",
        "PAO(Y,0,1,2,line$)", "PAO(Y,1,1,2,line$)", "PAO(Y,0,1,2,again$)", "PAO(Y,0,9,9,none$)",
        "PAO(Y,1,9,9,line$)", "PAO(B,ny)" }));
    EXPECT_EQ(g("n0"), "0");
    EXPECT_EQ(g("p2"), "2");
    EXPECT_EQ(g("n2"), "2");
    EXPECT_EQ(g("dn$"), "plan");
    EXPECT_EQ(g("dc$"), "titre");
    EXPECT_EQ(g("dp"), "1");
    EXPECT_EQ(g("df"), "2");
    EXPECT_EQ(g("en$"), "");
    EXPECT_EQ(g("ep"), "0");
    // Page and number are clamped to 1..255.
    EXPECT_EQ(g("p7"), "255");
    EXPECT_EQ(g("f7"), "1");
    EXPECT_EQ(g("c7$"), "b");
    EXPECT_EQ(g("hn$"), "");
    // The first of the two frames with key 1:2 is deleted; the second is found then.
    EXPECT_EQ(g("e1"), "1");
    EXPECT_EQ(g("n3"), "2");
    EXPECT_EQ(g("e0"), "0");
    EXPECT_EQ(g("fl") + g("ft") + g("fw") + g("fh"), "551010");
    EXPECT_EQ(g("gl") + "," + g("gt") + "," + g("gw") + "," + g("gh"), "-3,4,60,70");
    EXPECT_EQ(g("zl") + g("zt") + g("zw") + g("zh"), "0000");
    EXPECT_EQ(g("fill"), "255");
    EXPECT_EQ(g("ks") + "," + g("kw") + "," + g("kc"), "15,1,65280");
    EXPECT_EQ(g("ns") + "," + g("nh") + "," + g("nv") + "," + g("nt"), "3,2,0,123");
    EXPECT_EQ(g("pp") + g("p0"), "10");
    EXPECT_EQ(g("ra") + "," + g("rb") + "," + g("rv") + "," + g("rw"), "3,2,1,32000");
    EXPECT_EQ(g("un$"), "Courier");
    EXPECT_EQ(g("us") + "," + g("ub") + "," + g("ui") + "," + g("uu") + "," + g("uc"), "44,1,1,0,255");
    EXPECT_EQ(g("m0"), "0");
    EXPECT_EQ(g("m1"), "1");
    EXPECT_EQ(g("sp$"), "image.png");
    EXPECT_EQ(g("st$"), "Bonjour");
    EXPECT_EQ(g("line$"), g("again$"));
    EXPECT_EQ(g("line$"), "1:2|plan|image|15|1|65280|255|-3|4|60|70|1|1|255|44|1|1|0|3|2|0|123|3|2|1|32000|0|0|0|0|0|0|"
                          "Courier|image.png|Bonjour|");
    EXPECT_EQ(g("none$"), "");
    // A line put under a key no frame has is appended, with the key it carries.
    EXPECT_EQ(g("ny"), "3");
}

TEST_F(PageLayout, ATextLiteralWhereAResultGoesIsErrorOne)
{
    EXPECT_FALSE(start({ "PAO(C,a,b,1,1,0,0,5,5,p)", "PAO(H,1,1,nom$,litteral)", "apres=1" }));
    EXPECT_EQ(run.interpreter.scriptError(), 1);
}

TEST_F(PageLayout, FramesAreSavedAndLoadedAsFrameFilesAndBanks)
{
    std::ofstream(folder / "abime.pao", std::ios::binary) << "5\r\n1:1|a\r\n";
    ASSERT_TRUE(start({ "PAO(X,0,vide.pao,xv)", "PAO(C,plan,titre,1,2,10,20,100,50,p)", "PAO(C,plan,deux,2,1,0,0,5,5,p)",
        "PAO(X,0, cadres.pao ,x0)", "BANQUEPAO(A,1,3,b1)", "BANQUEPAO(C,3,c3)", "BANQUEPAO(D,3,0,banque.pao,d0)",
        "PAO(A)", "PAO(B,na)", "BANQUEPAO(A,0,4,r0)", "PAO(X,1,absent.pao,xa)", "PAO(X,1,abime.pao,xd)", "PAO(B,nd)",
        "PAO(X,1,cadres.pao,x1)", "PAO(B,nb)", "PAO(H,2,1,hn$,hc$)", "BANQUEPAO(B,0)", "BANQUEPAO(C,3,c0)",
        "BANQUEPAO(D,5,1,cadres.pao,d1)", "BANQUEPAO(C,5,c5)", "BANQUEPAO(D,5,1,abime.pao,dd)", "BANQUEPAO(C,5,c5b)",
        "PAO(A)", "BANQUEPAO(A,0,5,r5)", "PAO(B,nr)", "BANQUEPAO(D,6,0,rien.pao,d6)", "PAO(X,0,absent/f.pao,xf)",
        "BANQUEPAO(D,5,0,absent/b.pao,df)", "PAGEPAO(R,1,absent/p.pao,rf)" }));
    EXPECT_EQ(g("xv"), "0");
    EXPECT_FALSE(std::filesystem::exists(folder / "vide.pao"));
    EXPECT_EQ(g("x0"), "1");
    const std::string expected = "2\r\n1:2|plan|titre|0|0|0|16777215|10|20|100|50|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||\r\n"
                                 "2:1|plan|deux|0|0|0|16777215|0|0|5|5|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||\r\n";
    EXPECT_EQ(fileBytes(folder / "cadres.pao"), expected);
    // A bank file is a frame file.
    EXPECT_EQ(fileBytes(folder / "banque.pao"), expected);
    EXPECT_EQ(g("b1") + g("c3") + g("d0"), "111");
    EXPECT_EQ(g("na"), "0");
    EXPECT_EQ(g("r0"), "0");
    // A missing or damaged file loads nothing and keeps the list.
    EXPECT_EQ(g("xa") + g("xd") + g("nd"), "000");
    EXPECT_EQ(g("x1") + g("nb"), "12");
    EXPECT_EQ(g("hn$") + "/" + g("hc$"), "plan/deux");
    EXPECT_EQ(g("c0"), "0");
    EXPECT_EQ(g("d1") + g("c5"), "11");
    EXPECT_EQ(g("dd") + g("c5b"), "01");
    EXPECT_EQ(g("r5") + g("nr"), "12");
    EXPECT_EQ(g("d6"), "0");
    EXPECT_FALSE(std::filesystem::exists(folder / "rien.pao"));
    // A file that cannot be written is reported as not saved.
    EXPECT_EQ(g("xf") + g("df") + g("rf"), "000");
}

TEST_F(PageLayout, PagepaoRestructuresPagesAndMovesThemThroughFilesAndTexts)
{
    ASSERT_TRUE(start({ "PAO(C,p,a,1,1,0,0,5,5,x)", "PAO(C,p,b,1,2,0,0,5,5,x)", "PAO(C,q,c,3,1,0,0,5,5,x)",
        "PAO(C,r,Titre,7,4,0,0,5,5,x)", "PAGEPAO(A,pc,ph)", "PAGEPAO(B,7,fc,fh)", "PAGEPAO(E,pe)", "PAGEPAO(A,pc2,ph2)",
        "PAGEPAO(J,3,j3)", "PAGEPAO(K,3,4,k34)", "PAGEPAO(L,Q,lq)", "PAGEPAO(M,1,m1$)", "PAGEPAO(N,1,plan,n1)",
        "PAGEPAO(O,3,TITRE,o3)", "PAGEPAO(Q,3,4,Legende,q)", "PAGEPAO(P,3,4,pq$)", "PAGEPAO(F,3,f3)",
        "PAGEPAO(G,1,,g1)", "PAGEPAO(M,4,m4$)", "PAGEPAO(I,1,4,i)", "PAGEPAO(R,1,page.pao,r1)", "PAGEPAO(R,9,page9.pao,r9)",
        "PAGEPAO(U,1,u$)", "PAGEPAO(X,page.pao,xt$,xr)", "PAGEPAO(S,page.pao,,s)", "PAGEPAO(M,5,m5$)",
        "PAGEPAO(T,page.pao,2,neuf,t)", "PAGEPAO(T,page.pao,9,neuf,t9)", "PAGEPAO(V,u$,B,v)", "PAGEPAO(V,0,B,vz)",
        "PAGEPAO(W,1, w ,u$,w)", "PAGEPAO(A,fin,haut)", "PAGEPAO(D,1,1,d)", "PAGEPAO(C,1,c)", "PAGEPAO(C,1,c0)",
        "PAGEPAO(H,2,1,,h)", "PAGEPAO(X,absent.pao,xa$,xa)" }));
    EXPECT_EQ(g("pc") + "," + g("ph"), "3,7");
    EXPECT_EQ(g("fc") + "," + g("fh"), "1,4");
    EXPECT_EQ(g("pe") + "," + g("pc2") + "," + g("ph2"), "3,3,3");
    EXPECT_EQ(g("j3") + g("k34"), "11");
    EXPECT_EQ(g("lq"), "2");
    EXPECT_EQ(g("m1$"), "p");
    EXPECT_EQ(g("n1"), "1");
    EXPECT_EQ(g("o3"), "4");
    EXPECT_EQ(g("q") + g("pq$"), "1Legende");
    EXPECT_EQ(g("f3"), "1");
    EXPECT_EQ(g("g1"), "4");
    EXPECT_EQ(g("m4$"), "Clone : 1");
    EXPECT_EQ(g("i"), "1");
    EXPECT_EQ(g("r1") + g("r9"), "10");
    EXPECT_FALSE(std::filesystem::exists(folder / "page9.pao"));
    // Page 1 now holds the clone's two frames: the file holds them as stored.
    const std::string file = fileBytes(folder / "page.pao");
    EXPECT_TRUE(file.starts_with("2\r\n1:1|Clone : 1|a|")) << file;
    EXPECT_EQ(g("xt$"), g("u$"));
    EXPECT_EQ(g("xr"), "1");
    EXPECT_TRUE(g("u$").starts_with("2|1:1|Clone : 1|a|"));
    EXPECT_EQ(g("s"), "5");
    EXPECT_EQ(g("m5$"), "--------");
    EXPECT_EQ(g("t") + g("t9"), "10");
    EXPECT_EQ(g("v"), "7");
    EXPECT_EQ(g("vz"), "0");
    EXPECT_EQ(g("w"), "1");
    EXPECT_EQ(g("fin") + "," + g("haut"), "8,8");
    EXPECT_EQ(g("d") + g("c") + g("c0"), "110");
    EXPECT_EQ(g("h"), "1");
    EXPECT_EQ(g("xa"), "0");
}

TEST_F(PageLayout, ActivepaoSetsFramesLayersAndHiddenLayers)
{
    ASSERT_TRUE(start({ "PAO(C,p,a,1,1,0,0,5,5,x)", "PAO(C,p,b,1,2,0,0,5,5,x)", "PAO(C,p,c,11,1,0,0,5,5,x)",
        "ACTIVEPAO(A,1,1,0)", "ACTIVEPAO(B,1,1,v)", "ACTIVEPAO(C,1,1,7)", "ACTIVEPAO(D,1,1,ac)", "ACTIVEPAO(G,1,1,5,40000,g0)",
        "ACTIVEPAO(E,1,1,4)", "ACTIVEPAO(F,1,1,act)", "ACTIVEPAO(G,1,1,5,40000,g)", "ACTIVEPAO(H,1,1,hk,ha)",
        "ACTIVEPAO(I,1,1,3,i)", "ACTIVEPAO(I,1,2,300,i2)", "ACTIVEPAO(J,1,2,j)", "ACTIVEPAO(I,9,9,1,i0)",
        "ACTIVEPAO(L,1,lc,ll,lh)", "ACTIVEPAO(K,1,k)", "ACTIVEPAO(L,1,kc,kl,kh)", "ACTIVEPAO(M,1,1,m)",
        "ACTIVEPAO(N,30,0,1)", "ACTIVEPAO(O,24,1,o)", "ACTIVEPAO(P,25)", "ACTIVEPAO(O,24,1,op)",
        "ACTIVEPAO(R,1,2,4,6, copie ,r)", "PAO(D,4,rn$,rc$,rp,rf)", "ACTIVEPAO(Q,1,2,q)", "PAO(B,nq)", "ACTIVEPAO(B,1,2,gone)" }));
    EXPECT_EQ(g("v") + g("ac") + g("g0") + g("act"), "0104");
    EXPECT_EQ(g("g"), "1");
    EXPECT_EQ(g("hk") + "," + g("ha"), "10,-25536");
    EXPECT_EQ(g("i") + g("i2") + g("j") + g("i0"), "112550");
    EXPECT_EQ(g("lc") + "," + g("ll") + "," + g("lh"), "2,3,255");
    EXPECT_EQ(g("k") + "," + g("kc") + "," + g("kl") + "," + g("kh"), "1,2,1,2");
    EXPECT_EQ(g("m"), "1");
    EXPECT_EQ(g("o") + g("op"), "10");
    EXPECT_EQ(g("r"), "1");
    EXPECT_EQ(g("rn$") + "/" + g("rc$") + "/" + g("rp") + "/" + g("rf"), "copie/b/4/1");
    EXPECT_EQ(g("q") + g("nq"), "13");
    EXPECT_EQ(g("gone"), "0");
}

TEST_F(PageLayout, BanksAndTheFrameListAreEmptyInTheNextRunWhileShownPagesStay)
{
    ASSERT_TRUE(start({ "PAO(C,p,a,1,1,0,0,5,5,x)", "BANQUEPAO(A,1,1,b)", "DIRECTPAO(A,3,7)", "ACTIVEPAO(N,2,5,1)" }));
    EXPECT_EQ(g("b"), "1");
    // The next run has a window of its own.
    run.engine.RunWindow = nullptr;
    run.engine.closeRunResources();
    run.engine.InitRuntime();
    test::TestHost next;
    next.install = folder;
    run.engine.RunWindow = &next;
    EXPECT_TRUE(start({ "PAO(B,n)", "BANQUEPAO(C,1,c)", "DIRECTPAO(D,3,sp,sl)", "ACTIVEPAO(O,2,5,o)" }));
    EXPECT_EQ(g("n") + g("c") + g("sp") + g("sl") + g("o"), "00701");
    run.engine.RunWindow = &host;
}

// Fill, border, picture, wrapped text and two layers, as the renderer fixes them.
TEST_F(PageLayout, APageIsDrawnWithFillsBordersAPictureTextAndLayers)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    ASSERT_TRUE(picture.save(QString::fromStdString((folder / "rouge.png").string())));
    ASSERT_TRUE(start({ "PAO(C,p,rouge,1,1,50,20,30,30,x)", "ACTIVEPAO(I,1,1,2,i)", "PAO(I,1,1,255)",
                          "PAO(C,p,bleu,1,2,10,10,100,60,x)", "PAO(I,1,2,16711680)", "PAO(K,1,2,1,3,65280)",
                          "PAO(C,p,image,1,3,150,10,40,40,x)", "PAO(I,1,3,65535)", "PAO(M,1,3,rouge.png,m)",
                          "PAO(N,1,3,0,1,0,0)", "PAO(C,p,texte,1,4,10,100,200,80,x)", "PAO(P,1,4,Bonjour,pp)",
                          "PAO(T,1,4,Arial,12,1,0,0,0)", "PAO(Q,1,4,0,0,0,180)", "PAO(C,p,cache,1,5,220,100,50,50,x)",
                          "ACTIVEPAO(A,1,5,0)", "PAO(I,1,5,0)", "PAO(C,p,autre,2,1,0,0,300,200,x)", "PAO(V,0,1,3,v)" },
        { procedureLines({ "!\tContour", "PAO(V,0,1,0,vo)" }), procedureLines({ "!\tCache", "ACTIVEPAO(N,0,2,1)", "PAO(V,0,1,3,vh)" }),
            procedureLines({ "!\tSeul", "PAO(W,0,1,3,2,wh)", "DIRECTPAO(D,0,hp,hl)", "ACTIVEPAO(P,0)", "PAO(W,0,1,3,2,ws)",
                "DIRECTPAO(D,0,sp,sl)" }) }));
    host.windowControl().show();
    EXPECT_EQ(g("m") + g("v"), "11");
    const QRgb red = 0xFF0000, blue = 0x0000FF, green = 0x00FF00, yellow = 0xFFFF00, white = 0xFFFFFF;
    // The higher layer covers the lower one, whatever their order in the list.
    EXPECT_EQ(pixel(60, 30), red);
    EXPECT_EQ(pixel(30, 40), blue);
    // A 3-pixel border centred on the frame's edges, over the fill.
    for (const int x : { 9, 10, 11 })
        EXPECT_EQ(pixel(x, 40), green) << x;
    EXPECT_EQ(pixel(8, 40), white);
    EXPECT_EQ(pixel(12, 40), blue);
    EXPECT_EQ(pixel(50, 70), green);
    // The picture centred across the frame at its natural size; its black lets the fill show.
    EXPECT_EQ(pixel(162, 12), red);
    EXPECT_EQ(pixel(175, 12), yellow);
    EXPECT_EQ(pixel(155, 12), yellow);
    EXPECT_EQ(pixel(165, 25), yellow);
    // The text on its first line, 8 pixels in and 4 down.
    int ink = 0, below = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 10; x <= 210; ++x)
            if (pixel(x, y) != white)
                ++(y < 130 ? ink : below);
    EXPECT_GT(ink, 20);
    EXPECT_EQ(below, 0);
    for (int y = 100; y < 130; ++y)
        for (int x = 10; x < 18; ++x)
            ASSERT_EQ(pixel(x, y), white) << x << "," << y;
    // A frame that is not visible is not drawn, not even its fill.
    EXPECT_EQ(pixel(240, 130), white);
    // What the frame shows on the screen is that drawing.
    const QImage shown = pictureFrame(host, 0)->grab().toImage();
    EXPECT_EQ(shown.pixel(60, 30) & 0xFFFFFF, red);
    EXPECT_EQ(shown.pixel(162, 12) & 0xFFFFFF, red);
    shown.save(QString::fromStdString((qaros::test::outputFolder() / "page_layout.png").string()));

    // The outline view: every frame, the hidden one too, dotted and filled with the back colour.
    ASSERT_TRUE(program.runProcedure(20, 0));
    EXPECT_EQ(g("vo"), "1");
    int dots = 0;
    for (int x = 220; x <= 270; ++x)
        dots += pixel(x, 100) == 0 ? 1 : 0;
    EXPECT_GT(dots, 10);
    EXPECT_LT(dots, 45);
    EXPECT_EQ(pixel(75, 45), white);
    EXPECT_EQ(pixel(260, 140), white);

    // A layer hidden on the box is left out, and drawing it alone draws nothing.
    ASSERT_TRUE(program.runProcedure(30, 0));
    EXPECT_EQ(g("vh"), "1");
    EXPECT_EQ(pixel(60, 30), blue);
    ASSERT_TRUE(program.runProcedure(40, 0));
    EXPECT_EQ(g("wh") + g("hp") + g("hl"), "000");
    // Drawn alone, the layer shows without the ones below it.
    EXPECT_EQ(g("ws") + g("sp") + g("sl"), "112");
    EXPECT_EQ(pixel(60, 30), red);
    EXPECT_EQ(pixel(30, 40), white);
}

// PAO M lower-cases the whole path: a picture named by the install folder's own path, capitals,
// accents and a blank in it, is still found, and the page shows it.
TEST_F(PageLayout, APictureNamedByTheInstallFoldersPathIsShownThoughPaoLowerCasesIt)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(qttext::pathToQString(folder / "Rouge \u00c9t\u00e9.PNG")));
    // The path as INFOSKIV A gives the install folder.
    ASSERT_TRUE(start({ "p$(X," + base::fileNameText(folder).bytes() + "/Rouge \xC9t\xE9.PNG)", "PAO(C,p,image,1,1,50,20,30,30,x)",
        "PAO(I,1,1,65535)", "PAO(M,1,1,p$,m)", "PAO(S,1,1,sp$,st$)", "PAO(V,0,1,3,v)" }));
    host.windowControl().show();
    EXPECT_EQ(g("m") + g("v"), "11");
    EXPECT_EQ(g("sp$"), base::lowerCase(base::fileNameText(folder).bytes()) + "/rouge \xE9t\xE9.png");
    // The picture at the frame's top left at its natural size, the fill around it.
    EXPECT_EQ(pixel(54, 24), 0xFF0000u);
    EXPECT_EQ(pixel(65, 35), 0xFFFF00u);
}

TEST_F(PageLayout, InPlaceEditsKeepTheFramesLengthLimitAndCanBeDroppedOrRefused)
{
    test::writeEditableFrame(folder / "edit.pao", 5);
    ASSERT_TRUE(start({ "PAO(X,1,edit.pao,x)", "PAO(V,0,1,3,v)", "DIRECTPAO(J,0,1,1)" },
        { procedureLines({ "!\tAnnule", "DIRECTPAO(K,0)", "PAO(S,1,1,p$,t$)", "DIRECTPAO(K,1)", "DIRECTPAO(G,0,1,1,1)",
              "DIRECTPAO(H)", "DIRECTPAO(I,m)", "DIRECTPAO(G,0,1,1,1)", "DIRECTPAO(G,0,1,1,0)", "DIRECTPAO(I,m0)",
              "PAO(F,1,1,l,t,w,h)" }),
            procedureLines({ "!\tCouches", "ACTIVEPAO(I,1,1,2,i)", "DIRECTPAO(B,0,1)", "DIRECTPAO(E,0,20,20,bp,bf)",
                "DIRECTPAO(B,0,2)", "DIRECTPAO(E,0,20,20,cp,cf)", "ACTIVEPAO(N,0,2,1)", "DIRECTPAO(E,0,20,20,dp,df)",
                "ACTIVEPAO(P,0)", "DIRECTPAO(C)", "DIRECTPAO(D,0,zp,zl)" }),
            procedureLines({ "!\tAbsente", "DIRECTPAO(A,0,1)", "ACTIVEPAO(E,1,1,4)", "ACTIVEPAO(G,1,1,640,3,g)", "DIRECTPAO(J,0,1,1)" }) }));
    host.windowControl().show();
    EXPECT_EQ(g("x") + g("v"), "11");
    forms::Control* editor = host.namedControl("EDitpao");
    ASSERT_TRUE(editor && editor->isShownFlag());
    auto* edit = editor->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->text(), "ab");
    edit->selectAll();
    QTest::keyClicks(edit, "abcdefgh");
    EXPECT_EQ(edit->text(), "abcde");

    ASSERT_TRUE(program.runProcedure(20, 0));
    EXPECT_FALSE(editor->isShownFlag());
    EXPECT_EQ(editor->property("MaxLength").toNumber(), 0);
    EXPECT_EQ(g("t$"), "ab");
    EXPECT_EQ(g("m") + g("m0"), "00");
    EXPECT_FALSE(selectionShape(host, 0)->isShownFlag());
    EXPECT_FALSE(frameLine(host, 3, 0)->isShownFlag());
    EXPECT_EQ(g("l") + "," + g("t") + "," + g("w") + "," + g("h"), "10,10,100,30");

    // Only frames of the shown layer, and of no layer hidden on the box, are hit.
    ASSERT_TRUE(program.runProcedure(30, 0));
    EXPECT_EQ(g("bp") + g("bf") + g("cp") + g("cf") + g("dp") + g("df") + g("zp") + g("zl"), "00110000");

    // A click procedure that is not there stops the run with error 5.
    EXPECT_FALSE(program.runProcedure(40, 0));
    EXPECT_EQ(g("g"), "1");
    EXPECT_EQ(run.engine.ScriptError, 5);
}

// A page drawn again and again while the folder of its frame's picture is swapped with a link to
// a folder outside holding a blue picture of the same name: only the red one inside is ever drawn.
TEST_F(PageLayout, AFramesPictureIsNeverDrawnThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    const QString name = QString::fromUtf8("image \u00e9t\u00e9.png");
    std::filesystem::create_directories(folder / "bascule");
    std::filesystem::create_directories(outside);
    for (const auto& [place, colour] : { std::pair { folder / "bascule", Qt::red }, std::pair { outside, Qt::blue } }) {
        QImage picture(20, 20, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(place.string()) + "/" + name));
    }
    ASSERT_TRUE(start({ "PAO(C,p,image,1,1,50,50,40,40,x)", "PAO(M,1,1,bascule/image \xE9t\xE9.png,m)" },
        { procedureLines({ "!\tDessine", "PAO(V,0,1,2,v)" }) }));
    ASSERT_EQ(g("m"), "1");
    int blue = 0, red = 0;
    {
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            ASSERT_TRUE(program.runProcedure(20, 0));
            blue += pixel(60, 60) == 0x0000FF;
            red += pixel(60, 60) == 0xFF0000;
        }, [&] { return red > 0; });
    }
    std::filesystem::remove_all(outside);
    EXPECT_EQ(blue, 0) << "the picture outside was drawn";
    EXPECT_GT(red, 0) << "the picture inside was never drawn";
}

// Frame, bank and page files saved and loaded again and again while their folder is swapped with a
// link to a folder outside holding files of three frames under the same names: those are never
// written, nothing is made beside them and their frames are never loaded. A save replaces an older
// file whole; frames whose text holds a "|" are not saved and leave the old file.
TEST_F(PageLayout, FrameFilesNeverGoThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(folder / "bascule");
    std::filesystem::create_directories(outside);
    const std::string threeFrames = layout::frameFileBytes({ layout::createdFrame("dehors", "a", 1, 1, 0, 0, 5, 5),
        layout::createdFrame("dehors", "b", 1, 2, 0, 0, 5, 5), layout::createdFrame("dehors", "c", 1, 3, 0, 0, 5, 5) });
    const char* const names[] = { "Cadres \u00c9t\u00e9.pao", "Banque \u00c9t\u00e9.pao", "Page \u00c9t\u00e9.pao" };
    for (const char* name : names)
        writeFileBytes(outside / name, threeFrames);
    writeFileBytes(folder / "Ancien.pao", std::string(5000, 'x'));
    ASSERT_TRUE(start({ "PAO(C,plan,titre,1,1,10,20,100,50,p)", "BANQUEPAO(A,1,3,b)", "PAO(X,0,ancien.pao,xa)" },
        { procedureLines({ "!\tBascule", "PAO(X,0,bascule/cadres \xE9t\xE9.pao,xs)", "BANQUEPAO(D,3,0,bascule/banque \xE9t\xE9.pao,bs)",
              "PAGEPAO(R,1,bascule/page \xE9t\xE9.pao,ps)", "PAO(X,1,bascule/cadres \xE9t\xE9.pao,xl)", "PAO(B,n)",
              "BANQUEPAO(D,5,1,bascule/banque \xE9t\xE9.pao,bl)", "BANQUEPAO(A,0,5,r)", "PAO(B,m)", "BANQUEPAO(B,5)" }),
            procedureLines({ "!\tBarre", "PAO(P,1,1,oui|non,pp)", "PAO(X,0,ancien.pao,xb)" }) }));
    EXPECT_EQ(g("xa"), "1");
    const std::string saved = fileBytes(folder / "Ancien.pao");
    EXPECT_TRUE(saved.starts_with("1\r\n1:1|plan|titre|")) << saved.substr(0, 40);
    EXPECT_LT(saved.size(), 5000u) << "the older file was not replaced whole";

    int outsideLoaded = 0, insideLoaded = 0;
    {
        const qaros::test::FolderSwapper swapper(folder / "bascule", outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            ASSERT_TRUE(program.runProcedure(20, 0));
            outsideLoaded += g("n") == "3" || g("m") == "3";
            insideLoaded += g("xl") == "1" || g("bl") == "1";
        }, [&] { return insideLoaded > 0; });
    }
    std::vector<std::string> outsideLeft;
    for (const char* name : names)
        outsideLeft.push_back(fileBytes(outside / name));
    const auto outsideFiles = std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator());
    std::filesystem::remove_all(outside);
    for (const std::string& left : outsideLeft)
        EXPECT_EQ(left, threeFrames) << "a file outside was written";
    EXPECT_EQ(outsideFiles, 3) << "a file was made outside";
    EXPECT_EQ(outsideLoaded, 0) << "frames outside were loaded";
    EXPECT_GT(insideLoaded, 0) << "the files inside were never loaded";

    ASSERT_TRUE(program.runProcedure(30, 0));
    EXPECT_EQ(g("xb"), "0");
    EXPECT_EQ(fileBytes(folder / "Ancien.pao"), saved);
}

}
