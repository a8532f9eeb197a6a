/*
 * Runs one option letter of an input-box statement on the control kind that belongs to its layer.
 * execInputBox builds the statement and run hands most letters to the shared SheetStatement
 * helpers. The letters handled here read their arguments through io first and change nothing when
 * that fails; an unknown letter does nothing.
 */
#include "runwindow/statements/text/input_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

namespace {

struct InputBox : SheetStatement {
    void run(char option)
    {
        switch (option) {
        case 'A': createTextBox(); return;
        case 'B': setNonZero("Visible"); return;
        case 'C': setZOrder(); return;
        case 'D': placeElement(); return;
        case 'E': storeElementPlace(); return;
        case 'F': setText("Text"); return;
        case 'G': storeText("Text"); return;
        case 'H':
            if (const auto a = io.numbers(2, false)) {
                // The fixed boxes round their element number; the sheet boxes truncate it.
                const double n = layer == Layer::Fixed ? rounded((*a)[0]) : truncated((*a)[0]);
                setProperty(element(n), "Text", io.numberShown((*a)[1]));
            }
            return;
        case 'I':
            if (const auto box = elementAlone())
                io.storeNumber(base::leadingNumber(trimSpaces(textProperty(*box, "Text")), kiv::TextNumber));
            return;
        case 'J': storeShown(); return;
        case 'K': setColour(); return;
        case 'L': setFont(); return;
        case 'M': bindTag(); return;
        case 'N': storeTag(); return;
        case 'O': runTagWhenSet(); return;
        case 'P': findByVisibility(); return;
        case 'Q': setNonZero("Enabled"); return;
        case 'R':
            if (const auto a = io.numbers(2, true))
                setProperty(element((*a)[0]), "PasswordChar", (*a)[1] != 0 ? "*" : "");
            return;
        case 'S': setClamped("MaxLength", 65535); return;
        default: return;
        }
    }
};

}

void execInputBox(StatementIo& io, StatementHost& host, Layer layer)
{
    // The inner braces fill the SheetStatement base in its member order: io, host, layer, kind.
    InputBox box { { io, host, layer, layer == Layer::Sheet ? kind::Saisie : kind::SSaisie } };
    box.run(io.option());
}

}
