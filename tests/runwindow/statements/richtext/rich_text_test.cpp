#include "host_program.h"

#include "runwindow/control_kind.h"

#include "base/text.h"
#include "base/text_encoding.h"
#include "qttext/qt_text.h"
#include "common/print_preview.h"
#include "forms/control.h"
#include "forms/form.h"
#include "richtext/rich_text_box.h"
#include "richtext/rtf_reader.h"
#include "support/folder_swapper.h"
#include "support/rounds_until_reached.h"
#include "support/test_output.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace runwindow;

std::string programText(const std::vector<std::string>& lines)
{
    std::string text = "!\tKIV\r\n";
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

struct RichText : ::testing::Test {
    std::filesystem::path folder = qaros::test::installFolder("rich_text_statements");
    test::HostProgram program { folder };
    test::KivRun& run = program.run;
    test::TestHost& host = program.host;

    void start(const std::vector<std::string>& lines, const std::string& secondBlock = {})
    {
        std::vector<std::string> blocks { programText(lines) };
        if (!secondBlock.empty())
            blocks.push_back(secondBlock);
        ASSERT_TRUE(program.start(blocks));
    }

    richtext::RichTextBox* box(int kind, int n) const
    {
        return qobject_cast<richtext::RichTextBox*>(host.element(kind, n));
    }

    // A file of the folder as a program names it.
    std::string path(const char* name) const { return base::fileNameText(folder).bytes() + "/" + name; }
};

TEST_F(RichText, BoxesAreFilledReadAndSearched)
{
    start({ "EDITEUR(A,1,100,20,300,200,Arial,10,1,16777215,20,5)",
        "EDITEUR(L,1,0,Bonjour)", "EDITEUR(L,1,1, le Monde)", "EDITEUR(N,1,0,t$)",
        "a$(X,avant)", "EDITEUR(N,1,1,a$)", "EDITEUR(P,1,n)", "EDITEUR(Q,1,1,MONDE,q)",
        "EDITEUR(Q,1,99,e,qfin)", "EDITEUR(Q,1,1,absent,qnon)", "EDITEUR(S,1,3,999)", "EDITEUR(R,1,ss,sl)",
        "EDITEUR(U,1,sel$)", "EDITEUR(T,1,SOIR)", "EDITEUR(N,1,0,t2$)", "EDITEUR(O,1,o,0)",
        "EDITEUR(N,1,0,t3$)", "EDITEUR(C,1,x,y,w,h)", "FEDITEUR(A,2,7,8,90,40,Arial,9,0,255,0,0)",
        "EDITEUR(M,1,1,1)", "EDITEUR(N,1,0,dbl$)", "FEDITEUR(C,2,fx,fy,fw,fh)", "FEDITEUR(X,0,1,vis)",
        "EDITEUR(E,1,shown)", "EDITEUR(D,1,0)", "EDITEUR(E,1,hidden)" });
    EXPECT_EQ(run.global("t$"), "Bonjour le Monde");
    EXPECT_EQ(run.global("a$"), "avantBonjour le Monde");
    EXPECT_EQ(run.global("n"), "16");
    EXPECT_EQ(run.global("q"), "12") << "the search ignores case";
    EXPECT_EQ(run.global("qfin"), "16") << "a start past the end searches from the last character";
    EXPECT_EQ(run.global("qnon"), "0");
    EXPECT_EQ(run.global("ss"), "3");
    EXPECT_EQ(run.global("sl"), "13") << "a length past the end selects to the end";
    EXPECT_EQ(run.global("sel$"), "jour le Monde");
    EXPECT_EQ(run.global("t2$"), "BonSOIR");
    EXPECT_EQ(run.global("t3$"), "B0nSOIR") << "every occurrence, case-sensitive";
    EXPECT_EQ(run.global("dbl$"), "B0nSOIRB0nSOIR");
    EXPECT_EQ(run.global("x"), "100");
    EXPECT_EQ(run.global("w"), "300");
    EXPECT_EQ(run.global("fx"), "7");
    EXPECT_EQ(run.global("vis"), "2");
    EXPECT_EQ(run.global("shown"), "1");
    EXPECT_EQ(run.global("hidden"), "0");
    ASSERT_TRUE(box(kind::FTextBox, 2));
    EXPECT_EQ(box(kind::FTextBox, 2)->property("FontName").toText(), "Arial");
}

TEST_F(RichText, TextFilesSaveAndLoad)
{
    {
        std::ofstream(folder / "two.txt", std::ios::binary) << "ab";
        std::ofstream(folder / "big.txt", std::ios::binary) << std::string(65001, 'x');
        std::ofstream(folder / "max.txt", std::ios::binary) << std::string(65000, 'y');
    }
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(L,1,0,caf\xe9 cr\xe8me)",
        "EDITEUR(W,1," + path("saved.txt") + ")", "EDITEUR(L,1,0,)", "EDITEUR(V,1,0," + path("saved.txt") + ")",
        "EDITEUR(N,1,0,back$)", "EDITEUR(V,1,1," + path("two.txt") + ")", "EDITEUR(N,1,0,two$)",
        "EDITEUR(V,1,0," + path("big.txt") + ")", "EDITEUR(P,1,big)", "EDITEUR(V,1,0," + path("max.txt") + ")",
        "EDITEUR(P,1,max)", "EDITEUR(V,1,0," + path("missing.txt") + ")", "EDITEUR(P,1,missing)" });
    EXPECT_EQ(run.global("back$"), "caf\xe9 cr\xe8me");
    EXPECT_EQ(run.global("two$"), "caf\xe9 cr\xe8me") << "a 2-byte file adds nothing";
    EXPECT_EQ(run.global("big"), "10") << "65001 bytes are refused";
    EXPECT_EQ(run.global("max"), "64998");
    EXPECT_EQ(run.global("missing"), "64998");
}

