/*
 * Checks the passage between Qt's QTextDocument and the RTF model in both directions. Documents
 * are built with cursors or loaded with setRtf, then compared as models, as plain text or by the
 * formats found at given positions. The text tests also cover the document's default font, input
 * that is not RTF, and copying a range into another document.
 */
#include "richtext/text_document.h"

#include "richtext/rtf_reader.h"
#include "fixture.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <gtest/gtest.h>

namespace richtext {
namespace {

using test::fixture;
using test::sized;

// QTextCursor reports the format of the character before it, hence the + 1 to get the one at
// position. The const_cast is there because a cursor takes a non-const document; nothing is
// changed through it.
QTextCharFormat charFormatAt(const QTextDocument& document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// A document made the way the editing commands make one.
void formatLikeTheToolbar(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({"DejaVu Sans"});
    format.setFontPointSize(12);
    cursor.insertText("plain ", format);
    format.setFontWeight(QFont::Bold);
    cursor.insertText("bold ", format);
    // The one format object is reused, so the weight must be set back, or "styled" would be bold
    // as well.
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(true);
    format.setFontUnderline(true);
    format.setFontStrikeOut(true);
    format.setForeground(QColor(10, 20, 30));
    // 18.5 points is 37 half points, so RTF can hold it exactly.
    format.setFontPointSize(18.5);
    cursor.insertText("styled", format);
    cursor.insertBlock();
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText("centred", QTextCharFormat());
    cursor.insertBlock();
    // The block the cursor is in becomes the first item, and blocks inserted from there join the
    // list. The fifth block therefore has to be taken out of it again below.
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText("item one");
    cursor.insertBlock();
    cursor.insertText("item two");
    cursor.insertBlock();
    cursor.currentList()->remove(cursor.block());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setIndent(0);
    cursor.setBlockFormat(right);
    QImage image(6, 3, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    // insertImage stores only the name; the pixels are found through this resource when the
    // document is converted.
    document.addResource(QTextDocument::ImageResource, QUrl("pasted"), image);
    QTextImageFormat picture;
    picture.setName("pasted");
    cursor.insertText("picture ");
    cursor.insertImage(picture);
}

TEST(TextDocument, FormattedDocumentSavedAndReopenedIsEqual)
{
    QTextDocument original;
    formatLikeTheToolbar(original);
    const Document model = fromTextDocument(original);
    ASSERT_EQ(model.paragraphs.size(), 5u);

    QTextDocument reopened;
    setRtf(reopened, rtf(original));
    // Comparing models covers what the model holds; the checks below look at the Qt formats
    // themselves, in case both conversions share a mistake.
    EXPECT_EQ(fromTextDocument(reopened), model);
    EXPECT_EQ(reopened.toPlainText(), original.toPlainText());

    // "plain " takes positions 0 to 5, "bold " 6 to 10 and "styled" 11 to 16, so 7 and 12 lie one
    // character inside their words.
    const QTextCharFormat bold = charFormatAt(reopened, 7);
    EXPECT_EQ(bold.fontWeight(), QFont::Bold);
    EXPECT_EQ(bold.fontFamilies().toStringList(), QStringList{"DejaVu Sans"});
    const QTextCharFormat styled = charFormatAt(reopened, 12);
    EXPECT_TRUE(styled.fontItalic() && styled.fontUnderline() && styled.fontStrikeOut());
    EXPECT_EQ(styled.foreground().color(), QColor(10, 20, 30));
    EXPECT_EQ(styled.fontPointSize(), 18.5);

    QTextBlock block = reopened.begin().next();
    // The mask removes the vertical alignment bits, which would otherwise take part in the
    // comparison.
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    block = block.next();
    ASSERT_TRUE(block.textList());
    EXPECT_EQ(block.textList(), block.next().textList()) << "adjacent bullets share one list";
    // From the first list item over the second to the right-aligned block, the fifth.
    block = block.next().next();
    EXPECT_FALSE(block.textList());
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    const richtext::Run& pictureRun = model.paragraphs[4].runs.back();
    ASSERT_TRUE(pictureRun.picture);
    const QImage shown = QImage::fromData(QByteArray::fromStdString(pictureRun.picture->data));
    EXPECT_EQ(shown.size(), QSize(6, 3));
    // An exact colour match needs the pasted image to be stored without loss.
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::magenta));
}

TEST(TextDocument, LibreOfficeFileOpensWithTextFormatsAndPicture)
{
    QTextDocument document;
    setRtf(document, fixture("formats.rtf"));
    EXPECT_TRUE(document.toPlainText().startsWith("Plain bold italic underline strike red big serif\nCentred\nRight\n"));
    EXPECT_TRUE(document.toPlainText().contains(QString::fromUtf8("é à ç € — Ω 日本")));
    // An offset in the plain text serves as a cursor position, as a block break counts as one
    // character in both.
    const int boldAt = document.toPlainText().indexOf("bold");
    EXPECT_EQ(charFormatAt(document, boldAt).fontWeight(), QFont::Bold);
    const int redAt = document.toPlainText().indexOf("red");
    EXPECT_EQ(charFormatAt(document, redAt).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(charFormatAt(document, document.toPlainText().indexOf("big")).fontPointSize(), 20.0);
    EXPECT_TRUE(document.findBlockByNumber(3).textList());

    const QTextBlock pictured = document.findBlockByNumber(6);
    bool found = false;
    for (auto it = pictured.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (!format.isImageFormat())
            continue;
        found = true;
        const QTextImageFormat image = format.toImageFormat();
        // 120 twips at 15 to the pixel. The picture's own size is checked apart from it, on the
        // bytes stored under the image's name.
        EXPECT_EQ(image.width(), 8.0);
        const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
        EXPECT_EQ(QImage::fromData(resource.toByteArray()).size(), QSize(8, 6));
    }
    // Without this, a block with no image would skip the checks in the loop and pass.
    EXPECT_TRUE(found);
    // Going through Qt must lose nothing that the reader found.
    EXPECT_EQ(fromTextDocument(document), readRtf(fixture("formats.rtf")));
}

TEST(TextDocument, TextInTheBoxFontKeepsThatFont)
{
    QTextDocument document;
    // The text has no font of its own here, so the writer has to take it from the document's
    // default: 11 points becomes \fs22.
    document.setDefaultFont(QFont("DejaVu Serif", 11));
    document.setPlainText("bonjour");
    const std::string written = rtf(document);
    EXPECT_NE(written.find("\\deff0{\\fonttbl{\\f0\\fnil DejaVu Serif;}}"), std::string::npos) << written;
    EXPECT_NE(written.find("\\plain\\f0\\fs22 bonjour"), std::string::npos) << written;

    QTextDocument reopened;
    setRtf(reopened, written);
    const QTextCharFormat format = charFormatAt(reopened, 0);
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList { "DejaVu Serif" });
    EXPECT_EQ(format.fontPointSize(), 11);
}

TEST(TextDocument, TextThatIsNotRtfIsPlainText)
{
    QTextDocument document;
    // The byte 0xE9 followed by a line feed is not valid UTF-8, yet it must read as é, and the
    // line feed must start a new block.
    setRtf(document, "caf\xe9\nsecond");
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("café\nsecond"));
}

TEST(TextDocument, RangeAndInsertion)
{
    QTextDocument source;
    setRtf(source, "{\\rtf1 ab{\\b cd}\\par\\qc ef\\par}");
    // Positions count a0 b1 c2 d3, the paragraph break 4, e5 f6. The end is exclusive, so 3 to 6
    // takes d, the break and e.
    const Document part = fromTextRange(source, 3, 6);
    ASSERT_EQ(part.paragraphs.size(), 2u);
    EXPECT_EQ(part.plainText("|"), "d|e");
    EXPECT_TRUE(part.paragraphs[0].runs[0].format.bold);

    QTextDocument target;
    target.setPlainText("XY");
    QTextCursor cursor(&target);
    cursor.setPosition(1);
    insertDocument(part, cursor);
    // The first inserted paragraph continues the line with X, and the last one takes over the Y
    // behind the cursor, which ends up centred with it.
    EXPECT_EQ(target.toPlainText(), "Xd\neY");
    EXPECT_EQ(target.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

}
}
