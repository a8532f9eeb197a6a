/*
 * Runs QAROS statements that open modal dialogs, answers the dialogs as a user would, and checks
 * the globals they fill. A modal dialog blocks the procedure that opened it, so a test first
 * queues its answers in user; start then opens the window, starts the timer that plays them, and
 * only after that runs the procedure. The answers are matched to dialogs by order of appearance,
 * so they must be queued in the order of the statements. Checks on results come after start has
 * returned, when the dialogs have been answered.
 */
#include "procedure_lines.h"
#include "window_run.h"


#include "controls/flat_button.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/scroll_bar.h"
#include "forms/text_box.h"
#include "base/text_encoding.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using namespace runwindow;
using runwindow::test::procedureLines;

// A failed ASSERT_NE leaves only this helper; the calling test goes on.
void click(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    QTest::mouseMove(control, control->rect().center());
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The actions run in turn, each inside the modal loop of the next dialog shown, as a user answers.
struct User {
    // One answer for each expected dialog, in order. Nothing here closes a dialog that appears
    // after the last answer.
    std::vector<std::function<void(forms::Form&)>> answers;
    std::vector<std::string> dialogs;

    // The timer's callback keeps a pointer to this object, so the object must live until the last
    // answer is given, when the timer removes itself.
    void follow()
    {
        auto* timer = new QTimer(qApp);
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            // The tick comes from the dialog's own event loop, and the active modal widget is the
            // dialog now waiting. Ticks with no such form, or with one already answered, do
            // nothing.
            auto* form = qobject_cast<forms::Form*>(QApplication::activeModalWidget());
            if (!form || !form->isVisible() || form->property("answered").toBool())
                return;
            // Marked before the answer runs, so that a tick arriving while the answer is at work
            // does not answer the same dialog twice.
            form->setProperty("answered", true);
            // Recorded before the lookup below: with the first dialog the size is 1 and the index
            // 0.
            dialogs.push_back(form->objectName().toStdString());
            if (dialogs.size() <= answers.size())
                answers[dialogs.size() - 1](*form);
            if (dialogs.size() >= answers.size())
                timer->deleteLater();
        });
        timer->start();
    }
};

controls::FlatBtn* button(forms::Form& form, const char* name, int index = -1)
{
    // Gives nullptr when the control is not a FlatBtn. An index of -1 asks for a control outside
    // an array.
    return dynamic_cast<controls::FlatBtn*>(form.control(name, index));
}

struct Dialogs : ::testing::Test, test::WindowRun {
    const std::filesystem::path folder = run.engine.InstallFolder;
    User user;

    std::filesystem::path path(const char* name) const { return folder / name; }

    bool start(const std::vector<std::string>& lines)
    {
        std::vector<std::string> all { "!\tKIV", "PAGE(A,400,300)" };
        all.insert(all.end(), lines.begin(), lines.end());
        if (!open({ procedureLines(all) }, workInInstallFolder()))
            return false;
        // Must come before startWindow, which runs the procedure and returns only once its dialogs
        // have been answered.
        user.follow();
        return startWindow();
    }
};

TEST_F(Dialogs, ChoiceDialogsGiveThePositionOfThePressedCaption)
{
    // The choice dialog's buttons by caption position, for two to six captions.
    struct Case {
        char letter;
        int count;
        std::vector<const char*> buttons;
    };
    const std::vector<Case> cases {
        { 'I', 2, { "Command1", "Command2" } },
        { 'J', 3, { "Command4", "Command5", "Command2" } },
        { 'K', 4, { "Command4", "Command5", "Command6", "Command7" } },
        { 'L', 5, { "Command4", "Command5", "Command6", "Command7", "Command3" } },
        { 'M', 6, { "Command4", "Command5", "Command6", "Command7", "Command8", "Command9" } },
    };
    for (const Case& k : cases) {
        std::string statement = std::string("QAROS(") + k.letter;
        for (int i = 1; i <= k.count; ++i)
            statement += ",c" + std::to_string(i);
        std::vector<std::string> lines;
        for (int pressed = 1; pressed <= k.count; ++pressed) {
            // One statement for each button to press, with its own result variable: for K and the
            // second button this is QAROS(K,c1,c2,c3,c4,r2).
            lines.push_back(statement + ",r" + std::to_string(pressed) + ")");
            // pressed is copied because the loop changes it before the answer runs; k can be a
            // reference because start plays the answers within this pass.
            user.answers.push_back([&k, pressed](forms::Form& form) {
                auto* b = button(form, k.buttons[static_cast<std::size_t>(pressed - 1)]);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->caption().bytes(), "c" + std::to_string(pressed));
                click(b);
            });
        }
        ASSERT_TRUE(start(lines)) << k.letter;
        for (int pressed = 1; pressed <= k.count; ++pressed)
            EXPECT_EQ(run.global("r" + std::to_string(pressed)), std::to_string(pressed)) << k.letter << pressed;
        window->close();
        // Clears the answers and the recorded names, so that the next letter starts counting from
        // zero.
        user = {};
    }
}