TEST_F(RichText, AFileIsLoadedThroughTheInstallFolderWrittenInAnyCase)
{
    std::ofstream(folder / "Caf\u00e9.txt", std::ios::binary) << "cr\xe8me\r\n";
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(V,1,0," + base::lowerCase(path("Caf\xe9.txt")) + ")",
        "EDITEUR(N,1,0,lower$)", "EDITEUR(L,1,0,)", "EDITEUR(V,1,0," + base::upperCase(path("Caf\xe9.txt")) + ")",
        "EDITEUR(N,1,0,upper$)" });
    EXPECT_EQ(run.global("lower$"), "cr\xe8me");
    EXPECT_EQ(run.global("upper$"), "cr\xe8me");
}

TEST_F(RichText, JustifiedTextsFillTheirWidth)
{
    start({ "EDITEUR(Z,  un deux trois  ,300,j$)", "EDITEUR(Z,   ,300,e$)", "EDITEUR(Z,seul,300,s$)",
        "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(L,1,0,    )", "EDITEUR(Y,1,200)",
        "EDITEUR(N,1,0,blank$)" });
    const std::string justified = run.global("j$");
    EXPECT_TRUE(justified.starts_with("un ") && justified.ends_with(" trois")) << justified;
    EXPECT_GT(justified.size(), std::string("un deux trois").size());
    EXPECT_EQ(run.global("e$"), "");
    EXPECT_EQ(run.global("s$"), "seul");
    EXPECT_EQ(run.global("blank$"), "    ") << "a box of blanks is left as it is";
}

