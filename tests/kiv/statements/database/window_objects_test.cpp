// Field objects that go to and from run-window controls, on a window that
// records what the statements ask of it.

#include "run_report.h"

#include "base/keyword_table.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/engine_statements.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace {

// Stands in for the run window: texts are kept in a map that tests fill beforehand and read
// afterwards, while pictures and sounds are noted as short strings in the order of the calls.
class RecordingWindow : public kiv::ScriptWindow {
public:
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) override
    {
        const auto found = texts.find(key(array, element, property));
        // A property that was never set gives no value, which differs from an empty text.
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) override
    {
        texts[key(array, element, property)] = std::string(text);
        return true;
    }
    void showMessagePanel(std::string_view) override {}
    // The text arrays end at element 2 and the others at 0, so an element asked for beyond that
    // shows whether the statement brings it back into range.
    int controlUpperBound(std::string_view array) override { return array == "Text" || array == "FText" || array == "FTextBox" ? 2 : 0; }
    std::optional<std::string> richText(std::string_view array, int element) override
    {
        // The text names the control it came from, so a test can tell later which one was saved.
        return "{\\rtf1 " + std::string(array) + std::to_string(element) + "}";
    }
    bool loadRichText(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path&) override
    {
        // The content comes from the file already open; the path is left unused.
        std::string content;
        base::readOpenFile(file, content);
        texts[key(array, element, "Rtf")] = content;
        return true;
    }
    std::string pictureFrameJpeg(int frame, int width, int height) override
    {
        saved = { frame, width, height };
        return "jpeg";
    }
    bool setControlPicture(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) override
    {
        // An empty name or a closed file is noted with nothing after the colon, as in Vignette0:,
        // and a picture with its ending, as in OPicture24:.jpg.
        pictures.push_back(std::string(array) + std::to_string(element) + ":" + (name.empty() || !file ? "" : name.extension().string()));
        return true;
    }
    void playMedia(base::FileDescriptor file, const std::filesystem::path& name) override
    {
        played.push_back(name.empty() || !file ? "" : name.extension().string());
    }

    // Builds the map's key, for example Text(1).Text for array Text, element 1 and property Text.
    static std::string key(std::string_view array, int element, std::string_view property)
    {
        return std::string(array) + "(" + std::to_string(element) + ")." + std::string(property);
    }
    std::map<std::string, std::string> texts;
    // Frame, width and height of the latest picture asked for; an earlier one is overwritten.
    std::tuple<int, int, int> saved {};
    std::vector<std::string> pictures;
    std::vector<std::string> played;
};

std::string programText(const std::string& source)
{
    std::string body;
    std::istringstream lines("!\tKIV\n" + source);
    for (std::string line; std::getline(lines, line);)
        body += line + "\r\n";
    return " 339 \r\n 1 \r\n " + std::to_string(body.size() + 2) + " \r\n" + body + "\r\nfin\r\n";
}

class WindowObjects : public ::testing::Test {
protected:
    std::string run(const std::string& source)
    {
        kiv::Engine engine;
        engine.InstallFolder = m_folder;
        engine.RunningProgramPath = base::fileNameText(m_folder / "jeu.bin").bytes();
        // The window belongs to the fixture and not to the run, so what it recorded can be
        // examined after the engine is gone.
        engine.RunWindow = &window;
        kiv::registerEngineStatements(engine);
        engine.InitRuntime();
        engine.ResetScriptMemory();
        const base::KeywordTable keywords;
        kiv::Compiler compiler(engine.memory(), keywords);
        const auto program = kiv::parseProgramText(programText(source));
        EXPECT_TRUE(kiv::compileProgram(compiler, engine.memory(), keywords, program.program.blocks).ok()) << source;
        engine.startRun();
        engine.RunProcedure(10, 1);
        const std::string report = kivdriver::runReport(engine);
        engine.closeRunResources();
        return report;
    }
    std::filesystem::path m_folder = qaros::test::installFolder("window_objects");
    RecordingWindow window;
};

