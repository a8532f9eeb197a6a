/*
 * Carries out the option letters for rich text boxes on the sheet and on the window, and holds the
 * routine that stretches a line to a given width with blanks. Letters go first to the shared place
 * and state options, then to the switch here. Y stretches the text of a box in place, while Z
 * takes a text and stores the result; both measure with the font of picture frame 21, or the
 * window's font when that frame is missing.
 */
#include "runwindow/statements/richtext/rich_text_box_statements.h"

#include "runwindow/restricted_stop.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"
#include "runwindow/statements/richtext/text_options.h"

#include "base/number_text.h"
#include "forms/control.h"
#include "forms/picture_box.h"
#include "richtext/rich_text_box.h"

#include <QFontMetrics>

namespace runwindow {

// Gives null for a null control and for one of another class, so callers must test the result.
richtext::RichTextBox* richTextBox(forms::Control* control)
{
    return qobject_cast<richtext::RichTextBox*>(control);
}

// Adds blanks between the words, one gap at a time from the left and then round again, until one
// more would pass the width. With 10 pixels for each character and a width of 75, "a b c" measures
// 50, grows to 60 and 70, and stops as "a  b  c". Only whole blanks are added, so the line may end
// a little short of the width.
std::string justifyTextLine(const std::string& text, int width, const QFont& font)
{
    const QFontMetrics metrics(font);
    const auto measure = [&](const std::string& t) { return metrics.horizontalAdvance(qttext::toQString(base::TextView(t))); };
    // Kept at 1 or more, so a line that already fills the width is not widened further.
    const int blank = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        // When no blank is left, npos becomes the text length, which ends the last word and the
        // loop. In a run of blanks end equals at, so no empty word is stored.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    // One word has no gap to widen. This also keeps the gap count above zero for the % in the loop
    // below.
    if (words.size() < 2)
        return text;
    std::vector<int> gaps(words.size() - 1, 1);
    const auto joined = [&] {
        std::string line = words[0];
        for (std::size_t i = 0; i < gaps.size(); ++i)
            line += std::string(static_cast<std::size_t>(gaps[i]), ' ') + words[i + 1];
        return line;
    };
    // The first test measures the text as given, so a line already wide enough comes back
    // unchanged. Once a blank is added, the line is rebuilt from its words, and extra blanks it
    // had before are lost.
    std::string line = text;
    // The length limit ends the loop even when added blanks do not make the line measure wider.
    for (std::size_t next = 0; measure(line) + blank <= width && line.size() < 65535; next = (next + 1) % gaps.size()) {
        ++gaps[next];
        line = joined();
    }
    return line;
}

namespace {

QFont measuringFont(StatementHost& host)
{
    const forms::PictureBox* frame = pictureFrame(host, 21);
    return frame ? static_cast<const QWidget*>(frame)->font() : host.windowControl().font();
}

struct RichTextBoxStatement : SheetStatement {
    void create()
    {
        const auto a = io.numbers(5, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        const auto font = io.text();
        if (!font)
            return;
        setProperty(e, "FontName", *font);
        // The arguments come as five numbers, the font name, then five more numbers. The font name
        // is already set at this point, so if this read fails the box keeps it and the other
        // properties stay as they were.
        const auto b = io.numbers(5, true);
        if (!b)
            return;
        setProperty(e, "FontSize", (*b)[0]);
        setProperty(e, "BorderStyle", (*b)[1]);
        setProperty(e, "BackColor", (*b)[2]);
        // The text is cleared each time, so running A on a box that already has text empties it.
        setProperty(e, "Text", std::string());
        place(host, layer, e, *a, 1);
        bindHandlerTag(e, (*b)[3], (*b)[4]);
        zOrder(e, 0);
        setProperty(e, "Visible", true);
    }

    void setFontName()
    {
        const auto found = elementAlone();
        if (!found)
            return;
        const auto name = io.text();
        if (!name)
            return;
        const auto size = io.number();
        if (!size)
            return;
        // Name and size are both read before anything changes, and a blank name leaves the size
        // alone too.
        const base::Text trimmed = kiv::trimSpaces(*name);
        if (trimmed.empty())
            return;
        setProperty(*found, "FontName", trimmed);
        setProperty(*found, "FontSize", truncated(*size));
    }

    void copy()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        forms::Control* target = element((*a)[0]);
        const forms::Control* source = element((*a)[1]);
        // The source is read before the target is written, so a box can be copied onto itself:
        // appending turns "ab" into "abab".
        const std::string copied = textProperty(source, "Text");
        const bool append = kiv::ClampValue((*a)[2], 0, 1) == 1;
        setProperty(target, "Text", append ? textProperty(target, "Text") + copied : copied);
        refresh(target);
    }

    void storeSelection()
    {
        if (const auto found = elementAlone())
            if (io.storeNumber(numberProperty(*found, "SelStart")))
                io.storeNumber(numberProperty(*found, "SelLength"));
    }

    void selectRange()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        const double length = static_cast<double>(textProperty(e, "Text").size());
        const double start = kiv::ClampValue((*a)[1], 0, length);
        setProperty(e, "SelStart", start);
        // The count is cut where it would run past the end: in a text of 10 with start 8 and count
        // 5, 13 is over 10, so the length becomes 2. The start was limited to the text above, so
        // length - start is not negative.
        setProperty(e, "SelLength", start + (*a)[2] > length ? length - start : (*a)[2]);
    }

    void justifyBox()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        // The outer blanks are dropped before measuring, so they do not use up width. A box with
        // nothing but blanks is left untouched.
        const std::string trimmed = kiv::trimSpaces(base::TextView(textProperty(e, "Text"))).bytes();
        if (trimmed.empty())
            return;
        const int width = kiv::wholeInRange((*a)[1], 0, 65535);
        setProperty(e, "Text", justifyTextLine(trimmed, width, measuringFont(host)));
    }

    void justifyText()
    {
        const auto text = io.text();
        if (!text)
            return;
        const base::Text trimmed = kiv::trimSpaces(*text);
        // The width is read even when the text is blank, so both arguments are used up; the answer
        // is then an empty text.
        const auto width = io.number();
        if (!width)
            return;
        const std::string result = trimmed.empty()
            ? std::string()
            : justifyTextLine(trimmed.bytes(), kiv::wholeInRange(truncated(*width), 10, 65535), measuringFont(host));
        io.storeText(base::TextView(result));
    }

    void run(char option)
    {
        // Letters taken by the shared options never reach the switch below.
        if (runPlaceAndState(option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'I':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "BackColor", (*a)[1]);
            return;
        case 'J': setFontName(); return;
        case 'K': setClamped("BorderStyle", 1); return;
        case 'L': writeText(*this); return;
        case 'M': copy(); return;
        case 'N': readText(*this); return;
        case 'O': replaceText(*this); return;
        case 'P': storeTextLength(*this); return;
        case 'Q': findText(*this, true); return;
        case 'R': storeSelection(); return;
        case 'S': selectRange(); return;
        case 'T': setText("SelText"); return;
        case 'U': storeText("SelText"); return;
        case 'V': loadText(*this); return;
        case 'W': saveText(*this); return;
        case 'X': findByVisibility(); return;
        case 'Y': justifyBox(); return;
        case 'Z': justifyText(); return;
        default: return;
        }
    }
};

}

void execRichTextBox(StatementIo& io, StatementHost& host, Layer layer)
{
    // The layer picks the kind of control, so the same methods serve boxes on the sheet and on the
    // window.
    RichTextBoxStatement statement { { io, host, layer, layer == Layer::Sheet ? kind::TextBox : kind::FTextBox } };
    statement.run(io.option());
}

}
