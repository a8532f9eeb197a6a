/*
 * Exercises CODE, which compiles source text during a run, installs it as a further procedure and
 * exchanges procedures and programs with files. Each test runs a script and reads its result
 * variables, where 0 mostly stands for a refusal that lets the run go on. Keys count in tens after
 * the program's own blocks: with three blocks the first procedure added gets 40. The file tests
 * work in a temporary install folder, which is also the current folder, and then inspect what was
 * written there.
 */
#include "base/compression.h"
#include "base/language_table.h"
#include "base/replacing_file.h"
#include "base/system_settings.h"
#include "kiv/engine/system_host.h"
#include "language_fixture.h"
#include "support/test_output.h"

#include <filesystem>

namespace kiv::test {
namespace {

// A language fixture with its own install folder, which collects message box texts in place of
// showing them. The current folder belongs to the whole process, so two of these must not be alive
// at once in different threads.
struct CodeFixture : LanguageFixture {
    std::filesystem::path folder = qaros::test::installFolder("kiv_code");
    std::vector<std::string> messages;

    explicit CodeFixture(const EngineHost* host = nullptr)
        : LanguageFixture(host)
    {
        std::filesystem::create_directories(folder);
        engine.InstallFolder = folder;
        // The callback holds this, so the fixture must stay where it was built: a copy or a move
        // would still write into the first object's messages.
        engine.ShowMessageBox = [this](const std::string& text) { messages.push_back(text); };
        // A relative path starts at the current folder, as for every statement.
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
    }
    ~CodeFixture()
    {
        // The process leaves the folder before it is deleted; otherwise the removal could fail, or
        // later relative paths would start from a folder that is gone.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path previous;
};

// A source of two lines built at run time: "y=V0+1" and "TERMINE(B)".
const std::string buildSource = "o$(P,40)\nc$(P,41)\ns$(X,y=V0+1)\ns$(B,0,1)\ns$(J,TERMINE,o$,B,c$)\n";

TEST(Code, KeysOfRunTimeProcedures)
{
    CodeFixture f;
    // The second D gets 50 because 40 is taken. GROUPE passes 4 as V0, so the new procedure sets y
    // to 4 + 1 = 5. Key 45 reaches procedure 40, as any digit in the units does not change the
    // procedure meant. B on 30 and E on 20 give 0: those procedures came with the program.
    ASSERT_EQ(f.run({ buildSource + "CODE(D,s$,k)\nCODE(D,s$,k2)\nGROUPE(A,k,4)\nCODE(C,50,c50)\nCODE(C,60,c60)\n"
                                    "CODE(B,45,b)\nCODE(B,30,b30)\nCODE(F,45,f)\nCODE(E,20,s$,e20)\nCODE(D,   ,blank)\nTERMINE(B)\n",
                  "TERMINE(B)\n", "TERMINE(B)\n" }),
        0);
    EXPECT_EQ(f.number("k"), 40);
    EXPECT_EQ(f.number("k2"), 50);
    EXPECT_EQ(f.number("y"), 5);
    EXPECT_EQ(f.number("c50"), 1);
    EXPECT_EQ(f.number("c60"), 0);
    EXPECT_GT(f.number("b"), header::Size);
    EXPECT_EQ(f.number("b30"), 0);
    EXPECT_EQ(f.number("f"), 1);
    EXPECT_EQ(f.number("e20"), 0);
    EXPECT_EQ(f.number("blank"), 0);
}

TEST(Code, ASourceThatDoesNotCompileYieldsZeroAndTheRunGoesOn)
{
    CodeFixture f;
    ASSERT_EQ(f.run({ "b$(X,ZZZZ)\nCODE(D,b$,k)\ngoes=1\nTERMINE(B)\n" }), 0);
    EXPECT_EQ(f.number("k"), 0);
    EXPECT_EQ(f.number("goes"), 1);
    // Only procedure 10 counts: the failed source leaves no entry behind.
    EXPECT_EQ(f.engine.memory().CompiledProcedureCount, 1);
}

TEST(Code, NoSixtyFifthProcedure)
{
    CodeFixture f;
    // Sixty-four blocks take the keys 10 to 640, so D finds no place even though its source is
    // valid.
    std::vector<std::string> blocks(64, "TERMINE(B)\n");
    blocks[0] = "CODE(D,x=1,k)\n";
    ASSERT_EQ(f.run(blocks), 0);
    EXPECT_EQ(f.number("k"), 0);
}

TEST(Code, RefusedInRestrictedMode)
{
    CodeFixture f;
    // Set before run(), so the mode has to survive the InitRuntime and ResetScriptMemory made
    // there. N still answers; D raises StopFlag, while ScriptError stays 0.
    f.engine.RestrictedMode = 1;
    EXPECT_EQ(f.run({ "CODE(N,n)\nCODE(D,x=1,k)\nafter=1\n" }), 0);
    EXPECT_EQ(f.engine.StopFlag, 1);
    EXPECT_EQ(f.number("n"), 10);
    EXPECT_EQ(f.number("after"), 0) << "the run stops after the refused statement";
    EXPECT_EQ(f.engine.memory().CompiledProcedureCount, 1);
    EXPECT_EQ(f.messages.size(), 1u) << "the user is told once";
}

TEST(Code, SourcesAndListingsUseTheRenamedKeywords)
{
    base::KeywordTable renamed;
    renamed.setName(opcode::TERMINE, "RETOUR");
    base::LanguageTable texts;
    const base::SystemSettings settings;
    // The renamed table goes in twice: through the host for the engine, and through f.keywords for
    // compileProgram. The host is declared before the fixture, so it outlives the engine that was
    // given it.
    const SystemHost host(texts, settings, &renamed);
    CodeFixture f(&host);
    f.keywords = renamed;
    ASSERT_EQ(f.run({ "o$(P,40)\nc$(P,41)\nnew$(J,RETOUR,o$,B,c$)\nold$(J,TERMINE,o$,B,c$)\n"
                      "CODE(D,new$,k)\nCODE(D,old$,k2)\nCODE(G,k,l$,listed)\n" }),
        0);
    EXPECT_EQ(f.number("k"), 20);
    EXPECT_EQ(f.number("k2"), 0) << "the built-in name is no keyword once renamed";
    EXPECT_EQ(f.number("listed"), 1);
    EXPECT_EQ(f.text("l$"), "RETOUR(B)");
}

TEST(Code, BlockFilesAndProgramFiles)
{
    CodeFixture f;
    ASSERT_EQ(f.run({ buildSource + "CODE(D,s$,k)\nCODE(I,k,bloc.kiv,i)\nCODE(L,bloc.kiv,lu$,l)\nCODE(J,bloc.kiv,j)\nGROUPE(A,j,9)\n"
                                    "CODE(Q,0,s$)\nCODE(Q,2,x=2)\nCODE(S,prog,2,s)\nCODE(S,trou.BIN,3,s3)\nCODE(I,10,ici.kiv,i10)\n"
                                    "CODE(J,../dehors.kiv,out)\nCODE(J,absent.kiv,missing)\nTERMINE(B)\n" }),
        0);
    EXPECT_EQ(f.number("i"), 1);
    EXPECT_EQ(f.text("lu$"), "y=V0+1\r\nTERMINE(B)\r\n");
    EXPECT_EQ(f.number("j"), 30);
    EXPECT_EQ(f.number("y"), 10);
    EXPECT_EQ(f.number("s"), 1);
    EXPECT_EQ(f.number("s3"), 0);
    EXPECT_EQ(f.number("i10"), 0);
    EXPECT_EQ(f.number("out"), 0);
    EXPECT_EQ(f.number("missing"), 0);
    EXPECT_FALSE(std::filesystem::exists(f.folder / "trou.BIN"));
    EXPECT_FALSE(std::filesystem::exists(f.folder / "ici.kiv"));
    const ProgramFileResult program = readProgramFile(f.folder / "prog.bin");
    ASSERT_TRUE(program) << program.message;
    ASSERT_EQ(program.program.blocks.size(), 2u);
    EXPECT_EQ(program.program.blocks[1], "x=2");
    EXPECT_NE(program.program.blocks[0].find("#34#(B)"), std::string::npos) << "keywords are stored numbered";
}

TEST(Code, FullPathsInsideTheInstallFolderWhateverTheirCase)
{
    CodeFixture f;
    // The folder on disk is Temp while the script writes temp, and BLOC.KIV reads back bloc.kiv,
    // so names must match without regard to case even on a file system that tells cases apart.
    std::filesystem::create_directories(f.folder / "Temp");
    const std::string inside = base::fileNameText(f.folder / "temp").bytes() + "/";
    const std::string outside = base::fileNameText(f.folder.parent_path() / "kiv-code-outside.kiv").bytes();
    ASSERT_EQ(f.run({ buildSource + "CODE(D,s$,k)\nCODE(I,k," + inside + "bloc.kiv,i)\nCODE(L," + inside + "BLOC.KIV,lu$,l)\n"
                          "CODE(J," + inside + "bloc.kiv,j)\nCODE(K,j," + inside + "bloc.kiv,kk)\nCODE(M," + inside + "m.kiv,x=1,m)\n"
                          "CODE(Q,1,x=2)\nCODE(S," + inside + "prog,1,s)\nCODE(M," + outside + ",x=1,out)\nTERMINE(B)\n" }),
        0);
    for (const char* name : { "i", "l", "kk", "m", "s" })
        EXPECT_EQ(f.number(name), 1) << name;
    EXPECT_EQ(f.number("j"), 30);
    EXPECT_EQ(f.text("lu$"), "y=V0+1\r\nTERMINE(B)\r\n");
    EXPECT_TRUE(std::filesystem::exists(f.folder / "Temp/bloc.kiv")) << "the existing folder is used";
    EXPECT_TRUE(std::filesystem::exists(f.folder / "Temp/prog.bin"));
    EXPECT_EQ(f.number("out"), 0);
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST(Code, DropsWhatTheRunAdded)
{
    CodeFixture f;
    // H gives 0 with nothing to drop, then 1 once it has removed procedure 30, whose key the next
    // D takes again. The title of block 20 is its first comment with words, so the dashes are
    // passed over. T shows it with a capital, and U finds it despite the blanks and the case.
    ASSERT_EQ(f.run({ "CODE(H,h0)\nCODE(D,x=1,k)\nCODE(A,count,used)\nCODE(H,h)\nCODE(D,x=1,k2)\nCODE(T,25,name$)\nCODE(U, SECOND ,u)\nTERMINE(B)\n", "!\t---\n!\tsecond\nTERMINE(B)\n" }), 0);
    EXPECT_EQ(f.number("h0"), 0);
    EXPECT_EQ(f.number("k"), 30);
    EXPECT_EQ(f.number("count"), 3);
    EXPECT_EQ(f.number("h"), 1);
    EXPECT_EQ(f.number("k2"), 30);
    EXPECT_EQ(f.text("name$"), "Second");
    EXPECT_EQ(f.number("u"), 20);
}

}
}
