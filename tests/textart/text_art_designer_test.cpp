#include "textart/text_art_crop.h"
#include "textart/text_art_designer.h"
#include "textart/text_art_styles.h"

#include "../common/dialog_driver.h"

#include "base/replacing_file.h"
#include "controls/flat_button.h"
#include "documents/panel/documents_panel.h"
#include "forms/picture_box.h"
#include "richtext/rich_text_box.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace textart;
namespace fs = std::filesystem;

struct ScriptedDialogs : TextArtDialogs {
    std::deque<int> answers;
    std::vector<base::Text> asked;
    std::optional<std::uint32_t> colour;

    int confirm(const base::Text& button2, const base::Text&) override
    {
        asked.push_back(button2);
        if (answers.empty())
            return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::uint32_t> chooseColour(std::uint32_t) override { return colour; }
};

struct Designer : ::testing::Test {
    fs::path install = qaros::test::scratchFolder("textart-designer");
    ScriptedDialogs dialogs;
    Frmedit1 fields;
    std::unique_ptr<TextArtDesigner> window;

    TextArtDesigner& open(std::int16_t mode)
    {
        fields.mode = mode;
        fields.installFolder = install;
        fields.dialogs = &dialogs;
        window = std::make_unique<TextArtDesigner>(fields);
        window->loadWindow();
        return *window;
    }
};

int differingPixels(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

QImage white(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST_F(Designer, ItLoadsWithTheDesignedValuesAndPreviewsEveryChange)
{
    auto& d = open(0);
    EXPECT_EQ(d.text1().text(), "ABC");
    EXPECT_EQ(d.fontBox().currentText(), "Times New Roman");
    EXPECT_GT(d.fontBox().count(), 0);
    EXPECT_EQ(d.sizeBar().value(), 22);
    EXPECT_EQ(d.previewFont().pointSize(), 22);
    const QLocale locale;
    EXPECT_EQ(d.valueLabel(0).text(), locale.toString(0.0, 'f', 1));
    EXPECT_EQ(d.valueLabel(1).text(), locale.toString(-0.6, 'f', 1));
    EXPECT_EQ(d.valueLabel(2).text(), "010");
    EXPECT_EQ(d.valueLabel(3).text(), "022");
    EXPECT_EQ(d.swatchColour(1), 0xFFFFFFu);
    EXPECT_EQ(d.swatchColour(2), 0x323232u);
    const QImage first = d.preview().surface().image().copy();
    // The preview is drawn centred on the whole box from the start.
    const auto drawn = drawnBounds(first, 0xFFFFFF);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(first.size(), QSize(680, 158));
    EXPECT_NEAR(drawn->center().x(), 340, 12);
    EXPECT_NEAR(drawn->center().y(), 79, 12);
    d.show();
    common::test::shownPixels(d, "textart-designer.png");

    d.stepBar(0).setValue(-10);
    d.depthBar().setValue(5);
    EXPECT_EQ(d.valueLabel(0).text(), locale.toString(-1.0, 'f', 1));
    EXPECT_EQ(d.valueLabel(2).text(), "005");
    d.colourBar(3).setValue(200);
    EXPECT_EQ(d.swatchColour(2), 0x3232C8u);
    EXPECT_GT(differingPixels(first, d.preview().surface().image()), 0);
    // Both steps at 0: the copies fall on one place and only the face's colour shows.
    d.stepBar(0).setValue(0);
    d.stepBar(1).setValue(0);
    const QImage flat = d.preview().surface().image();
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x) {
            const QRgb p = flat.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(p == 0xFFFFFF || qRed(p) >= qGreen(p)) << x << "," << y;
        }
    // A chosen swatch colour moves its bars; a chosen background repaints the preview.
    dialogs.colour = 0x00FF00u;
    d.chooseSwatchColour(1);
    EXPECT_EQ(d.colourBar(1).value(), 255);
    EXPECT_EQ(d.colourBar(0).value(), 0);
    EXPECT_EQ(d.swatchColour(1), 0x00FF00u);
    dialogs.colour = 0xFF0000u;
    d.choosePreviewBackground();
    EXPECT_EQ(d.preview().surface().image().pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(d.output().backColor(), 0xFF0000u);
}

TEST_F(Designer, StylesAreStoredAppliedAndDeletedFromTheStylesFile)
{
    const TextArtStyles styles(install);
    auto& d = open(0);
    EXPECT_EQ(d.styleList().count(), 0);
    d.text3().setText("   ");
    d.storeStyle();
    EXPECT_FALSE(fs::exists(styles.file()));

    d.fontBox().setEditText("Arial");
    d.stepBar(1).setValue(-6);
    d.sizeBar().setValue(24);
    for (int i = 0; i < 3; ++i)
        d.colourBar(3 + i).setValue(0);
    d.styleCheck(0).setChecked(true);
    d.text3().setText("Titre ");
    d.storeStyle();
    EXPECT_EQ(d.text3().text(), "");
    ASSERT_EQ(d.styleList().count(), 1);
    EXPECT_EQ(d.styleList().item(0)->text(), "Titre");
    std::string bytes;
    ASSERT_TRUE(base::readWholeFile(styles.file(), bytes));
    EXPECT_EQ(bytes, "titre\r\nArial\r\n0\r\n-6\r\n10\r\n24\r\n255\r\n255\r\n255\r\n0\r\n0\r\n0\r\n0\r\n16777215\r\n1\r\n0\r\n0\r\n");

    // Another design, then the stored one applied back by a double click.
    d.sizeBar().setValue(60);
    d.depthBar().setValue(40);
    d.styleCheck(0).setChecked(false);
    d.colourBar(5).setValue(99);
    d.applyStyle(0);
    EXPECT_EQ(d.text3().text(), "Titre");
    EXPECT_EQ(d.sizeBar().value(), 24);
    EXPECT_EQ(d.depthBar().value(), 10);
    EXPECT_TRUE(d.styleCheck(0).isChecked());
    EXPECT_EQ(d.colourBar(5).value(), 0);
    EXPECT_EQ(d.swatchColour(2), 0u);
    EXPECT_EQ(d.previewFont().family(), "Arial");
    EXPECT_TRUE(d.previewFont().bold());

    // Storing an existing name asks first; only the first button replaces it.
    d.sizeBar().setValue(30);
    d.text3().setText("TITRE");
    dialogs.answers = { 6 };
    d.storeStyle();
    EXPECT_EQ((*styles.values("titre"))[4], "24");
    d.text3().setText("titre");
    dialogs.answers = { 7 };
    d.storeStyle();
    EXPECT_EQ((*styles.values("titre"))[4], "30");
    EXPECT_EQ(dialogs.asked.back().find(" : Titre"), dialogs.asked.back().size() - 8);
    EXPECT_EQ(d.styleList().count(), 1);

    // Values a bar cannot take leave it as it was.
    ASSERT_TRUE(base::writeWholeFile(styles.file(),
        "titre\r\nArial\r\n0\r\n-6\r\n10\r\n24\r\n255\r\n255\r\n255\r\n0\r\n0\r\n0\r\n0\r\n16777215\r\n1\r\n0\r\n0\r\n"
        "large\r\nArial\r\n99\r\n3\r\nx\r\n7\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n394500\r\n197121\r\n0\r\n 1 \r\n1\r\n"));
    d.text3().setText("");
    d.storeStyle(); // refills nothing: a blank name does nothing
    d.styleList().clear();
    d.styleList().addItem("Titre");
    d.styleList().addItem("Large");
    d.stepBar(0).setValue(4);
    d.applyStyle(1);
    EXPECT_EQ(d.stepBar(0).value(), 4);
    EXPECT_EQ(d.stepBar(1).value(), 3);
    EXPECT_EQ(d.depthBar().value(), 10);
    EXPECT_EQ(d.sizeBar().value(), 30);
    EXPECT_EQ(d.colourBar(0).value(), 1);
    EXPECT_EQ(d.swatchColour(2), 394500u);
    EXPECT_EQ(d.swatchColour(1), 197121u);
    EXPECT_TRUE(d.styleCheck(1).isChecked());

    // Deleting asks too; the last style gone takes the file with it.
    d.styleList().setCurrentRow(0);
    dialogs.answers = { 0 };
    d.deleteStyle();
    EXPECT_EQ(styles.names().size(), 2u);
    d.styleList().setCurrentRow(0);
    dialogs.answers = { 7 };
    d.deleteStyle();
    ASSERT_EQ(d.styleList().count(), 1);
    EXPECT_EQ(d.styleList().item(0)->text(), "Large");
    d.styleList().setCurrentRow(0);
    dialogs.answers = { 7 };
    d.deleteStyle();
    EXPECT_FALSE(fs::exists(styles.file()));
    EXPECT_EQ(d.styleList().count(), 0);
}

TEST_F(Designer, OnTheEditorsPictureItDrawsAtTheCornerInAFontKeptInStep)
{
    QImage picture = white(300, 120);
    QFont pictureFont("Courier New", 9);
    pictureFont.setItalic(true);
    fields.editorPicture = &picture;
    fields.editorFont = &pictureFont;
    fields.tmpx = 40;
    fields.tmpy = 50;
    auto& d = open(1);
    EXPECT_EQ(pictureFont.family(), "Times New Roman");
    EXPECT_EQ(pictureFont.pointSize(), 22);
    EXPECT_FALSE(pictureFont.italic());
    d.styleCheck(0).setChecked(true);
    d.sizeBar().setValue(30);
    EXPECT_TRUE(pictureFont.bold());
    EXPECT_EQ(pictureFont.pointSize(), 30);
    d.exportTextArt();
    EXPECT_FALSE(d.isVisible());
    // The copies climb from the corner by half the depth's steps: nothing lands above or left of
    // it but the edge of a glyph.
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) {
                ++drawn;
                ASSERT_GE(x, 38);
                ASSERT_GE(y, 45);
            }
    EXPECT_GT(drawn, 50);
}

TEST(TextArtCrop, TheBoundsHoldEveryPixelOtherThanTheBackgroundInsideTheScanArea)
{
    QImage preview = white(900, 200);
    EXPECT_FALSE(drawnBounds(preview, 0xFFFFFF));
    preview.setPixel(10, 20, qRgb(0, 0, 0));
    preview.setPixel(300, 100, qRgb(1, 2, 3));
    preview.setPixel(5, 60, qRgb(250, 250, 250));
    preview.setPixel(880, 10, qRgb(0, 0, 0)); // outside the scan area
    preview.setPixel(20, 170, qRgb(0, 0, 0));
    EXPECT_EQ(drawnBounds(preview, 0xFFFFFF), QRect(QPoint(5, 20), QPoint(300, 100)));
    // Against another background, white counts as text; pixels of the background itself do not.
    preview.fill(qRgb(0, 0, 255));
    preview.setPixel(7, 8, qRgb(0, 0, 255));
    EXPECT_FALSE(drawnBounds(preview, 0xFF0000));
    preview.setPixel(7, 8, qRgb(255, 255, 255));
    EXPECT_EQ(drawnBounds(preview, 0xFF0000), QRect(7, 8, 1, 1));
}

// The documents panel's "titre" entry: the text art cut to its size goes into the document.
TEST(TextArtTitle, TheDocumentsPanelInsertsTheCutPictureAtTheCaret)
{
    const fs::path install = qaros::test::scratchFolder("textart-title");
    fs::create_directories(install / "documentation");
    QWidget host;
    host.resize(1280, 768);
    documents::DocumentsPanel panel({ install, "0123456789", { "Arial" }, {} }, &host);
    host.show();
    panel.openFromStartBar();
    richtext::RichTextBox& box = *panel.document();
    box.setText("Avant");
    box.select(5, 0);

    QSize cut;
    bool stayedOpen = false;
    common::test::whenModal("Frmedit1", [&](forms::Form& form) {
        auto& d = dynamic_cast<TextArtDesigner&>(form);
        d.text1().setText("");
        d.exportTextArt();
        stayedOpen = d.isVisible();
        // Blanks only draw nothing: there is nothing to insert either.
        d.text1().setText("   ");
        d.exportTextArt();
        stayedOpen = stayedOpen && d.isVisible();
        d.text1().setText("Qaros");
        const auto bounds = drawnBounds(d.preview().surface().image(), d.preview().backColor());
        ASSERT_TRUE(bounds);
        cut = bounds->size() + QSize(6, 6);
        common::test::click(d.exportButton());
    });
    panel.runCommand("titre");
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(cut.isEmpty());
    const auto& designer = Frmedit1::instance();
    EXPECT_EQ(designer.mode, 0);
    EXPECT_EQ(designer.document, nullptr);

    QTextDocument& doc = *box.editor()->document();
    QImage inserted;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                inserted = doc.resource(QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name())).value<QImage>();
    ASSERT_FALSE(inserted.isNull());
    EXPECT_EQ(inserted.size(), cut);
    EXPECT_EQ(box.text().substr(0, 5), "Avant");
    // About three pixels of background on every side of the text.
    EXPECT_EQ(inserted.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(inserted.pixel(inserted.width() - 1, inserted.height() - 1) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(box.rtf().find("\\pict"), std::string::npos);
}

}
