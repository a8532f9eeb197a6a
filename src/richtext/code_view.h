#pragma once

// The editing view of a code editor. It comes from the code view module
// (libcode_view.so), which alone links QScintilla and is loaded when the first
// code editor is made.

#include "base/text_encoding.h"

#include <QString>

class QFont;
class QWidget;

namespace richtext {

class CodeView {
public:
    virtual ~CodeView() = default;

    // The view's widget, owned by its parent.
    virtual QWidget* widget() = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString selectedText() const = 0;
    virtual void replaceSelectedText(const QString& text) = 0;
    virtual void setFramed(bool framed) = 0;
    virtual bool indentsWithTabs() const = 0;
    virtual void setIndentsWithTabs(bool tabs) = 0;
    // Colours the syntax of language ("C/C++", "SQL", "HTML" or "ASM") in font; any other colours nothing.
    virtual void colourSyntax(const base::Text& language, const QFont& font) = 0;
};

// The module's entry: a view in parent.
inline constexpr const char* CodeViewModule = "libcode_view.so";
inline constexpr const char* CodeViewEntry = "qaros_create_code_view";
using CodeViewFunction = CodeView*(QWidget* parent);

}