TEST_F(Dialogs, MessageAndInputDialogs)
{
    user.answers.push_back([](forms::Form& form) {
        // The message loses its outer blanks and gets a capital first letter.
        EXPECT_EQ(button(form, "Command1")->caption(), "Bonjour a vous");
        click(button(form, "Command1"));
    });
    user.answers.push_back([](forms::Form& form) {
        auto* entry = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(entry, nullptr);
        // The proposed text keeps its leading blank, while the typed answer comes back trimmed as
        // tape.
        EXPECT_EQ(entry->text().toStdString(), " depart");
        entry->setText(QStringLiteral("  tape "));
        QTest::keyClick(entry, Qt::Key_Return);
    });
    const auto keys = [](forms::Form& form, std::initializer_list<int> indexes) {
        for (int index : indexes)
            click(form.control("isButton1", index));
    };
    // The one-line keyboard: a typed, validated; the plain-text keyboard: z typed, cancelled.
    user.answers.push_back([&](forms::Form& form) { keys(form, { 40, 74 }); });
    user.answers.push_back([&](forms::Form& form) { keys(form, { 41, 80 }); });
    // The rich-text keyboard on the fixed layer's design box, cancelled; then on box 1, the caret
    // after its text: a blank and w typed, validated.
    user.answers.push_back([&](forms::Form& form) { keys(form, { 40, 80 }); });
    user.answers.push_back([&](forms::Form& form) { keys(form, { 75, 60, 79 }); });
    // The EDITEUR lines create box 1 with the text Un, and S puts the caret at 2, after both
    // letters. The blank and the w therefore land at the end, and N reads back "Un w".
    ASSERT_TRUE(start({ "QAROS(D,  bonjour a vous )", "QAROS(E,Votre nom, depart,t$)", "QAROS(X, abc,x$)", "QAROS(Z,abc,z$)",
        "QAROS(Y,7,1)", "EDITEUR(A,1,0,0,300,200,Arial,10,1,16777215,0,0)", "EDITEUR(L,1,0,Un)", "EDITEUR(S,1,2,0)",
        "QAROS(Y,1,0)", "EDITEUR(N,1,0,y$)" }));
    EXPECT_EQ(user.dialogs, (std::vector<std::string> { "fmsgbox", "Frmrequete", "Frmrequete2", "Frmrequete1", "Frmrequete1", "Frmrequete1" }));
    EXPECT_EQ(run.global("t$"), "tape");
    EXPECT_EQ(run.global("x$"), "abca");
    EXPECT_EQ(run.global("z$"), "") << "a cancel gives the empty text";
    EXPECT_EQ(run.global("y$"), "Un w");
}

TEST_F(Dialogs, InputWithATextLiteralTargetShowsTheDialogThenFails)
{
    user.answers.push_back([](forms::Form& form) {
        QTest::keyClick(form.findChild<QLineEdit*>(QStringLiteral("Text1")), Qt::Key_Return);
    });
    // The target is only rejected once the dialog has been answered, so an answer is queued even
    // though the statement fails.
    EXPECT_FALSE(start({ "QAROS(E,a,b,litteral)" }));
    EXPECT_EQ(user.dialogs.size(), 1u);
    EXPECT_EQ(window->session().endError(), 1);
}

TEST_F(Dialogs, FileChooserAcceptsTheClickedFileOrGivesBackTheInputs)
{
    // Each stream is a temporary that closes at the end of its statement, so both files are on
    // disk before the dialog lists the folder.
    std::ofstream(path("notes.txt")) << "x";
    std::ofstream(path("image.png")) << "x";
    user.answers.push_back([](forms::Form& form) {
        auto* files = dynamic_cast<forms::ListBox*>(form.control("File1"));
        ASSERT_NE(files, nullptr);
        ASSERT_EQ(files->count(), 1); // the filter *.txt
        files->setListIndex(0);
        // Label1 number 3 accepts and number 4 cancels.
        click(button(form, "Label1", 3));
    });
    user.answers.push_back([](forms::Form& form) { click(button(form, "Label1", 4)); });
    const std::string f = base::fileNameText(folder).bytes();
    ASSERT_TRUE(start({ "QAROS(F," + f + ",nom.txt,*.txt;*.png,*.txt,o,d$,f$)", "QAROS(F,  " + f + " , garde ,*.*,*.*,p,e$,g$)" }));
    EXPECT_EQ(run.global("o"), "2");
    EXPECT_EQ(run.global("d$"), f);
    EXPECT_EQ(run.global("f$"), "notes.txt");
    // A cancel sets the result to 0 and gives back the folder and name passed in, without their
    // outer blanks.
    EXPECT_EQ(run.global("p"), "0");
    EXPECT_EQ(run.global("e$"), f);
    EXPECT_EQ(run.global("g$"), "garde");
}

