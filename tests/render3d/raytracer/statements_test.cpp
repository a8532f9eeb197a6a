// Kiv programs build ray-traced scenes with every statement in an offscreen run window,
// read the values back and render them.

#include "window_run.h"

#include "runwindow/statements/surfaces/picture_frames.h"

#include "base/text_encoding.h"
#include "forms/picture_box.h"
#include "forms/progress_bar.h"
#include "gfx/picture.h"
#include "support/test_output.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <thread>

namespace {

using namespace runwindow;

// Wraps the statements of one test into a complete program: a header line, a 640 x 480 page, the
// given lines in order, then the closing statement. Lines end in CR LF, and an empty list still
// gives a valid frame around nothing.
std::string block(const std::vector<std::string>& lines)
{
    std::string text = "!\tKIV\r\nPAGE(A,640,480)\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

// Fixture shared by the tests below. They put any input files into the folder, call start() with
// the program's lines, then read the outcome through expect(), pixel() or the window's controls.
// The folder is taken from the run held by the WindowRun base, which is constructed before this
// member.
struct RayStatements : ::testing::Test, test::WindowRun {
    const std::filesystem::path folder = run.engine.InstallFolder;

    // Hides the base's start() and builds the program text through block(). The temp folder is
    // created first; create_directories accepts one that is already there.
    bool start(const std::vector<std::string>& lines)
    {
        std::filesystem::create_directories(folder / "temp");
        return WindowRun::start({ block(lines) }, workInInstallFolder());
    }
    // Compares program variables as text, so numbers must be written as the program formats them,
    // such as "1.570796327". The name is added to the failure message because all comparisons
    // share one source line.
    void expect(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values)
            EXPECT_EQ(run.global(name), value) << name;
    }
    // Reads a frame's pixel, counting from 0. The alpha byte is forced to 255 because qRgb()
    // yields opaque values, and a differing alpha would fail the comparison even with equal
    // colours.
    QRgb pixel(int frame, int x, int y) { return pictureFrame(*window, frame)->surface().image().pixel(x, y) | 0xFF000000; }
};

// The order of the statements matters: the same call appears before the scene is opened, while it
// is open, and after it is reopened or closed, each time storing its answer under a new name.
TEST_F(RayStatements, TheSceneItsMaterialsAndLightsAreBuiltAndReadBack)
{
    ASSERT_TRUE(start({ "MATIERE3R(A,bois,m0)", "SPOT3R(A,soleil,s0)", "SCENE3R(B,o0)", "SCENE3R(A,1)", "SCENE3R(B,o1)",
        "SCENE3R(K,7.6)", "SCENE3R(L,k)", "SCENE3R(E,0,1,2,3)", "SCENE3R(F,0,ex,ey,ez)", "SCENE3R(F,1,tx,ty,tz)",
        "SCENE3R(H,roll)", "SCENE3R(I,0)", "SCENE3R(J,p)", "SCENE3R(M,0.5)", "SCENE3R(N,w)", "SCENE3R(O,20)",
        "SCENE3R(P,sc)", "SCENE3R(C,0.01,2,0.5)", "SCENE3R(D,bf,bc,bb)",
        "MATIERE3R(A,  Bois ,m1)", "MATIERE3R(A,bois,m2)", "MATIERE3R(B,nm)", "MATIERE3R(E,bois,300,-5,12.9,e)",
        "MATIERE3R(F,bois,r,g,b,f)", "MATIERE3R(G,bois,0.35,0.2,1.5,gg)", "MATIERE3R(H,bois,cr,ct,cn,h)",
        "MATIERE3R(C,verre,c0)", "MATIERE3R(D,bois,d)", "MATIERE3R(B,nm2)", "MATIERE3R(F,bois,r2,g2,b2,f2)",
        "SPOT3R(A,soleil,s1)", "SPOT3R(A,lune,s2)", "SPOT3R(E,lune,1,2,3,se)", "SPOT3R(F,lune,lx,ly,lz,sf)",
        "SPOT3R(G,lune,0.5,0.6,0.7,sg)", "SPOT3R(H,lune,ir,ig,ib,sh)", "SPOT3R(I,lune,0.1,si)", "SPOT3R(J,lune,lk,sj)",
        "SPOT3R(K,lune,0,sk)", "SPOT3R(L,lune,ombre,sl)", "SPOT3R(C,Lune,sc0)", "SPOT3R(D,soleil,sd)", "SPOT3R(B,sb)",
        "SCENE3R(A,1)", "SCENE3R(L,k2)", "SPOT3R(B,sb2)", "SCENE3R(A,0)", "SCENE3R(B,o2)", "SCENE3R(H,roll0)" }));
    // Colours are clamped and truncated: 300, -5 and 12.9 read back as 255, 0 and 12. Names match
    // whatever their case and outer spaces, so "  Bois " and "bois" count as two materials of one
    // name. Reopening the scene drops its lights (sb2 is 0) and puts the value set to 7.6 back to
    // 8.
    expect({ { "m0", "0" }, { "s0", "0" }, { "o0", "0" }, { "o1", "1" }, { "k", "7.6" }, { "ex", "1" }, { "ez", "3" },
        { "tx", "0" }, { "ty", "-1" }, { "tz", "0" }, { "roll", "1.570796327" }, { "p", "0" }, { "w", "0.5" },
        { "sc", "20" }, { "bf", "0.01" }, { "bc", "2" }, { "bb", "0.5" }, { "m1", "1" }, { "m2", "1" }, { "nm", "2" },
        { "e", "1" }, { "r", "255" }, { "g", "0" }, { "b", "12" }, { "f", "1" }, { "gg", "1" }, { "cr", "0.35" },
        { "ct", "0.2" }, { "cn", "1.5" }, { "h", "1" }, { "c0", "0" }, { "d", "1" }, { "nm2", "1" },
        // The second material of that name is found after the first is removed.
        { "r2", "0" }, { "f2", "1" }, { "s1", "1" }, { "s2", "2" }, { "se", "1" }, { "lx", "1" }, { "lz", "3" },
        { "ir", "0.5" }, { "ib", "0.7" }, { "lk", "0.1" }, { "sj", "1" }, { "ombre", "0" }, { "sl", "1" },
        { "sc0", "1" }, { "sd", "1" }, { "sb", "1" }, { "k2", "8" }, { "sb2", "0" }, { "o2", "0" }, { "roll0", "0" } });
}

TEST_F(RayStatements, ShapesFromSlotsAndAFreePolyhedronRenderIntoAFrame)
{
    // Slots are filled step by step and only then added to the scene: K for spheres, Q for
    // cylinders. The free polyhedron needs its corner list sized with E before F can set corners.
    // Corner 1 is set twice and the later place counts; the move by 3 in z is given before the
    // final corners and still applies to them.
    ASSERT_TRUE(start({ "SPHERE3R(A)", "CYLINDRE3R(A)", "POLYEDRE3R(A)", "IMAGE(A,0,0,0,41,41,0,0,0,16777215,30,7)",
        "SCENE3R(A,1)", "SCENE3R(E,0,5,0,0)", "SCENE3R(E,1,0,0,0)", "SCENE3R(I,0)", "SCENE3R(O,10)",
        "MATIERE3R(A,mat,x)", "MATIERE3R(E,mat,200,100,50,x)", "SPOT3R(A,l,x)", "SPOT3R(E,l,10,0,0,x)", "SPOT3R(G,l,1,1,1,x)",
        "SPHERE3R(K,3,k0)", "SPHERE3R(C,3,0,0,0)", "SPHERE3R(E,3,1)", "SPHERE3R(G,3,absente,g0)", "SPHERE3R(G,3,MAT,g1)",
        "nom$(X,)", "SPHERE3R(H,3,nom$)", "SPHERE3R(I,80,aucune,0.5,0.25,i)", "SPHERE3R(J,64,th,ph,tex$)",
        "SPHERE3R(D,3,cx,cy,cz)", "SPHERE3R(F,3,rad)", "SPHERE3R(K,3,k1)",
        "CYLINDRE3R(C,1,0,3,0)", "CYLINDRE3R(E,1,0.5,2)", "CYLINDRE3R(G,1,0,0)", "CYLINDRE3R(I,1,0.6)", "CYLINDRE3R(J,1,cl)",
        "CYLINDRE3R(I,2,0.5)", "CYLINDRE3R(J,2,cl2)", "CYLINDRE3R(K,1,plus-tard,ck)", "CYLINDRE3R(L,1,nomc$)",
        "CYLINDRE3R(Q,1,q0)", "CYLINDRE3R(K,1,mat,ck2)", "CYLINDRE3R(M,1,0.3)", "CYLINDRE3R(N,1,ph1)",
        "CYLINDRE3R(O,1,bois,co)", "CYLINDRE3R(P,1,tex1$)", "CYLINDRE3R(F,1,cr,chh)", "CYLINDRE3R(H,1,ca,cb)",
        "CYLINDRE3R(D,1,dx,dy,dz)", "CYLINDRE3R(Q,1,q1)",
        "POLYEDRE3R(C,2,0,-3,0)", "POLYEDRE3R(E,2,0,2,2,2)", "POLYEDRE3R(E,2,2,1,1,1)", "POLYEDRE3R(F,2,0,ax,ay,az)",
        "POLYEDRE3R(F,2,1,bx,by,bz)", "POLYEDRE3R(G,2,0,0,0)", "POLYEDRE3R(H,2,a1,a2,a3)", "POLYEDRE3R(I,2,mat,pi)",
        "POLYEDRE3R(J,2,nom2$)", "POLYEDRE3R(K,2,bois,pk)", "POLYEDRE3R(L,2,tex2$)", "POLYEDRE3R(D,2,px,py,pz)",
        "POLYEDRE3R(M,2,9,pm)",
        "OBJET3R(C,mat,oc0)", "OBJET3R(A,1)", "OBJET3R(E,3)", "OBJET3R(F,1,0,0,9)", "OBJET3R(B,0,0,3,0,0,0)",
        "OBJET3R(C,mat,oc1)", "OBJET3R(D,bois,od)", "OBJET3R(F,1,0,-1,-1.8)", "OBJET3R(F,2,0,1,-1.8)", "OBJET3R(F,3,0,0,-1)",
        "OBJET3R(G,1)", "OBJET3R(H,1,1,2,3,0)", "OBJET3R(I)", "SCENE3R(R,10,10,200,12,1,1,0,16777215,255)",
        "SCENE3R(Q,0)", "SPHERE3R(B,3)", "SPHERE3R(F,3,rad0)" }));
    // Adding a shape answers 0 until its slot is complete (k0, q0) and 1 afterwards (k1, q1). A
    // name not known yet answers 0 but is kept, as nomc$ shows. Slot 80 is stored as slot 64, from
    // where its values are read back. The flag given as 0.6 reads 1, while 0.5 reads 0.
    expect({ { "k0", "0" }, { "g0", "0" }, { "g1", "1" }, { "nom$", "mat" }, { "i", "0" }, { "th", "0.5" },
        { "ph", "0.25" }, { "tex$", "aucune" }, { "cx", "0" }, { "rad", "1" }, { "k1", "1" }, { "cl", "1" },
        { "cl2", "0" }, { "ck", "0" }, { "nomc$", "plus-tard" }, { "q0", "0" }, { "ck2", "1" }, { "ph1", "0.3" }, { "co", "0" },
        { "tex1$", "bois" }, { "cr", "0.5" }, { "chh", "2" }, { "dy", "3" }, { "q1", "1" }, { "ax", "2" },
        { "az", "2" }, { "bx", "1" }, { "bz", "1" }, { "pi", "1" }, { "nom2$", "mat" }, { "pk", "0" }, { "py", "-3" },
        { "pm", "1" }, { "oc0", "0" }, { "oc1", "1" }, { "od", "0" }, { "rad0", "0" } });
    // Pixel (20, 20) looks straight along -x at the lit sphere: colour + 10 per channel.
    EXPECT_EQ(pixel(0, 19, 19), qRgb(210, 110, 60));
    // The free triangle, moved up by 3, at z = 1.5 above the sphere: 10 / sqrt(102.25) of the light.
    EXPECT_EQ(pixel(0, 19, 4), qRgb(208, 109, 59));
    // The corner, 1.9 units off the axis each way, shows the background.
    EXPECT_EQ(pixel(0, 0, 40), qRgb(0, 0, 0));
    // The progress bar went to the last row.
    const forms::Control* bar = window->control("XRay3d");
    // Stops here when the control does not exist, since the next lines dereference it. Its maximum
    // is the picture's height, 41 rows.
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isShownFlag());
    EXPECT_EQ(bar->property("Max").toNumber(), 41);
    EXPECT_EQ(bar->property("Value").toNumber(), 41);
}

