// The code view module: code views on QScintilla.

#include "richtext/code_view.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>

#include <type_traits>
#include <utility>

namespace richtext {

namespace {

// Scintilla takes a keyword list as one string of words separated by blanks. Its assembler lexer
// lowers the words of the source before looking them up, so entries here must be lower case.
constexpr const char* asmInstructions = "mov add sub mul imul div idiv inc dec cmp test and or xor not neg shl shr "
                                        "sal sar rol ror push pop call ret jmp je jne jz jnz jg jge jl jle ja jae "
                                        "jb jbe loop lea nop int hlt";
constexpr const char* asmRegisters = "eax ebx ecx edx esi edi ebp esp ax bx cx dx si di bp sp al ah bl bh cl ch "
                                     "dl dh cs ds es fs gs ss";

class ScintillaCodeView final : public QsciScintilla, public CodeView {
public:
    explicit ScintillaCodeView(QWidget* parent)
        : QsciScintilla(parent)
    {
        // Without UTF-8 mode the view would hold one byte per character and lose those outside
        // Latin-1.
        setUtf8(true);
        // Margin 1 is the symbol margin, which QScintilla shows by default; width 0 hides it.
        setMarginWidth(1, 0);
        setAutoIndent(true);
    }

    QWidget* widget() override { return this; }
    // The qualified name matters here and in the methods below: without it each would call itself
    // without end.
    QString text() const override { return QsciScintilla::text(); }
    void setText(const QString& text) override { QsciScintilla::setText(text); }
    QString selectedText() const override { return QsciScintilla::selectedText(); }
    void replaceSelectedText(const QString& text) override { QsciScintilla::replaceSelectedText(text); }
    void setFramed(bool framed) override { setFrameShape(framed ? QFrame::StyledPanel : QFrame::NoFrame); }
    bool indentsWithTabs() const override { return indentationsUseTabs(); }
    void setIndentsWithTabs(bool tabs) override { setIndentationsUseTabs(tabs); }
    void colourSyntax(const base::Text& language, const QFont& font) override;
};

void ScintillaCodeView::colourSyntax(const base::Text& language, const QFont& font)
{
    // The old lexer is taken off the view before it is deleted, so the view never points to a
    // deleted one. On the first call it is null, and deleting null does nothing.
    QsciLexer* old = lexer();
    setLexer(nullptr);
    delete old;
    QsciLexer* next = nullptr;
    if (language == "C/C++")
        next = new QsciLexerCPP(this);
    else if (language == "SQL")
        next = new QsciLexerSQL(this);
    else if (language == "HTML")
        next = new QsciLexerHTML(this);
    if (next) {
        // The font goes in before setLexer, which copies the lexer's styles into the view.
        next->setDefaultFont(font);
        setLexer(next);
        return;
    }
    // No QsciLexer object is made for ASM: Scintilla's own lexer is chosen by message, so lexer()
    // stays null and the next call has nothing to delete.
    if (language == "ASM") {
        SendScintilla(SCI_SETLEXER, SCLEX_ASM);
        // List 0 takes the instructions and list 2 the registers; the numbers are positions fixed
        // by Scintilla's assembler lexer.
        SendScintilla(SCI_SETKEYWORDS, 0UL, asmInstructions);
        SendScintilla(SCI_SETKEYWORDS, 2UL, asmRegisters);
        const std::pair<int, QColor> styles[] = { { 1, QColor(0, 128, 0) }, { 2, QColor(128, 0, 128) },
            { 3, QColor(128, 0, 128) }, { 6, QColor(0, 0, 255) }, { 8, QColor(160, 0, 0) } };
        for (const auto& [style, colour] : styles)
            SendScintilla(SCI_STYLESETFORE, style, colour);
        // From 0 to -1 means the whole text, so what is already in the view is coloured at once.
        SendScintilla(SCI_COLOURISE, 0, -1);
    }
}

}

}

// C linkage keeps the name unmangled, so it can be looked up as CodeViewEntry; the two spellings
// must stay the same.
extern "C" richtext::CodeView* qaros_create_code_view(QWidget* parent)
{
    // A lookup by name cannot check the signature, so a mismatch with CodeViewFunction is stopped
    // here at compile time.
    static_assert(std::is_same_v<decltype(qaros_create_code_view), richtext::CodeViewFunction>);
    return new richtext::ScintillaCodeView(parent);
}
