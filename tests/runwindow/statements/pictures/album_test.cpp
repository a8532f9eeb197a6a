/*
 * Runs small programs of ALBUM and FALBUM statements against a test host and checks the variables,
 * controls and procedure calls they leave behind. A test writes its files under the install
 * folder, fills the lines and calls go(), which runs them as procedure 10; values the lines stored
 * are then read by name. What must happen after a click or in several steps goes into procedure
 * 30, run later by hand. ALBUM and FALBUM keep separate sheets of controls, told apart by the flag
 * given to controls(). The last test repeats its readings while a folder is being swapped.
 */
#include "host_program.h"
#include "procedure_lines.h"

#include "runwindow/statements/engine_statement_io.h"
#include "runwindow/statements/pictures/album_pages.h"

#include "base/text_encoding.h"
#include "forms/control.h"
#include "forms/shapes.h"
#include "richtext/rich_text_box.h"
#include "support/folder_swapper.h"
#include "qttext/qt_text.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using runwindow::test::procedureLines;

using namespace runwindow;

// Procedure 10 runs the lines given; 30 runs the second lines. The procedures
// the albums' events run are recorded by the host.
struct Albums : ::testing::Test {
    // Built first, because run, host, install and root below are all taken from it.
    test::HostProgram program { qaros::test::installFolderOfThisTest(), { 800, 600 } };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;
    const std::filesystem::path install = run.engine.InstallFolder;
    // The install folder as a program writes it; the paths below are written so too.
    std::string root = base::fileNameText(install).bytes();
    std::vector<std::string> lines;

    std::string g(const char* name) { return run.global(name); }
    // Joins the values with single spaces, so "0 1 1" checks three variables at once. An empty
    // value at the front adds no space, so such variables are better compared on their own.
    std::string all(std::vector<const char*> names)
    {
        std::string out;
        for (const char* name : names)
            out += (out.empty() ? "" : " ") + g(name);
        return out;
    }

