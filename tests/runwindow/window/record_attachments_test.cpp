/*
 * Stores a text box, a rich-text box, a picture frame and a sound file into the fields of one
 * database record, then loads or plays them back. The fixture compiles a small program whose first
 * procedure builds the window and the base; each test runs its other procedures by number and
 * reads their results from the program's globals. The attached files are also looked up on disk,
 * so a test can compare them, remove them or spoil them between two runs. Three tests run the
 * statements while a table folder is being swapped for a link.
 */
#include "procedure_lines.h"
#include "window_run.h"

#include "kiv/statements/database/database_statements.h"


#include "forms/picture_box.h"
#include "media/media_player.h"
#include "richtext/rich_text_box.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"
#include "base/text_encoding.h"

#include <QImage>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

// The attached files of one extension anywhere under folder.
std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& folder, const std::string& extension)
{
    // The extension includes its dot and is compared with case. The order of the results is
    // unspecified, so callers assert a size of one before they take front().
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            found.push_back(entry.path());
    return found;
}

// A base with a text, a rich-text and a picture field (at most 40 x 30) and one record, a text box,
// a rich-text box and two picture frames; procedure 20 stores the controls into the record's
// fields, procedure 30 loads them back, procedures 60 and 70 store the rich text and the picture alone.
struct RecordAttachments : ::testing::Test, test::WindowRun {
    RecordAttachments()
        : WindowRun(qaros::test::installFolder("record_attachments"))
    {
    }

    // The WindowRun base is constructed before this member, so run.engine already holds the
    // install folder here.
    const std::filesystem::path folder = run.engine.InstallFolder;

    // The statements are registered before start, which compiles and runs lines that use them. The
    // blocks are numbered in tens in list order, from 10 to 70, so a block inserted in the middle
    // shifts the numbers the tests pass to RunProcedure. The last operand of each OBJBASE line
    // names the global that receives its result.
    void SetUp() override
    {
        kiv::registerDatabaseStatements(run.engine);
        // A tenth of a second of silence, 8 kHz mono.
        std::string wav = "RIFF";
        // WAV numbers are little-endian, so the low byte goes first: 836 is 0x344 and is written
        // as 44 03 00 00.
        const auto put32 = [&wav](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i) & 0xFF); };
        const auto put16 = [&wav](std::uint16_t v) { wav += static_cast<char>(v & 0xFF); wav += static_cast<char>(v >> 8); };
        // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the format chunk and 8 of
        // the data header make 36, then 800 samples.
        put32(36 + 800);
        wav += "WAVEfmt ";
        put32(16);
        put16(1);
        put16(1);
        put32(8000);
        put32(8000);
        put16(1);
        put16(8);
        wav += "data";
        put32(800);
        // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not zero.
        wav += std::string(800, '\x80');
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before a procedure attaches it.
        std::ofstream(folder / "cri.wav", std::ios::binary) << wav;
        run.engine.RunningProgramPath = base::fileNameText(folder / "fiches.bin").bytes();
        ASSERT_TRUE(start({
            procedureLines({ "!\tKIV", "PAGE(A,640,480)", "TEXTE(A,1,10,10,200,60,Arial,9,Premier texte,0,1,1,16777215,0,0,0)",
                "EDITEUR(A,1,220,10,300,120,Arial,10,1,16777215,0,0)", "IMAGE(A,3,10,150,80,60,0,0,0,255,0,0)",
                "IMAGE(A,5,100,150,20,20,0,0,0,16777215,0,0)", "BASEKIV(A,1,n)", "BASEKIV(B,0,b,x)",
                "BASEKIV(G,0,b,t,60,x)", "BASEKIV(O,0,b,t,texte,x)", "BASEKIV(O,1,b,t,riche,x)",
                "BASEKIV(P,b,t,photo,40,30,x)", "BASEKIV(Q,0,b,t,son,x)", "ENRBASE(A,1,b,t,k,x)", "OBJBASE(D,b,t,texte,k,0,1,vide)" }),
            procedureLines({ "!\tStocke", "OBJBASE(B,b,t,texte,k,0,1,rb)", "OBJBASE(F,b,t,riche,k,0,1,rf)",
                "OBJBASE(I,b,t,photo,k,3,ri)" }),
            procedureLines({ "!\tRelit", "OBJBASE(D,b,t,texte,k,0,1,rd)", "OBJBASE(G,b,t,riche,k,0,1,rg)",
                "OBJBASE(J,b,t,photo,k,0,5,rj)" }),
            procedureLines({ "!\tJoue", "OBJBASE(L,b,t,son,k,cri.wav,rl)", "OBJBASE(M,b,t,son,k,rm)" }),
            procedureLines({ "!\tEfface", "OBJBASE(N,b,t,son,k,rn)", "OBJBASE(M,b,t,son,k,rm2)" }),
            procedureLines({ "!\tRiche", "OBJBASE(F,b,t,riche,k,0,1,rf)" }),
            procedureLines({ "!\tPhoto", "OBJBASE(I,b,t,photo,k,3,ri)" }),
        },
            workInInstallFolder()));
    }

    // The cast gives null when the element is missing or is no rich-text box.
    richtext::RichTextBox* richBox() const { return qobject_cast<richtext::RichTextBox*>(window->element(kind::TextBox, 1)); }
    forms::Control* textBox() const { return window->element(kind::Text, 1); }
    forms::PictureBox* frame(int n) const { return qobject_cast<forms::PictureBox*>(window->control("OPicture", n)); }
};

