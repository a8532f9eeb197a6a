/*
 * Drives the table builder window through its boxes, layouts, picture buttons, export and
 * templates. Each test makes a Builder, which opens the window on a scratch site folder; the test
 * then acts on the window and checks its controls, the shared fields and the files in that folder.
 * Questions are answered by handlers set before the button press that raises them.
 */
#include "tablebuilder/table_builder.h"

#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "dialog_driver.h"
#include "forms/list_box.h"
#include "forms/picture_box.h"
#include "forms/text_box.h"
#include "imageeditor/image_editor_window.h"
#include "imageeditor/opener.h"
#include "support/test_output.h"
#include "tablebuilder/table_template.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTimer>

#include <fstream>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using common::test::click;
using common::test::whenModal;
using tablebuilder::Frmtb1;
using tablebuilder::TableBuilderWindow;

// Looks expected captions up by number in the language texts, so that most checks do not spell
// them out.
const std::string& text(int n)
{
    return common::LanguageTexts().text(n);
}

// Answers the next choice dialog with its first button (or closes it).
void answerChoice(bool first)
{
    // first is captured by value because the handler runs after answerChoice() has returned.
    whenModal("Frmopt1", [first](forms::Form& window) {
        if (first)
            click(*window.control("Command1"));
        else
            window.close();
    });
}

// The window reads and writes fields for as long as it lives, so fields is declared first and
// destroyed last.
struct Builder {
    fs::path site;
    Frmtb1 fields;
    std::unique_ptr<TableBuilderWindow> window;

    // The extra int of the other constructor keeps the two apart: a string literal converts to a
    // string view and to a path alike, and would be ambiguous.
    explicit Builder(std::string_view name)
        : Builder(qaros::test::scratchFolder(name), 0)
    {
    }

    // A builder on a site folder that already exists.
    explicit Builder(const fs::path& folder, int)
        : site(folder)
    {
        fields.arlin2 = base::fileNameText(site) + "/";
        fields.services.installFolder = site;
        window = std::make_unique<TableBuilderWindow>(fields);
        window->loadDialog();
    }
};

TEST(TableBuilder, OpensWithItsDefaults)
{
    Builder b("table_builder_open");
    auto& w = *b.window;
    const std::pair<const char*, const char*> boxes[] = { { "Text1", "1" }, { "Text20", "20" }, { "Text2", "400" }, { "Text16", "0" },
        { "Text4", "0" }, { "Text6", "0" }, { "Text18", "0" }, { "Text19", "20" }, { "Text5", "100" }, { "Text13", "1" }, { "Text11", "Une colonne" } };
    for (const auto& [name, value] : boxes)
        EXPECT_EQ(w.text(name).text().bytes(), value) << name;
    // These are the column width boxes. A single column always takes the full 100, so none of them
    // can be edited at the start.
    for (const char* name : { "Text5", "Text13", "Text14", "Text15" })
        EXPECT_FALSE(w.text(name).isEnabledFlag()) << name;
    EXPECT_EQ(w.combo(1).property("Text").toText().bytes(), text(166));
    EXPECT_EQ(w.combo(7).property("Text").toText().bytes(), text(534));
    for (int n : { 2, 3, 4, 5, 6, 8 })
        EXPECT_EQ(w.combo(n).property("Text").toText().bytes(), text(532)) << n;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.titleSwitch(k).caption().bytes(), text(515));
    EXPECT_EQ(b.fields.okk4, 0);
}

TEST(TableBuilder, APictureOpensInTheImageEditorAndShowsAgainAsSaved)
{
    Builder b("table_builder_edit_picture");
    auto& w = *b.window;
    // The sizes tell the two states of the file apart: 60 by 40 as first opened, 90 by 30 once
    // saved again from inside the editor.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    ASSERT_TRUE(picture.save(QString::fromStdString((b.site / "Fond.png").string())));
    b.fields.picture(1) = base::Text("Fond.png");
    QString width;
    QTimer editorCloser;
    // pressPictureButton() does not return until the editor is closed, so a timer looks for the
    // modal window every 5 ms. The cast gives null until the editor is the active one.
    QObject::connect(&editorCloser, &QTimer::timeout, [&] {
        if (auto* editor = qobject_cast<imageeditor::ImageEditorWindow*>(QApplication::activeModalWidget())) {
            width = editor->sizeBox(1)->text();
            // What the editor saves under the same name shows once it has closed.
            ASSERT_TRUE(picture.scaled(90, 30).save(QString::fromStdString((b.site / "Fond.png").string())));
            editor->fileMenuClick("fermer");
        }
    });
    editorCloser.start(5);
    w.pressPictureButton(1, 2);
    editorCloser.stop();
    EXPECT_EQ(width, "60");
    // This is a reference to the editor's shared record, not a copy, so the reset further down
    // clears it as well.
    const auto& opened = imageeditor::editorPicture();
    EXPECT_EQ(opened.EditorPicturePath, base::fileNameText(b.site / "Fond.png"));
    EXPECT_EQ(opened.EditorPictureFolder, base::fileNameText(b.site) + "/");
    EXPECT_EQ(opened.EditorPictureName, "Fond.png");
    // The new size shows that the builder read the file again after the editor closed.
    EXPECT_EQ(w.pictureBox(1).picture().size(), QSize(90, 30));

    // A name with no file behind it names the picture to the editor and opens nothing.
    b.fields.picture(1) = base::Text("absent.png");
    // Emptied first, so that the values checked next can only come from this press.
    imageeditor::editorPicture() = {};
    w.pressPictureButton(1, 2);
    EXPECT_EQ(imageeditor::editorPicture().EditorPicturePath, base::fileNameText(b.site / "absent.png"));
    EXPECT_EQ(imageeditor::editorPicture().EditorPictureName, "");
}

