#include "richtext/code_editor.h"

#include "forms/property_bag.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

namespace richtext {

namespace {

constexpr const char* asmInstructions = "mov add sub mul imul div idiv inc dec cmp test and or xor not neg shl shr "
                                        "sal sar rol ror push pop call ret jmp je jne jz jnz jg jge jl jle ja jae "
                                        "jb jbe loop lea nop int hlt";
constexpr const char* asmRegisters = "eax ebx ecx edx esi edi ebp esp ax bx cx dx si di bp sp al ah bl bh cl ch "
                                     "dl dh cs ds es fs gs ss";

}

CodeEditor::CodeEditor(QWidget* parent)
    : Control(parent)
{
    resize(200, 100);
    m_editor = new QsciScintilla(this);
    m_editor->setUtf8(true);
    m_editor->setMarginWidth(1, 0);
    m_editor->setAutoIndent(true);
    setInner(m_editor);
}

std::string CodeEditor::text() const
{
    return forms::fromQString(m_editor->text());
}

void CodeEditor::setText(const std::string& text)
{
    m_editor->setText(forms::toQString(text));
}

std::string CodeEditor::selectedText() const
{
    return forms::fromQString(m_editor->selectedText());
}

void CodeEditor::replaceSelection(const std::string& text)
{
    m_editor->replaceSelectedText(forms::toQString(text));
}

void CodeEditor::applyLexer()
{
    QsciLexer* old = m_editor->lexer();
    m_editor->setLexer(nullptr);
    delete old;
    if (!m_colorSyntax)
        return;
    QsciLexer* lexer = nullptr;
    if (m_language == "C/C++")
        lexer = new QsciLexerCPP(m_editor);
    else if (m_language == "SQL")
        lexer = new QsciLexerSQL(m_editor);
    else if (m_language == "HTML")
        lexer = new QsciLexerHTML(m_editor);
    if (lexer) {
        lexer->setDefaultFont(font());
        m_editor->setLexer(lexer);
        return;
    }
    if (m_language == "ASM") {
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETLEXER, QsciScintillaBase::SCLEX_ASM);
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, 0UL, asmInstructions);
        m_editor->SendScintilla(QsciScintillaBase::SCI_SETKEYWORDS, 2UL, asmRegisters);
        const std::pair<int, QColor> styles[] = { { 1, QColor(0, 128, 0) }, { 2, QColor(128, 0, 128) },
            { 3, QColor(128, 0, 128) }, { 6, QColor(0, 0, 255) }, { 8, QColor(160, 0, 0) } };
        for (const auto& [style, colour] : styles)
            m_editor->SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, style, colour);
        m_editor->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    }
}

bool CodeEditor::getOwnProperty(std::string_view name, forms::Value& out) const
{
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(name, n); };
    if (is("Text")) out = text();
    else if (is("SelText")) out = selectedText();
    else if (is("BorderStyle")) out = m_borderStyle;
    else if (is("ColorSyntax")) out = m_colorSyntax;
    else if (is("Language")) out = m_language;
    else if (is("ExpandTabs")) out = !m_editor->indentationsUseTabs();
    else return false;
    return true;
}

bool CodeEditor::setOwnProperty(std::string_view name, const forms::Value& v)
{
    auto is = [&](const char* n) { return forms::equalsIgnoringCase(name, n); };
    if (is("Text")) setText(v.toText());
    else if (is("SelText")) replaceSelection(v.toText());
    else if (is("BorderStyle")) {
        m_borderStyle = v.toInt();
        m_editor->setFrameShape(m_borderStyle == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    } else if (is("ColorSyntax")) {
        m_colorSyntax = v.toBool();
        applyLexer();
    } else if (is("Language")) {
        m_language = v.toText();
        applyLexer();
    } else if (is("ExpandTabs")) m_editor->setIndentationsUseTabs(!v.toBool());
    else return false;
    return true;
}

std::vector<std::string_view> CodeEditor::ownPropertyNames() const
{
    return { "BorderStyle", "ColorSyntax", "Language", "ExpandTabs", "Text" };
}

}
