// A newcomer's first hour on a fresh install folder under a real X server:
// a document stored and opened again, a program started from a model under a
// name of its own, a compile error read, a song listed and played with no
// sound device, a wallpaper chosen. Each step is photographed.

#include "app/desktop_start.h"
#include "app/startup.h"
#include "app/stock_texts.h"

#include "base/replacing_file.h"
#include "controls/flat_button.h"
#include "controls/toolbox_bar.h"
#include "desktop/desktop_window.h"
#include "desktop/side_bar.h"
#include "documents/panel/documents_panel.h"
#include "editor/program_editor_panel.h"
#include "forms/control.h"
#include "forms/form.h"
#include "made_media.h"
#include "media/media_panel.h"
#include "richtext/rich_text_box.h"
#include "support/test_output.h"
#include "web/web_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAudioDevice>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// The photographs of the walk, numbered in their order.
class Album {
public:
    void take(QWidget& window, const std::string& step)
    {
        // Lets pending paint events run first, so that the picture shows the state after the last
        // click or key.
        QApplication::processEvents();
        const fs::path folder = qaros::test::outputFolder() / "first-hour";
        fs::create_directories(folder);
        const QRect frame = window.frameGeometry();
        // The area is taken from the screen, not from the widget, so a window lying over this one
        // is in the picture too. Where the platform gives no screen picture, the widget draws
        // itself instead.
        QImage shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
        if (shot.isNull())
            shot = window.grab().toImage();
        ++m_count;
        // Padding to two digits keeps the files in the order of the walk when sorted by name: the
        // third is "03-...", the twelfth "12-...".
        const std::string name = (m_count < 10 ? "0" : "") + std::to_string(m_count) + "-" + step + ".png";
        shot.save(QString::fromStdString((folder / name).string()));
        names.push_back(name);
    }
    std::vector<std::string> names;

private:
    int m_count = 0;
};

// Waits, letting events run, until the condition holds or a few seconds passed.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// The next modal window of that name, once it is active, gets action.
void whenModal(const QString& name, std::function<void(forms::Form&)> action)
{
    // A modal window holds up the code that opened it until it closes, so the answer has to be
    // armed before the opening call. The timer goes on ticking inside the modal window's own event
    // loop and acts from there. Several answers can wait at once, because each looks only for its
    // own object name.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action = std::move(action)] {
        auto* form = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
        // Visible is not enough: typed keys go to the widget with the focus, and the application
        // has that only once the window is active.
        if (!form || form->objectName() != name || !form->isVisible() || !form->isActiveWindow())
            return;
        // Stopped before the action runs, since the action may process events itself, as
        // Album::take does, and a further tick would then run it a second time.
        timer->stop();
        // The action lives in the lambda held by this timer's connection, so the timer must
        // outlast the call below; deleteLater puts the deletion off until control is back in the
        // event loop.
        timer->deleteLater();
        action(*form);
    });
    timer->start();
}

