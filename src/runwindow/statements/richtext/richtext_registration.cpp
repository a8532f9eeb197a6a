// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/richtext/richtext_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/richtext/autodoc_statement.h"
#include "runwindow/statements/richtext/code_editor_statements.h"
#include "runwindow/statements/richtext/rich_text_box_statements.h"
#include "runwindow/statements/richtext/rtf_statement.h"

namespace runwindow {

void registerRichTextStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::EDITEUR, [](StatementIo& io, StatementHost& w) { execRichTextBox(io, w, Layer::Sheet); });
    on(kiv::opcode::FEDITEUR, [](StatementIo& io, StatementHost& w) { execRichTextBox(io, w, Layer::Fixed); });
    on(kiv::opcode::RTF, [](StatementIo& io, StatementHost& w) { execRtf(io, w); });
    on(kiv::opcode::SCRIPT, [](StatementIo& io, StatementHost& w) { execCodeEditor(io, w, Layer::Sheet); });
    on(kiv::opcode::FSCRIPT, [](StatementIo& io, StatementHost& w) { execCodeEditor(io, w, Layer::Fixed); });
    on(kiv::opcode::AUTODOC, [](StatementIo& io, StatementHost& w) { execAutodoc(io, w); });
}

}
