// The page editor's element dialogs driven as a user drives them: typed
// boxes, chosen list items, the buttons that choose and close, the nested
// choice, prompt and file dialogs; each leaves a capture of itself.

#include "pageeditor/element_dialogs.h"

#include "base/replacing_file.h"
#include "common/user_messages.h"
#include "controls/cadres.h"
#include "controls/flat_button.h"
#include "pageeditor/dialog_look.h"
#include "dialog_driver.h"
#include "forms/form.h"
#include "qttext/qt_text.h"
#include "support/test_output.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

// Runs action on the modal dialog named name once it shows.
void whenDialog(const QString& name, std::function<void(QDialog&)> action)
{
    // The ask functions block in their own event loop until their dialog closes, so the action is
    // registered first and this timer fires inside that loop. It lives on the heap because it must
    // outlast this call.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action = std::move(action)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Another dialog may be on top, or the named one not yet shown; the timer then keeps
        // ticking and looks again 5 ms later. That lets handlers for different dialogs wait at the
        // same time.
        if (!dialog || dialog->objectName() != name || !dialog->isVisible())
            return;
        // Stopped before the action runs: the action may open a nested dialog whose event loop
        // would otherwise fire this timer again. deleteLater puts off the deletion, since the
        // running lambda belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        action(*dialog);
        // What the user did not close is closed, so that the test goes on and fails.
        if (dialog->isVisible()) {
            ADD_FAILURE() << name.toStdString() << " stayed open";
            // Rejecting ends the dialog's event loop; without it the blocked ask call would not
            // return and the whole run would hang.
            dialog->reject();
        }
    });
    timer->start();
}

// Looks through all descendants by object name. A control with the right name but another class
// than Widget counts as missing and throws.
template <class Widget = QWidget>
Widget& child(QDialog& dialog, const char* name)
{
    auto* found = dialog.findChild<Widget*>(name);
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

void click(QDialog& dialog, const char* name)
{
    // Taken as a plain QWidget, so the same call serves labels, flat buttons and preview buttons.
    common::test::click(child<QWidget>(dialog, name));
}

void type(QDialog& dialog, const char* name, const QString& text)
{
    auto& box = child<QLineEdit>(dialog, name);
    // Typed keys add to what a box holds, so its starting text goes first; an empty text therefore
    // just empties the box. Key events are used so that the box's own key handling takes part.
    box.clear();
    QTest::keyClicks(&box, text);
}

// Chooses item of a list box with the keys, as a user picks it.
void choose(QDialog& dialog, const char* name, int item)
{
    auto& box = child<QComboBox>(dialog, name);
    box.setFocus();
    // Home gives a known start at item 0, then each Down moves one on: item 2 takes two presses.
    // The items passed on the way become current too, so the dialog reacts to each of them in
    // turn.
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < item; ++i)
        QTest::keyClick(&box, Qt::Key_Down);
}

void capture(QDialog& dialog, const char* name)
{
    // Call it before the click that closes the dialog, so that the picture shows the filled boxes.
    dialog.grab().save(QString::fromStdString((qaros::test::outputFolder() / name).string()));
}

QString text(int n)
{
    // Expected captions come from the language texts themselves, so the tests hold no copy of the
    // wording.
    return QString::fromStdString(common::languageText(n).bytes());
}

// A picture of one colour, for the previews.
void writePicture(const fs::path& file, QColor colour)
{
    // Being of one colour, a single pixel is enough to tell which picture a preview shows. The
    // size is the one previewColour asks the icon for.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(QString::fromStdString(file.string()));
}

QRgb previewColour(QDialog& dialog)
{
    // A button without an icon gives 0, which is fully transparent and so differs from every
    // opaque test colour. The pixel read lies a little inside the edge.
    const QIcon icon = child<QPushButton>(dialog, "Picture1").icon();
    return icon.isNull() ? 0 : icon.pixmap(40, 30).toImage().pixel(2, 2);
}