TEST_F(RichText, RtfFormatsSavesAndLoads)
{
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "FEDITEUR(A,3,0,0,300,200,Arial,10,1,16777215,0,0)",
        "EDITEUR(L,1,0,Un mot gras)", "EDITEUR(S,1,3,3)", "RTF(B,1,0,1,1)", "RTF(N,1,0,1,gras)",
        "RTF(I,1,0,255)", "RTF(N,1,0,5,rouge)", "RTF(G,1,0,DejaVu Serif)", "RTF(H,1,0,20)", "RTF(O,1,0,f$,fs)",
        "EDITEUR(S,1,0,5)", "RTF(N,1,0,1,mixte)", "RTF(B,1,0,1,2)", "RTF(N,1,0,1,apres)", "RTF(A,1,0,1)",
        "RTF(F,1,0," + path("doc.rtf") + ")", "RTF(K,1,0)", "RTF(T,1,0,vide)",
        "RTF(E,1,0," + path("doc.rtf") + ")", "RTF(T,1,0,relu)", "RTF(J,1,3,0,1)", "RTF(R,9,1,r$,rl)",
        "RTF(W,1,0,0,1,MOT,w0)", "RTF(W,1,0,1,1,MOT,w1)", "RTF(W,1,0,0,1,Un,wdebut)",
        "RTF(S,1,0,{\\rtf1 neuf},sl)", "RTF(S,1,0,   ,s0)", "RTF(T,1,0,lt)" });
    EXPECT_EQ(run.global("gras"), "1");
    EXPECT_EQ(run.global("rouge"), "255");
    EXPECT_EQ(run.global("f$"), "DejaVu Serif");
    EXPECT_EQ(run.global("fs"), "20");
    EXPECT_EQ(run.global("mixte"), "0") << "a partly bold selection reads 0";
    EXPECT_EQ(run.global("apres"), "0") << "toggling a mixed selection clears it";
    EXPECT_EQ(run.global("vide"), "0");
    EXPECT_EQ(run.global("relu"), "11");
    EXPECT_EQ(run.global("rl"), "11") << "an element past the loaded ones is the highest";
    EXPECT_EQ(run.global("w0"), "3");
    EXPECT_EQ(run.global("w1"), "0") << "matching case, MOT is not there";
    EXPECT_EQ(run.global("wdebut"), "0") << "the first character is never searched";
    EXPECT_EQ(run.global("sl"), "12");
    EXPECT_EQ(run.global("s0"), "0");
    EXPECT_EQ(run.global("lt"), "4");

    const richtext::Document saved = richtext::readRtf(run.global("r$"));
    ASSERT_EQ(saved.paragraphs.size(), 1u);
    EXPECT_EQ(saved.plainText(), "Un mot gras");
    EXPECT_EQ(saved.paragraphs[0].alignment, richtext::Alignment::Centre);
    // "mo" lost its bold with the toggle over the mixed selection "Un mo"; "t" kept it.
    const std::vector<richtext::Run>& runs = saved.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 4u) << run.global("r$");
    EXPECT_EQ(runs[1].text, "mo");
    EXPECT_EQ(runs[1].format.colour, 0x0000FFu);
    EXPECT_EQ(runs[1].format.font, "DejaVu Serif");
    EXPECT_EQ(runs[1].format.halfPoints, 40);
    EXPECT_FALSE(runs[1].format.bold);
    EXPECT_EQ(runs[2].text, "t");
    EXPECT_TRUE(runs[2].format.bold);
}

TEST_F(RichText, ThePrintPreviewShowsTheBoxOnItsBackColourBetweenInchMargins)
{
    common::PrintMarginLeft = common::PrintMarginTop = 3;
    int pages = 0;
    QRgb corner = 0;
    bool inked = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* preview = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
        if (!preview || preview->objectName() != "Frmimp")
            return;
        pages = preview->findChild<QComboBox*>("CboPageNo")->count();
        const QImage page = qobject_cast<QLabel*>(preview->findChild<QScrollArea*>("PicZ")->widget())->pixmap().toImage();
        corner = page.pixel(5, 5);
        for (int y = 0; y < page.height() && !inked; ++y)
            for (int x = 0; x < page.width() && !inked; ++x)
                inked = qGray(page.pixel(x, y)) < 100;
        preview->control("Label1_0")->raiseEvent("Click");
    });
    closer.start(5);
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,65280,0,0)", "EDITEUR(L,1,0,Bonjour le monde)", "RTF(D,1,0)", "x=1" });
    closer.stop();
    EXPECT_EQ(run.global("x"), "1") << "the statement returns once the preview is closed";
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(QColor(corner), QColor(Qt::green));
    EXPECT_TRUE(inked);
    EXPECT_EQ(common::PrintMarginLeft, 1);
    EXPECT_EQ(common::PrintMarginTop, 1);
}

