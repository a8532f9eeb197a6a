/*
 * Runs an on-screen keyboard. KeyPanel makes a button for each key of a set, lays the buttons out
 * and passes each click to the handler it was given. pressEditingKey turns a key's action into an
 * operation on a target box; RichBox carries such operations out on a rich text box, while
 * PlainBox exchanges text and caret with a Qt line or multi-line box. PlainBox's callers count a
 * line break as CR LF, where QPlainTextEdit counts one character, so it converts carets both ways.
 */
#include "keyboards/key_panel.h"

#include "controls/isbutton.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "richtext/rich_text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace keyboards {

namespace {

// These measures are in twips: rows start 720 apart and a key is 540 high, which leaves 180
// between rows.
constexpr int keyHeight = 540;
constexpr int rowPitch = 720;
constexpr int columnGap = 195;

int pixels(int twips)
{
    // Adding half a pixel before the division rounds to the nearest pixel: at 15 twips to a pixel,
    // 202 gives 13 and 203 gives 14.
    return (twips + forms::twipsPerPixel / 2) / forms::twipsPerPixel;
}

QFont keyFont(bool large)
{
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    font.setPointSizeF(large ? 15.75 : 8.25);
    return font;
}

void dress(controls::IsButton& button, const Key& key)
{
    button.setButtonStyle(7);
    button.setProperty("UseCustomColors", true);
    button.setProperty("BackColor", 0x404040);
    button.setProperty("HighlightColor", 0x808080);
    button.setProperty("FontColor", 0xDFDFDF);
    button.setProperty("FontHighlightColor", 0xDFDFDF);
    button.setProperty("RoundedBordersByTheme", false);
    button.setProperty("NonThemeStyle", key.nonThemeStyle);
    button.setFont(keyFont(key.largeFont));
    button.setCaption(key.caption);
    // A click on a key must not take the keyboard focus away from the box being typed into.
    button.setFocusPolicy(Qt::NoFocus);
}

// The plain text of a multi-line box with its line breaks as CR LF.
QString crlfText(const QPlainTextEdit& lines)
{
    return lines.toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

}

// A PlainBox wraps one of two widgets; the other methods test m_line to tell which. It keeps a
// pointer, so the widget must outlive it.
PlainBox::PlainBox(QLineEdit& line)
    : m_line(&line)
{
}

PlainBox::PlainBox(QPlainTextEdit& lines)
    : m_lines(&lines)
{
}

BoxText PlainBox::content() const
{
    if (m_line) {
        // With a selection, its start is reported as the caret; its length is not passed on.
        const int start = m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
        return { qttext::fromQString(m_line->text()), start };
    }
    // In "ab", line break, "cd", a caret after "c" is at position 4 in block 1, which gives 5 in
    // the CR LF text.
    const int position = m_lines->textCursor().selectionStart();
    // Each paragraph before the caret adds the CR of its line break.
    const int caret = position + m_lines->document()->findBlock(position).blockNumber();
    return { qttext::fromQString(crlfText(*m_lines)), caret };
}

void PlainBox::setContent(const BoxText& box)
{
    const BoxText b = clampedCaret(box);
    if (m_line) {
        m_line->setText(qttext::toQString(b.text));
        m_line->setCursorPosition(b.caret);
        return;
    }
    // The text before the caret gets the same line break conversion as the whole, and its length
    // is then the caret in the editor: 5 in "ab\r\ncd" becomes 4.
    const base::Text before = b.text.substr(0, static_cast<std::size_t>(b.caret));
    QString shown = qttext::toQString(b.text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString head = qttext::toQString(before);
    head.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Setting the text resets the cursor, so the caret must be placed afterwards.
    m_lines->setPlainText(shown);
    QTextCursor cursor = m_lines->textCursor();
    cursor.setPosition(static_cast<int>(head.size()));
    m_lines->setTextCursor(cursor);
}

void PlainBox::focus()
{
    QWidget* box = m_line ? static_cast<QWidget*>(m_line) : m_lines;
    box->setFocus(Qt::OtherFocusReason);
}

void RichBox::type(base::TextView chars)
{
    const int p = m_box.selectionStart();
    m_box.replaceSelection(chars);
    m_box.select(p + static_cast<int>(chars.size()), 0);
}

// Deletes one character or one line break after the caret. An existing selection is first cut down
// to its start, so the rest of it survives.
void RichBox::deleteAtCaret()
{
    const int p = m_box.selectionStart();
    m_box.select(p, 1);
    // When a selection of one yields no text, two are tried, as a line break takes CR and LF. At
    // the end of the text both are empty and nothing is deleted.
    if (m_box.selectedText().empty())
        m_box.select(p, 2);
    m_box.replaceSelection("");
    m_box.select(p, 0);
}

void RichBox::deleteForward()
{
    deleteAtCaret();
}

void RichBox::deleteBackward()
{
    const int p = m_box.selectionStart();
    if (p < 1)
        return;
    // A line break before the caret goes whole.
    m_box.select(deletedBackward({ base::Text(m_box.text()), p }).caret, 0);
    // The caret now stands where the deleted text begins, so deleting forward from there removes
    // what was before it.
    deleteAtCaret();
}

void RichBox::caretLeft()
{
    // The namespace is needed: inside the class the plain name would find this method, not the
    // free function.
    m_box.select(keyboards::caretLeft({ base::Text(m_box.text()), m_box.selectionStart() }).caret, 0);
}

void RichBox::caretRight()
{
    m_box.select(keyboards::caretRight({ base::Text(m_box.text()), m_box.selectionStart() }).caret, 0);
}

void RichBox::clear()
{
    m_box.setText("");
}

void RichBox::focus()
{
    m_box.editor()->setFocus(Qt::OtherFocusReason);
}

// The caption is passed apart from the key because Shift changes what a button shows. Handled
// actions end by giving the box the focus, even Shift and SwitchSet, which change no text here; an
// unlisted action returns without touching it.
void pressEditingKey(const Key& key, base::TextView caption, TargetBox& box)
{
    switch (key.action) {
    case KeyAction::Character: box.type(keyCharacter(caption)); break;
    case KeyAction::NewLine: box.type("\r\n"); break;
    case KeyAction::Tab: box.type("\t"); break;
    case KeyAction::DeleteForward: box.deleteForward(); break;
    case KeyAction::DeleteBackward: box.deleteBackward(); break;
    case KeyAction::CaretLeft: box.caretLeft(); break;
    case KeyAction::CaretRight: box.caretRight(); break;
    case KeyAction::Clear: box.clear(); break;
    case KeyAction::Shift:
    case KeyAction::SwitchSet: break;
    default: return;
    }
    box.focus();
}

// Keys in row 0 get no container and are skipped by place; the others go on the digits panel or
// the main one. The digits panel starts hidden and lies above its siblings.
KeyPanel::KeyPanel(forms::Form& window, Keyboard keyboard, forms::PictureBox& panel, forms::PictureBox& digits, Handler handler)
    : m_digits(digits)
    , m_keys(keySet(keyboard))
    , m_handler(std::move(handler))
{
    for (const Key& key : m_keys) {
        QWidget* container = key.row == 0 ? nullptr : key.digitPanel ? static_cast<QWidget*>(&digits) : &panel;
        auto* button = window.add<controls::IsButton>("isButton1", key.index, container);
        dress(*button, key);
        m_buttons[key.index] = button;
        // The handler holds this object's address, so the panel must neither move nor go away
        // while its buttons can be clicked. The key is found again by its index.
        button->on("Click", [this, index = key.index](forms::Event&) {
            for (const Key& k : m_keys)
                if (k.index == index)
                    press(k);
        });
    }
    digits.setVisible(false);
    digits.raise();
    // The last one raised ends up on top, so the order of this list matters wherever these keys
    // overlap.
    for (int index : { 83, 81, 77, 76, 73, 75 }) {
        const auto found = m_buttons.find(index);
        if (found != m_buttons.end() && found->second->parentWidget() == &panel)
            found->second->raise();
    }
}

controls::IsButton& KeyPanel::button(int index) const
{
    return *m_buttons.at(index);
}

// Lays out the keys from the left edges of the columns, in twips; key.column must be 0 to 10.
void KeyPanel::place(const std::array<int, 11>& lefts, int keyWidth)
{
    for (const Key& key : m_keys) {
        if (key.row == 0)
            continue;
        controls::IsButton& b = *m_buttons.at(key.index);
        // A key spanning several columns or rows also covers the gaps between them: two columns of
        // 540 give 1275, and two rows give 1260, ending level with the second row's keys.
        const int width = key.span * keyWidth + (key.span - 1) * columnGap;
        const int height = key.rows * keyHeight + (key.rows - 1) * (rowPitch - keyHeight);
        const int top = 240 + rowPitch * (key.row - 1);
        b.setGeometry(pixels(lefts[static_cast<std::size_t>(key.column)]), pixels(top), pixels(width), pixels(height));
    }
}

void KeyPanel::press(const Key& key)
{
    switch (key.action) {
    case KeyAction::Shift: switchCase(); break;
    // isHidden reports the panel's own state; isVisible would also be false while a parent window
    // is hidden.
    case KeyAction::SwitchSet: m_digits.setVisible(m_digits.isHidden()); break;
    default: break;
    }
    // The handler runs after the switch, so for Shift it receives the caption already changed.
    m_handler(key, m_buttons.at(key.index)->caption());
}

void KeyPanel::switchCase()
{
    // The first letter key decides for the whole range, and must be read before the loop changes
    // its caption. Every index in the range needs a button, since at throws for a missing one.
    const bool upper = shiftsToUpper(m_buttons.at(firstCaseKey)->caption());
    for (int index = firstCaseKey; index <= lastCaseKey; ++index) {
        controls::IsButton& b = *m_buttons.at(index);
        b.setCaption(letterCaption(b.caption(), upper));
    }
}

}

#include <QApplication>

namespace keyboards {

void showDefaultPointer()
{
    // Override cursors are stacked and each restore removes one, so the loop runs until none is
    // left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

}