// A texture takes its name from the file name without the extension, in any case. One loaded
// before the scene is opened is not found yet (b0 is 0), but is found once the scene is open (b1
// is 1).
TEST_F(RayStatements, TexturesAreLoadedFoundCopiedAndSaved)
{
    QImage wood(4, 4, QImage::Format_RGB32);
    wood.fill(qRgb(120, 80, 40));
    ASSERT_TRUE(gfx::savePicture(wood, folder / "Bois.png", gfx::Png));
    const std::string f = base::fileNameText(folder).bytes();
    // The folder's path goes unquoted into the statements, in the bytes that fileNameText() gives
    // for program text.
    ASSERT_TRUE(start({ "TEXTURE3R(I,i0)", "TEXTURE3R(D," + f + ",Bois.png,d1)", "TEXTURE3R(B,bois,b0)",
        "TEXTURE3R(D," + f + ",Bois.png,d2)", "TEXTURE3R(E,ciel,e0)", "SCENE3R(A,1)", "TEXTURE3R(B,Bois,b1)",
        "TEXTURE3R(H,40,h1)", "TEXTURE3R(H,5,h2)", "TEXTURE3R(I,i1)", "TEXTURE3R(E,ciel,e1)",
        "TEXTURE3R(D," + f + ",absent.png,d3)", "IMAGE(A,1,0,0,8,8,0,0,0,255,30,7)", "TEXTURE3R(F,1,1,bois,f1)",
        "TEXTURE3R(F,0,1,ciel,f0)", "TEXTURE3R(G,bois," + f + ",g1)", "TEXTURE3R(G,rien," + f + ",g0)",
        "TEXTURE3R(C,bois,c1)", "TEXTURE3R(B,bois,b2)", "TEXTURE3R(A)", "TEXTURE3R(B,ciel,b3)" }));
    // Loading a name that is already held answers 0 (d2), as does a file that does not exist (d3).
    // Asking for 40 or for 5 both give 32. After the removal with C, bois is no longer found (b2).
    expect({ { "i0", "0" }, { "d1", "1" }, { "b0", "0" }, { "d2", "0" }, { "e0", "0" }, { "b1", "1" }, { "h1", "32" },
        { "h2", "32" }, { "i1", "32" }, { "e1", "1" }, { "d3", "0" }, { "f1", "1" }, { "f0", "1" }, { "g1", "1" },
        { "g0", "0" }, { "c1", "1" }, { "b2", "0" }, { "b3", "0" } });
    EXPECT_EQ(pixel(1, 2, 2), qRgb(120, 80, 40));
    const QImage saved = gfx::loadPicture(folder / "bois.bmp");
    // The size is asserted first so that the pixel below is not read from an empty or smaller
    // image.
    ASSERT_EQ(saved.size(), QSize(4, 4));
    EXPECT_EQ(saved.pixel(1, 1) | 0xFF000000, qRgb(120, 80, 40));
}