// Layout n has n + 1 columns. Column c has its picture in the rimage field numbered c + 1, so
// rimage5 belongs to the fourth column and rimage4 to the third.
TEST(TableBuilder, ColumnLayoutsSetWidthsEnableColumnsAndDropPictures)
{
    Builder b("table_builder_layouts");
    auto& w = *b.window;
    b.fields.rimage5 = base::Text("cell4.png");
    b.fields.rimage4 = base::Text("cell3.png");
    w.applyLayout(3);
    EXPECT_EQ(w.tableLayout(), 3);
    EXPECT_EQ(w.text("Text11").text().bytes(), text(518));
    EXPECT_EQ(b.fields.rimage5, "cell4.png");
    // Going from four columns to three empties the fourth column's picture and keeps the third's.
    w.applyLayout(2);
    // 100 does not divide by three, so the second column takes 34 where the first has 33; the
    // unused fourth is set to 0.
    EXPECT_EQ(w.text("Text5").text(), "33");
    EXPECT_EQ(w.text("Text13").text(), "34");
    EXPECT_EQ(w.text("Text15").text(), "0");
    EXPECT_FALSE(w.text("Text15").isEnabledFlag());
    EXPECT_TRUE(w.text("Text14").isEnabledFlag());
    EXPECT_EQ(b.fields.rimage5, "");
    EXPECT_EQ(b.fields.rimage4, "cell3.png");
    w.applyLayout(1);
    EXPECT_EQ(b.fields.rimage4, "");
    // The third column is gone in a layout of two, and its colour, combo and picture controls are
    // disabled with it.
    EXPECT_FALSE(w.colourButton(4).buttonEnabled());
    EXPECT_FALSE(w.combo(5).isEnabledFlag());
    EXPECT_FALSE(w.pictureButton(4, 0).buttonEnabled());
    w.applyLayout(0);
    EXPECT_EQ(w.text("Text5").text(), "100");
    EXPECT_FALSE(w.text("Text5").isEnabledFlag());
    EXPECT_TRUE(w.colourButton(2).buttonEnabled());

    // Title switches: the title controls follow the last switch, whichever layout is current.
    EXPECT_FALSE(w.colourButton(6).buttonEnabled());
    b.fields.rimage6 = base::Text("titre.gif");
    // Turning a title on enables its controls but empties the title picture that was set before.
    w.switchTitle(3);
    EXPECT_EQ(w.titleSwitch(3).caption().bytes(), text(528));
    EXPECT_TRUE(w.colourButton(6).buttonEnabled());
    EXPECT_TRUE(w.combo(8).isEnabledFlag());
    EXPECT_EQ(b.fields.rimage6, "");
    w.applyLayout(3);
    EXPECT_TRUE(w.pictureButton(6, 0).buttonEnabled());
    // A switch goes by its caption: anything other than text 515 counts as on, so this made-up
    // caption makes the next press turn the title off.
    w.titleSwitch(1).setCaption("With title");
    w.switchTitle(1);
    EXPECT_EQ(w.titleSwitch(1).caption().bytes(), text(515));
    // Disabled although switch 3 was turned on earlier and not pressed since: the last press
    // decides.
    EXPECT_FALSE(w.pictureButton(6, 2).buttonEnabled());
}

