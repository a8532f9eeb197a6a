#include "richtext/rich_text_box.h"

#include "base/replacing_file.h"
#include "richtext/rtf_reader.h"
#include "richtext/rtf_writer.h"
#include "richtext/text_document.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>

#include <cmath>

namespace richtext {

namespace {

// Pictures pasted from the clipboard become part of the document.
class Editor : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    // The picture is stored as a resource of the document, and the text refers to it by name. The
    // names must differ, as a second resource under the same name would replace the first picture.
    void insertImage(const QImage& image)
    {
        // The counter lives on the document as a property; while unset it reads as 0, so the first
        // picture gets number 1.
        const int number = document()->property("richtextPasted").toInt() + 1;
        document()->setProperty("richtextPasted", number);
        const QString name = QStringLiteral("richtext-pasted:%1").arg(number);
        // The resource goes in before the text that names it, so the picture can be found as soon
        // as it is laid out.
        document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.setName(name);
        textCursor().insertImage(format);
    }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return source->hasImage() || QTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        // When the clipboard offers both a picture and text, the picture wins.
        if (source->hasImage())
            insertImage(qvariant_cast<QImage>(source->imageData()));
        else
            QTextEdit::insertFromMimeData(source);
    }
};

// Red is in the lowest byte: 0x0000FF gives QColor(255, 0, 0), and 0xFF0000 gives blue.
// modelColour is the reverse and drops alpha.
QColor qtColour(std::uint32_t colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

std::uint32_t modelColour(const QColor& c)
{
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}

// Each character format over the cursor's selection, or the format at the caret.
std::vector<QTextCharFormat> selectedFormats(const QTextCursor& cursor)
{
    if (!cursor.hasSelection())
        return { cursor.charFormat() };
    std::vector<QTextCharFormat> formats;
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Blocks that start at or after the end of the selection are not visited.
    for (QTextBlock block = cursor.document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Both ranges exclude their end. A fragment at 5 of length 3 ends at 8, so a selection
            // from 8 to 10 does not take it in.
            if (fragment.position() < end && fragment.position() + fragment.length() > start)
                formats.push_back(fragment.charFormat());
        }
    }
    // A selection of nothing but paragraph ends has no fragments. The result must not be empty,
    // because uniformOver reads its first element.
    if (formats.empty())
        formats.push_back(cursor.charFormat());
    return formats;
}

// The paragraphs the selection touches, at least one, which selectionStyle relies on. Unlike
// selectedFormats, this includes the paragraph holding the end position, even if the selection
// stops right at its start.
std::vector<QTextBlock> selectedBlocks(const QTextCursor& cursor)
{
    std::vector<QTextBlock> blocks;
    const QTextDocument* document = cursor.document();
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        blocks.push_back(block);
        if (block.contains(cursor.selectionEnd()) || block.position() > cursor.selectionEnd())
            break;
    }
    return blocks;
}

}

RichTextBox::RichTextBox(QWidget* parent)
    : Control(parent)
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(100, 50);
    m_editor = new Editor(this);
    m_editor->setAcceptRichText(true);
    // Qt sends textChanged for changes made by code and for formatting as well as for typing, so
    // setText and the selection setters can raise Change too.
    connect(m_editor, &QTextEdit::textChanged, this, [this] { raiseEvent("Change"); });
    setInner(m_editor);
    // A QTextEdit receives its mouse events on the viewport, so the filter must sit there to see
    // the clicks.
    m_editor->viewport()->installEventFilter(this);
}