TEST_F(RichText, SavingIsRefusedInRestrictedMode)
{
    run.engine.RestrictedMode = 1;
    // The user closes the notice once it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(10);
    program.start({ programText({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "RTF(F,1,0," + path("never.rtf") + ")", "x=1" }) });
    closer.stop();
    EXPECT_FALSE(std::filesystem::exists(folder / "never.rtf"));
    EXPECT_NE(run.global("x"), "1");
}

TEST_F(RichText, PictureFilePastedIntoTheBox)
{
    QImage picture(5, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(qttext::pathToQString(folder / "red.png")));
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(L,1,0,avant)",
        "RTF(C,1,0," + path("red.png") + ")" });
    host.windowControl().show();
    QApplication::processEvents();
    const richtext::Document content = richtext::readRtf(box(kind::TextBox, 1)->rtf());
    ASSERT_EQ(content.paragraphs.size(), 1u);
    bool pasted = false;
    for (const richtext::Run& r : content.paragraphs[0].runs)
        pasted = pasted || (r.picture && QImage::fromData(QByteArray::fromStdString(r.picture->data)).size() == QSize(5, 4));
    EXPECT_TRUE(pasted);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << "the picture stays on the clipboard";
}

}

namespace {

TEST_F(RichText, CodeEditors)
{
    start({ "SCRIPT(A,1,100,10,300,200,9)", "SCRIPT(I,1,0,int main)", "SCRIPT(I,1,1, void)", "SCRIPT(K,1,0,t$)",
        "SCRIPT(N,1,1,MAIN,up)", "SCRIPT(N,1,1,main,low)", "SCRIPT(N,1,99,d,fin)", "SCRIPT(M,1,n)", "SCRIPT(U,1,7)",
        "SCRIPT(V,1,5)", "SCRIPT(C,1,x,y,w,h)", "FSCRIPT(A,2,5,6,100,100,-2)", "FSCRIPT(I,2,0,abc)",
        "FSCRIPT(J,2,2,1)", "FSCRIPT(K,2,0,same$)", "SCRIPT(L,1,main,start)", "SCRIPT(K,1,0,r$)",
        "SCRIPT(W,1)", "SCRIPT(T,1)", "SCRIPT(M,1,vide)", "FSCRIPT(U,2,-1)" });
    EXPECT_EQ(run.global("t$"), "int main void");
    EXPECT_EQ(run.global("up"), "0") << "the search keeps letter case";
    EXPECT_EQ(run.global("low"), "5");
    EXPECT_EQ(run.global("fin"), "13");
    EXPECT_EQ(run.global("n"), "13");
    EXPECT_EQ(run.global("x"), "100");
    EXPECT_EQ(run.global("same$"), "abc") << "copying an editor into itself changes nothing";
    EXPECT_EQ(run.global("r$"), "int start void");
    EXPECT_EQ(run.global("vide"), "0");
    forms::Control* sheet = host.element(kind::CodeM, 1);
    forms::Control* fixed = host.element(kind::FCodeM, 2);
    ASSERT_TRUE(sheet && fixed);
    EXPECT_EQ(sheet->property("Language").toText(), "ASM");
    EXPECT_TRUE(sheet->property("ColorSyntax").toBool());
    EXPECT_TRUE(sheet->property("ExpandTabs").toBool());
    EXPECT_EQ(sheet->property("BorderStyle").toNumber(), 8);
    EXPECT_EQ(fixed->property("BorderStyle").toNumber(), 0);
    EXPECT_FALSE(fixed->property("ColorSyntax").toBool());
    EXPECT_EQ(fixed->property("Language").toText(), "");
}

TEST_F(RichText, ProgramDocumentationSections)
{
    std::filesystem::create_directories(folder / "prog-rla");
    std::ofstream(folder / "prog-rla/Doc.rtf", std::ios::binary)
        << "{\\rtf1 [DOC]Intro :\\par text {\\b one}\\par [DOC]Usage :\\par text two\\par}";
    run.engine.RunningProgramPath = base::fileNameText(folder / "prog.bin").bytes();
    start({ "AUTODOC(G,n)", "AUTODOC(H,h)", "AUTODOC(I,2,name$)", "AUTODOC(I,9,none$)", "AUTODOC(J,1)",
        "AUTODOC(M,view$)", "AUTODOC(K,usage)", "AUTODOC(M,view2$)", "AUTODOC(K,absent)", "AUTODOC(M,view3$)",
        "AUTODOC(A,10,20,300,200)", "AUTODOC(C,5)", "AUTODOC(D,vis)", "AUTODOC(B,bx,by,bw,bh)" });
    EXPECT_EQ(run.global("n"), "2");
    EXPECT_EQ(run.global("h"), "2");
    EXPECT_EQ(run.global("name$"), "usage");
    EXPECT_EQ(run.global("none$"), "");
    EXPECT_EQ(run.global("view$"), "Intro :\r\ntext one\r\n");
    EXPECT_EQ(run.global("view2$"), "Usage :\r\ntext two");
    EXPECT_EQ(run.global("view3$"), "");
    EXPECT_EQ(run.global("vis"), "1");
    EXPECT_EQ(run.global("bx"), "10");
    EXPECT_EQ(run.global("bh"), "200");
}

TEST_F(RichText, ProgramDocumentationWrittenInLowerCase)
{
    // A restore of the resources writes every name in lower case.
    std::filesystem::create_directories(folder / "jeu-rla");
    std::ofstream(folder / "jeu-rla/doc.rtf", std::ios::binary) << "{\\rtf1 [DOC]Intro :\\par un\\par}";
    run.engine.RunningProgramPath = base::fileNameText(folder / "Jeu.bin").bytes();
    start({ "AUTODOC(G,n)", "AUTODOC(I,1,name$)" });
    EXPECT_EQ(run.global("n"), "1");
    EXPECT_EQ(run.global("name$"), "intro");
}

// The FileName property and SaveFile take the name as text: a name with accents and capitals
// loads and stores the file of that name, and no other.
TEST_F(RichText, FilesNamedWithAccentsLoadAndStoreUnderTheirOwnName)
{
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,20,5)" });
    const std::filesystem::path file = folder / "Th\u00e9\u00e2tre \u00c9t\u00e9.rtf";
    std::ofstream(file, std::ios::binary) << "{\\rtf1 D\\'e9j\\'e0\\par}";
    richtext::RichTextBox* text = box(kind::TextBox, 1);
    ASSERT_TRUE(text->setProperty("FileName", base::fileNameText(file)));
    EXPECT_EQ(text->text(), "D\xE9j\xE0");
    EXPECT_EQ(text->property("FileName").toText(), base::fileNameText(file));
    std::vector<forms::Value> args { forms::Value(base::fileNameText(folder / "Caf\u00e9 \u0153uvre.rtf")) };
    forms::Value result;
    ASSERT_TRUE(static_cast<forms::Control*>(text)->call("SaveFile", args, result));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().extension() == ".rtf";
    EXPECT_EQ(files, 2) << "no second file";
    std::ifstream stored(folder / "Caf\u00e9 \u0153uvre.rtf", std::ios::binary);
    EXPECT_TRUE(stored.good());
}