    // Paths are kept as the bytes a program would write; each disk access goes through this
    // conversion, which is what makes accented names work.
    static std::filesystem::path onDisk(const std::string& path) { return base::fileNamePath(base::TextView(path)); }
    // A failed ASSERT in this helper and the next leaves only the helper: the test itself goes on
    // with the failure recorded.
    void picture(const std::string& path, int w, int h)
    {
        std::filesystem::create_directories(onDisk(path).parent_path());
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(qttext::pathToQString(onDisk(path))));
    }
    void file(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(onDisk(path).parent_path());
        QFile f(qttext::pathToQString(onDisk(path)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // A tree of 50 pictures in Photos, two documents in textes, loose files and a link to Photos.
    void photoTree()
    {
        // The zero in P01 to P09 makes name order equal number order; without it P10 would come
        // before P2. Position n, counted from 1, is therefore picture n.
        for (int i = 1; i <= 50; ++i)
            picture(root + "/Photos/" + (i < 10 ? "P0" : "P") + std::to_string(i) + ".png", 10, 10);
        file(root + "/textes/doc.txt", "bonjour\r\n");
        file(root + "/textes/deep/notes.rtf", "{\\rtf1 Notes}");
        // Neither picture nor text: only a listing that names the extension finds it.
        file(root + "/textes/deep/x.xyz", "x");
        picture(root + "/loose.png", 4, 4);
        // Following this link would list the fifty pictures a second time under another folder
        // name.
        std::filesystem::create_directory_symlink(onDisk(root + "/Photos"), onDisk(root + "/lien"));
    }
    // Works on a copy of the lines, so the heading is not added to the fixture's own. The blocks
    // become procedures 10, 20 and 30; the empty middle one is procedure 20, the key a double
    // click uses by default.
    bool go(std::vector<std::string> third = { "x=0" })
    {
        std::vector<std::string> first = lines;
        first.insert(first.begin(), "!\tKIV");
        third.insert(third.begin(), "!\tSuite");
        if (!program.start({ procedureLines(first), procedureLines({ "!\tAppel" }), procedureLines(third) }))
            return false;
        host.windowControl().show();
        return true;
    }
    AlbumControls controls(bool fixed) { return albumControls(host, fixed); }
};

TEST_F(Albums, ListingGroupsFilesByFirstLevelFolderWithoutFollowingLinks)
{
    photoTree();
    // k0 is read before any listing exists. The spaces around the root in the first J are
    // deliberate: the path must be found all the same.
    lines = { "ALBUM(K,k0)", "ALBUM(A,0,0,300,300,0,20,1)", "ALBUM(J,0, " + root + " ,,r)", "ALBUM(K,k)",
        "ALBUM(M,1,m1$)", "ALBUM(L,1,l1)", "ALBUM(L,3,l3)", "ALBUM(N,1,3,t$,p$)", "ALBUM(N,1,51,t2$,p2$)",
        "ALBUM(M,2,m2$)", "ALBUM(J,1," + root + ",,rt)", "ALBUM(K,kt)", "ALBUM(M,1,mt$)", "ALBUM(L,1,lt)",
        "ALBUM(N,1,2,tt$,pt$)", "ALBUM(J,2," + root + ",XYZ,rx)", "ALBUM(L,1,lx)", "ALBUM(J,0," + root + "/none,,rn)",
        "ALBUM(K,kn)", "ALBUM(J,0," + root + "/vide,,re)" };
    std::filesystem::create_directory(onDisk(root + "/vide"));
    ASSERT_TRUE(go());
    // One group and not two or three: the link is not followed and loose.png, lying directly in
    // the root, makes no group. A third group that does not exist has length 0.
    EXPECT_EQ(all({ "k0", "r", "k", "m1$", "l1", "l3" }), "0 1 1 photos 50 0");
    EXPECT_EQ(g("t$") + " " + g("p$"), "p03 " + root + "/Photos/P03.png");
    // Position 51 lies one past the last file, and group 2 does not exist; both give empty texts.
    EXPECT_EQ(g("t2$") + g("p2$") + g("m2$"), "");
    // notes.rtf lies one folder deeper but still counts under "textes", its first-level folder.
    // x.xyz is left out, so the length is 2.
    EXPECT_EQ(all({ "rt", "kt", "mt$", "lt", "tt$" }), "1 1 textes 2 notes");
    EXPECT_EQ(g("pt$"), root + "/textes/deep/notes.rtf");
    // The extension is given as XYZ and matches x.xyz. A missing folder and an empty one both give
    // 0 groups.
    EXPECT_EQ(all({ "rx", "lx", "rn", "kn", "re" }), "1 1 0 0 0");
}

TEST_F(Albums, PagesBeginAtMultiplesOfTheGridAndCentreTheirThumbnails)
{
    photoTree();
    // The last Z puts the 6 x 6 grid back after the odd sizes, so the page from file 40 is laid
    // out on 36 cells.
    lines = { "ALBUM(A,0,0,300,300,0,20,1)", "ALBUM(J,0," + root + ",,r)", "ALBUM(P,1,0)", "ALBUM(T,t0)", "ALBUM(U,0,a$)",
        "ALBUM(U,24,b$)", "ALBUM(U,40,e$)", "ALBUM(W,0,w,h)", "ALBUM(P,1,30)", "ALBUM(U,0,c$)", "ALBUM(U,24,d$)",
        "ALBUM(P,1,26)", "ALBUM(U,0,f$)", "ALBUM(Z,6,6,z1)", "ALBUM(Z,7,6,z2)", "ALBUM(Z,0,40,z3)", "ALBUM(Z,6,6,z4)",
        "ALBUM(P,1,40)", "ALBUM(T,t1)", "ALBUM(U,0,g$)", "ALBUM(U,14,h$)" };
    ASSERT_TRUE(go());
    const std::string photos = root + "/Photos/P";
    EXPECT_EQ(g("t0"), "25");
    EXPECT_EQ(g("a$") + " " + g("b$"), photos + "01.png " + photos + "25.png");
    EXPECT_EQ(g("e$"), "");
    EXPECT_EQ(g("w") + " " + g("h"), "10 10");
    // With 25 cells, file 30 falls on the page that begins at 30 div 25 x 25 = 25, so cell 0 shows
    // P25 and cell 24 shows P49. File 26 leads to the same page.
    EXPECT_EQ(g("c$") + " " + g("d$"), photos + "25.png " + photos + "49.png");
    EXPECT_EQ(g("f$"), g("c$"));
    EXPECT_EQ(all({ "z1", "z2", "z3", "z4" }), "36 25 36 36");
    // 6 x 6 from file 40: files 36 to 50 in cells 0 to 14.
    EXPECT_EQ(g("t1"), "15");
    EXPECT_EQ(g("g$") + " " + g("h$"), photos + "36.png " + photos + "50.png");
    // Slots of 300 div 6 - 8 = 42 pixels, 8 apart; the 10 x 10 picture centred in its slot.
    EXPECT_EQ(controls(false).cells[7]->geometry(), QRect(50 + 16, 50 + 16, 10, 10));
    // Cell 7 is the second of the second row in a grid six wide, and holds file 36 + 7 = 43.
    EXPECT_EQ(controls(false).cells[7]->toolTipText(), "P43");
}

TEST_F(Albums, OpeningFitsPicturesIntoTheFrameAndShowsTexts)
{
    // The frame is 200 x 200. The first picture is halved to 200 x 150, the second becomes 50 x
    // 200 by its height, and the third already fits and keeps its size.
    picture(root + "/Big/a.png", 400, 300);
    picture(root + "/Big/b.png", 100, 400);
    picture(root + "/Big/c.png", 120, 80);
    file(root + "/Big/d.txt", "bonjour\r\n");
    file(root + "/Big/e.xyz", "x");
    file(root + "/Big/f.txt", "sans fin");
    const std::string big = root + "/Big/";
    lines = { "FALBUM(A,0,0,200,200,0,20,1)", "FALBUM(J,0," + root + ",,r)", "FALBUM(R,1,1)", "FALBUM(X,0,w1,h1)",
        "FALBUM(V,0,va$)", "FALBUM(R,1,2)", "FALBUM(X,0,w2,h2)", "FALBUM(R,1,3)", "FALBUM(O,o$,oi)",
        "FALBUM(J,1," + root + ",,rt)", "FALBUM(R,1,1)", "FALBUM(Y,2,y2)", "FALBUM(Y,1,y1)", "FALBUM(V,1,vb$)",
        "FALBUM(J,2," + root + ",xyz,rx)", "FALBUM(R,1,1)", "FALBUM(T,tx)", "FALBUM(Y,1,yx)", "FALBUM(O,ox$,oxi)" };
    ASSERT_TRUE(go());
    EXPECT_EQ(all({ "r", "w1", "h1", "w2", "h2" }), "1 200 150 50 200");
    EXPECT_EQ(g("va$"), big + "a.png");
    // Not enlarged, only centred: (200 - 120) / 2 = 40 and (200 - 80) / 2 = 60.
    EXPECT_EQ(controls(true).view->geometry(), QRect(40, 60, 120, 80));
    // R counts files from 1 while O reports the pick from 0, so the third file comes back as 2.
    EXPECT_EQ(g("o$") + " " + g("oi"), big + "c.png 2");
    EXPECT_EQ(all({ "rt", "y2", "y1" }), "1 1 0");
    EXPECT_EQ(g("vb$"), big + "d.txt");
    // The kind-2 file opens nothing but is the pick.
    EXPECT_EQ(all({ "rx", "tx", "yx" }), "1 0 0");
    EXPECT_EQ(g("ox$") + " " + g("oxi"), big + "e.xyz 0");
}

TEST_F(Albums, TextsLoseOnlyTheirClosingLineBreak)
{
    file(root + "/t/a.txt", "bonjour\r\n");
    file(root + "/t/b.txt", "sans fin");
    lines = { "ALBUM(A,0,0,200,200,0,20,1)", "ALBUM(J,1," + root + ",,r)", "ALBUM(R,1,1)" };
    // Both files open in the same text box, so the second waits in procedure 30 until the first
    // text has been checked.
    ASSERT_TRUE(go({ "ALBUM(R,1,2)" }));
    EXPECT_EQ(controls(false).text->text(), "bonjour");
    ASSERT_TRUE(program.runProcedure(30, 0));
    EXPECT_EQ(controls(false).text->text(), "sans fin");
}

TEST_F(Albums, TipsAreTrimmedAndAPlainTextFollowsARichOneUnformatted)
{
    // The leading space sorts this file first, into cell 0, and must be gone from its tip.
    file(root + "/t/ blank.txt", "vide");
    file(root + "/t/penche.rtf", "{\\rtf1 {\\i Penche}}");
    file(root + "/t/simple.txt", "simple\r\n");
    // The italic rich text is opened just before the plain one, in the same box, so any formatting
    // left over would show.
    lines = { "ALBUM(A,0,0,300,300,0,20,1)", "ALBUM(J,1," + root + ",,r)", "ALBUM(P,1,0)", "ALBUM(R,1,2)", "ALBUM(R,1,3)" };
    ASSERT_TRUE(go());
    EXPECT_EQ(controls(false).cells[0]->toolTipText(), "Blank");
    EXPECT_EQ(controls(false).cells[1]->toolTipText(), "Penche");
    const richtext::RichTextBox& box = *controls(false).text;
    EXPECT_EQ(box.text(), "simple");
    // Nothing of the italic text shown before carries over to the plain one.
    for (QTextBlock block = box.editor()->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            EXPECT_FALSE(fragment.fragment().charFormat().fontItalic()) << fragment.fragment().text().toStdString();
    // The format at the cursor is checked as well, since text inserted next would take it over.
    EXPECT_FALSE(box.editor()->currentCharFormat().fontItalic());
}

TEST_F(Albums, DoubleClicksPickACellOfTheirOwnAlbumAndCloseTheEnlargedView)
{
    photoTree();
    // G reads the default key 20 with the tag 7 given to A, then the pair H has just set. The last
    // H restores 20 and 7 before the clicks.
    lines = { "ALBUM(A,0,0,300,300,0,20,7)", "ALBUM(J,0," + root + ",,r)", "ALBUM(P,1,0)", "FALBUM(A,0,0,300,300,0,0,0)",
        "FALBUM(J,0," + root + ",,fr)", "FALBUM(P,1,0)", "ALBUM(G,gk,ga)", "ALBUM(H,50,-2)", "ALBUM(G,hk,ha)", "ALBUM(H,20,7)" };
    // The picks are read in procedure 30 because the clicks happen only after the first lines have
    // run.
    ASSERT_TRUE(go({ "ALBUM(O,p$,pi)", "FALBUM(O,fp$,fpi)" }));
    EXPECT_EQ(all({ "gk", "ga", "hk", "ha" }), "20 7 50 -2");
    QTest::mouseDClick(controls(false).cells[3], Qt::LeftButton);
    EXPECT_EQ(host.procedures, (std::vector<std::string> { "20:7" }));
    // The fixed album's key is 0: its pick is recorded and its tag handed on, which runs nothing.
    QTest::mouseDClick(controls(true).cells[5], Qt::LeftButton);
    EXPECT_EQ(host.procedures, (std::vector<std::string> { "20:7", "0:0" }));
    ASSERT_TRUE(program.runProcedure(30, 0));
    // Each album remembers its own pick: cell 3 is the fourth picture, cell 5 the sixth, and
    // neither click disturbs the other album.
    EXPECT_EQ(g("p$") + " " + g("pi"), root + "/Photos/P04.png 3");
    EXPECT_EQ(g("fp$") + " " + g("fpi"), root + "/Photos/P06.png 5");
    // The enlarged view closes on a double click and the filled cells come back.
    AlbumControls sheet = controls(false);
    showAlbumPreview(EngineStatementIo(run.engine), host, false, base::Text(root + "/Photos/P01.png"));
    // Hidden by hand, so that cells seen after the double click were truly shown again by it.
    for (forms::Image* cell : sheet.cells)
        cell->setVisible(false);
    QTest::mouseDClick(sheet.view, Qt::LeftButton);
    EXPECT_FALSE(sheet.view->isShownFlag());
    // A 5 x 5 page fills cells 0 to 24; cell 25 is the first one outside the grid and must stay
    // hidden.
    EXPECT_TRUE(sheet.cells[24]->isShownFlag());
    EXPECT_FALSE(sheet.cells[25]->isShownFlag());
}

TEST_F(Albums, CellsWithoutPictureShowTheirJpegTheDefaultOrTheTile)
{
    // a.txt has a JPEG of the same name beside it, b.txt has none, so only cell 1 depends on the
    // default picture.
    file(root + "/d/a.txt", "a");
    picture(root + "/d/a.jpg", 30, 20);
    file(root + "/d/b.txt", "b");
    picture(root + "/def.png", 12, 14);
    // Each Q is followed by a new P, so that W measures a page filled under the new default. The
    // second Q names a missing file, which brings the tile back.
    lines = { "ALBUM(A,0,0,300,300,0,20,1)", "ALBUM(J,1," + root + ",,r)", "ALBUM(P,1,0)", "ALBUM(W,0,w0,h0)",
        "ALBUM(W,1,w1,h1)", "ALBUM(Q," + root + "/def.png)", "ALBUM(P,1,0)", "ALBUM(W,1,w2,h2)", "ALBUM(Q," + root + "/no.png)",
        "ALBUM(P,1,0)", "ALBUM(W,1,w3,h3)" };
    ASSERT_TRUE(go());
    // The 128-pixel tile is fitted into a 52-pixel slot.
    EXPECT_EQ(all({ "w0", "h0", "w1", "h1", "w2", "h2", "w3", "h3" }), "30 20 52 52 12 14 52 52");
}

// The album's texts opened again and again while their folder is swapped with a link to a folder
// outside holding files of the same names: what they hold outside is never shown.
TEST_F(Albums, TextsAreNeverReadThroughAFolderLinkSwappedIn)
{
    const std::string outside = root + "-dehors";
    // Both folders get the same file names, and only the word inside tells which one was read.
    for (const std::string& folder : { root + "/Lettres", outside }) {
        const std::string shown = folder == outside ? "Dehors" : "Dedans";
        file(folder + "/Lettre \xC9t\xE9.rtf", "{\\rtf1\\ansi " + shown + "}");
        file(folder + "/Note \xC9t\xE9.txt", shown + "\r\n");
    }
    // The listing is made before any swapping starts, so it holds the two files of the real
    // folder.
    lines = { "ALBUM(A,0,0,300,300,0,20,1)", "ALBUM(J,1," + root + ",,r)", "ALBUM(L,1,l)", "k=1" };
    // Each call opens the other text.
    ASSERT_TRUE(go({ "k=3-k", "ALBUM(R,1,k)" }));
    ASSERT_EQ(g("l"), "2");
    richtext::RichTextBox& box = *controls(false).text;
    int outsideShown = 0, insideShown = 0;
    {
        const qaros::test::FolderSwapper swapper(onDisk(root + "/Lettres"), onDisk(outside));
        qaros::test::runRoundsUntilReached(300, [&] {
            // Emptied each round, so a reading that was refused cannot count the text of the round
            // before.
            box.setText("");
            EXPECT_TRUE(program.runProcedure(30, 0));
            // Any trace of the outside word counts against the code, but a reading from the inside
            // must match the whole text.
            outsideShown += box.text().find("Dehors") != std::string::npos;
            insideShown += box.text() == "Dedans";
        }, [&] { return insideShown > 0; });
    }
    std::filesystem::remove_all(onDisk(outside));
    EXPECT_EQ(outsideShown, 0) << "a file outside was shown";
    EXPECT_GT(insideShown, 0) << "the files inside were never shown";
}

}