void clickMiddle(QWidget& control)
{
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

// Types into what has the focus, as a person does, then Enter.
void typeAndEnter(const QString& text)
{
    // A failed ASSERT leaves only this helper, not the test that armed it; the prompt would then
    // stay open unanswered.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing takes the typing";
    EXPECT_TRUE(target->isVisible());
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
}

// The prompt answered by typing, photographed first.
void answerPrompt(Album& album, const std::string& step, const QString& text)
{
    // step and text are copied because the lambda runs after this function has returned. The album
    // is held by reference and has to outlive the prompt.
    whenModal("Frmrequete", [&album, step, text](forms::Form& prompt) {
        album.take(prompt, step);
        typeAndEnter(text);
    });
}

// The message box read, photographed and closed by its button.
void readMessage(Album& album, const std::string& step, std::string& message)
{
    // message is filled only when the box appears, so the caller's string must still exist then
    // and is to be read after the call that brings the box up. It stays empty if no such box came.
    whenModal("fmsgbox", [&album, step, &message](forms::Form& box) {
        album.take(box, step);
        if (auto* button = box.control("Command1")) {
            message = button->property("Caption").toText().bytes();
            clickMiddle(*button);
        }
    });
}

// Finds a menu entry by its object name, which does not depend on the caption shown. The result is
// null when the menu has no such entry, and the callers here trigger it without a check.
QAction* entryOf(QMenu* menu, const char* key)
{
    for (QAction* action : menu->actions())
        if (action->objectName() == key)
            return action;
    return nullptr;
}

app::PlatformFacts screenFacts(const fs::path&)
{
    app::PlatformFacts facts;
    // The size comes from the real screen, so that the desktop fits the X server the test runs on,
    // while language and user name are fixed and do not vary with the machine.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    facts.screenWidthPixels = screen.width();
    facts.screenHeightPixels = screen.height();
    facts.systemLanguageName = "French";
    facts.userName = "alice";
    return facts;
}

std::string readAll(const fs::path& file)
{
    std::string bytes;
    base::readWholeFile(file, bytes);
    return bytes;
}

TEST(FirstHour, StoreADocumentStartAProgramReadAnErrorPlayASong)
{
    // The install folder lies one level below the scratch folder, which leaves room beside it for
    // the music folder made in part 4.
    const auto folder = qaros::test::scratchFolder("first-hour") / "qaros";
    std::vector<std::string> startMessages;
    // Messages of the start are collected rather than shown; the end of the walk checks that there
    // were none.
    app::Startup startup(folder, [&](const std::string& message) { startMessages.push_back(message); }, screenFacts);
    app::DesktopSession session;
    ASSERT_EQ(startup.run(), app::StartupOutcome::Ready);
    session.showDesktop(startup.state());
    ASSERT_NE(session.window(), nullptr);
    auto& desk = *session.window();
    ASSERT_TRUE(waitFor([&] { return desk.isVisible(); }));
    Album album;
    album.take(desk, "desktop");

    // 1. A document: a theme, a text typed, stored under a name, found again.
    desk.clickStartBarIcon(5);
    auto& documents = desk.documentsPanel();
    documents.runCommand("doc");
    // Armed first, because the trigger below returns only after the prompt has been answered.
    answerPrompt(album, "document-theme-prompt", "Notes");
    entryOf(documents.managementMenu(), "ctheme")->trigger();
    controls::ToolboxBar* tree = documents.tree();
    // Bars are counted from 1, so 0 is free to mean that the theme was not found.
    int notes = 0;
    for (int bar = 1; bar <= tree->barCount(); ++bar)
        if (tree->bar(bar)->caption == "Notes")
            notes = bar;
    ASSERT_GT(notes, 0) << "the new theme is listed";
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(notes).center());
    QTextEdit* page = documents.document()->editor();
    clickMiddle(*page);
    QTest::keyClicks(page, "Acheter du pain et des pommes");
    album.take(desk, "document-typed");
    std::string stored;
    // The one trigger below brings up the name prompt and then the message box. Both answers are
    // armed beforehand, and each waits for the form with its own name.
    answerPrompt(album, "document-name-prompt", "Courses");
    readMessage(album, "document-stored", stored);
    entryOf(documents.managementMenu(), "stocker")->trigger();
    // The caption is compared as Windows-1252 bytes, in which E9 is the letter é.
    EXPECT_EQ(stored, "Mise a jours effectu\xE9");
    const fs::path document = folder / "documentation" / "Notes" / "Courses.rtf";
    ASSERT_TRUE(fs::exists(document));
    EXPECT_NE(readAll(document).find("Acheter du pain"), std::string::npos);
    // The editor is emptied before the document is chosen again, so the text compared below has to
    // come from the stored file and not from what was typed.
    documents.document()->setText({});
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(notes).center());
    QTest::mouseClick(tree, Qt::LeftButton, {}, tree->areaOf(notes, 1).center());
    EXPECT_EQ(documents.document()->text(), "Acheter du pain et des pommes");
    album.take(desk, "document-opened-again");
    desk.closePanelButton(0);

    // 2. A program from a model, under a name of its own typed into the prompt.
    desk.clickStartBarIcon(6);
    auto& editor = desk.editorPanel();
    // Three answers are armed for the single menu entry triggered below: the choice of a model,
    // the name prompt and the message that the program is stored.
    whenModal("FrmLpa3", [&album](forms::Form& library) {
        album.take(library, "program-models");
        // The generic model of its first group.
        auto* groups = library.findChild<QListWidget*>("List1");
        if (groups && groups->count() > 0) {
            groups->setCurrentRow(0);
            // setCurrentRow does not emit itemClicked, so the signal is sent by hand to let the
            // library react as it would to a mouse click before the second list is read.
            emit groups->itemClicked(groups->item(0));
        }
        auto* models = library.findChild<QListWidget*>("List2");
        if (models && models->count() > 0)
            models->setCurrentRow(0);
        if (auto* take = library.control("Label1_0"))
            clickMiddle(*take);
    });
    answerPrompt(album, "program-name-prompt", "premier");
    std::string programStored;
    readMessage(album, "program-stored", programStored);
    entryOf(editor.menu(), "projet")->trigger();
    EXPECT_EQ(programStored, "Le logiciel est stock\xE9");
    // The name typed in small letters is shown with a capital, while the file on disk keeps
    // "premier".
    EXPECT_EQ(editor.combo2()->currentText(), "Premier");
    const fs::path program = folder / "projets" / "premier.bin";
    EXPECT_TRUE(fs::exists(program));
    album.take(desk, "program-open");

    // 3. A compile error on the eighth line, read and selected.
    auto* code = editor.text1();
    // The model's own text is removed first, so that the line numbers below count from the typed
    // block alone.
    code->selectAll();
    QTest::keyClick(code, Qt::Key_Delete);
    for (const char* line : { "!\t---", "!\tESSAI", "!\t---", "BLOC(1)", "\tPAGE(A,400,300)", "\tPAGE(D,KIV)", "\tPAGE(V)",
             "\tPAGE(A,,", "TERMINE(B)" }) {
        // Return is pressed before each line but the first, which gives nine lines with no empty
        // one at either end. The eighth, "PAGE(A,,", is the one that cannot compile.
        if (!code->toPlainText().isEmpty())
            QTest::keyClick(code, Qt::Key_Return);
        QTest::keyClicks(code, QString::fromLatin1(line));
    }
    std::string error;
    readMessage(album, "compile-error", error);
    clickMiddle(*editor.command(1));
    EXPECT_NE(error.find("ligne"), std::string::npos) << error;
    // The selection has to be the whole line, its leading tab included and without a line break.
    EXPECT_EQ(editor.text1()->textCursor().selectedText(), "\tPAGE(A,,") << "the failing line is the one shown selected";
    album.take(desk, "compile-error-line");
    // The typed block that does not compile is not dropped unasked: the newcomer lets it go.
    std::string storeQuestion;
    // Closing the panel with unsaved text raises a question. The caption of the first button is
    // noted to check what is offered, then the second is clicked to let the text go.
    whenModal("Frmopt1", [&album, &storeQuestion](forms::Form& choice) {
        album.take(choice, "typed-text-question");
        storeQuestion = static_cast<controls::FlatBtn*>(choice.control("Command1"))->caption().bytes();
        clickMiddle(*choice.control("Command2"));
    });
    desk.closePanelButton(2);
    EXPECT_EQ(storeQuestion, "Stocker un logiciel");

    // 4. A song in the music folder, listed and played with no sound device.
    const fs::path music = folder.parent_path() / "musique";
    fs::create_directories(music);
    ASSERT_TRUE(media::test::makeMp3(music / "Orion - Soleil.mp3", 1.2));
    // The list holds a folder and its label on two lines ended by CR LF. The stream is a
    // temporary, so the file is closed and complete before the next line opens the panel.
    std::ofstream(folder / "adrmp3.dat", std::ios::binary) << music.string() << "\r\nMusique\r\n";
    desk.clickStartBarIcon(8);
    auto& mediaPanel = desk.mediaPanel();
    QTabBar* tabs = mediaPanel.letterTabs();
    // Counting A as 0, tab 14 is O, the initial of Orion.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(14).center());
    QTableWidget* songs = mediaPanel.musicList();
    ASSERT_EQ(songs->rowCount(), 1);
    EXPECT_EQ(songs->item(0, 2)->text(), "Soleil");
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // table around it.
    QTest::mouseClick(songs->viewport(), Qt::LeftButton, {}, songs->visualRect(songs->model()->index(0, 1)).center());
    std::string noDevice;
    // The message about a missing device is expected only where the machine has no audio output.
    // Arming and checking it under the same condition lets the walk pass on both kinds of machine.
    const bool deviceless = QMediaDevices::audioOutputs().isEmpty();
    if (deviceless)
        readMessage(album, "music-no-sound-device", noDevice);
    clickMiddle(*mediaPanel.findChild<QWidget*>("Scom0"));
    ASSERT_TRUE(waitFor([&] { return mediaPanel.player().playState() == media::MediaPlayer::Playing; }));
    if (deviceless) {
        EXPECT_TRUE(waitFor([&] { return !noDevice.empty(); })) << "the missing sound device is told";
    }
    EXPECT_TRUE(waitFor([&] { return !mediaPanel.statusPosition()->text().isEmpty(); }));
    album.take(desk, "music-playing");
    // The song lasts 1.2 seconds and stops by itself, well within the five seconds waitFor allows.
    EXPECT_TRUE(waitFor([&] { return mediaPanel.player().playState() == media::MediaPlayer::Stopped; }));
    desk.closePanelButton(3);

    // 5. Another wallpaper from the side bar.
    desk.clickStartBarIcon(3);
    // The old picture is copied out before the click. QImage::pixel needs a point inside the
    // picture, so both wallpapers must be more than 960 pixels wide and 100 high.
    const QImage before = desk.wallpaper()->pixmap().toImage();
    clickMiddle(*desk.sideBar().wallpaperButton());
    EXPECT_EQ(desk.wallpaperNumber(), 1);
    EXPECT_NE(desk.wallpaper()->pixmap().toImage().pixel(960, 100), before.pixel(960, 100)) << "the first click shows another picture";
    QApplication::processEvents();
    album.take(desk, "wallpaper");
    desk.sideBar().hide();

    EXPECT_TRUE(startMessages.empty());
    // The full walk takes fifteen photographs, or sixteen where the missing sound device is
    // reported.
    EXPECT_GE(album.names.size(), 12u);
}

}

int main(int argc, char** argv)
{
    // The order matters: Qt WebEngine has to be set up before the QApplication exists, and the
    // Chromium flags have to be in the environment before the engine starts and reads them.
    qaros::test::useOwnRuntimeFolder();
    web::prepareWebEngine();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QApplication application(argc, argv);
    app::useFrenchStockTexts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
