/*
 * Carries out the option letters for code editor controls, both those on the sheet and those on
 * the window; the layer decides which kind of control is meant. A letter goes first to the place
 * and state options shared through SheetStatement, and only one they decline reaches the switch
 * here. Reading, writing, searching, loading and saving text is handed to shared functions that
 * take the statement itself, and the rest mostly sets control properties by name.
 */
#include "runwindow/statements/richtext/code_editor_statements.h"

#include "runwindow/statements/richtext/text_options.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "base/number_text.h"
#include "forms/control.h"

#include <array>

namespace runwindow {

namespace {

// The editor's BorderStyle for each style number 0..5; 4 has none of its own and gives 0.
constexpr std::array<int, 6> borderStyles = { 0, 1, 2, 4, 0, 8 };

// Indexed by the language number; 0 means no language and also turns colouring off in setLanguage.
constexpr std::array<const char*, 5> languages = { "", "C/C++", "SQL", "HTML", "ASM" };

struct CodeEditorStatement : SheetStatement {
    void create()
    {
        const auto a = io.numbers(6, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        // Index 0 is the element and index 5 the border style, so the place starts at index 1.
        place(host, layer, e, *a, 1);
        // The style number is looked up, not passed on: 3 gives BorderStyle 4 and 5 gives 8. The
        // range limit keeps the index inside the table.
        setProperty(e, "BorderStyle", borderStyles[static_cast<std::size_t>(kiv::wholeInRange((*a)[5], 0, 5))]);
        zOrder(e, 0);
        // Shown last, so the editor appears with its place, border and stacking already set.
        setProperty(e, "Visible", true);
    }

    void copy()
    {
        const auto a = io.numbers(3, true);
        if (!a)
            return;
        forms::Control* target = element((*a)[0]);
        const forms::Control* source = element((*a)[1]);
        // Copying an editor onto itself changes no text, even when appending; it is only
        // refreshed.
        if (source != target) {
            const base::Text copied = textProperty(source, "Text");
            // A third number of 1 appends: a target "ab" and a source "cd" give "abcd", otherwise
            // "cd".
            setProperty(target, "Text", kiv::ClampValue((*a)[2], 0, 1) == 1 ? textProperty(target, "Text") + copied : copied);
        }
        refresh(target);
    }

    void setLanguage()
    {
        const auto a = io.numbers(2, true);
        if (!a)
            return;
        forms::Control* e = element((*a)[0]);
        const auto number = static_cast<std::size_t>(kiv::wholeInRange((*a)[1], 0, 4));
        setProperty(e, "ColorSyntax", number != 0);
        setProperty(e, "Language", languages[number]);
        refresh(e);
    }

    void focus()
    {
        // Tests in turn that the argument was read, that there is a control, and that it is shown.
        // If one fails, nothing happens and nothing is reported.
        if (const auto found = elementAlone(); found && *found && (*found)->isShownFlag()) {
            std::vector<forms::Value> none;
            forms::Value result;
            (*found)->call("SetFocus", none, result);
        }
    }

    void run(char option)
    {
        // A letter handled by the shared options ends here, so a case for it in the switch below
        // would never run.
        if (runPlaceAndState(option))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'I': writeText(*this); return;
        case 'J': copy(); return;
        case 'K': readText(*this); return;
        case 'L': replaceText(*this); return;
        case 'M': storeTextLength(*this); return;
        case 'N': findText(*this, false); return;
        case 'O': setText("SelText"); return;
        case 'P': storeText("SelText"); return;
        case 'Q': loadText(*this); return;
        case 'R': saveText(*this); return;
        case 'S':
            if (const auto found = elementAlone())
                refresh(*found);
            return;
        case 'T':
            if (const auto found = elementAlone())
                setProperty(*found, "Text", base::Text());
            return;
        case 'U': setLanguage(); return;
        case 'V':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "ExpandTabs", kiv::ClampValue((*a)[1], 0, 1) == 1);
            return;
        case 'W': focus(); return;
        default: return;
        }
    }
};

}

void execCodeEditor(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base, whose io, host and layer the methods use. The
    // object lasts for one statement, so lasting state has to live in the controls.
    CodeEditorStatement statement { { io, host, layer, layer == Layer::Sheet ? kind::CodeM : kind::FCodeM } };
    statement.run(io.option());
}

}
