/*
 * Runs the RTF statement: one option letter picks an operation on a rich-text box named by its
 * number and its layer. Operands are read in script order through StatementIo, then the box is
 * looked up, changed or queried, and results go back through storeNumber and storeText. An operand
 * that fails to read ends the option with nothing changed or stored. Most formatting options first
 * give the box the keyboard focus. Pictures from files and frames travel over the clipboard and a
 * queued paste, while extruded text is inserted directly. The only state kept between runs is the
 * last picture that loaded.
 */
#include "runwindow/statements/richtext/rtf_statement.h"

#include "qttext/qt_text.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/richtext/rich_text_box_statements.h"
#include "runwindow/statements/sheet_protocol.h"

#include "base/number_text.h"
#include "base/replacing_file.h"
#include "common/print_preview.h"
#include "forms/control.h"
#include "forms/picture_box.h"
#include "gfx/color.h"
#include "gfx/extruded_text.h"
#include "gfx/picture.h"
#include "richtext/rich_text_box.h"
#include "richtext/text_document.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>

#include <filesystem>

#include <sys/stat.h>

namespace runwindow {

namespace {

using Style = richtext::RichTextBox::Style;

// The last picture that loaded in the run: a failed load pastes it again.
struct WorkPicture {
    // Lives in the host's family states, so it outlasts the single statement that loaded it.
    QImage image;
};

// The print preview's numbers of the text boxes and of the fixed-layer boxes.
constexpr int PreviewSources = 8;

// Indexed by the script's style number, 0 for italic to 4 for bullet, by both style() and
// readStyle(); reordering it changes what scripts mean.
constexpr Style styles[] = { Style::Italic, Style::Bold, Style::Underline, Style::Strike, Style::Bullet };

// Uses the error_code overload, so a path that cannot be examined counts as absent instead of
// throwing.
bool fileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// The regular file at a path that io.filePath() gave, opened beneath the install folder held open.
base::FileDescriptor openRegularFile(const StatementIo& io, const std::filesystem::path& path)
{
    // The type is checked on the open descriptor and not on the path, so the file tested is the
    // very one that gets read. A folder or a device yields an empty descriptor.
    base::FileDescriptor file = path.empty() ? base::FileDescriptor() : io.openFoundFile(path);
    struct stat status {};
    return file && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) ? std::move(file) : base::FileDescriptor();
}

// Lives for one execution of the statement and holds only references. Methods that take a box must
// expect null, since operands() succeeds even when the lookup finds no box.
struct RtfStatement {
    StatementIo& io;
    StatementHost& host;

    // Element n of the array the layer chooses, held within the elements loaded so far.
    richtext::RichTextBox* box(double n, double layer)
    {
        // Only a layer of 1 or more picks the window's boxes; 0.5 still means the sheet. The local
        // variable does not hide the namespace of the same name, because lookup before :: skips
        // variables.
        const int kind = kiv::ClampValue(layer, 0, 1) == 1 ? kind::FTextBox : kind::TextBox;
        const int last = host.pool().upperBoundOfKind(kind);
        // A number past the end names the last element: with elements up to 3, number 10 gives box
        // 3.
        return richTextBox(host.element(kind, kiv::wholeInRange(n, 0, last)));
    }

    // The element and the rest of the option's numbers; nothing after an operand error.
    std::optional<std::pair<richtext::RichTextBox*, std::vector<double>>> operands(int count)
    {
        // The count includes the element and the layer, so it must be at least 2. With a count of
        // 4, the caller finds its own two values at second[0] and second[1].
        auto a = io.numbers(count, true);
        if (!a)
            return std::nullopt;
        richtext::RichTextBox* element = box((*a)[0], (*a)[1]);
        a->erase(a->begin(), a->begin() + 2);
        // Two kinds of failure stay apart: no result means that an operand could not be read, a
        // null first means that there is no such box.
        return std::pair { element, std::move(*a) };
    }

    // For options laid out as element, layer, text. The text is read even when the box is null,
    // which keeps the operand order the same in both cases.
    std::optional<std::pair<richtext::RichTextBox*, base::Text>> elementAndText()
    {
        const auto a = operands(2);
        if (!a)
            return std::nullopt;
        const auto text = io.text();
        if (!text)
            return std::nullopt;
        return std::pair { a->first, *text };
    }

