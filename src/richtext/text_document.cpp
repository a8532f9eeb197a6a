/*
 * Converts between the document model and QTextDocument in both directions. Going in, paragraphs
 * become text blocks written through a cursor, runs become formatted text, and pictures become
 * image resources under numbered names. Coming out, fromTextRange walks the blocks and their
 * fragments, cuts them to the range and finds each picture again by its resource name. The RTF
 * functions chain these conversions to the reader and writer.
 */
#include "richtext/text_document.h"

#include "base/windows1252.h"
#include "forms/control.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "qttext/qt_text.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <cmath>

namespace richtext {

namespace {

// A twip is 1/1440 inch, so this assumes 96 pixels to the inch: 300 twips are 20 pixels.
constexpr double twipsPerPixel = 15.0;
// Dynamic property of the QTextDocument holding the last picture number given out. Kept there, the
// count runs on across separate insertions into the same document.
constexpr char pictureCounter[] = "richtextPictureCounter";

// Weight, italic, underline and strike are set even when off, so the format states them outright.
// An empty font name or a missing colour is left unset. Colours hold red in the lowest byte.
QTextCharFormat qtFormat(const CharFormat& format)
{
    QTextCharFormat result;
    if (!format.font.empty())
        result.setFontFamilies({ qttext::toQString(base::Utf8(format.font)) });
    result.setFontPointSize(format.halfPoints / 2.0);
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    result.setFontStrikeOut(format.strike);
    if (format.colour) {
        const std::uint32_t c = *format.colour;
        result.setForeground(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
    return result;
}

// A format that names no font or size has those of the document's default font.
CharFormat modelFormat(const QTextCharFormat& format, const QFont& defaultFont)
{
    CharFormat result;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        result.font = qttext::utf8FromQString(families.first()).bytes();
    else
        result.font = qttext::utf8FromQString(defaultFont.family()).bytes();
    // Sizes are rounded to half points: 8.25 points gives 16.5 and so 17. The size of a default
    // font set in pixels is reported as -1, and then the model's own default size stays.
    if (format.hasProperty(QTextFormat::FontPointSize))
        result.halfPoints = std::clamp(static_cast<int>(std::lround(format.fontPointSize() * 2)), 2, 3276);
    else if (defaultFont.pointSizeF() > 0)
        result.halfPoints = std::clamp(static_cast<int>(std::lround(defaultFont.pointSizeF() * 2)), 2, 3276);
    // The model knows only bold or not, so a demi-bold text comes back as bold.
    result.bold = format.fontWeight() >= QFont::DemiBold;
    result.italic = format.fontItalic();
    result.underline = format.fontUnderline();
    result.strike = format.fontStrikeOut();
    // Without a brush of its own the text keeps no colour in the model, rather than having black
    // fixed on it.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        const QColor c = format.foreground().color();
        result.colour = std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
    }
    return result;
}

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    case Alignment::Left: break;
    }
    return Qt::AlignLeft;
}

// Alignment is a set of flags that may also hold a vertical part, so bits are tested instead of
// comparing for equality.
Alignment modelAlignment(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return Alignment::Centre;
    if (alignment & Qt::AlignRight)
        return Alignment::Right;
    if (alignment & Qt::AlignJustify)
        return Alignment::Justify;
    return Alignment::Left;
}

void applyParagraphFormat(const Paragraph& paragraph, QTextCursor& cursor)
{
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(qtAlignment(paragraph.alignment));
    cursor.setBlockFormat(block);
    QTextList* const list = cursor.currentList();
    // Joining the disc list of the block before makes consecutive bullet paragraphs one list
    // instead of a new list for each.
    if (paragraph.bullet && !list) {
        const QTextBlock previous = cursor.block().previous();
        if (previous.isValid() && previous.textList() && previous.textList()->format().style() == QTextListFormat::ListDisc)
            previous.textList()->add(cursor.block());
        else
            cursor.createList(QTextListFormat::ListDisc);
    } else if (!paragraph.bullet && list) {
        // A block inserted after a list item continues that list, so a plain paragraph has to be
        // taken out of it.
        list->remove(cursor.block());
        // Read afresh, because leaving the list changes the block's format; the list's indent
        // would otherwise stay on the plain paragraph.
        QTextBlockFormat plain = cursor.blockFormat();
        plain.setIndent(0);
        cursor.setBlockFormat(plain);
    }
}

void insertPicture(const Picture& picture, const CharFormat& format, QTextCursor& cursor)
{
    QTextDocument* const document = cursor.document();
    // An unset property reads as 0, so the first picture is number 1. Names must not repeat within
    // a document: a second resource under the same name would replace the first, and both images
    // would show it.
    const int number = document->property(pictureCounter).toInt() + 1;
    document->setProperty(pictureCounter, number);
    const QString name = QStringLiteral("richtext-picture:%1").arg(number);
    document->addResource(QTextDocument::ImageResource, QUrl(name),
        QByteArray(picture.data.data(), static_cast<qsizetype>(picture.data.size())));
    QTextImageFormat image;
    // Carries the run's character format on the image, so that modelFormat can recover it later.
    image.merge(qtFormat(format));
    image.setName(name);
    if (picture.widthTwips > 0)
        image.setWidth(picture.widthTwips / twipsPerPixel);
    if (picture.heightTwips > 0)
        image.setHeight(picture.heightTwips / twipsPerPixel);
    cursor.insertImage(image);
}

// Bytes of a known picture kind are handed back as stored. Anything else, such as a QImage, a
// QPixmap or a file of another format, is decoded and saved as PNG.
Picture modelPicture(const QTextDocument& document, const QTextImageFormat& image)
{
    Picture picture;
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(image.name()));
    if (resource.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = resource.toByteArray();
        picture.data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    if (!pictureKind(picture.data)) {
        QImage pixels = resource.userType() == QMetaType::QImage ? resource.value<QImage>()
                                                                 : QImage::fromData(resource.toByteArray());
        if (pixels.isNull() && resource.userType() == QMetaType::QPixmap)
            pixels = resource.value<QPixmap>().toImage();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // An image that could not be decoded leaves the buffer, and with it the picture's data,
        // empty.
        if (!pixels.isNull())
            pixels.save(&buffer, "PNG");
        picture.data.assign(png.constData(), static_cast<std::size_t>(png.size()));
    }
    // Only an explicit size is carried over; otherwise the model's default stands.
    if (image.hasProperty(QTextFormat::ImageWidth))
        picture.widthTwips = static_cast<int>(std::lround(image.width() * twipsPerPixel));
    if (image.hasProperty(QTextFormat::ImageHeight))
        picture.heightTwips = static_cast<int>(std::lround(image.height() * twipsPerPixel));
    return picture;
}

}