TEST_F(Dialogs, ARelativeStartFolderOfTheFileChooserLiesInTheInstallFolder)
{
    std::filesystem::create_directories(path("Image/vacances"));
    std::ofstream(path("Image/plage.png")) << "x";
    const auto previous = std::filesystem::current_path();
    // Moves the working directory elsewhere, so the relative folder can only be found from the
    // install folder. The statement also writes image in lower case for the folder Image.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::vector<std::string> shownFiles, shownFolders;
    user.answers.push_back([&](forms::Form& form) {
        auto* files = dynamic_cast<forms::ListBox*>(form.control("File1"));
        auto* folders = dynamic_cast<forms::ListBox*>(form.control("Dir1"));
        ASSERT_TRUE(files && folders);
        for (int i = 0; i < files->count(); ++i)
            shownFiles.push_back(files->item(i).bytes());
        for (int i = 0; i < folders->count(); ++i)
            shownFolders.push_back(folders->item(i).bytes());
        click(button(form, "Label1", 4));
    });
    ASSERT_TRUE(start({ "QAROS(F,image,,*.png,*.png,o,d$,f$)" }));
    std::filesystem::current_path(previous);
    EXPECT_EQ(shownFiles, std::vector<std::string> { "plage.png" });
    // Searched for rather than compared as a whole, so the list may hold other entries too.
    EXPECT_NE(std::find(shownFolders.begin(), shownFolders.end(), "vacances"), shownFolders.end());
}

TEST_F(Dialogs, PictureChooserGivesTheNameInLowerCaseOrNothing)
{
    user.answers.push_back([](forms::Form& form) {
        dynamic_cast<forms::TextBox*>(form.control("Text1"))->setText("Photo.JPG");
        // Choosing the format replaces the typed extension, so Photo.JPG comes back as photo.png.
        click(button(form, "FlatBtn1", 3)); // PNG
        click(button(form, "Label1", 2));
    });
    user.answers.push_back([](forms::Form& form) { click(button(form, "Label1", 4)); });
    const std::string f = base::fileNameText(folder).bytes();
    ASSERT_TRUE(start({ "QAROS(H," + f + ",x.bmp,o,d$,f$)", "QAROS(H," + f + ",x.bmp,p,e$,g$)" }));
    EXPECT_EQ(run.global("o"), "2");
    EXPECT_EQ(run.global("d$"), f);
    EXPECT_EQ(run.global("f$"), "photo.png");
    EXPECT_EQ(run.global("p"), "0");
    // Unlike the file chooser, a cancel here gives empty texts and not the inputs.
    EXPECT_EQ(run.global("e$"), "");
    EXPECT_EQ(run.global("g$"), "");
}

TEST_F(Dialogs, ColourChooserGivesTheColourOnlyWhenConfirmed)
{
    user.answers.push_back([](forms::Form& form) {
        auto* red = dynamic_cast<forms::VScrollBar*>(form.control("VScroll", 0));
        ASSERT_NE(red, nullptr);
        // 1193012.7 loses its fraction and is 0x123434, whose low byte is the red part. Rounding
        // up would have given 0x35.
        EXPECT_EQ(red->property("Value").toInt(), 0x34);
        red->setProperty("Value", 0x40);
        click(button(form, "Command2")); // one step lighter
        click(button(form, "Label5"));
    });
    user.answers.push_back([](forms::Form& form) { click(button(form, "FlatBtn1")); });
    ASSERT_TRUE(start({ "QAROS(G,1193012.7,o,c)", "QAROS(G,255,p,d)" }));
    EXPECT_EQ(run.global("o"), "1");
    // Red set to 0x40 makes 0x123440, and one step lighter adds 1 to each of the three parts:
    // 0x133541.
    EXPECT_EQ(run.global("c"), std::to_string(0x133541));
    EXPECT_EQ(run.global("p"), "0");
    // A cancel gives 0, not the 255 passed in.
    EXPECT_EQ(run.global("d"), "0");
}

}