    // A null or hidden box leaves the focus where it was, which matters to pasteLater().
    static void focus(richtext::RichTextBox* element)
    {
        if (element && element->isShownFlag())
            element->editor()->setFocus(Qt::OtherFocusReason);
    }

    // The picture goes on the clipboard and a paste is queued for the window that has the focus.
    static void pasteLater(richtext::RichTextBox* element, const QImage& picture)
    {
        // The order counts: the picture must be on the clipboard and the focus moved before the
        // target is looked up. With a hidden box the target is whatever widget already has the
        // focus.
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(picture);
        focus(element);
        QWidget* target = QApplication::focusWidget();
        // Without any focused widget the paste falls back to the box's own editor.
        if (!target && element)
            target = element->editor();
        // Queued, so the paste runs from the event loop and the clipboard must still hold the
        // picture then. A target that is no QTextEdit receives Ctrl+V instead; postEvent takes
        // ownership of the event, hence the bare new.
        if (auto* edit = qobject_cast<QTextEdit*>(target))
            QMetaObject::invokeMethod(edit, &QTextEdit::paste, Qt::QueuedConnection);
        else if (target)
            QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")));
    }

    // Option A: element, layer, alignment, where 0 is left, 1 centre and 2 right.
    void align()
    {
        if (const auto a = operands(3); a && a->first) {
            focus(a->first);
            const int alignment = kiv::wholeInRange(a->second[0], 0, 2);
            a->first->setSelectionAlignment(alignment == 1 ? richtext::Alignment::Centre
                    : alignment == 2                       ? richtext::Alignment::Right
                                                           : richtext::Alignment::Left);
        }
    }

    // Option B: element, layer, style, mode. Mode 0 clears the style, 1 sets it and 2 toggles it.
    void style()
    {
        const auto a = operands(4);
        if (!a || !a->first)
            return;
        focus(a->first);
        const Style chosen = styles[kiv::wholeInRange(a->second[0], 0, 4)];
        const int mode = kiv::wholeInRange(a->second[1], 0, 2);
        // Toggling sets the style only when the selection reads as exactly false; a selection that
        // is styled, or has no single answer, is cleared.
        const bool on = mode == 2 ? a->first->selectionStyle(chosen) == false : mode == 1;
        a->first->setSelectionStyle(chosen, on);
    }

    // Option C. A missing file ends it without a paste, whereas a file that exists but does not
    // load pastes the picture kept from before. A null box is allowed, since the paste can go to
    // the focused widget.
    void pastePictureFile()
    {
        const auto a = elementAndText();
        if (!a)
            return;
        const std::filesystem::path path = io.filePath(kiv::trimSpaces(a->second));
        if (!fileExists(path))
            return;
        QImage& kept = host.familyStates().get<WorkPicture>().image;
        const QImage loaded = gfx::loadPicture(io.openFoundFile(path), path);
        if (!loaded.isNull())
            kept = loaded;
        pasteLater(a->first, kept);
    }

    // The element's rich text in the print preview, modally, between margins of an inch; the
    // preview prints, so a restricted run may not open it.
    void printPreview()
    {
        if (io.refusedInRestrictedMode())
            return;
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        const int layer = kiv::wholeInRange((*a)[1], 0, 1);
        const int kind = layer == 1 ? kind::FTextBox : kind::TextBox;
        // Narrowed to 16 bits because the preview's callback takes its element number in that
        // width.
        const auto element = static_cast<std::int16_t>(kiv::wholeInRange((*a)[0], 0, host.pool().upperBoundOfKind(kind)));
        common::PrintMarginLeft = common::PrintMarginRight = common::PrintMarginTop = common::PrintMarginBottom = 1;
        // Source 8 stands for the sheet's boxes and 9 for the window's.
        const auto source = static_cast<std::int16_t>(PreviewSources + layer);
        common::Frmimp& preview = common::Frmimp::instance();
        // The callback looks the box up again by number when the preview asks, so it holds no
        // pointer to a box. It leaves the document and the colour untouched when there is none.
        preview.setSource(source, [this, kind](std::int16_t n, QTextDocument& document, QColor& back) {
            const richtext::RichTextBox* shown = richTextBox(host.element(kind, n));
            if (!shown)
                return;
            back = gfx::toQColor(static_cast<gfx::Rgb>(numberProperty(shown, "BackColor")));
            richtext::setRtf(document, shown->rtf());
        });
        preview.oui = source;
        preview.oui1 = element;
        preview.Show();
        // The callback captures this statement, which lives on the stack of execRtf(), so it must
        // be taken out before returning.
        preview.setSource(source, {});
    }