TEST_F(RecordAttachments, ControlsAreStoredInRecordFieldsAndLoadedBack)
{
    // The start procedure has already loaded the text field once, before anything was stored in
    // it.
    EXPECT_EQ(run.global("vide"), "0") << "an empty slot loads nothing";
    EXPECT_EQ(textBox()->property("Text").toText(), "") << "and empties the box";
    ASSERT_TRUE(richBox() && frame(3) && frame(5));
    textBox()->setProperty("Text", "Premier texte");
    richBox()->setRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Un mot \\b gras\\b0 .\\par}");

    run.engine.RunProcedure(20, 0);
    for (const char* name : { "rb", "rf", "ri" })
        EXPECT_EQ(run.global(name), "1") << name;
    const auto pictures = filesEndingIn(folder, ".jpg");
    ASSERT_EQ(pictures.size(), 1u);
    const QImage stored(QString::fromStdString(pictures.front().string()));
    // Frame 3 is 80 x 60, so halving both sides fits the limits exactly.
    EXPECT_EQ(stored.size(), QSize(40, 30)) << "reduced to the field's limits, proportions kept";
    // JPEG is lossy, so the red is checked with margins and not for equality.
    EXPECT_GT(qRed(stored.pixel(20, 15)), 200);
    EXPECT_LT(qBlue(stored.pixel(20, 15)), 60);
    ASSERT_EQ(filesEndingIn(folder, ".rtf").size(), 1u);

    // Both controls get other contents first, so a load that did nothing could not pass.
    textBox()->setProperty("Text", "change");
    richBox()->setText("autre chose");
    run.engine.RunProcedure(30, 0);
    for (const char* name : { "rd", "rg", "rj" })
        EXPECT_EQ(run.global(name), "1") << name;
    EXPECT_EQ(textBox()->property("Text").toText(), "Premier texte");
    EXPECT_EQ(richBox()->text(), "Un mot gras.");
    QTextCursor cursor(richBox()->editor()->document());
    // charFormat describes the character before the cursor: position 9 gives the r of "gras",
    // inside the bold run.
    cursor.setPosition(9);
    EXPECT_TRUE(cursor.charFormat().fontWeight() >= QFont::Bold) << "the formats come back too";
    // Frame 5 was created at 20 x 20; its picture still has the stored size.
    EXPECT_EQ(frame(5)->picture().size(), QSize(40, 30));
}

TEST_F(RecordAttachments, AttachedSoundsGoToTheWindowsPlayer)
{
    run.engine.RunProcedure(40, 0);
    EXPECT_EQ(run.global("rl"), "1");
    EXPECT_EQ(run.global("rm"), "1");
    auto* player = window->findChild<media::MediaPlayer*>("video1");
    ASSERT_TRUE(player);
    // The search starts in the base's own folder because cri.wav, the source, lies in the install
    // folder and would be counted too.
    const auto sounds = filesEndingIn(folder / "fiches-rla", ".wav");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(player->url(), sounds.front().string());
    run.engine.RunProcedure(50, 0);
    EXPECT_EQ(run.global("rn"), "1");
    EXPECT_EQ(run.global("rm2"), "1") << "an empty field stops the player";
    EXPECT_EQ(player->url(), "");
}

// The sound's table folder swapped again and again with a link to a folder outside holding a
// sound of the same name: the player is never handed the one outside.
TEST_F(RecordAttachments, AnAttachedSoundIsNeverPlayedThroughAFolderLinkSwappedIn)
{
    // One run without swapping attaches the sound, so that its folder and file name are known.
    run.engine.RunProcedure(40, 0);
    const auto sounds = filesEndingIn(folder / "fiches-rla", ".wav");
    ASSERT_EQ(sounds.size(), 1u);
    // A sibling of the install folder, so searches under folder do not reach it.
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(outside);
    std::filesystem::copy_file(sounds.front(), outside / sounds.front().filename());
    int heldOutside = 0;
    {
        // The inner block ends the swapper's life before the window is dropped and the outside
        // folder removed.
        const qaros::test::FolderSwapper swapper(sounds.front().parent_path(), outside);
        for (int i = 0; i < 400; ++i) {
            run.engine.RunProcedure(40, 0);
            heldOutside += qaros::test::filesHeldIn(outside);
        }
    }
    window.reset();
    std::filesystem::remove_all(outside);
    EXPECT_EQ(heldOutside, 0) << "the player was handed a sound outside";
}