// The picture picker, answering names in turn and recording the folders it was asked in.
struct Picker {
    // Used up from the front, one for each time the picker is opened. An empty optional, or an
    // empty list, stands for a picker closed without a choice.
    std::vector<std::optional<base::Text>> answers;
    std::vector<base::Text> folders;
    pageeditor::PicturePicker pick()
    {
        // The function holds a pointer to this Picker, which must outlive the dialog using it.
        // Calling pick() again gives a function on the same lists, so answers and folders carry on
        // across dialogs.
        return [this](base::TextView folder) {
            // Recorded before the answers are looked at, so a picker closed without a choice still
            // counts as asked.
            folders.emplace_back(folder);
            if (answers.empty())
                return std::optional<base::Text>();
            auto answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
};

// Fills every part of the rollover form in one run, with the two pictures coming from the picker
// and the link from three nested forms, then checks the returned fields one by one.
TEST(RolloverDialog, BuildsALinkOrLayerRolloverFromItsBoxes)
{
    const fs::path site = qaros::test::scratchFolder("rollover-dialog");
    writePicture(site / "base.png", Qt::red);
    writePicture(site / "dessus.png", Qt::blue);
    // The blanks around the first name test trimming: the result must be "base.png". Label9 takes
    // the first answer and Label10 the second, so the order of the clicks below matters.
    Picker picker { { base::Text(" base.png "), base::Text("dessus.png") }, {} };
    bool refusedWithoutName = false;
    QRgb previews[3] {};
    whenDialog("Frmrol", [&](QDialog& d) {
        click(d, "Label9");
        previews[0] = previewColour(d);
        click(d, "Label10");
        type(d, "Text4", "Mon Image");
        choose(d, "Combo2", 0);
        // The link: "Créer une liaison", then "Calque", then the layer's name.
        common::test::whenModal("Frmopt1", [](forms::Form& first) {
            common::test::whenModal("Frmopt1", [](forms::Form& second) {
                common::test::whenModal("Frmrequete", [](forms::Form& prompt) {
                    auto* box = prompt.findChild<QLineEdit*>("Text1");
                    box->setText("Calque1");
                    QTest::keyClick(box, Qt::Key_Return);
                });
                common::test::click(*second.control("Command2"));
            });
            common::test::click(*first.control("Command1"));
        });
        // This click returns only when the nested forms have closed, so their handlers are set up
        // before it. Both choice forms are named Frmopt1; the second handler is registered from
        // within the first, or both would act on the first form.
        click(d, "Label11");
        // The preview already shows the base picture, so the first click turns it to the rollover
        // picture and the second back again.
        click(d, "Picture1");
        previews[1] = previewColour(d);
        click(d, "Picture1");
        previews[2] = previewColour(d);
        // Text3 is still empty here, so the dialog must refuse and stay open; the later click on
        // the same button, after the name is typed, closes it.
        click(d, "Label8");
        refusedWithoutName = d.isVisible();
        type(d, "Text3", "Rol1");
        capture(d, "pageeditor-rollover-dialog.png");
        click(d, "Label8");
    });
    const auto rollover = pageeditor::askRollover(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(rollover);
    EXPECT_TRUE(refusedWithoutName) << "a rollover needs its name";
    // One entry for each of the two picture buttons; both must open the picker on the site's own
    // folder.
    EXPECT_EQ(picker.folders, std::vector<base::Text>(2, base::fileNameText(site)));
    EXPECT_EQ(rollover->basePicture, "base.png");
    EXPECT_EQ(rollover->overPicture, "dessus.png");
    // Typed as "Mon Image": the tooltip comes back in lower case, as do the name and the layer's
    // name below.
    EXPECT_EQ(rollover->tooltip, "mon image");
    EXPECT_EQ(rollover->name, "rol1");
    EXPECT_TRUE(rollover->toLayer);
    EXPECT_EQ(rollover->link, "calque1");
    // The alignment is the list's position plus one: item 0 gives 1 here, and item 2 gives 3 in
    // the next test.
    EXPECT_EQ(rollover->alignment, 1) << "Aligner a gauche";
    EXPECT_EQ(rollover->destination, 0);
    EXPECT_EQ(previews[0], QColor(Qt::red).rgb()) << "the base picture shows once chosen";
    EXPECT_EQ(previews[1], QColor(Qt::blue).rgb()) << "a click shows the rollover picture";
    EXPECT_EQ(previews[2], QColor(Qt::red).rgb()) << "and the next the base picture";
}

// Runs the dialog three times with the pictures typed by hand instead of picked. No such files
// exist in the folder, so a typed name is taken without the file being there.
TEST(RolloverDialog, ModesOfTheLinkAndClosing)
{
    const fs::path site = qaros::test::scratchFolder("rollover-dialog-modes");
    Picker picker;
    // "Page du site" goes back a page: the link box empties and the link button does nothing.
    whenDialog("Frmrol", [](QDialog& d) {
        type(d, "Text1", "a.gif");
        type(d, "Text2", "b.gif");
        type(d, "Text3", "r");
        type(d, "Text5", "ailleurs.php");
        // Chosen after the link was typed, so that emptying it can be seen. Should Label11 open a
        // form in this mode, nothing here would answer it.
        choose(d, "Combo1", 2);
        click(d, "Label11");
        click(d, "Label8");
    });
    auto rollover = pageeditor::askRollover(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(rollover);
    EXPECT_EQ(rollover->destination, 2);
    EXPECT_EQ(rollover->link, "");

    // "Nom de la frame" offers its own text for the frame's name.
    whenDialog("Frmrol", [](QDialog& d) {
        type(d, "Text1", "a.gif");
        type(d, "Text2", "b.gif");
        type(d, "Text3", "r");
        // Chosen with the keys, the mode passes "Page du site", which empties the link: it is typed after.
        choose(d, "Combo1", 3);
        type(d, "Text5", "Page.PHP");
        choose(d, "Combo2", 2);
        click(d, "Label8");
    });
    rollover = pageeditor::askRollover(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(rollover);
    // The destination is not simply the list's position: item 3 gives 4, whereas item 2 above
    // gives 2.
    EXPECT_EQ(rollover->destination, 4);
    EXPECT_EQ(rollover->frameName, qttext::fromQString(text(504).toLower()));
    EXPECT_EQ(rollover->link, "page.php");
    EXPECT_FALSE(rollover->toLayer);
    EXPECT_EQ(rollover->alignment, 3) << "Aligner a droite";

    // "Fermer" gives nothing, however full the boxes are.
    whenDialog("Frmrol", [](QDialog& d) {
        for (const char* box : { "Text1", "Text2", "Text3", "Text4", "Text5" })
            type(d, box, "x");
        click(d, "FlatBtn1");
    });
    EXPECT_FALSE(pageeditor::askRollover(base::fileNameText(site), picker.pick()));
}

// Covers the refusal while a field is empty, the picture being chosen, removed and chosen again,
// and closing without a result.
TEST(LayerDialog, ReturnsItsFieldsWhenAllAreGiven)
{
    const fs::path site = qaros::test::scratchFolder("layer-dialog");
    writePicture(site / "fond.png", Qt::green);
    Picker picker { { base::Text("fond.png"), base::Text("fond.png") }, {} };
    bool refused = false;
    whenDialog("Frmlayer", [&](QDialog& d) {
        type(d, "Text1", " Calque1 ");
        // Text6 is left out on purpose, so the first click on Label8 finds one empty field and
        // must keep the dialog open.
        for (const char* box : { "Text2", "Text3", "Text4", "Text5" })
            type(d, box, "10px");
        click(d, "Label8");
        refused = d.isVisible();
        type(d, "Text6", "20px");
        child<QComboBox>(d, "Combo1").setEditText("visible");
        // Choose, remove, choose again: this uses both of the picker's answers, and the picture
        // returned is the second one.
        click(d, "Label9_0");
        click(d, "Label9_1");
        click(d, "Label9_0");
        capture(d, "pageeditor-layer-dialog.png");
        click(d, "Label8");
    });
    const auto layer = pageeditor::askLayer(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(layer);
    EXPECT_TRUE(refused) << "an empty field keeps the dialog open";
    // The blanks around the name go but its capital stays, unlike the rollover's name, which is
    // put in lower case.
    EXPECT_EQ(layer->name, "Calque1");
    EXPECT_EQ(layer->width, "10px");
    EXPECT_EQ(layer->top, "20px");
    EXPECT_EQ(layer->visibility, "hidden") << "only the list's own text is visible";
    // No colour was chosen in the dialog, so this is the value it gives by default.
    EXPECT_EQ(layer->colour, "000000");
    EXPECT_EQ(layer->picture, "fond.png");

    // Removed, the picture goes; the list's text gives visible.
    picker.answers = { base::Text("fond.png") };
    // The first run used up both answers, so the picker was given a new one. Label9_1 then removes
    // that picture, and Combo1 is left as it opened.
    whenDialog("Frmlayer", [](QDialog& d) {
        for (const char* box : { "Text1", "Text2", "Text3", "Text4", "Text5", "Text6" })
            type(d, box, "1");
        click(d, "Label9_0");
        click(d, "Label9_1");
        click(d, "Label8");
    });
    const auto plain = pageeditor::askLayer(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->picture, "");
    EXPECT_EQ(plain->visibility, "visible");

    whenDialog("Frmlayer", [](QDialog& d) { click(d, "FlatBtn1"); });
    EXPECT_FALSE(pageeditor::askLayer(base::fileNameText(site), picker.pick()));
}

TEST(SiteFileChooser, ListsOneTypeAndTakesTheCurrentFile)
{
    const fs::path site = qaros::test::scratchFolder("site-file-chooser");
    // The names cover both cases of extension, .html beside .htm, and the editor's copies.
    // "editions.php" and "Editions.php" must be two files, which takes a file system that tells
    // case apart.
    for (const char* name : { "b.htm", "A.HTM", "c.html", "editions.htm", "editions.php", "Editions.php", "jeu.php", "doc.rtf", "editions.rtf" })
        base::writeWholeFile(site / name, "x");
    // A folder with a page's extension: it must not appear among the PHP files.
    fs::create_directories(site / "dossier.php");
    QStringList shown[3];
    bool stayedOpen = false;
    whenDialog("Frmtexte2", [&](QDialog& d) {
        auto& list = child<QListWidget>(d, "List1");
        auto names = [&list] {
            QStringList all;
            for (int i = 0; i < list.count(); ++i)
                all << list.item(i)->text();
            return all;
        };
        shown[0] = names();
        // No row is current yet, so there is no file to take and the dialog must stay open.
        click(d, "Label3");
        stayedOpen = d.isVisible();
        choose(d, "Combo1", 3);
        shown[1] = names();
        choose(d, "Combo1", 1);
        shown[2] = names();
        capture(d, "pageeditor-site-file-chooser.png");
        // Row 1 of the PHP list is "jeu.php", the value askPage must return.
        list.setCurrentRow(1);
        click(d, "Label3");
    });
    EXPECT_EQ(pageeditor::askPage(base::fileNameText(site)), "jeu.php");
    EXPECT_EQ(shown[0], (QStringList { "A.HTM", "b.htm", "c.html" })) << "HTM first, the editor's copy left out";
    EXPECT_TRUE(stayedOpen) << "nothing to take";
    // The copy is left out for HTM and PHP but not here: "editions.rtf" is listed like any other
    // file.
    EXPECT_EQ(shown[1], (QStringList { "doc.rtf", "editions.rtf" }));
    // Only the exact lower-case "editions.php" is hidden; "Editions.php" remains.
    EXPECT_EQ(shown[2], (QStringList { "Editions.php", "jeu.php" }));

    // A double click takes a file; "Fermer" gives none.
    whenDialog("Frmtexte2", [](QDialog& d) {
        auto& list = child<QListWidget>(d, "List1");
        // Item rectangles are in the viewport's coordinates, so the mouse events go to the
        // viewport and not to the list itself.
        const QPoint at = list.visualItemRect(list.item(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(pageeditor::askPage(base::fileNameText(site)), "b.htm");
    whenDialog("Frmtexte2", [](QDialog& d) { click(d, "FlatBtn1"); });
    EXPECT_EQ(pageeditor::askPage(base::fileNameText(site)), "");
}

TEST(ParagraphDialog, AlignmentMarginsAndName)
{
    whenDialog("Frmtexte7", [](QDialog& d) {
        choose(d, "Combo1", 2);
        type(d, "Text1", "2.5");
        type(d, "Text2", "10");
        type(d, "Text4", "abc");
        type(d, "Text5", " intro ");
        capture(d, "pageeditor-paragraph-dialog.png");
        click(d, "Label3");
    });
    // Text2 is the left margin and Text1 the right one. 2.5 becomes 2, a half going to the even
    // number, and "abc" holds no number, so its margin is left out.
    EXPECT_EQ(pageeditor::buildParagraph(), "<DIV align=center ID=intro STYLE=\" margin-left:10px; margin-right:2px;\">Paragraphe</DIV>");
    const std::pair<int, const char*> alignments[] = { { 0, "right" }, { 1, "left" }, { 3, "justify" } };
    for (const auto& [item, word] : alignments) {
        // The item is copied under its own name because C++17 does not let a lambda capture a
        // structured binding directly.
        whenDialog("Frmtexte7", [item = item](QDialog& d) {
            choose(d, "Combo1", item);
            click(d, "Label3");
        });
        // With no margin and no name typed, the STYLE and ID attributes are left out entirely, not
        // written empty.
        EXPECT_EQ(pageeditor::buildParagraph(), std::string("<DIV align=") + word + ">Paragraphe</DIV>");
    }
    whenDialog("Frmtexte7", [](QDialog& d) { click(d, "FlatBtn1"); });
    EXPECT_EQ(pageeditor::buildParagraph(), "");
}

TEST(ParagraphDialog, AMarginIsTheWholeNumberItsBoxStartsWith)
{
    struct Case {
        std::string typed;
        const char* style;
    };
    // Blanks are skipped, so " 1 2" gives 12, and exponents are not read, so "1E3" gives 1. Halves
    // go to the even number: 7.5 and 8.5 both give 8. Large values stop at 1000000000, yet 400
    // nines, beyond a double's range, give no margin. Zero, negative and non-numeric texts give
    // none either.
    const Case cases[] = {
        { "12abc", " STYLE=\" margin-left:12px;\"" }, { " 1 2", " STYLE=\" margin-left:12px;\"" },
        { "+4", " STYLE=\" margin-left:4px;\"" }, { "5-3", " STYLE=\" margin-left:5px;\"" },
        { "7.5", " STYLE=\" margin-left:8px;\"" }, { "8.5", " STYLE=\" margin-left:8px;\"" },
        { "1.2.3", " STYLE=\" margin-left:1px;\"" }, { "1E3", " STYLE=\" margin-left:1px;\"" },
        { "1e400", " STYLE=\" margin-left:1px;\"" }, { "99999999999", " STYLE=\" margin-left:1000000000px;\"" },
        { "-.5", "" }, { "-3", "" }, { "", "" }, { "&H1F", "" }, { "True", "" }, { "inf", "" }, { "0x10", "" },
        { std::string(400, '9'), "" },
    };
    for (const Case& c : cases) {
        // Capturing by reference holds because buildParagraph below runs the handler and returns
        // before the loop moves on.
        whenDialog("Frmtexte7", [&c](QDialog& d) {
            choose(d, "Combo1", 1);
            type(d, "Text2", QString::fromStdString(c.typed));
            click(d, "Label3");
        });
        EXPECT_EQ(pageeditor::buildParagraph(), std::string("<DIV align=left") + c.style + ">Paragraphe</DIV>") << c.typed;
    }
}

std::string repeated(const std::string& text, int times)
{
    // Builds the long runs of "&nbsp;" expected from the palette; zero times gives an empty text.
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

TEST(CharacterPalette, EachButtonGivesItsText)
{
    // A sample of the buttons, by the number at the end of their names. The blank buttons differ
    // by count: 16 gives one, 17 two, 22 twelve and 23 fourteen.
    const std::pair<int, std::string> cases[] = { { 0, "&quot;" }, { 3, "&cedil;" }, { 7, "&prime;" }, { 13, "&bull;" }, { 14, "&ordm;" },
        { 15, "&diams;" }, { 16, "&nbsp;" }, { 17, "&nbsp;&nbsp;" }, { 22, repeated("&nbsp;", 12) },
        { 23, repeated("&nbsp;", 14) } };
    for (const auto& [index, expected] : cases) {
        whenDialog("Frmtexte6", [index = index](QDialog& d) {
            if (index == 0)
                capture(d, "pageeditor-character-palette.png");
            // One click both chooses and closes; there is no separate button to confirm. The
            // temporary byte array lives until the call ends, so the pointer passed stays valid.
            click(d, QString("Label4_%1").arg(index).toLatin1().constData());
        });
        EXPECT_EQ(pageeditor::chooseSpecialCharacter(), expected) << index;
    }
    // Checks the helper's own sum: "&nbsp;" has 6 characters, and 14 times 6 is 84.
    EXPECT_EQ(repeated("&nbsp;", 14).size(), 84u);
    whenDialog("Frmtexte6", [](QDialog& d) { EXPECT_EQ(QString::fromStdString(child<controls::FlatBtn>(d, "Label4_14").caption().bytes()), text(441)); d.reject(); });
    EXPECT_EQ(pageeditor::chooseSpecialCharacter(), "");
}

TEST(InlineFrameDialog, NameSizesBorderAndFileOfTheSite)
{
    const fs::path site = qaros::test::scratchFolder("inline-frame-dialog");
    base::writeWholeFile(site / "menu.htm", "x");
    bool refused = false;
    whenDialog("Frmtexte3", [&](QDialog& d) {
        click(d, "Label6");
        refused = d.isVisible();
        type(d, "Text1", " cadre ");
        choose(d, "Combo1", 1);
        // Registered before the click on Label7, which blocks until the chooser closes. The outer
        // handler's timer has stopped by then, so the two do not get in each other's way.
        whenDialog("Frmtexte2", [](QDialog& chooser) {
            child<QListWidget>(chooser, "List1").setCurrentRow(0);
            click(chooser, "Label3");
        });
        click(d, "Label7");
        capture(d, "pageeditor-inline-frame-dialog.png");
        click(d, "Label6");
    });
    const auto frame = pageeditor::askInlineFrame(base::fileNameText(site));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(refused) << "a frame needs its name";
    EXPECT_EQ(frame->name, "cadre");
    EXPECT_EQ(frame->width, "100");
    EXPECT_EQ(frame->height, "100");
    // Item 1 of the list gives "0"; the run below leaves the list alone and gets "1".
    EXPECT_EQ(frame->border, "0");
    EXPECT_EQ(frame->source, "menu.htm");

    whenDialog("Frmtexte3", [](QDialog& d) {
        type(d, "Text1", "f");
        click(d, "Label6");
    });
    EXPECT_EQ(pageeditor::askInlineFrame(base::fileNameText(site))->border, "1");
    whenDialog("Frmtexte3", [](QDialog& d) { click(d, "FlatBtn1"); });
    EXPECT_FALSE(pageeditor::askInlineFrame(base::fileNameText(site)));
}

TEST(PictureAttributesDialog, ReturnsWhatWasTyped)
{
    const fs::path site = qaros::test::scratchFolder("picture-attributes-dialog");
    writePicture(site / "logo.png", Qt::red);
    whenDialog("FrmDim", [](QDialog& d) {
        type(d, "Text1", "40");
        type(d, "Text2", "30");
        type(d, "Text3", " Le \"logo\", rouge ");
        type(d, "Text4", "1");
        choose(d, "Combo1", 2);
        capture(d, "pageeditor-picture-attributes-dialog.png");
        click(d, "Label8");
    });
    // Unlike the other dialogs, this one is given the picture's own path, not the site folder.
    auto attributes = pageeditor::askPictureAttributes(base::fileNameText(site / "logo.png"));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->width, "40");
    // Quotes and commas each become a blank, then the ends are trimmed. That leaves two blanks
    // after "Le" and three after "logo": the closing quote, the comma and the typed blank.
    EXPECT_EQ(attributes->alternative, "Le  logo   rouge");
    EXPECT_EQ(attributes->border, "1");
    EXPECT_EQ(attributes->alignment, "Right");

    // "Libre" empties the size; the first list entry is no alignment.
    whenDialog("FrmDim", [](QDialog& d) {
        type(d, "Text1", "40");
        type(d, "Text2", "30");
        click(d, "Label9");
        click(d, "Label8");
    });
    attributes = pageeditor::askPictureAttributes(base::fileNameText(site / "logo.png"));
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->width, "");
    EXPECT_EQ(attributes->height, "");
    EXPECT_EQ(attributes->alignment, "");
    whenDialog("FrmDim", [](QDialog& d) { click(d, "FlatBtn1"); });
    EXPECT_FALSE(pageeditor::askPictureAttributes(base::fileNameText(site / "logo.png")));
}

// Three runs share one Picker: the first confirms untouched defaults, the second changes the
// boxes, the third closes without a result.
TEST(PagePropertiesDialog, MarginsColoursAndBackground)
{
    const fs::path site = qaros::test::scratchFolder("page-properties-dialog");
    writePicture(site / "fond.png", Qt::yellow);
    Picker picker { { base::Text("fond.png") }, {} };
    whenDialog("Frmecran", [](QDialog& d) { click(d, "Label13"); });
    auto properties = pageeditor::askPageProperties(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->background, 0);
    EXPECT_EQ(properties->left, "0");
    EXPECT_FALSE(properties->margins);
    EXPECT_FALSE(properties->fixedBackground);
    EXPECT_EQ(properties->backgroundPicture, "");

    whenDialog("Frmecran", [](QDialog& d) {
        type(d, "tText1", " 15 ");
        // An empty text clears the default from the box, and the result keeps it empty instead of
        // putting "0" back.
        type(d, "uText1", "");
        type(d, "tText4", "abc");
        // Clicked near the left edge, where the tick box is: a check box ignores clicks beyond its
        // mark and caption, which its centre may lie outside of.
        QTest::mouseClick(&child<QCheckBox>(d, "Check2"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(&child<QCheckBox>(d, "Check1"), Qt::LeftButton, {}, QPoint(5, 5));
        click(d, "Label19_0");
        capture(d, "pageeditor-page-properties-dialog.png");
        click(d, "Label13");
    });
    properties = pageeditor::askPageProperties(base::fileNameText(site), picker.pick());
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->left, "15") << "the box captioned for the left margin";
    EXPECT_EQ(properties->right, "");
    // Margins are returned as typed, apart from trimmed blanks; text that is no number is not
    // refused.
    EXPECT_EQ(properties->top, "abc");
    EXPECT_TRUE(properties->margins);
    EXPECT_TRUE(properties->fixedBackground);
    EXPECT_EQ(properties->backgroundPicture, "fond.png");
    // One entry for three runs or fewer shows that the picker opens on the click of Label19_0, not
    // when the dialog does.
    EXPECT_EQ(picker.folders, std::vector<base::Text> { base::fileNameText(site) });

    whenDialog("Frmecran", [](QDialog& d) { click(d, "FlatBtn1"); });
    EXPECT_FALSE(pageeditor::askPageProperties(base::fileNameText(site), picker.pick()));
}

// What the user sees of each dialog: its size, its rounded corners, the back
// colour around its frame, a flat button where it belongs, its skinned list.
struct DialogLookCase {
    const char* name;
    // Opens the dialog and blocks until it is closed, so the checks run from a handler set up
    // beforehand.
    std::function<void()> open;
    // Sizes and places are in twips, 15 to a pixel: 9030 by 4035 is a dialog of 602 by 269 pixels.
    QSize twips;
    const char* button;
    QString caption;
    QRect buttonTwips;
    const char* combo; // a skinned combo box, or none
};

// The skin pictures of the install, for the lists' drop buttons, for one test.
struct SkinFolderForTest {
    SkinFolderForTest() { pageeditor::setDialogSkinFolder(fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel"); }
    // The skin folder is a setting shared by all dialogs; the destructor empties it again, however
    // the test ends, so that later tests do not inherit it.
    ~SkinFolderForTest() { pageeditor::setDialogSkinFolder({}); }
};

// The commonest colour of each of the four states of the skin's drop-button strip.
std::vector<QRgb> skinButtonFaces()
{
    const QImage strip(QString::fromStdString((fs::path(QAROS_SOURCE_DIR) / "resources" / "tarvel" / "116.bmp").string()));
    std::vector<QRgb> faces;
    // The states lie side by side, each a quarter of the width. Multiplying before dividing covers
    // every column even when the width is no multiple of 4: 70 would split at 17, 35 and 52.
    for (int state = 0; state < 4; ++state) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < strip.height(); ++y)
            for (int x = state * strip.width() / 4; x < (state + 1) * strip.width() / 4; ++x)
                ++counts[strip.pixel(x, y) & 0xFFFFFF];
        // Magenta is dropped from the counts so that it cannot win. If two colours tie, the lower
        // value is taken, as the map is sorted by colour.
        counts.erase(0xFF00FF);
        faces.push_back(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    }
    return faces;
}

int countColour(const QImage& image, QRgb colour)
{
    // The alpha byte is masked off in the picture, so colour must come without one too, as
    // skinButtonFaces gives it.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return n;
}

QString capitalised(int n)
{
    // For the site file chooser, whose button shows text 3 with a capital, while the layer and
    // inline frame dialogs show it as it stands.
    return QString::fromStdString(common::CapitalizeFirst(common::languageText(n)).bytes());
}

QRect inPixels(const QRect& twips)
{
    // Whole-number division drops the remainder: a left of 2720 twips gives 181 pixels, not
    // 181.33.
    return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

TEST(ElementDialogLook, BorderlessRoundedOnGreyWithFlatButtonsAndSkinnedLists)
{
    // Held for the whole test, because the dialogs are opened one after another in the loop below.
    const SkinFolderForTest skin;
    const fs::path site = qaros::test::scratchFolder("dialog-look");
    writePicture(site / "logo.png", Qt::red);
    const base::Text folder = base::fileNameText(site);
    Picker picker;
    // One row for each dialog, with its size, one button and its caption and place. The openers
    // capture the locals above by reference and drop the results, as every dialog is rejected.
    const DialogLookCase cases[] = {
        { "Frmtexte6", [] { pageeditor::chooseSpecialCharacter(); }, { 9030, 4035 }, "Label4_23", text(457), { 5880, 3120, 2535, 345 }, nullptr },
        { "Frmtexte7", [] { pageeditor::buildParagraph(); }, { 7065, 4050 }, "FlatBtn1", text(2), { 600, 600, 2160, 330 }, "Combo1" },
        { "Frmtexte2", [&] { pageeditor::askPage(folder); }, { 6255, 6105 }, "Label3", capitalised(3), { 2720, 540, 2130, 330 }, "Combo1" },
        { "Frmrol", [&] { pageeditor::askRollover(folder, picker.pick()); }, { 8430, 6765 }, "Label11", text(471), { 6600, 1680, 1215, 330 },
            "Combo2" },
        { "Frmlayer", [&] { pageeditor::askLayer(folder, picker.pick()); }, { 6855, 6900 }, "Label8", text(3), { 2760, 540, 2160, 330 },
            "Combo1" },
        { "Frmtexte3", [&] { pageeditor::askInlineFrame(folder); }, { 6990, 3300 }, "Label6", text(3), { 2760, 540, 2160, 330 }, "Combo1" },
        { "FrmDim", [&] { pageeditor::askPictureAttributes(base::fileNameText(site / "logo.png")); }, { 7425, 6915 }, "FlatBtn1", text(2),
            { 3765, 6240, 1875, 330 }, "Combo1" },
        { "Frmecran", [&] { pageeditor::askPageProperties(folder, picker.pick()); }, { 11145, 5610 }, "Label19_0", text(470),
            { 5940, 600, 2280, 330 }, nullptr },
    };
    for (const DialogLookCase& c : cases) {
        SCOPED_TRACE(c.name);
        whenDialog(c.name, [&c](QDialog& d) {
            // QSize rounds where inPixels cuts off, but all the sizes in the table divide by 15
            // exactly, so this makes no difference here.
            EXPECT_EQ(d.size(), c.twips / 15);
            EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
            const QImage shown = common::test::shownPixels(d, (std::string("pageeditor-look-") + c.name + ".png").c_str());
            // A fully transparent pixel at each of the four corners is what shows the rounding.
            for (const QPoint corner : { QPoint(0, 0), QPoint(d.width() - 1, 0), QPoint(0, d.height() - 1), QPoint(d.width() - 1, d.height() - 1) })
                EXPECT_EQ(qAlpha(shown.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
            EXPECT_EQ(shown.pixel(8, d.height() / 2) & 0xFFFFFF, 0xEDEDEDu) << "the back colour left of the frame";
            EXPECT_TRUE(d.findChild<controls::Cadres*>("Cadres6"));
            const auto& button = child<controls::FlatBtn>(d, c.button);
            EXPECT_EQ(button.geometry(), inPixels(c.buttonTwips));
            EXPECT_EQ(QString::fromStdString(button.caption().bytes()), c.caption);
            if (c.combo) {
                const QImage combo = child<QComboBox>(d, c.combo).grab().toImage();
                // The button may be drawn in any of its four states, so the best match among the
                // four colours counts, and not one fixed state.
                int face = 0;
                for (const QRgb colour : skinButtonFaces())
                    face = std::max(face, countColour(combo, colour));
                EXPECT_GT(face, 20) << "the skin's drop button";
                EXPECT_NE(combo.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "the skin's frame";
            }
            // Ends the blocking call in open, so the loop can go on to the next dialog.
            d.reject();
        });
        c.open();
    }
}

}
