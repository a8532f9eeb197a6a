#pragma once

// CodeEditor: a source-code editor. Properties Text, SelText, BorderStyle (0 none, any other value
// a frame), ColorSyntax, Language ("C/C++", "SQL", "HTML", "ASM" or empty) and ExpandTabs (tabs
// typed as blanks); methods Refresh and SetFocus. Its view comes from the code view module.

#include "forms/control.h"

namespace richtext {

class CodeView;

class CodeEditor : public forms::Control {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    std::string typeName() const override { return "CodeMax"; }
    Control* createSibling(QWidget* parent) const override { return new CodeEditor(parent); }

    base::Text text() const;
    void setText(base::TextView text);
    base::Text selectedText() const;
    void replaceSelection(base::TextView text);
    // The language whose syntax is coloured while ColorSyntax is on.
    const base::Text& language() const { return m_language; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    std::vector<std::string_view> ownPropertyNames() const override;

private:
    void applyLexer();

    CodeView* m_view = nullptr;
    int m_borderStyle = 1;
    bool m_colorSyntax = false;
    base::Text m_language;
};

}