    // Option E. The file is opened before the focus or the selection is touched, so a file that
    // cannot be opened leaves the box as it was.
    void load()
    {
        const auto a = elementAndText();
        if (!a || !a->first)
            return;
        const std::filesystem::path path = io.filePath(kiv::trimSpaces(a->second));
        const base::FileDescriptor file = openRegularFile(io, path);
        if (!file)
            return;
        focus(a->first);
        // Puts an empty selection at the end of the text, so no existing text is selected when the
        // load begins.
        a->first->select(static_cast<int>(a->first->text().size()), 0);
        a->first->loadFile(file, path);
    }

    // Option F: writes the box's whole content as RTF. The restricted-mode refusal comes before
    // any operand is read.
    void save()
    {
        if (io.refusedInRestrictedMode())
            return;
        const auto a = elementAndText();
        if (!a || !a->first)
            return;
        const std::filesystem::path path = io.filePath(kiv::trimSpaces(a->second));
        if (!path.empty())
            io.writeFoundFile(path, a->first->rtf());
    }

    void fontName()
    {
        if (const auto a = elementAndText(); a && a->first) {
            focus(a->first);
            a->first->setSelectionFontName(kiv::trimSpaces(a->second));
        }
    }

    // Option J. The operands run source number, target number, source layer, target layer, unlike
    // copySelection(), which keeps each number next to its layer.
    void copyContent()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        richtext::RichTextBox* source = box((*a)[0], (*a)[2]);
        richtext::RichTextBox* target = box((*a)[1], (*a)[3]);
        // Copying a box onto itself is skipped; two numbers held to the same last element also
        // count as the same box.
        if (source && target && source != target)
            target->setRtf(source->rtf());
    }

    // Option U: the target's number and layer come first, then the source's. Only the selected
    // part is copied, and it replaces the target's selection.
    void copySelection()
    {
        const auto a = io.numbers(4, true);
        if (!a)
            return;
        if ((*a)[0] == (*a)[2] && (*a)[1] == (*a)[3])
            return;
        richtext::RichTextBox* target = box((*a)[0], (*a)[1]);
        richtext::RichTextBox* source = box((*a)[2], (*a)[3]);
        if (source && target)
            target->replaceSelectionRtf(source->selectedRtf());
    }

    // Option N: style numbers 0 to 4 store 1 or 0, and 5 stores the selection's colour. A style
    // without a single answer over the selection stores 0, as does a missing colour.
    void readStyle()
    {
        const auto a = operands(3);
        if (!a || !a->first)
            return;
        focus(a->first);
        const int chosen = kiv::wholeInRange(a->second[0], 0, 5);
        if (chosen == 5)
            io.storeNumber(a->first->selectionColour().value_or(0));
        else
            io.storeNumber(a->first->selectionStyle(styles[chosen]) == true ? 1 : 0);
    }

    void readFont()
    {
        const auto a = operands(2);
        if (!a || !a->first)
            return;
        focus(a->first);
        // The size is stored only once the name has been, so a failed first target leaves the
        // second alone. Missing values become an empty name and size 0.
        if (io.storeText(base::TextView(kiv::trimSpaces(a->first->selectionFontName().value_or(base::Text())))))
            io.storeNumber(rounded(a->first->selectionFontSize().value_or(0)));
    }

