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
    on(opcodeCOMMANDE, [](StatementIo& io, RunWindow& w) { execButton(io, w, Layer::Sheet); });
    on(opcodeFCOMMANDE, [](StatementIo& io, RunWindow& w) { execButton(io, w, Layer::Fixed); });
    on(opcodeONGLET, [](StatementIo& io, RunWindow& w) { execTabStrip(io, w, Layer::Sheet); });
    on(opcodeFONGLET, [](StatementIo& io, RunWindow& w) { execTabStrip(io, w, Layer::Fixed); });
    on(opcodeFRAME, [](StatementIo& io, RunWindow& w) { execFrame(io, w, Layer::Sheet); });
    on(opcodeFFRAME, [](StatementIo& io, RunWindow& w) { execFrame(io, w, Layer::Fixed); });
    on(opcodeBORDURE, [](StatementIo& io, RunWindow& w) { execPanel(io, w, Layer::Sheet); });
    on(opcodeFBORDURE, [](StatementIo& io, RunWindow& w) { execPanel(io, w, Layer::Fixed); });
    on(opcodeICONE, [](StatementIo& io, RunWindow& w) { execToolbar(io, w, Layer::Sheet); });
    on(opcodeFICONE, [](StatementIo& io, RunWindow& w) { execToolbar(io, w, Layer::Fixed); });
    on(opcodeICONEX, [](StatementIo& io, RunWindow& w) { execMenuToolbar(io, w, Layer::Sheet); });
    on(opcodeFICONEX, [](StatementIo& io, RunWindow& w) { execMenuToolbar(io, w, Layer::Fixed); });
    on(opcodeCASE, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::CheckBox, Layer::Sheet); });
    on(opcodeFCASE, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::CheckBox, Layer::Fixed); });
    on(opcodeOPTION, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::OptionButton, Layer::Sheet); });
    on(opcodeFOPTION, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::OptionButton, Layer::Fixed); });
}

}