// L focuses the box when the file the program names exists, found by the path rule as E finds
// it: a name with accents and capitals is the file of that name on disk.
struct RichTextEmbedding : RichText {
    // The box that has the focus once L on box 1 names name, box 2 having had it.
    int focusedAfterEmbedding(const std::filesystem::path& name)
    {
        std::ofstream(folder / "Photo \u00c9t\u00e9.JPG", std::ios::binary) << "x";
        start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(A,2,0,210,300,200,Arial,10,1,16777215,0,0)",
            "RTF(M,2,0)", "RTF(L,1,0,  " + base::fileNameText(name).bytes() + " )" });
        const QWidget* focused = box(kind::TextBox, 1)->window()->focusWidget();
        return focused == box(kind::TextBox, 1)->editor() ? 1 : focused == box(kind::TextBox, 2)->editor() ? 2 : 0;
    }
};

TEST_F(RichTextEmbedding, AFileNamedWithAccentsAndCapitalsIsFound)
{
    EXPECT_EQ(focusedAfterEmbedding(folder / "Photo \u00c9t\u00e9.JPG"), 1);
}

TEST_F(RichTextEmbedding, TheSameNameInAnotherCaseIsFoundAsThePathRuleFindsIt)
{
    EXPECT_EQ(focusedAfterEmbedding(folder / "photo \u00e9t\u00e9.jpg"), 1);
}

