// The 3D statements driven by Kiv programs on the test host: the scene, its objects and faces,
// and their files.

#include "host_program.h"

#include "render3d/maths.h"
#include "runwindow/statements/scene3d/scene3d_state.h"

#include "base/install_folder.h"
#include "base/text.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

// Wraps the lines into one procedure named KIV, ends each with CR LF and closes with TERMINE(B),
// so a test supplies just the body.
std::string block(std::initializer_list<std::string> lines)
{
    std::string text = "!\tKIV\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

// The order of members matters: program is built from folder, and run refers into program. The 3D
// state is reached through a function and not owned here, so it outlives a single test and has to
// be cleaned by the destructor.
struct Scene3D : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("scene3d");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;

    bool start(std::initializer_list<std::string> lines) { return program.start({ block(lines) }); }
    // A path inside the install folder, as a program writes it.
    std::string path(const std::string& name) const { return base::fileNameText(folder).bytes() + "/" + name; }
    // The program's numbers may be written with a decimal comma, where std::stod would stop:
    // "0,25" would read as 0. Text that doesn't start with a number makes std::stod throw, which
    // fails the test.
    double number(const std::string& name)
    {
        std::string text = run.global(name);
        std::replace(text.begin(), text.end(), ',', '.');
        return std::stod(text);
    }
    Scene3DState& state() { return scene3DState(); }
    // This body runs before the members are destroyed, so the host program still exists while the
    // scene closes. A test that stopped early on a failed assertion is cleaned up here too.
    ~Scene3D() override
    {
        if (state().open())
            state().close();
        state().resetForRun();
    }
};

TEST_F(Scene3D, TheSceneOpensOrbitsAndKeepsItsSettings)
{
    ASSERT_TRUE(start({ "SCENE3D(A,30)", "SCENE3D(D,30,45,200)", "SCENE3D(F,az,el,d)", "SCENE3D(E,2,-1000)",
        "SCENE3D(F,az2,el2,d2)", "SCENE3D(E,2,100000)", "SCENE3D(F,az3,el3,d3)", "SCENE3D(D,270,0,400)",
        "SCENE3D(F,az4,el4,d4)", "SCENE3D(G,7)", "SCENE3D(H,mode)", "SCENE3D(I,1,1)", "SCENE3D(J,1,switched)",
        "SCENE3D(J,0,back)", "SCENE3D(L,10,50,5)", "SCENE3D(M,v,f,o)", "SCENE3D(K,255)" }));
    // The program asked for picture 30, and the scene ends up on 24.
    EXPECT_EQ(state().Scene3DPicture, 24);
    // D was given 30 then 45, and F hands them back the other way round, 45 first. The tolerance
    // is far below a degree, so the expected digits include the rounding of the angle conversions.
    EXPECT_NEAR(number("az"), 45.0000013, 1e-6);
    EXPECT_NEAR(number("el"), 30.0000008, 1e-6);
    EXPECT_EQ(number("d"), 200);
    // E changes the distance relative to its present value and holds it in range: 200 - 1000 stops
    // at 0, then 0 + 100000 stops at 65535.
    EXPECT_EQ(number("d2"), 0);
    EXPECT_EQ(number("d3"), 65535);
    // An angle of 270 reads back as -90, the same direction one full turn lower.
    EXPECT_NEAR(number("el4"), -90, 1e-4);
    // G was given 7, yet H reads back 5.
    EXPECT_EQ(number("mode"), 5);
    EXPECT_EQ(number("switched"), 1);
    EXPECT_EQ(number("back"), 0);
    EXPECT_EQ(number("v"), 32768); // L is ignored while a scene is open
    EXPECT_EQ(state().SceneWireColour, 255);
    // The first camera and the first light are at index 1. After the orbits the light must stand
    // exactly where the camera does.
    const render3d::Vec3 light = state().scene.SceneLights[1].position;
    EXPECT_TRUE(render3d::Vec3Equal(light, state().scene.SceneCameras[1].position));
    EXPECT_EQ(state().scene.SceneCameras[1].name, "CAMERA");
    EXPECT_EQ(state().scene.SceneLights[1].name, "SPOT");
}