    // Option Q: the frame number is held to 0 to 24, and a frame that does not exist gives a null
    // picture.
    void pastePictureFrame()
    {
        const auto a = operands(3);
        if (!a)
            return;
        const forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange(a->second[0], 0, 24));
        pasteLater(a->first, frame ? frame->picture() : QImage());
    }

    void readRichText()
    {
        const auto a = operands(2);
        if (!a || !a->first)
            return;
        // The limit counts the characters of the plain text, not the longer RTF source. A text of
        // 65000 is returned with its length; one of 65001 gives an empty text and 0.
        const bool fits = a->first->text().size() <= 65000;
        if (io.storeText(base::TextView(fits ? a->first->rtf() : std::string())))
            io.storeNumber(fits ? static_cast<double>(a->first->text().size()) : 0);
    }

    // Option S: blank text leaves the box's content in place and stores 0. Otherwise the stored
    // number is the length of the trimmed RTF source, not of the text it displays.
    void setRichText()
    {
        const auto a = elementAndText();
        if (!a)
            return;
        const std::string trimmed = kiv::trimSpaces(a->second).bytes();
        if (!trimmed.empty() && a->first)
            a->first->setRtf(trimmed);
        io.storeNumber(static_cast<double>(trimmed.size()));
    }

    // Option V: colours through the selection, so the user's selection is replaced by one over the
    // whole text.
    void colourAll()
    {
        if (const auto a = operands(3); a && a->first) {
            a->first->select(0, static_cast<int>(a->first->text().size()));
            a->first->setSelectionColour(static_cast<std::uint32_t>(toInt32(a->second[0])));
        }
    }

    void find()
    {
        const auto a = operands(4);
        if (!a)
            return;
        const auto search = io.text();
        if (!search)
            return;
        // Tested only after all operands are read; with nothing to search for, or no box, the
        // answer is 0.
        if (search->empty() || !a->first) {
            io.storeNumber(0);
            return;
        }
        // The mode packs two flags: 1 sets the first, 2 the second and 3 both.
        const int mode = kiv::wholeInRange(a->second[0], 0, 3);
        // At least 1, so that the range for the start stays valid when the box is empty.
        const int length = std::max(1, static_cast<int>(a->first->text().size()));
        const int start = kiv::wholeInRange(a->second[1], 1, length);
        const int found = a->first->find(*search, start, mode & 1, mode & 2);
        io.storeNumber(found < 0 ? 0 : found);
    }

    // The text drawn extruded in the box's look, cropped to what was drawn, pasted at the selection.
    void textPicture()
    {
        const auto a = operands(7);
        if (!a)
            return;
        const auto text = io.text();
        if (!text || !a->first)
            return;
        const base::Text trimmed = kiv::trimSpaces(*text);
        if (trimmed.empty())
            return;
        richtext::RichTextBox* element = a->first;
        const std::vector<double>& v = a->second;
        gfx::ExtrudedText params;
        // The ranges hold the depth to 5 to 50 and each step to -10 to 10. The end colour precedes
        // the start colour in the operands.
        params.depth = static_cast<float>(kiv::ClampValue(v[0], 5, 50));
        params.stepX = static_cast<float>(kiv::ClampValue(v[1], -10, 10));
        params.stepY = static_cast<float>(kiv::ClampValue(v[2], -10, 10));
        params.endColour = static_cast<std::uint32_t>(toInt32(v[3]));
        params.startColour = static_cast<std::uint32_t>(toInt32(v[4]));
        params.text = trimmed;
        // The look comes from the selection; where it has no single font or size, Arial and 9
        // points stand in, and an unclear style counts as off.
        QFont font(qttext::toQString(base::TextView(element->selectionFontName().value_or(base::Text("Arial")))));
        font.setPointSizeF(std::max(1.0, element->selectionFontSize().value_or(9)));
        font.setBold(element->selectionStyle(Style::Bold) == true);
        font.setItalic(element->selectionStyle(Style::Italic) == true);
        font.setUnderline(element->selectionStyle(Style::Underline) == true);
        const QColor back = gfx::toQColor(static_cast<gfx::Rgb>(numberProperty(element, "BackColor")));

        // Drawn twice: first on a 600 by 150 trial picture that serves only for measuring, then on
        // one of the measured size. Both start filled with the box's background, which
        // contentSize() takes as empty.
        QImage picture(600, 150, QImage::Format_RGB32);
        picture.fill(back);
        gfx::drawExtrudedText(picture, font, params);
        const QSize cropped = contentSize(picture, back.rgb());
        picture = QImage(cropped, QImage::Format_RGB32);
        picture.fill(back);
        gfx::drawExtrudedText(picture, font, params);
        focus(element);
        element->insertPicture(picture);
        QApplication::clipboard()->clear();
    }

    // The size of the drawn content with 6 pixels added each way; a picture with no content
    // keeps its width and takes its full height plus 6.
    static QSize contentSize(const QImage& picture, QRgb background)
    {
        // Finds the bounding box of the pixels that differ from the background. Content over x 20
        // to 119 and y 10 to 49 gives 105 by 45: 119 - 20 + 6 and 49 - 10 + 6.
        const int w = picture.width();
        const int h = picture.height();
        const auto content = [&](int x, int y) {
            // The bounds test must come first, because the scans run up to and including w and h,
            // where there is no pixel. The mask leaves alpha out of the comparison.
            return x < w && y < h && (picture.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        };
        const auto rowHas = [&](int y) {
            for (int x = 0; x <= w; ++x) {
                if (content(x, y))
                    return true;
            }
            return false;
        };
        // Starting values for a picture without content: left stays w and right stays 0, so 600 by
        // 150 gives a width of 0 - 600 + 6, which is negative and falls back to 600, and a height
        // of 156.
        int top = 0, bottom = h, left = w, right = 0;
        for (int y = 0; y <= h; ++y) {
            if (rowHas(y)) {
                top = y;
                break;
            }
        }
        for (int y = h; y >= 0; --y) {
            if (rowHas(y)) {
                bottom = y;
                break;
            }
        }
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x <= w; ++x) {
                if (content(x, y)) {
                    left = std::min(left, x);
                    break;
                }
            }
            // Scanning stops at the left edge found so far, as no content of this row lies before
            // it.
            for (int x = w; x >= left; --x) {
                if (content(x, y)) {
                    right = std::max(right, x);
                    break;
                }
            }
        }
        const int width = right - left + 6;
        return QSize(width < 0 ? w : width, bottom - top + 6);
    }

    // Maps the option letter to its operation; an unknown letter does nothing and reads no
    // operands.
    void run(char option)
    {
        switch (option) {
        case 'A': align(); return;
        case 'B': style(); return;
        case 'C': pastePictureFile(); return;
        case 'D': printPreview(); return;
        case 'E': load(); return;
        case 'F': save(); return;
        case 'G': fontName(); return;
        case 'H':
            if (const auto a = operands(3); a && a->first) {
                focus(a->first);
                a->first->setSelectionFontSize(a->second[0]);
            }
            return;
        case 'I':
            if (const auto a = operands(3); a && a->first) {
                focus(a->first);
                a->first->setSelectionColour(static_cast<std::uint32_t>(toInt32(a->second[0])));
            }
            return;
        case 'J': copyContent(); return;
        // Option K empties the box by giving it empty RTF, without moving the focus.
        case 'K':
            if (const auto a = operands(2); a && a->first)
                a->first->setRtf(std::string());
            return;
        case 'L':
            if (const auto a = elementAndText(); a && a->first && fileExists(io.filePath(kiv::trimSpaces(a->second))))
                focus(a->first);
            return;
        case 'M':
            if (const auto a = operands(2))
                focus(a->first);
            return;
        case 'N': readStyle(); return;
        case 'O': readFont(); return;
        case 'P': textPicture(); return;
        case 'Q': pastePictureFrame(); return;
        case 'R': readRichText(); return;
        case 'S': setRichText(); return;
        case 'T':
            // Stores 0 for a box that does not exist, so the target is set whenever the operands
            // could be read.
            if (const auto a = operands(2))
                io.storeNumber(a->first ? static_cast<double>(a->first->text().size()) : 0);
            return;
        case 'U': copySelection(); return;
        case 'V': colourAll(); return;
        case 'W': find(); return;
        default: return;
        }
    }
};

}

void execRtf(StatementIo& io, StatementHost& host)
{
    RtfStatement statement { io, host };
    statement.run(io.option());
}

}