// The rich text's table folder swapped again and again with a link to a folder outside holding a
// rich text of the same name: that file is never written and nothing is made beside it while the
// box is stored, and the box never shows it when loaded.
TEST_F(RecordAttachments, AnAttachedRichTextIsNeverStoredOrLoadedThroughAFolderLinkSwappedIn)
{
    richBox()->setText("Dedans");
    run.engine.RunProcedure(20, 0);
    const auto texts = filesEndingIn(folder, ".rtf");
    ASSERT_EQ(texts.size(), 1u);
    const std::filesystem::path outside = folder.string() + "-dehors";
    const std::filesystem::path outsideText = outside / texts.front().filename();
    const std::string outsideBytes = "{\\rtf1\\ansi Dehors}";
    std::filesystem::create_directories(outside);
    std::ofstream(outsideText, std::ios::binary) << outsideBytes;
    // The two counts of successes guard against an empty pass: if each store or load failed,
    // nothing outside would be touched either.
    int stored = 0, outsideShown = 0, insideShown = 0;
    {
        const qaros::test::FolderSwapper swapper(texts.front().parent_path(), outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            // The box still holds "Dedans" here, so each successful store writes the text that the
            // loading rounds look for.
            run.engine.RunProcedure(60, 0);
            stored += run.global("rf") == "1";
        }, [&] { return stored > 0; });
        qaros::test::runRoundsUntilReached(300, [&] {
            // Emptied before each load, so text left from an earlier round cannot be counted
            // again.
            richBox()->setText("");
            run.engine.RunProcedure(30, 0);
            outsideShown += richBox()->text() == "Dehors";
            insideShown += richBox()->text() == "Dedans";
        }, [&] { return insideShown > 0; });
    }
    // What is left outside is read before the folder is removed, and the expectations come last,
    // so a failed one does not skip the removal.
    std::ifstream in(outsideText, std::ios::binary);
    const std::string outsideLeft(std::istreambuf_iterator<char>(in), {});
    // The planted file is the one entry expected; a temporary file made next to it would raise the
    // count to 2.
    const auto outsideFiles = std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator());
    std::filesystem::remove_all(outside);
    EXPECT_EQ(outsideLeft, outsideBytes) << "the rich text outside was written";
    EXPECT_EQ(outsideFiles, 1) << "a file was made outside";
    EXPECT_GT(stored, 0) << "the rich text was never stored inside";
    EXPECT_EQ(outsideShown, 0) << "the rich text outside was loaded";
    EXPECT_GT(insideShown, 0) << "the rich text inside was never loaded";
}

// The picture's table folder swapped again and again with a link to a folder outside holding a
// file of the same name: the frame is stored again and again, never into that file or beside it.
TEST_F(RecordAttachments, AnAttachedPictureIsNeverStoredThroughAFolderLinkSwappedIn)
{
    run.engine.RunProcedure(20, 0);
    const auto pictures = filesEndingIn(folder, ".jpg");
    ASSERT_EQ(pictures.size(), 1u);
    const std::filesystem::path outside = folder.string() + "-dehors";
    const std::filesystem::path outsidePicture = outside / pictures.front().filename();
    std::filesystem::create_directories(outside);
    // These bytes are no JPEG, so a picture stored over them would show in the comparison below.
    std::ofstream(outsidePicture, std::ios::binary) << "dehors";
    int stored = 0;
    {
        const qaros::test::FolderSwapper swapper(pictures.front().parent_path(), outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            // Procedure 70 stores the picture alone, so a round does not depend on the text
            // fields.
            run.engine.RunProcedure(70, 0);
            stored += run.global("ri") == "1";
        }, [&] { return stored > 0; });
    }
    std::ifstream in(outsidePicture, std::ios::binary);
    const std::string outsideLeft(std::istreambuf_iterator<char>(in), {});
    const auto outsideFiles = std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator());
    std::filesystem::remove_all(outside);
    EXPECT_EQ(outsideLeft, "dehors") << "the file outside was written";
    EXPECT_EQ(outsideFiles, 1) << "a file was made outside";
    EXPECT_GT(stored, 0) << "the picture was never stored inside";
}

TEST_F(RecordAttachments, AMissingOrBrokenFileLoadsNothingAndStoresZero)
{
    run.engine.RunProcedure(20, 0);
    // The two fields fail differently: the rich text's file is gone, while the picture's file
    // exists but cannot be decoded.
    for (const auto& file : filesEndingIn(folder, ".rtf"))
        std::filesystem::remove(file);
    for (const auto& file : filesEndingIn(folder, ".jpg"))
        std::ofstream(file, std::ios::trunc) << "pas une image";
    // The marker text shows that a failed load leaves the box as it was, unlike the empty text
    // field, which clears its box.
    richBox()->setText("reste");
    run.engine.RunProcedure(30, 0);
    EXPECT_EQ(run.global("rg"), "0");
    EXPECT_EQ(run.global("rj"), "0");
    EXPECT_EQ(richBox()->text(), "reste");
    // Frame 5 had no picture before, so null means the broken file put nothing there.
    EXPECT_TRUE(frame(5)->picture().isNull());
}

}