// Renders into the held pixel buffer, first with a material changed after the sphere was added,
// then in a reopened scene with a textured sphere. The second scene sets neither radius nor
// material name for slot 1: the slot keeps those from the first.
TEST_F(RayStatements, AScenePaintsThePixelBufferWithItsTexturesAndLatestMaterials)
{
    QImage wood(4, 4, QImage::Format_RGB32);
    wood.fill(qRgb(120, 80, 40));
    ASSERT_TRUE(gfx::savePicture(wood, folder / "bois.png", gfx::Png));
    ASSERT_TRUE(start({ "SPHERE3R(A)", "IMAGE(A,2,0,0,41,41,0,0,0,16777215,30,7)", "SCENE3R(A,1)", "SCENE3R(E,0,5,0,0)",
        "SCENE3R(E,1,0,0,0)", "SCENE3R(I,0)", "SCENE3R(O,10)", "MATIERE3R(A,mat,x)", "MATIERE3R(E,mat,200,100,50,x)", "SPOT3R(A,l,x)",
        "SPOT3R(E,l,10,0,0,x)", "SPOT3R(G,l,1,1,1,x)", "SPHERE3R(E,1,1)", "SPHERE3R(G,1,mat,x)", "SPHERE3R(K,1,x)",
        // No buffer held: nothing happens.
        "SCENE3R(Q,25)", "IMAGEDX(A,0,2,ok)",
        // Changed after the sphere was made: the sphere shows the new colour.
        "MATIERE3R(E,mat,100,40,20,x)", "SCENE3R(Q,25)", "IMAGEDX(F,0,20,20,r,g,b)", "IMAGEDX(F,0,1,1,r0,g0,b0)",
        "SCENE3R(A,1)", "SCENE3R(E,0,5,0,0)", "SCENE3R(E,1,0,0,0)", "SCENE3R(I,0)", "MATIERE3R(A,mat,x)",
        "SPOT3R(A,l,x)", "SPOT3R(E,l,10,0,0,x)", "SPOT3R(G,l,1,1,1,x)", "TEXTURE3R(A)", "TEXTURE3R(D," + base::fileNameText(folder).bytes() + ",bois.png,t)",
        "SPHERE3R(I,1,bois,0,0,i)", "SPHERE3R(K,1,x)", "SCENE3R(Q,25)", "IMAGEDX(F,0,20,20,tr,tg,tb)" }));
    // Lit head on, each channel is the surface colour plus 10: the changed material 100, 40, 20
    // gives 110, 50, 30, and the texture's 120, 80, 40 gives 130, 90, 50 in place of the
    // material's colour.
    expect({ { "ok", "1" }, { "r", "110" }, { "g", "50" }, { "b", "30" }, { "r0", "0" }, { "g0", "0" }, { "b0", "0" },
        { "t", "1" }, { "i", "1" }, { "tr", "130" }, { "tg", "90" }, { "tb", "50" } });
    // The frame itself is left until the buffer is written back.
    EXPECT_EQ(pixel(2, 19, 19), qRgb(255, 255, 255));
}