void insertDocument(const Document& document, QTextCursor& cursor)
{
    // Groups the whole insertion into a single undo step.
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        const Paragraph& paragraph = document.paragraphs[i];
        if (i > 0)
            cursor.insertBlock();
        // A block's length counts its separator, so 1 means empty. If the cursor's block already
        // holds text, that block keeps its own alignment and list, and only the later paragraphs
        // bring theirs.
        if (i > 0 || cursor.block().length() <= 1)
            applyParagraphFormat(paragraph, cursor);
        for (const Run& run : paragraph.runs) {
            if (run.picture)
                insertPicture(*run.picture, run.format, cursor);
            else
                cursor.insertText(qttext::toQString(base::Utf8(run.text)), qtFormat(run.format));
        }
    }
    cursor.endEditBlock();
}

void toTextDocument(const Document& document, QTextDocument& target)
{
    // Leaves one empty block, so the first paragraph's format is applied too.
    target.clear();
    QTextCursor cursor(&target);
    insertDocument(document, cursor);
}

Document fromTextRange(const QTextDocument& source, int start, int end)
{
    Document document;
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        const int blockStart = block.position();
        // Position of the block's separator: "abc" at position 10 has length 4 and ends at 13.
        // Both comparisons below let a touching block through, so a range ending at the start of a
        // block yields a last, empty paragraph.
        const int blockEnd = blockStart + block.length() - 1;
        if (blockStart > end || blockEnd < start)
            continue;
        Paragraph paragraph;
        paragraph.alignment = modelAlignment(block.blockFormat().alignment());
        paragraph.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const CharFormat model = modelFormat(format, source.defaultFont());
            if (format.isImageFormat()) {
                // Equal images side by side can share one fragment, in which each position is one
                // picture.
                for (int i = from; i < to; ++i)
                    paragraph.addPicture(model, modelPicture(source, format.toImageFormat()));
                continue;
            }
            // Cuts by UTF-16 position; the conversion to UTF-32 below then joins surrogate pairs
            // into single code points.
            const QString text = fragment.text().mid(from - fragment.position(), to - from);
            std::string utf8;
            for (const char32_t cp : text.toStdU32String()) {
                if (cp != QChar::ObjectReplacementCharacter && isTextCharacter(cp))
                    base::appendUtf8(utf8, cp);
            }
            paragraph.addText(model, utf8);
        }
        document.paragraphs.push_back(std::move(paragraph));
    }
    return document;
}

Document fromTextDocument(const QTextDocument& source)
{
    // The count includes the last block's separator. An empty document has 1, giving the range 0
    // to 0 and one empty paragraph.
    return fromTextRange(source, 0, source.characterCount() - 1);
}

void setRtf(QTextDocument& target, const std::string& rtf)
{
    if (looksLikeRtf(rtf))
        toTextDocument(readRtf(rtf), target);
    else
        target.setPlainText(qttext::toQString(base::TextView(rtf)));
}

// Passes through the model, so of a block's format only alignment and bullet reach the RTF.
std::string rtf(const QTextDocument& source)
{
    return writeRtf(fromTextDocument(source));
}

}