// Makes one field of each kind and the record k. The results all go to x, which leaves the names
// the tests check free. The photo field is limited to 200 by 200.
const char* const Table = R"(BASEKIV(A,1,n)
BASEKIV(B,0,b,x)
BASEKIV(G,0,b,t,60,x)
BASEKIV(O,0,b,t,texte,x)
BASEKIV(O,1,b,t,riche,x)
BASEKIV(P,b,t,photo,200,200,x)
BASEKIV(Q,0,b,t,son,x)
ENRBASE(A,1,b,t,k,x)
)";

TEST_F(WindowObjects, TextsGoBetweenTextBoxesAndFiles)
{
    window.texts["FText(2).Text"] = "ligne un";
    // The first D answers 0 because no text is attached yet. B then stores the box's text, and the
    // last D, with its layer of -3, puts it into Text and not FText.
    const std::string report = run(std::string(Table) + "OBJBASE(D,b,t,texte,k,0,1,d0)\nOBJBASE(B,b,t,texte,k,7,9,r1)\nOBJBASE(D,b,t,texte,k,-3,1,r2)\n");
    EXPECT_NE(report.find("d0=0\n"), std::string::npos) << report;
    EXPECT_NE(report.find("r1=1\nr2=1\n"), std::string::npos) << report;
    EXPECT_EQ(window.texts["Text(1).Text"], "ligne un"); // layer 7 is the fixed layer, element 9 its highest, 2
}

TEST_F(WindowObjects, RichTextsPicturesAndSounds)
{
    std::ofstream(m_folder / "cri.mp3") << "ID3";
    // Each kind is first asked for while the field is empty, then stored, then fetched. Element 5
    // of the rich text boxes becomes 2, which is why the text that reaches TextBox(0) names
    // FTextBox2.
    const std::string report = run(std::string(Table)
        + "OBJBASE(G,b,t,riche,k,1,0,g0)\nOBJBASE(F,b,t,riche,k,1,5,f1)\nOBJBASE(G,b,t,riche,k,0,0,g1)\n"
          "OBJBASE(J,b,t,photo,k,2,4,j0)\nOBJBASE(I,b,t,photo,k,30,i1)\nOBJBASE(J,b,t,photo,k,0,40,j1)\n"
          "OBJBASE(M,b,t,son,k,m0)\nOBJBASE(L,b,t,son,k,cri.mp3,l1)\nOBJBASE(M,b,t,son,k,m1)\n");
    for (const char* line : { "g0=0\n", "f1=1\n", "g1=1\n", "j0=0\n", "i1=1\n", "j1=1\n", "m0=1\n", "l1=1\n", "m1=1\n" })
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    EXPECT_EQ(window.texts["TextBox(0).Rtf"], "{\\rtf1 FTextBox2}");
    // Fetching the missing picture answers 0 and still passes an empty picture to the control.
    // Element 4 of Vignette becomes 0 and element 40 of OPicture becomes 24.
    EXPECT_EQ(window.pictures, (std::vector<std::string> { "Vignette0:", "OPicture24:.jpg" }));
    // The missing sound answers 1 and reaches the window as an empty name, before the real one.
    EXPECT_EQ(window.played, (std::vector<std::string> { "", ".mp3" }));
}

TEST_F(WindowObjects, PicturesAreReducedToTheFieldsLimits)
{
    struct Case {
        const char* width;
        const char* height;
        int w, h;
    };
    // The larger excess sets one scale for both sides: 500 by 100 is scaled by 200/500 to 200 by
    // 40. A picture of 120 by 80 already fits and is not enlarged.
    const Case cases[] = { { "400", "300", 200, 150 }, { "300", "400", 150, 200 }, { "500", "100", 200, 40 }, { "120", "80", 120, 80 } };
    for (const auto& c : cases) {
        window.texts["OPicture(3).Width"] = c.width;
        window.texts["OPicture(3).Height"] = c.height;
        run(std::string(Table) + "OBJBASE(I,b,t,photo,k,3,i)\n");
        EXPECT_EQ(window.saved, std::make_tuple(3, c.w, c.h)) << c.width << "x" << c.height;
        // Removes the bases so that the next case makes its base, fields and record anew.
        std::filesystem::remove_all(m_folder / "jeu-rla");
    }
}

}
