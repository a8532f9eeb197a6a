// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/buttons/buttons_registration.h"

#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/buttons/button_statements.h"
#include "runwindow/statements/buttons/checkbox_statements.h"
#include "runwindow/statements/buttons/frame_statements.h"
#include "runwindow/statements/buttons/menu_toolbar_statements.h"
#include "runwindow/statements/buttons/panel_statements.h"
#include "runwindow/statements/buttons/tab_strip_statements.h"
#include "runwindow/statements/buttons/toolbar_statements.h"

namespace runwindow {

void registerButtonStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(opcodeCOMMANDE, [](StatementIo& io, StatementHost& w) { execButton(io, w, Layer::Sheet); });
    on(opcodeFCOMMANDE, [](StatementIo& io, StatementHost& w) { execButton(io, w, Layer::Fixed); });
    on(opcodeONGLET, [](StatementIo& io, StatementHost& w) { execTabStrip(io, w, Layer::Sheet); });
    on(opcodeFONGLET, [](StatementIo& io, StatementHost& w) { execTabStrip(io, w, Layer::Fixed); });
    on(opcodeFRAME, [](StatementIo& io, StatementHost& w) { execFrame(io, w, Layer::Sheet); });
    on(opcodeFFRAME, [](StatementIo& io, StatementHost& w) { execFrame(io, w, Layer::Fixed); });
    on(opcodeBORDURE, [](StatementIo& io, StatementHost& w) { execPanel(io, w, Layer::Sheet); });
    on(opcodeFBORDURE, [](StatementIo& io, StatementHost& w) { execPanel(io, w, Layer::Fixed); });
    on(opcodeICONE, [](StatementIo& io, StatementHost& w) { execToolbar(io, w, Layer::Sheet); });
    on(opcodeFICONE, [](StatementIo& io, StatementHost& w) { execToolbar(io, w, Layer::Fixed); });
    on(opcodeICONEX, [](StatementIo& io, StatementHost& w) { execMenuToolbar(io, w, Layer::Sheet); });
    on(opcodeFICONEX, [](StatementIo& io, StatementHost& w) { execMenuToolbar(io, w, Layer::Fixed); });
    on(opcodeCASE, [](StatementIo& io, StatementHost& w) { execChoice(io, w, ChoiceKind::CheckBox, Layer::Sheet); });
    on(opcodeFCASE, [](StatementIo& io, StatementHost& w) { execChoice(io, w, ChoiceKind::CheckBox, Layer::Fixed); });
    on(opcodeOPTION, [](StatementIo& io, StatementHost& w) { execChoice(io, w, ChoiceKind::OptionButton, Layer::Sheet); });
    on(opcodeFOPTION, [](StatementIo& io, StatementHost& w) { execChoice(io, w, ChoiceKind::OptionButton, Layer::Fixed); });
}

}
