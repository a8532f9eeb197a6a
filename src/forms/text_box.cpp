#include "forms/text_box.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace forms {

namespace {

// The platform's style, but a masked line shows every character as the box's PasswordChar.
class PasswordCharStyle final : public QProxyStyle {
public:
    explicit PasswordCharStyle(QChar mask)
        : m_mask(mask)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return m_mask.unicode();
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    QChar mask() const { return m_mask; }

private:
    QChar m_mask;
};

}

TextBox::TextBox(QWidget* parent)
    : Control(parent)
{
    setBackColor(gfx::systemColorValue(gfx::Window));
    setForeColor(gfx::systemColorValue(gfx::WindowText));
    resize(100, 21);
    build(false);
}

void TextBox::build(bool multiLine)
{
    const base::Text current = m_line || m_multi ? text() : base::Text();
    delete m_line;
    delete m_multi;
    m_line = nullptr;
    m_multi = nullptr;
    if (multiLine) {
        m_multi = new QPlainTextEdit(this);
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this] {
            // MaxLength also holds for typed text.
            if (m_maxLength > 0 && m_multi->toPlainText().size() > m_maxLength) {
                QSignalBlocker block(m_multi);
                m_multi->setPlainText(m_multi->toPlainText().left(m_maxLength));
                m_multi->moveCursor(QTextCursor::End);
            }
            raiseEvent("Change");
        });
        setInner(m_multi);
    } else {
        m_line = new QLineEdit(this);
        connect(m_line, &QLineEdit::textChanged, this, [this] { raiseEvent("Change"); });
        setInner(m_line);
    }
    applySettings();
    setText(current);
}

void TextBox::applySettings()
{
    if (m_line) {
        m_line->setMaxLength(m_maxLength > 0 ? m_maxLength : 32767);
        m_line->setReadOnly(m_locked);
        if (!m_passwordChar.empty()) {
            const QChar mask = qttext::toQString(m_passwordChar).at(0);
            auto* shown = dynamic_cast<PasswordCharStyle*>(m_line->style());
            if (!shown || shown->mask() != mask) {
                // The line owns its style; the echo mode below reads the mask anew.
                auto* style = new PasswordCharStyle(mask);
                style->setParent(m_line);
                m_line->setStyle(style);
                if (shown)
                    shown->deleteLater();
            }
        }
        m_line->setEchoMode(m_passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password);
        m_line->setAlignment(m_alignment == 1 ? Qt::AlignRight : m_alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
        m_line->setFrame(m_borderStyle == 1);
    } else {
        m_multi->setReadOnly(m_locked);
        m_multi->setFrameShape(m_borderStyle == 1 ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

base::Text TextBox::text() const
{
    return qttext::fromQString(m_line ? m_line->text() : m_multi->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

void TextBox::setText(base::TextView text)
{
    QString t = qttext::toQString(text);
    if (m_line) {
        m_line->setText(t);
        return;
    }
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (m_maxLength > 0)
        t = t.left(m_maxLength);
    m_multi->setPlainText(t);
}

int TextBox::selectionStart() const
{
    if (m_line)
        return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
    return m_multi->textCursor().selectionStart();
}

int TextBox::selectionLength() const
{
    if (m_line)
        return static_cast<int>(m_line->selectedText().size());
    const QTextCursor c = m_multi->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextBox::select(int start, int length)
{
    const int size = static_cast<int>(m_line ? m_line->text().size() : m_multi->toPlainText().size());
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (m_line) {
        m_line->setSelection(start, length);
        return;
    }
    QTextCursor c = m_multi->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    m_multi->setTextCursor(c);
}

bool TextBox::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Text")) out = text();
    else if (is("MaxLength")) out = m_maxLength;
    else if (is("MultiLine")) out = m_multi != nullptr;
    else if (is("Locked")) out = m_locked;
    else if (is("PasswordChar")) out = m_passwordChar;
    else if (is("Alignment")) out = m_alignment;
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("SelStart")) out = selectionStart();
    else if (is("SelLength")) out = selectionLength();
    else if (is("SelText")) out = qttext::fromQString(m_line ? m_line->selectedText() : m_multi->textCursor().selectedText());
    else return false;
    return true;
}

bool TextBox::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Text")) setText(v.toText());
    else if (is("MaxLength")) { m_maxLength = std::max(0, v.toInt()); applySettings(); }
    else if (is("MultiLine")) { if (v.toBool() != (m_multi != nullptr)) build(v.toBool()); }
    else if (is("Locked")) { m_locked = v.toBool(); applySettings(); }
    else if (is("PasswordChar")) { m_passwordChar = v.toText().substr(0, 1); applySettings(); }
    else if (is("Alignment")) { m_alignment = std::clamp(v.toInt(), 0, 2); applySettings(); }
    else if (is("BorderStyle")) { m_borderStyle = std::clamp(v.toInt(), 0, 1); applySettings(); }
    else if (is("SelStart")) select(v.toInt(), 0);
    else if (is("SelLength")) select(selectionStart(), v.toInt());
    else if (is("SelText")) {
        if (m_line)
            m_line->insert(qttext::toQString(v.toText()));
        else
            m_multi->insertPlainText(qttext::toQString(v.toText()));
    } else return false;
    return true;
}

std::vector<std::string_view> TextBox::ownPropertyNames() const
{
    return { "MultiLine", "MaxLength", "Locked", "PasswordChar", "Alignment", "BorderStyle", "Text" };
}

}