TEST_F(Scene3D, WithoutASceneOptionsRefuseSilentlyAndCapacitiesApplyToTheNextOne)
{
    // Every option before SCENE3D(A,-3) runs with no scene open. Their output variables must read
    // 0 and the program must carry on to its end. The opening comes last so that it picks up the
    // capacities set by L.
    ASSERT_TRUE(start({ "SCENE3D(H,mode)", "SCENE3D(F,a,e,d)", "SCENE3D(D,1,2,3)", "SCENE3D(L,10,50,5)",
        "SCENE3D(M,v,f,o)", "OBJET3D(A,boite,1,1,1,0,b)", "OBJET3D(V,1,x,y,z)", "OBJET3D(R,r)", "FACE3D(A,1,1,p)",
        "FACE3D(G,1,c,s)", "SCENE3D(A,-3)", "OBJET3D(R,r2)" }));
    EXPECT_EQ(number("mode"), 0);
    EXPECT_EQ(number("d"), 0);
    // L asked for 10 vertices, 50 faces and 5 objects; M reads back 100, 100 and 10, so low
    // requests are raised to a minimum.
    EXPECT_EQ(number("v"), 100);
    EXPECT_EQ(number("f"), 100);
    EXPECT_EQ(number("o"), 10);
    EXPECT_EQ(number("b"), 0);
    EXPECT_EQ(number("z"), 0);
    EXPECT_EQ(number("p"), 0);
    EXPECT_EQ(number("c"), 0);
    EXPECT_EQ(state().Scene3DPicture, 0);
    // The scene opened after L is sized by the raised face capacity, not by the default of 10000
    // checked below.
    EXPECT_EQ(state().scene.faceBound(), 100);
    // The end of the run closes the scene and restores the capacities.
    run.interpreter.closeRunResources();
    run.interpreter.reinitialiseRuntime();
    EXPECT_FALSE(state().open());
    EXPECT_EQ(state().limits.MeshVertexLimit, 32768);
    EXPECT_EQ(state().limits.MeshFaceLimit, 10000);
}

