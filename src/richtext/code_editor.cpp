/*
 * Puts a source-code editor control over a CodeView, which comes from the loadable module or,
 * failing that, from a plain text view defined here. Text, selection and tab handling live in the
 * view, and the control converts between its own text type and QString on the way. The border
 * style, the colouring switch and the language are kept in the control and pushed to the view when
 * they are set.
 */
#include "richtext/code_editor.h"

#include "base/module_entry.h"
#include "forms/property_bag.h"
#include "richtext/code_view.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace richtext {

namespace {

// Plain text editing, without colours, where the code view module is missing.
class PlainCodeView final : public QPlainTextEdit, public CodeView {
public:
    explicit PlainCodeView(QWidget* parent)
        : QPlainTextEdit(parent)
    {
    }

    QWidget* widget() override { return this; }
    QString text() const override { return toPlainText(); }
    void setText(const QString& text) override { setPlainText(text); }
    // Qt marks the paragraph ends in a selection with U+2029, while toPlainText uses a line feed;
    // this makes the two agree.
    QString selectedText() const override { return textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')); }
    void replaceSelectedText(const QString& text) override { insertPlainText(text); }
    void setFramed(bool framed) override { setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame); }
    bool indentsWithTabs() const override { return m_tabs; }
    void setIndentsWithTabs(bool tabs) override { m_tabs = tabs; }
    void colourSyntax(const base::Text&, const QFont&) override { }

private:
    // The opposite of ExpandTabs: true here reads back as ExpandTabs false.
    bool m_tabs = true;
};

// The lookup runs once, at the first call, and its result is kept even when null: if the module
// was missing then, later editors get the plain view too.
CodeView* makeCodeView(QWidget* parent)
{
    // Loaded with the first code editor: a program without one never loads QScintilla.
    static auto* const create = base::moduleFunction<CodeViewFunction>(CodeViewModule, CodeViewEntry);
    if (create)
        return create(parent);
    return new PlainCodeView(parent);
}

}

CodeEditor::CodeEditor(QWidget* parent)
    : Control(parent)
{
    resize(200, 100);
    // The other methods use m_view without a null check, so it must be set here, before any
    // property is read or written. The view is a child widget of this control, which therefore
    // deletes it.
    m_view = makeCodeView(this);
    setInner(m_view->widget());
}

base::Text CodeEditor::text() const
{
    return qttext::fromQString(m_view->text());
}

void CodeEditor::setText(base::TextView text)
{
    m_view->setText(qttext::toQString(text));
}

base::Text CodeEditor::selectedText() const
{
    return qttext::fromQString(m_view->selectedText());
}

void CodeEditor::replaceSelection(base::TextView text)
{
    m_view->replaceSelectedText(qttext::toQString(text));
}

void CodeEditor::applyLexer()
{
    // With colouring off an empty language is passed, which removes the colours. m_language itself
    // stays, so turning ColorSyntax on again brings the same language back.
    m_view->colourSyntax(m_colorSyntax ? m_language : base::Text(), font());
}

bool CodeEditor::getOwnProperty(std::string_view name, forms::Value& out) const
{
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(name, n); };
    if (is("Text")) out = base::Text(text());
    else if (is("SelText")) out = base::Text(selectedText());
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("ColorSyntax")) out = m_colorSyntax;
    else if (is("Language")) out = base::Text(m_language);
    else if (is("ExpandTabs")) out = !m_view->indentsWithTabs();
    else return false;
    return true;
}

bool CodeEditor::setOwnProperty(std::string_view name, const forms::Value& v)
{
    // Names match in any letter case. A false result tells the caller that the name is not one of
    // this control's own properties.
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(name, n); };
    if (is("Text")) setText(v.toText());
    else if (is("SelText")) replaceSelection(v.toText());
    else if (is("BorderStyle")) {
        m_borderStyle = v.toInt();
        m_view->setFramed(m_borderStyle != 0);
    } else if (is("ColorSyntax")) {
        m_colorSyntax = v.toBool();
        applyLexer();
    } else if (is("Language")) {
        // A language set while ColorSyntax is off is just remembered; applyLexer uses it once
        // colouring is turned on.
        m_language = v.toText();
        applyLexer();
    } else if (is("ExpandTabs")) m_view->setIndentsWithTabs(!v.toBool());
    else return false;
    return true;
}

std::vector<std::string_view> CodeEditor::ownPropertyNames() const
{
    return { "BorderStyle", "ColorSyntax", "Language", "ExpandTabs", "Text" };
}

}