TEST_F(RichTextEmbedding, NoFileOfThatNameLeavesTheFocus)
{
    EXPECT_EQ(focusedAfterEmbedding(folder / "Photo Hiver.JPG"), 2);
}

TEST_F(RichText, DocumentationOfAProgramWithoutPackageFolder)
{
    run.engine.RunningProgramPath = base::fileNameText(folder / "alone.bin").bytes();
    start({ "AUTODOC(F)", "AUTODOC(G,n)", "AUTODOC(H,h)" });
    EXPECT_EQ(run.global("n"), "0");
    EXPECT_EQ(run.global("h"), "0");
}

}

namespace {

TEST_F(RichText, TextPictureIsCroppedAndPasted)
{
    start({ "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(A,2,0,0,300,200,Arial,10,1,16777215,0,0)",
        "RTF(P,1,0,10,5,5,255,0,Kiv)", "RTF(P,2,0,10,5,5,255,0,   )" });
    const richtext::Document content = richtext::readRtf(box(kind::TextBox, 1)->rtf());
    ASSERT_EQ(content.paragraphs.size(), 1u);
    ASSERT_EQ(content.paragraphs[0].runs.size(), 1u);
    ASSERT_TRUE(content.paragraphs[0].runs[0].picture);
    const QImage picture = QImage::fromData(QByteArray::fromStdString(content.paragraphs[0].runs[0].picture->data));
    EXPECT_GT(picture.width(), 20);
    EXPECT_LT(picture.width(), 200) << "cropped to the drawn text";
    EXPECT_LT(picture.height(), 150);
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(richtext::readRtf(box(kind::TextBox, 2)->rtf()).paragraphs[0].runs.empty()) << "blanks draw nothing";
}

// The program's documentation read again and again while its package folder is swapped with a
// link to a folder outside holding a documentation of three sections: only the one inside, of
// one section, is ever read.
TEST_F(RichText, ProgramDocumentationIsNeverReadThroughAFolderLinkSwappedIn)
{
    const std::filesystem::path outside = folder.string() + "-dehors";
    std::filesystem::create_directories(folder / "Jeu \u00c9t\u00e9-rla");
    std::filesystem::create_directories(outside);
    std::ofstream(folder / "Jeu \u00c9t\u00e9-rla/Doc.rtf", std::ios::binary) << "{\\rtf1 [DOC]Dedans :\\par un\\par}";
    std::ofstream(outside / "Doc.rtf", std::ios::binary) << "{\\rtf1 [DOC]A :\\par a\\par [DOC]B :\\par b\\par [DOC]C :\\par c\\par}";
    run.engine.RunningProgramPath = base::fileNameText(folder / "Jeu \u00c9t\u00e9.bin").bytes();
    start({ "x=0" }, "!\tListe\r\nAUTODOC(G,n)\r\nTERMINE(B)\r\n");
    int outsideRead = 0, insideRead = 0;
    {
        const qaros::test::FolderSwapper swapper(folder / "Jeu \u00c9t\u00e9-rla", outside);
        qaros::test::runRoundsUntilReached(300, [&] {
            run.engine.RunProcedure(20, 0);
            outsideRead += run.global("n") == "3";
            insideRead += run.global("n") == "1";
        }, [&] { return insideRead > 0; });
    }
    std::filesystem::remove_all(outside);
    EXPECT_EQ(outsideRead, 0) << "the documentation outside was read";
    EXPECT_GT(insideRead, 0) << "the documentation inside was never read";
}

}