TEST(TableBuilder, ExportsTheTableOnlyWhenConfirmed)
{
    Builder b("table_builder_export");
    auto& w = *b.window;
    w.show();
    // Closing the question must keep the window open and write no file.
    answerChoice(false);
    w.pressMainButton(4);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(fs::exists(b.site / "tableau.tab"));

    w.applyLayout(1);
    answerChoice(true);
    w.pressMainButton(4);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(b.fields.okk4, 1);
    // Binary mode keeps the \r\n line ends as written, since the comparison includes them.
    std::ifstream in(b.site / "tableau.tab", std::ios::binary);
    const std::string html((std::istreambuf_iterator<char>(in)), {});
    // Only the beginning is compared. The width of 400 is the default of Text2, and 50% is the
    // share of each column in layout 1.
    EXPECT_TRUE(html.starts_with("<table align=left border=0 bordercolor=#000000 cellspacing=0 cellpadding=0 width=400 height=0 bgcolor=#000000>\r\n<tr>\r\n<td width=50% height=20 bgcolor =#000000 valign=top>\r\n"))
        << html;

    // Closing without export answers 0; a preview leaves no page behind.
    Builder again("table_builder_close");
    std::string previewed;
    // The page has to exist while the preview callback runs and be gone once the button press
    // returns, so it is checked inside the callback and again afterwards.
    again.fields.services.preview = [&](const std::string& address) {
        previewed = address;
        EXPECT_TRUE(fs::exists(address));
    };
    again.window->show();
    again.window->pressMainButton(3);
    EXPECT_EQ(fs::path(previewed), again.site / "testtableau.htm");
    EXPECT_FALSE(fs::exists(again.site / "testtableau.htm"));
    again.window->pressMainButton(5);
    EXPECT_EQ(again.fields.okk4, 0);
    EXPECT_FALSE(fs::exists(again.site / "tableau.tab"));
}

TEST(TableBuilder, StoresAndReloadsATemplate)
{
    Builder b("table_builder_templates");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString((b.site / "fond.png").string())));
    auto& w = *b.window;
    // Sets values that differ from the defaults, so that a template that failed to load would
    // show: three columns, a title, a second column of 40 instead of 34.
    w.applyLayout(2);
    w.switchTitle(2);
    w.text("Text13").setText("40");
    w.text("Text2").setText("12,5");
    w.combo(1).setProperty("Text", base::Text(text(167)));
    b.fields.rimage1 = base::Text("fond.png");
    // No such file exists in the site folder; the reload below must drop this name and keep
    // fond.png.
    b.fields.rimage2 = base::Text("gone.png");
    // The surrounding spaces must go, both from the file name bleu.tbl and from the list entry.
    w.text("Text10").setText("  bleu  ");
    answerChoice(true);
    w.pressMainButton(1);
    ASSERT_TRUE(fs::exists(b.site / "bleu.tbl"));
    ASSERT_EQ(w.templateList().count(), 1);
    EXPECT_EQ(w.templateList().item(0), "bleu");
    // Taken before Text2 changes, so it matches what the file holds.
    const auto stored = w.settings();

    // Storing over it asks again; "Annuler" keeps the old file.
    w.text("Text2").setText("999");
    int asked = 0;
    whenModal("Frmopt1", [&](forms::Form& window) {
        ++asked;
        click(*window.control("Command1"));
        // The second handler is set only once the first question has been confirmed, so it meets
        // the question about the existing file. Closing that one leaves the stored template alone.
        whenModal("Frmopt1", [&](forms::Form& second) {
            ++asked;
            second.close();
        });
    });
    w.pressMainButton(1);
    EXPECT_EQ(asked, 2);
    w.text("Text2").setText("12,5");

    // A second window on the same folder shares no fields with the first, so what it shows after
    // loading comes from the file.
    Builder other(b.site, 0);
    auto& v = *other.window;
    ASSERT_EQ(v.templateList().count(), 1);
    v.templateList().setListIndex(0);
    answerChoice(true);
    v.pressMainButton(0);
    EXPECT_EQ(v.tableLayout(), 2);
    EXPECT_EQ(v.text("Text10").text(), "bleu");
    // Still 12,5 and not 999, which proves that the refused overwrite never reached the file.
    EXPECT_EQ(v.text("Text2").text(), "12,5");
    EXPECT_EQ(v.text("Text13").text(), "40");
    EXPECT_EQ(v.titleSwitch(2).caption().bytes(), text(528));
    EXPECT_TRUE(v.colourButton(6).buttonEnabled());
    EXPECT_EQ(other.fields.rimage1, "fond.png");
    EXPECT_FALSE(v.pictureBox(1).picture().isNull());
    EXPECT_EQ(other.fields.rimage2, "");
    auto loaded = v.settings();
    // titleKind and the second picture are made equal before comparing, the latter because
    // gone.png came back empty. Every other template line must match as loaded.
    loaded.titleKind = stored.titleKind;
    loaded.pictures[1] = stored.pictures[1];
    EXPECT_EQ(tablebuilder::templateLines(loaded), tablebuilder::templateLines(stored));

    // Deleting also asks first; once confirmed, both the file and its list entry go.
    v.templateList().setListIndex(0);
    answerChoice(true);
    v.pressMainButton(2);
    EXPECT_FALSE(fs::exists(other.site / "bleu.tbl"));
    EXPECT_EQ(v.templateList().count(), 0);
}

}