TEST_F(Scene3D, ObjectsAreBuiltNamedFoundMovedSavedAndLoaded)
{
    // The same name in two encodings: Unicode for the file system, and one byte per accented
    // letter for the program's text.
    const std::filesystem::path file = folder / "Bo\u00eete.obj";
    const std::string fileText = path("Bo\xEEte.obj");
    ASSERT_TRUE(start({ "SCENE3D(A,2)", "OBJET3D(A,boite,10,20,30,255,b)", "OBJET3D(K,pt,1,2,3,0,p)",
        "OBJET3D(M,Nord,0,0,0,0,m)", "OBJET3D(S,p,pn$)", "OBJET3D(S,m,mn$)", "OBJET3D(S,b,bn$)", "OBJET3D(T,BOITE,t)",
        "OBJET3D(C,boule,10,8,4,65280,s)", "FACE3D(F,s,s1,s2)", "OBJET3D(D,dome,10,7,0,h)", "FACE3D(F,h,h1,h2)",
        "OBJET3D(I,geo,10,9,0,g)", "FACE3D(F,g,g1,g2)", "OBJET3D(P,1,copie,c)", "OBJET3D(S,c,cn$)",
        "OBJET3D(Q,2,2,x,q)", "OBJET3D(U,1,10,20,30)", "OBJET3D(V,1,vx,vy,vz)", "OBJET3D(Y,1," + fileText + ",y)",
        "OBJET3D(Z," + fileText + ",z)", "FACE3D(F,z,z1,z2)", "OBJET3D(N,z,Charge)", "OBJET3D(S,z,zn$)",
        "OBJET3D(Z," + path("absent.obj") + ",z0)", "OBJET3D(X,1,1.5,90)", "OBJET3D(R,r)", "OBJET3D(O,0)", "OBJET3D(R,r0)" }));
    // Names given when building read back in capitals: boite becomes BOITE, and pt becomes -PT
    // with a leading dash. Names given through M or N keep their case, as Nord and Charge show.
    EXPECT_EQ(number("b"), 1);
    EXPECT_EQ(run.global("bn$"), "BOITE");
    EXPECT_EQ(run.global("pn$"), "-PT");
    EXPECT_EQ(run.global("mn$"), "Nord");
    EXPECT_EQ(number("t"), 1);
    // F gives the first and last face of an object, both included, hence the + 1. A sphere of 8
    // slices and 4 stacks has 8 triangles at each pole and 2 * 16 in the two middle stacks, 48 in
    // all.
    EXPECT_EQ(number("s2") - number("s1") + 1, 48);
    EXPECT_EQ(number("h2") - number("h1") + 1, 8); // 4 slices and 1 stack
    EXPECT_EQ(number("g2") - number("g1") + 1, 512); // level 9 builds level 3
    EXPECT_EQ(run.global("cn$"), "COPIE");
    // Q was given object 2 on both sides and answers 0.
    EXPECT_EQ(number("q"), 0);
    EXPECT_EQ(number("vx"), 10);
    EXPECT_EQ(number("vz"), 30);
    EXPECT_EQ(number("y"), 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    // The 5 letters of the name, then 5 bytes for its 0 and the two 16-bit counts, then 8 vertices
    // of 12 bytes and 12 faces of 16 bytes: 298 in all.
    EXPECT_EQ(std::filesystem::file_size(file), 5u + 5 + 12 * 8 + 16 * 12);
    // Read back by the file's layout: the name and its 0, the counts, the centred box's first
    // vertex, its first face counted from the first vertex, red and the shade 0.5.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Bytes go through uint8_t first, as a plain char may be signed and a low byte of 0xFF would
    // otherwise spread its sign over the high byte.
    auto int16At = [&](std::size_t at) {
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
    };
    auto singleAt = [&](std::size_t at) {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
        return std::bit_cast<float>(bits);
    };
    // The length 6 is given explicitly, since a string built from the bare literal would stop
    // before the 0.
    EXPECT_EQ(bytes.substr(0, 6), std::string("BOITE\0", 6));
    EXPECT_EQ(int16At(6), 8);
    // Half of the sizes 10, 20 and 30, negated. The object had already been moved to 10, 20, 30 by
    // U, so the file keeps vertices relative to the object and not its position.
    EXPECT_EQ(singleAt(8), -5);
    EXPECT_EQ(singleAt(12), -10);
    EXPECT_EQ(singleAt(16), -15);
    // The name takes 6 bytes and the vertex count 2, so the face count sits at 8 + 96 = 104. The
    // first face follows at 106 with six 16-bit values, and its shade is at 118.
    const std::size_t faces = 8 + 12 * 8;
    EXPECT_EQ(int16At(faces), 12);
    const std::int16_t firstFace[] = { 0, 4, 5, 255, 0, 0 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(int16At(faces + 2 + 2 * i), firstFace[i]);
    EXPECT_EQ(singleAt(faces + 14), 0.5f);
    EXPECT_EQ(number("z2") - number("z1") + 1, 12);
    EXPECT_EQ(run.global("zn$"), "Charge");
    EXPECT_EQ(number("z0"), 0);
    // Box, pt, Nord, sphere, dome, geo, copy and the loaded file make 8. The failed load of
    // absent.obj added nothing, and O with 0 then empties the scene.
    EXPECT_EQ(number("r"), 8);
    EXPECT_EQ(number("r0"), 0);
    EXPECT_EQ(run.engine.ScriptError, 0);
}

TEST_F(Scene3D, PlacingCentresTheObjectOnItsPosition)
{
    ASSERT_TRUE(start({ "SCENE3D(A,2)", "OBJET3D(A,boite,10,10,10,255,b)", "OBJET3D(U,1,50,0,0)", "OBJET3D(W,1,2,1,1)" }));
    const render3d::Scene& scene = state().scene;
    EXPECT_FLOAT_EQ(scene.MeshVertices[1].x, -10); // centred, then scaled by 2 along x
    EXPECT_FLOAT_EQ(scene.object(1).position.x, 50);
    EXPECT_EQ(scene.object(1).changed, render3d::True);

    // The run stops at a text literal where S needs a variable, and the end of the run closes the scene.
    EXPECT_FALSE(start({ "SCENE3D(A,2)", "OBJET3D(A,boite,10,10,10,255,b)", "OBJET3D(S,1,literal)", "x=1" }));
    EXPECT_EQ(run.global("x"), "0");
    EXPECT_FALSE(state().open());
}

TEST_F(Scene3D, FacesArePickedColouredDeletedAndSubdivided)
{
    ASSERT_TRUE(start({ "IMAGE(A,2,10,10,320,240,0,0,0,3355443,0,0)", "SCENE3D(A,2)", "OBJET3D(A,boite,200,200,200,255,b)",
        "SCENE3D(C)", "FACE3D(A,150,110,p)", "FACE3D(A,5,5,p0)", "FACE3D(B,150,110,1,in)", "FACE3D(B,150,110,0,in0)",
        "FACE3D(C,1,o)", "FACE3D(C,500,o2)", "FACE3D(G,1,c,s)", "FACE3D(H,1,65280,0.25)", "FACE3D(G,1,c2,s2)",
        "FACE3D(D,1)", "FACE3D(F,1,a,z)", "FACE3D(I,1,1,0)", "FACE3D(F,1,a2,z2)", "FACE3D(I,1,5,1)",
        "FACE3D(F,1,a3,z3)", "FACE3D(M,1,16711680,1,1)", "FACE3D(G,a3,c3,s3)", "FACE3D(L,1,7,0,16777215,0.5)",
        "FACE3D(K,1)", "OBJET3D(R,r)", "FACE3D(I,1,0,20)", "OBJET3D(R,r0)" }));
    // The point 150,110 falls on a face of the box, while 5,5 misses it and gives 0. B answers 1
    // for the same point with object 1 and 0 with object 0.
    EXPECT_EQ(number("p"), 1);
    EXPECT_EQ(number("p0"), 0);
    EXPECT_EQ(number("in"), 1);
    EXPECT_EQ(number("in0"), 0);
    // Face 1 belongs to object 1. Face 500 is past the last one, so the answer is 0 and not an
    // error.
    EXPECT_EQ(number("o"), 1);
    EXPECT_EQ(number("o2"), 0);
    EXPECT_EQ(number("c"), 255);
    EXPECT_EQ(number("s"), 0.5);
    EXPECT_EQ(number("c2"), 65280);
    EXPECT_EQ(number("s2"), 0.25);
    // The range is asked for again after each change, because the face numbers may move. The box
    // has 12 faces; D leaves 11, and each subdivision cuts a face into four: 11 * 4 = 44, then 44
    // * 4 = 176.
    EXPECT_EQ(number("z") - number("a") + 1, 11);
    EXPECT_EQ(number("z2") - number("a2") + 1, 44);
    EXPECT_EQ(number("z3") - number("a3") + 1, 176);
    // M recolours the whole object, so its first face is enough to see the new colour and the
    // shade 1.
    EXPECT_EQ(number("c3"), 16711680);
    EXPECT_EQ(number("s3"), 1);
    EXPECT_EQ(number("r"), 1);
    EXPECT_EQ(number("r0"), 0); // ten centroid passes outgrow the tables: the object is gone
}

TEST_F(Scene3D, AnObjectFileIsSavedAndLoadedThroughTheInstallFolderWrittenInAnyCase)
{
    // Only the folder part changes case, lower for the save and upper for the load. Both must
    // reach the one real folder, where the file is then looked for under its exact name.
    const std::string install = base::fileNameText(folder).bytes();
    ASSERT_TRUE(start({ "SCENE3D(A,2)", "OBJET3D(A,boite,10,20,30,255,b)",
        "OBJET3D(Y,1," + base::lowerCase(install) + "/Bo\xEEte \xC9t\xE9.obj,y)",
        "OBJET3D(Z," + base::upperCase(install) + "/Bo\xEEte \xC9t\xE9.obj,z)", "OBJET3D(S,z,zn$)" }));
    EXPECT_EQ(number("y"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "Bo\u00eete \u00c9t\u00e9.obj"));
    EXPECT_GT(number("z"), 0);
    EXPECT_EQ(run.global("zn$"), "BOITE");
}

// A triangle's object file, named name.
std::string triangleFile(const std::string& name)
{
    std::string bytes = name + '\0';
    // Writes the low byte first, the order in which the saved box is read back above.
    const auto put16 = [&bytes](std::int16_t v) { bytes += static_cast<char>(v & 0xFF), bytes += static_cast<char>((v >> 8) & 0xFF); };
    const auto putSingle = [&bytes](float v) {
        const auto bits = std::bit_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((bits >> shift) & 0xFF);
    };
    put16(3);
    for (const float v : { 0.f, 0.f, 0.f, 10.f, 0.f, 0.f, 0.f, 10.f, 0.f })
        putSingle(v);
    put16(1);
    // Three corner indices counted from 0, then red, green and blue.
    for (const std::int16_t v : { 0, 1, 2, 255, 0, 0 })
        put16(v);
    putSingle(0.5f);
    return bytes;
}

// An object saved and loaded again and again in a folder swapped with a link to a folder outside
// holding an object file of the same name: the file outside is never written, nothing is made
// beside it and its object is never loaded. A save replaces an older file whole, and one into a
// missing folder answers 0 and makes nothing.
TEST_F(Scene3D, ObjectFilesNeverGoThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path inside = folder / "bascule";
    // A sibling of the install folder, not a child, so a write that follows the link really leaves
    // the install folder.
    const std::filesystem::path outside = folder.string() + "-dehors";
    const std::filesystem::path name = "Objet \u00c9t\u00e9.obj";
    std::filesystem::create_directories(inside);
    std::filesystem::create_directories(outside);
    std::ofstream(outside / name, std::ios::binary) << triangleFile("DEHORS");
    // 500 bytes is longer than the 299 of the object saved over it, so leftover bytes of the old
    // file would show in the size. The program asks for ancien.obj in lower case and must replace
    // this very file.
    std::ofstream(folder / "Ancien.obj", std::ios::binary) << std::string(500, 'x');
    const std::string text = "bascule/objet \xE9t\xE9.obj";
    // The first procedure builds and renames object 1, then tries the two plain saves. Bascule is
    // run again for each round: it drops object 2, left by an earlier load, so objects don't pile
    // up, then saves and loads through the swapped folder.
    ASSERT_TRUE(program.start({ block({ "SCENE3D(A,0)", "OBJET3D(A,boite,1,1,1,0,x)", "OBJET3D(N,x,Dedans)",
                               "OBJET3D(Y,1,absent/objet.obj,y0)", "OBJET3D(Y,1,ancien.obj,ya)" }),
        "!\tBascule\r\nOBJET3D(O,2)\r\nOBJET3D(Y,1," + text + ",y)\r\nOBJET3D(Z," + text + ",z)\r\nTERMINE(B)\r\n" }));
    EXPECT_EQ(number("y0"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "absent"));
    EXPECT_EQ(number("ya"), 1);
    EXPECT_EQ(std::filesystem::file_size(folder / "Ancien.obj"), 7u + 2 + 12 * 8 + 2 + 16 * 12);

    int outsideLoaded = 0, insideLoaded = 0;
    {
        // The inner block destroys the swapper before the outside folder is read and removed.
        const qaros::test::FolderSwapper swapper(inside, outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            run.engine.RunProcedure(20, 0);
            insideLoaded += number("z") > 0;
            // All objects are searched by name, so a load from outside counts whatever z answered.
            for (int n = 1; n <= state().scene.lastObject(); ++n)
                outsideLoaded += state().scene.object(n).name == "DEHORS";
        }, [&] { return insideLoaded > 0; });
    }
    std::ifstream in(outside / name, std::ios::binary);
    const std::string outsideBytes(std::istreambuf_iterator<char>(in), {});
    const auto outsideFiles = std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator());
    std::filesystem::remove_all(outside);
    EXPECT_EQ(outsideBytes, triangleFile("DEHORS")) << "the file outside was written";
    EXPECT_EQ(outsideFiles, 1) << "a file was made outside";
    EXPECT_EQ(outsideLoaded, 0) << "the object outside was loaded";
    // Without this the test could pass with every load refused, proving nothing about the
    // swapping.
    EXPECT_GT(insideLoaded, 0) << "the file inside was never loaded";
}

}