bool RichTextBox::eventFilter(QObject* watched, QEvent* event)
{
    // A click counts when the left button is let go inside the viewport; a drag that ends outside
    // raises nothing. The event is still passed on, so the editor places its caret as usual.
    if (watched == m_editor->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
        && m_editor->viewport()->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        raiseEvent("Click");
    return Control::eventFilter(watched, event);
}

base::Text RichTextBox::text() const
{
    // toPlainText ends lines with a line feed alone; callers get CR LF, and setText turns that
    // back.
    return qttext::fromQString(m_editor->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

void RichTextBox::setText(base::TextView text)
{
    QString t = qttext::toQString(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Plain text drops the formatting the box held, which the editor would otherwise carry over.
    m_editor->setCurrentCharFormat(QTextCharFormat());
    m_editor->setPlainText(t);
}

std::string RichTextBox::rtf() const
{
    return richtext::rtf(*m_editor->document());
}

void RichTextBox::setRtf(const std::string& rtf)
{
    richtext::setRtf(*m_editor->document(), rtf);
}

// Walks the paragraphs to find the one holding the position. In "ab\r\ncd" the second paragraph
// starts at document position 3 but text position 4, so text position 5 gives 3 + 1 = 4.
int RichTextBox::toDocumentPosition(int textPosition) const
{
    const QTextDocument* document = m_editor->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Each earlier paragraph adds one character, its CR, and blockNumber counts those
        // paragraphs from 0.
        const int textStart = block.position() + block.blockNumber();
        // A block's length includes its paragraph end, so one is taken off to get the position
        // just after its last character.
        const int textEnd = textStart + block.length() - 1;
        // A position between CR and LF lies past the end of one paragraph and before the start of
        // the next; the max moves it to that start. In "ab\r\ncd", 3 gives document position 3.
        if (textPosition <= textEnd)
            return block.position() + std::max(0, textPosition - textStart);
    }
    // A position past the text ends up at the last place the caret can stand.
    return document->characterCount() - 1;
}

int RichTextBox::toTextPosition(int documentPosition) const
{
    return documentPosition + m_editor->document()->findBlock(documentPosition).blockNumber();
}

int RichTextBox::selectionStart() const
{
    return toTextPosition(m_editor->textCursor().selectionStart());
}

int RichTextBox::selectionLength() const
{
    const QTextCursor c = m_editor->textCursor();
    // Both ends are converted before subtracting, so a paragraph end inside the selection counts
    // as two: "b\r\nc" has length 4, though Qt's positions are 3 apart.
    return toTextPosition(c.selectionEnd()) - toTextPosition(c.selectionStart());
}

void RichTextBox::select(int start, int length)
{
    const int size = static_cast<int>(text().size());
    // The start is clamped first, so size - start cannot be negative; std::clamp needs its upper
    // bound to be no lower than its lower one.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    QTextCursor c = m_editor->textCursor();
    c.setPosition(toDocumentPosition(start));
    // The first setPosition put the anchor at the start; KeepAnchor leaves it there and moves just
    // the caret, which ends up at the end of the selection.
    c.setPosition(toDocumentPosition(start + length), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(c);
}

base::Text RichTextBox::selectedText() const
{
    QString selected = m_editor->textCursor().selectedText();
    // Qt gives paragraph ends in a selection as U+2029, not as a line feed, hence a different
    // replacement from the one in text().
    selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return qttext::fromQString(selected);
}

void RichTextBox::replaceSelection(base::TextView text)
{
    QString t = qttext::toQString(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // insertText replaces whatever is selected; with no selection it inserts at the caret.
    m_editor->textCursor().insertText(t);
}

std::string RichTextBox::selectedRtf() const
{
    const QTextCursor c = m_editor->textCursor();
    return writeRtf(fromTextRange(*m_editor->document(), c.selectionStart(), c.selectionEnd()));
}

void RichTextBox::replaceSelectionRtf(const std::string& rtf)
{
    QTextCursor c = m_editor->textCursor();
    c.removeSelectedText();
    // Input that does not look like RTF is inserted as plain text rather than refused.
    if (looksLikeRtf(rtf))
        insertDocument(readRtf(rtf), c);
    else
        c.insertText(qttext::toQString(base::TextView(rtf)));
    // textCursor() gave a copy, so it is handed back for the editor to take its position.
    m_editor->setTextCursor(c);
}

namespace {

// The value that read gives for every format of the selection; nothing when they differ.
template <typename Read>
auto uniformOver(const QTextCursor& cursor, Read read) -> std::optional<decltype(read(std::declval<const QTextCharFormat&>()))>
{
    // Has at least one element, so front() below is valid. With no selection it is the format at
    // the caret, and the result is then never empty.
    const std::vector<QTextCharFormat> formats = selectedFormats(cursor);
    const auto first = read(formats.front());
    for (const QTextCharFormat& format : formats) {
        if (read(format) != first)
            return std::nullopt;
    }
    return first;
}

}

std::optional<bool> RichTextBox::selectionStyle(Style style) const
{
    switch (style) {
    case Style::Italic: return uniformOver(m_editor->textCursor(), [](const QTextCharFormat& f) { return f.fontItalic(); });
    // Weights from DemiBold up read as bold, though setSelectionStyle writes just Bold or Normal.
    case Style::Bold: return uniformOver(m_editor->textCursor(), [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
    case Style::Underline: return uniformOver(m_editor->textCursor(), [](const QTextCharFormat& f) { return f.fontUnderline(); });
    case Style::Strike: return uniformOver(m_editor->textCursor(), [](const QTextCharFormat& f) { return f.fontStrikeOut(); });
    // A bullet belongs to paragraphs, not characters, so it leaves the switch and is worked out
    // from the blocks below.
    case Style::Bullet: break;
    }
    const std::vector<QTextBlock> blocks = selectedBlocks(m_editor->textCursor());
    const bool first = blocks.front().textList() != nullptr;
    for (const QTextBlock& block : blocks) {
        // One paragraph that differs from the first makes the selection mixed, which is reported
        // as no value.
        if ((block.textList() != nullptr) != first)
            return std::nullopt;
    }
    return first;
}

// The format holds just the properties its caller set, so merging bold over mixed text leaves
// fonts and colours as they were. The second merge updates the editor's current format, so text
// typed next at a bare caret takes it too.
void RichTextBox::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor c = m_editor->textCursor();
    c.mergeCharFormat(format);
    m_editor->mergeCurrentCharFormat(format);
}

void RichTextBox::setSelectionStyle(Style style, bool on)
{
    QTextCharFormat format;
    switch (style) {
    case Style::Italic: format.setFontItalic(on); break;
    case Style::Bold: format.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case Style::Underline: format.setFontUnderline(on); break;
    case Style::Strike: format.setFontStrikeOut(on); break;
    case Style::Bullet: {
        QTextCursor c = m_editor->textCursor();
        if (on) {
            // Differs from true both when no paragraph has a bullet and when the selection is
            // mixed; in either case all its paragraphs go into one new list. When all have bullets
            // already, their lists stay as they are.
            if (selectionStyle(Style::Bullet) != true)
                c.createList(QTextListFormat::ListDisc);
            return;
        }
        for (const QTextBlock& block : selectedBlocks(c)) {
            if (QTextList* list = block.textList()) {
                // Qt keeps a removed paragraph where it stood by adding the list's indent to its
                // own. The block format must therefore be read after the removal, and its indent
                // set to 0 brings the text back to the margin.
                list->remove(block);
                QTextCursor at(block);
                QTextBlockFormat plain = at.blockFormat();
                plain.setIndent(0);
                at.setBlockFormat(plain);
            }
        }
        // Bullets are done at this point; there is no character format to merge.
        return;
    }
    }
    mergeFormat(format);
}

std::optional<std::uint32_t> RichTextBox::selectionColour() const
{
    // Text without a colour of its own is drawn in the palette's text colour, so it is compared as
    // that. With a black palette colour, uncoloured text beside text set to black counts as
    // uniform.
    const std::uint32_t text = modelColour(m_editor->palette().color(QPalette::Text));
    return uniformOver(m_editor->textCursor(), [text](const QTextCharFormat& f) {
        return f.hasProperty(QTextFormat::ForegroundBrush) ? modelColour(f.foreground().color()) : text;
    });
}

void RichTextBox::setSelectionColour(std::uint32_t colour)
{
    QTextCharFormat format;
    format.setForeground(qtColour(colour));
    mergeFormat(format);
}

std::optional<base::Text> RichTextBox::selectionFontName() const
{
    const QString widgetFont = m_editor->font().family();
    const auto name = uniformOver(m_editor->textCursor(), [&](const QTextCharFormat& f) {
        const QStringList families = f.fontFamilies().toStringList();
        // Text with no family of its own counts as being in the widget's font; of several families
        // the first is reported.
        return families.isEmpty() ? widgetFont : families.first();
    });
    if (!name)
        return std::nullopt;
    return qttext::fromQString(*name);
}

void RichTextBox::setSelectionFontName(base::TextView name)
{
    QTextCharFormat format;
    format.setFontFamilies({ qttext::toQString(name) });
    mergeFormat(format);
}

std::optional<double> RichTextBox::selectionFontSize() const
{
    const double widgetSize = m_editor->font().pointSizeF();
    return uniformOver(m_editor->textCursor(), [widgetSize](const QTextCharFormat& f) {
        // As with the font name, text without a size of its own takes the widget's size in the
        // comparison.
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : widgetSize;
    });
}

bool RichTextBox::setSelectionFontSize(double points)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes. A refused
    // size leaves the selection unchanged.
    if (!(points > 0) || points > 1638)
        return false;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
    return true;
}

void RichTextBox::setSelectionAlignment(Alignment alignment)
{
    const Qt::Alignment flags = alignment == Alignment::Centre ? Qt::AlignHCenter
        : alignment == Alignment::Right                         ? Qt::AlignRight
        : alignment == Alignment::Justify                       ? Qt::AlignJustify
                                                                : Qt::AlignLeft;
    // Alignment belongs to paragraphs, so it does not go through mergeFormat; any value not listed
    // above means left.
    m_editor->setAlignment(flags);
}

void RichTextBox::insertPicture(const QImage& image)
{
    // The cast relies on m_editor being the Editor that the constructor made.
    static_cast<Editor*>(m_editor)->insertImage(image);
}

bool RichTextBox::loadFile(const std::filesystem::path& path)
{
    // The bytes are read in full before the document is touched, so a failed read leaves both the
    // text and the file name as they were.
    std::string bytes;
    if (!base::readWholeFile(path, bytes))
        return false;
    showLoaded(bytes, path);
    return true;
}

// Reads from a file that is already open; name is not opened here but just recorded as the box's
// file name.
bool RichTextBox::loadFile(const base::FileDescriptor& file, const std::filesystem::path& name)
{
    std::string bytes;
    if (!base::readOpenFile(file, bytes))
        return false;
    showLoaded(bytes, name);
    return true;
}

void RichTextBox::showLoaded(const std::string& bytes, const std::filesystem::path& name)
{
    setRtf(bytes);
    m_fileName = base::fileNameText(name);
}

bool RichTextBox::saveFile(const std::filesystem::path& path) const
{
    // Writes RTF whatever the extension of the path.
    return base::writeWholeFile(path, rtf());
}

// Selects the first match from start on and returns its text position, or -1 with the selection
// left as it was. Passing the result plus 1 as start looks for the next match.
int RichTextBox::find(base::TextView text, int start, bool matchCase, bool wholeWord)
{
    QTextDocument::FindFlags flags;
    if (matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (wholeWord)
        flags |= QTextDocument::FindWholeWords;
    QString needle = qttext::toQString(text);
    needle.replace(QLatin1String("\r\n"), QString(QChar::ParagraphSeparator));
    // The search runs in document positions, so start is converted here and the match is converted
    // back below.
    const QTextCursor found = m_editor->document()->find(needle, toDocumentPosition(start), flags);
    if (found.isNull())
        return -1;
    m_editor->setTextCursor(found);
    return toTextPosition(found.selectionStart());
}

bool RichTextBox::getOwnProperty(std::string_view name, forms::Value& out) const
{
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(name, n); };
    if (is("Text")) out = base::Text(text());
    else if (is("TextRTF")) out = base::Text(rtf());
    else if (is("SelRTF")) out = base::Text(selectedRtf());
    else if (is("SelStart")) out = selectionStart();
    else if (is("SelLength")) out = selectionLength();
    else if (is("SelText")) out = base::Text(selectedText());
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("FileName")) out = base::Text(m_fileName);
    else return false;
    return true;
}

// SelStart collapses the selection to a caret, and SelLength extends it from its present start, so
// SelStart must be set first: 4 and then a length of 3 selects from 4 to 7.
bool RichTextBox::setOwnProperty(std::string_view name, const forms::Value& v)
{
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(name, n); };
    if (is("Text")) setText(v.toText());
    else if (is("TextRTF")) setRtf(v.toText().bytes());
    else if (is("SelRTF")) replaceSelectionRtf(v.toText().bytes());
    else if (is("SelStart")) select(v.toInt(), 0);
    else if (is("SelLength")) select(selectionStart(), v.toInt());
    else if (is("SelText")) replaceSelection(v.toText());
    else if (is("BorderStyle")) {
        // Out-of-range values go to the nearest style: 5 becomes 1 and -1 becomes 0.
        m_borderStyle = std::clamp(v.toInt(), 0, 1);
        m_editor->setFrameShape(m_borderStyle == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (is("FileName")) {
        // Setting FileName loads the file. On failure the error is reported and the old name and
        // content stay.
        if (!loadFile(base::fileNamePath(v.toText()))) {
            reportError("cannot read " + v.toText());
            return false;
        }
    } else return false;
    return true;
}

bool RichTextBox::call(std::string_view method, std::vector<forms::Value>& args, forms::Value& result)
{
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(method, n); };
    if (is("SaveFile")) {
        // A missing file name is reported in the same way as a failed write.
        if (args.empty() || !saveFile(base::fileNamePath(args[0].toText()))) {
            reportError("cannot write the file");
            return false;
        }
        return true;
    }
    if (is("Find")) {
        // The options are the fourth argument: 4 matches case and 2 finds whole words, so 6 asks
        // for both.
        const int options = args.size() > 3 ? args[3].toInt() : 0;
        // Without a text the result is -1, the same as for no match; without a start the search
        // begins at 0. The call itself succeeds either way.
        result = args.empty() ? -1 : find(args[0].toText(), args.size() > 1 ? args[1].toInt() : 0, options & 4, options & 2);
        return true;
    }
    // Methods not handled here go to the base control.
    return Control::call(method, args, result);
}

std::vector<std::string_view> RichTextBox::ownPropertyNames() const
{
    return { "BorderStyle", "TextRTF" };
}

}
