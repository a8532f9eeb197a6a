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

// Runs at engine set-up and binds six opcodes. The sheet and window forms of a statement share one
// handler, told apart only by the Layer argument. RTF gets no Layer here because its script
// operands carry the layer number.
void registerRichTextStatements(kiv::Engine& engine)
{
    // Captures the engine by reference, which holds because the helper is used only within this
    // call.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::EDITEUR, [](StatementIo& io, StatementHost& host) { execRichTextBox(io, host, Layer::Sheet); });
    on(kiv::opcode::FEDITEUR, [](StatementIo& io, StatementHost& host) { execRichTextBox(io, host, Layer::Fixed); });
    on(kiv::opcode::RTF, [](StatementIo& io, StatementHost& host) { execRtf(io, host); });
    // SCRIPT and FSCRIPT pair up like EDITEUR and FEDITEUR: Sheet first, Fixed second.
    on(kiv::opcode::SCRIPT, [](StatementIo& io, StatementHost& host) { execCodeEditor(io, host, Layer::Sheet); });
    on(kiv::opcode::FSCRIPT, [](StatementIo& io, StatementHost& host) { execCodeEditor(io, host, Layer::Fixed); });
    on(kiv::opcode::AUTODOC, [](StatementIo& io, StatementHost& host) { execAutodoc(io, host); });
}

}
