/*
 * Drives the help viewer over scratch install folders that hold either a copy of the shipped guide
 * or a few files made on the spot. Folders and documents are listed under upper-case keys,
 * "FOLDER" or "FOLDER:DOCUMENT"; a key passed to openTopic or set in the settings, or a click in
 * the list, puts a document into the text box, whose plain text the tests read. Printing is
 * followed into its modal preview. The HelpScreens tests also save a picture of the window to the
 * output folder.
 */
#include "help/help_viewer.h"

#include "common/print_preview.h"
#include "dialog_driver.h"
#include "richtext/rich_text_box.h"
#include "support/test_output.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBox>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace help {
namespace {

namespace fs = std::filesystem;

// An install folder whose documentation is the guide the system ships.
fs::path installWithGuide(const char* name)
{
    // Each test passes its own name, so their folders stay apart, and files can be added without
    // touching the source tree.
    const fs::path install = qaros::test::scratchFolder(name);
    // Without the recursive option the theme folders inside would not be copied. The copy throws
    // if a target file already exists, so the scratch folder must not hold an earlier copy.
    fs::copy(fs::path(QAROS_SOURCE_DIR) / "resources/install/documentation", install / "documentation",
        fs::copy_options::recursive);
    return install;
}

TEST(HelpViewer, ListsTheGuideAndShowsADocument)
{
    const fs::path install = installWithGuide("help_viewer");
    // An empty theme folder, which must still be listed, as "VIDE" with no documents, and below it
    // a text file, which must not be listed. Both are on disk before the viewer is constructed.
    fs::create_directories(install / "documentation/vide");
    std::ofstream(install / "documentation/kiv/notes.txt") << "not a document";
    HelpViewer viewer({ install, {}, QRect(0, 0, 1024, 700) });
    viewer.show();
    QApplication::processEvents();
    EXPECT_EQ(viewer.folder(), install / "documentation");
    const QStringList keys = viewer.topicKeys();
    // Each theme comes first, followed by its own documents, in order and without file endings.
    EXPECT_EQ(keys, (QStringList { "KIV", "KIV:1 - UN PROGRAMME KIV", "KIV:2 - LA LIGNE D'INSTRUCTION",
                        "KIV:3 - UN PREMIER PROGRAMME", "KIV:4 - UNE MINUTERIE", "KIV:5 - DES FICHIERS",
                        "KIV:6 - DES IMAGES", "KIV:7 - UNE BASE DE DONNEES", "KIV:8 - LE DESSIN", "OUTILS",
                        "OUTILS:L'EDITEUR D'IMAGES", "OUTILS:L'EDITEUR DE PAGES", "OUTILS:LE CENTRE MULTIMEDIA", "OUTILS:MES DOCUMENTS", "VIDE" }));
    // The bar shows "Kiv" where the key is "KIV": display text and keys are not interchangeable.
    EXPECT_EQ(viewer.topics()->itemText(0), "Kiv");

    viewer.openTopic("KIV:3 - UN PREMIER PROGRAMME");
    const QString shown = viewer.textBox()->editor()->toPlainText();
    EXPECT_TRUE(shown.startsWith("Un premier programme")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("PAGE(A,480,320)"));
    // A chapter written from the guide's texts shows its accented words and its program.
    viewer.openTopic("KIV:4 - UNE MINUTERIE");
    const QString chapter = viewer.textBox()->editor()->toPlainText();
    EXPECT_TRUE(chapter.startsWith("Une minuterie")) << chapter.toStdString();
    EXPECT_TRUE(chapter.contains(QString::fromUtf8("à intervalles réguliers"))) << chapter.toStdString();
    EXPECT_TRUE(chapter.contains("HORLOGE(D,0,1000,20,0)"));
    // A chapter is on display at this point, so the empty text shows that an unknown key clears
    // the box and does not keep the old document.
    viewer.openTopic("KIV:ABSENT");
    EXPECT_TRUE(viewer.textBox()->editor()->toPlainText().isEmpty());
}

TEST(HelpViewer, OpensOnTheDocumentItIsAskedFor)
{
    const fs::path install = installWithGuide("help_viewer_topic");
    HelpViewerSettings settings { install, {}, QRect(0, 0, 1024, 700) };
    // Set before the viewer is constructed; openTopic is not called in this test.
    settings.topic = "OUTILS:LE CENTRE MULTIMEDIA";
    HelpViewer viewer(settings);
    viewer.show();
    QApplication::processEvents();
    const QString shown = viewer.textBox()->editor()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Le centre multimédia et ses images"))) << shown.toStdString();
    // The bar of its theme is open, its item chosen.
    EXPECT_EQ(viewer.topics()->itemText(viewer.topics()->currentIndex()), "Outils");
    // The unchecked cast relies on each page of the tool box being a list widget.
    const auto* list = static_cast<QListWidget*>(viewer.topics()->currentWidget());
    ASSERT_TRUE(list->currentItem());
    // The entry has no accent while the title inside the document has one, so the two must be
    // compared separately.
    EXPECT_EQ(list->currentItem()->text(), "Le centre multimedia");
}

TEST(HelpViewer, OpensADocumentWhateverTheCaseOfItsName)
{
    const fs::path install = qaros::test::scratchFolder("help_viewer_case");
    fs::create_directories(install / "documentation/Guide");
    // The names on disk are in mixed case and the key in capitals. Where file names are
    // case-sensitive, a path built straight from the key would not exist, so the real name has to
    // be found.
    std::ofstream(install / "documentation/Guide/Debut.rtf") << "{\\rtf1\\ansi Premiers pas\\par}";
    HelpViewer viewer({ install, {}, QRect(0, 0, 1024, 700) });
    viewer.show();
    QApplication::processEvents();
    EXPECT_EQ(viewer.topicKeys(), (QStringList { "GUIDE", "GUIDE:DEBUT" }));
    viewer.openTopic("GUIDE:DEBUT");
    EXPECT_TRUE(viewer.textBox()->editor()->toPlainText().startsWith("Premiers pas"))
        << viewer.textBox()->editor()->toPlainText().toStdString();
}

TEST(HelpViewer, PrintsTheShownDocumentThroughThePreview)
{
    const fs::path install = installWithGuide("help_viewer_print");
    HelpViewer viewer({ install, {}, QRect(0, 0, 1024, 700) });
    viewer.openTopic("KIV:3 - UN PREMIER PROGRAMME");
    QString previewed;
    // Set up before print(), because the preview is modal and the test cannot act on it from the
    // lines after the call.
    common::test::whenModal("Frmimp", [&](forms::Form& window) {
        // The text is copied out while the window is open, before the click is raised; the checks
        // run on the copy once print() has returned.
        previewed = window.findChild<QTextDocument*>("Text1")->toPlainText();
        window.control("Label1_0")->raiseEvent("Click");
    });
    viewer.print();
    EXPECT_TRUE(previewed.startsWith("Un premier programme")) << previewed.toStdString();
    EXPECT_TRUE(previewed.contains("PAGE(A,480,320)"));
}

TEST(HelpViewer, ProgramHelpFolderWhenItExists)
{
    const fs::path install = qaros::test::scratchFolder("help_viewer_folder");
    const fs::path own = install / "own help";
    fs::create_directories(own);
    EXPECT_EQ(documentFolder({ install, own, {} }), own);
    // The folder asked for does not exist, so the install's documentation folder is the answer.
    // The test never creates it, so the next check shows that the call did.
    EXPECT_EQ(documentFolder({ install, install / "gone", {} }), install / "documentation");
    EXPECT_TRUE(fs::is_directory(install / "documentation")) << "the documentation folder is made";
}

TEST(HelpScreens, TheKivGuide)
{
    const fs::path install = installWithGuide("help_screen");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    HelpViewer viewer({ install, {}, area });
    viewer.show();
    QApplication::processEvents();
    viewer.openTopic("KIV:3 - UN PREMIER PROGRAMME");
    QApplication::processEvents();
    // grab() draws the widget by itself, without needing a real screen. Under X11 the shot is
    // replaced by one of the whole screen, since window 0 means the desktop.
    QImage shot = viewer.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = viewer.screen()->grabWindow(0).toImage();
    // The picture's content is not compared; the test only requires that the file is written.
    EXPECT_TRUE(shot.save(QString::fromStdString((qaros::test::outputFolder() / "help_viewer.png").string())));
}

TEST(HelpScreens, TheGuidesFirstChapter)
{
    const fs::path install = installWithGuide("help_screen_first");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    HelpViewer viewer({ install, {}, area });
    viewer.show();
    QApplication::processEvents();
    // The first entry of the guide's list is clicked, as a person opens the chapter.
    auto* chapters = qobject_cast<QListWidget*>(viewer.topics()->widget(0));
    // The cast gives null if the page is not a list, and the count is checked next, because
    // item(0) is dereferenced below.
    ASSERT_NE(chapters, nullptr);
    ASSERT_GE(chapters->count(), 1);
    EXPECT_EQ(chapters->item(0)->text(), "1 - un programme kiv");
    // An item view takes its mouse events on the viewport, and visualItemRect gives viewport
    // coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(chapters->viewport(), Qt::LeftButton, {}, chapters->visualItemRect(chapters->item(0)).center());
    // Lets any work queued by the click run before the text is read.
    QApplication::processEvents();
    const QString shown = viewer.textBox()->editor()->toPlainText();
    EXPECT_TRUE(shown.startsWith("Un programme Kiv")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("fait de blocs numérotés"))) << shown.toStdString();
    QImage shot = viewer.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = viewer.screen()->grabWindow(0).toImage();
    // Each screen test saves under its own name, so the shots do not overwrite one another.
    EXPECT_TRUE(shot.save(QString::fromStdString((qaros::test::outputFolder() / "help_viewer_first_chapter.png").string())));
}

TEST(HelpScreens, TheGuidesTimerChapter)
{
    const fs::path install = installWithGuide("help_screen_timer");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    HelpViewer viewer({ install, {}, area });
    viewer.show();
    QApplication::processEvents();
    viewer.openTopic("KIV:4 - UNE MINUTERIE");
    QApplication::processEvents();
    // Checked before the shot is taken, so a picture of the wrong chapter does not go unnoticed.
    EXPECT_TRUE(viewer.textBox()->editor()->toPlainText().startsWith("Une minuterie"));
    QImage shot = viewer.grab().toImage();
    if (QGuiApplication::platformName() == "xcb")
        shot = viewer.screen()->grabWindow(0).toImage();
    EXPECT_TRUE(shot.save(QString::fromStdString((qaros::test::outputFolder() / "help_viewer_timer.png").string())));
}

}
}