TEST_F(RayStatements, ATextLiteralWhereANameIsStoredIsAnError)
{
    // The result of start() is not asserted because this program is meant to end in an error. The
    // assignment after the faulty statement shows whether execution went on.
    start({ "SPHERE3R(H,1,litteral)", "apres=1" });
    EXPECT_EQ(window->session().endError(), 1);
    EXPECT_EQ(run.global("apres"), "0");
}

}

namespace {

// User plus system time used so far by all threads of the process, so render threads count as well
// as the calling one. Only differences between two calls are meaningful.
std::chrono::steady_clock::duration processCpuTime()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto time = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

}

// Closes the window from a timer while the render runs, then checks three things: the program
// returns soon, little processor time is spent after the close, and no thread keeps working
// afterwards.
TEST_F(RayStatements, ClosingTheWindowDuringARenderStopsItsWorkAtOnce)
{
    using namespace std::chrono;
    // Forty glass spheres, four lights, a picture of 1600 x 1600 pixels and rays followed
    // through 16 reflections: seconds of work on every core.
    std::vector<std::string> lines { "SPHERE3R(A)", "IMAGE(A,0,0,0,1600,1600,0,0,0,16777215,30,7)", "SCENE3R(A,1)",
        "SCENE3R(E,0,5,0,0)", "SCENE3R(E,1,0,0,0)", "SCENE3R(I,0)", "SCENE3R(O,400)", "SCENE3R(K,16)", "SCENE3R(M,0)",
        "MATIERE3R(A,verre,x)", "MATIERE3R(E,verre,200,100,50,x)", "MATIERE3R(G,verre,0.5,0.5,1.5,x)",
        "SPHERE3R(E,1,0.3)", "SPHERE3R(G,1,verre,x)" };
    for (int light = 0; light < 4; ++light)
        for (const char* const line : { "SPOT3R(A,l%,x)", "SPOT3R(E,l%,10,%,%,x)", "SPOT3R(G,l%,1,1,1,x)" }) {
            std::string text = line;
            // Replaces every % with the light's number: for light 2, "SPOT3R(E,l%,10,%,%,x)"
            // becomes "SPOT3R(E,l2,10,2,2,x)". The loop ends because the digits put in contain no
            // %.
            for (auto at = text.find('%'); at != std::string::npos; at = text.find('%'))
                text.replace(at, 1, std::to_string(light));
            lines.push_back(text);
        }
    // Places the spheres on a 4 x 5 x 2 grid through integer division, so no two share a centre.
    // For i = 27: 27 % 4 - 1 = 2, 27 / 4 % 5 - 2 = -1, and 27 / 20 * 0.8 - 0.4 = 0.4. Slot 1 is
    // reused, so each centre must be added before the next one overwrites it.
    for (int i = 0; i < 40; ++i) {
        lines.push_back("SPHERE3R(C,1," + std::to_string(i % 4 - 1) + "," + std::to_string(i / 4 % 5 - 2) + ","
            + std::to_string(i / 20 * 0.8 - 0.4) + ")");
        lines.push_back("SPHERE3R(K,1,x)");
    }
    // The assignment at the end is reached only if the program carries on after the render.
    lines.insert(lines.end(), { "SCENE3R(R,10,10,200,12,1,1,0,16777215,255)", "SCENE3R(Q,0)", "fini=1" });
    // The window is closed once the progress bar shows the first rows drawn.
    steady_clock::time_point closed;
    steady_clock::duration cpuAtClose {};
    QTimer closer;
    // Runs on this thread whenever events are processed, possibly before the window or the bar
    // exists, hence the null checks. A default time_point in closed means "not closed yet" and
    // keeps a later tick from closing twice.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        const forms::Control* bar = window ? window->control("XRay3d") : nullptr;
        if (!bar || bar->property("Value").toNumber() < 20 || closed != steady_clock::time_point())
            return;
        // Both clocks are read before close(), so the time spent closing counts against the limits
        // below.
        closed = steady_clock::now();
        cpuAtClose = processCpuTime();
        window->close();
    });
    // The timer has to be started first, because start() does not return until the program has
    // ended.
    closer.start(0);
    const auto started = steady_clock::now();
    start(lines);
    const auto ended = steady_clock::now();
    // Without a recorded close the differences below would be measured from the clock's epoch and
    // mean nothing.
    ASSERT_NE(closed, steady_clock::time_point()) << "the render ended before the window was closed, after "
                                                  << duration_cast<milliseconds>(ended - started).count() << " ms";
    // The work stops within the row each thread was drawing: on a loaded machine that row may take
    // longer than on a quiet one, while the render left running went on for most of a second.
    EXPECT_LT(ended - closed, milliseconds(400));
    // Allows 100 ms for each core, for example 800 ms on eight. hardware_concurrency() may return
    // 0 when the number is unknown, so at least one core is assumed.
    EXPECT_LT(processCpuTime() - cpuAtClose, milliseconds(100) * std::max(1u, std::thread::hardware_concurrency()));
    const auto cpuAfterRun = processCpuTime();
    // This thread only sleeps here, so a render thread still running would show up as up to 100 ms
    // of processor time, well over the 10 ms allowed.
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_LT(processCpuTime() - cpuAfterRun, milliseconds(10));
    EXPECT_NE(run.global("fini"), "1");
}
