// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/buttons/buttons_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/buttons/button_statements.h"
#include "runwindow/statements/buttons/checkbox_statements.h"
#include "runwindow/statements/buttons/frame_statements.h"
#include "runwindow/statements/buttons/menu_toolbar_statements.h"
#include "runwindow/statements/buttons/panel_statements.h"
#include "runwindow/statements/buttons/tab_strip_statements.h"
#include "runwindow/statements/buttons/toolbar_statements.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// A click on a toolbar's button, a menu toolbar's entry chosen and a click on a tab strip; their
// other events run nothing.
bool toolbarEvent(StatementHost& host, forms::Control& toolbar, int kind, const forms::Event& event)
{
    if (event.name == "ButtonClick")
        toolbarButtonClicked(host, kind, toolbar, event);
    return true;
}

bool menuToolbarEvent(StatementHost& host, forms::Control& toolbar, int, const forms::Event& event)
{
    if (event.name == "ButtonMenuClick")
        menuToolbarEntryChosen(host, toolbar, event);
    return true;
}

bool tabStripEvent(StatementHost& host, forms::Control& strip, int kind, const forms::Event& event)
{
    if (event.name == "Click")
        tabStripClicked(host, kind, strip);
    return true;
}

}

void registerButtonStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::COMMANDE, [](StatementIo& io, StatementHost& host) { execButton(io, host, Layer::Sheet); });
    on(kiv::opcode::FCOMMANDE, [](StatementIo& io, StatementHost& host) { execButton(io, host, Layer::Fixed); });
    on(kiv::opcode::ONGLET, [](StatementIo& io, StatementHost& host) { execTabStrip(io, host, Layer::Sheet); });
    on(kiv::opcode::FONGLET, [](StatementIo& io, StatementHost& host) { execTabStrip(io, host, Layer::Fixed); });
    on(kiv::opcode::FRAME, [](StatementIo& io, StatementHost& host) { execFrame(io, host, Layer::Sheet); });
    on(kiv::opcode::FFRAME, [](StatementIo& io, StatementHost& host) { execFrame(io, host, Layer::Fixed); });
    on(kiv::opcode::BORDURE, [](StatementIo& io, StatementHost& host) { execPanel(io, host, Layer::Sheet); });
    on(kiv::opcode::FBORDURE, [](StatementIo& io, StatementHost& host) { execPanel(io, host, Layer::Fixed); });
    on(kiv::opcode::ICONE, [](StatementIo& io, StatementHost& host) { execToolbar(io, host, Layer::Sheet); });
    on(kiv::opcode::FICONE, [](StatementIo& io, StatementHost& host) { execToolbar(io, host, Layer::Fixed); });
    on(kiv::opcode::ICONEX, [](StatementIo& io, StatementHost& host) { execMenuToolbar(io, host, Layer::Sheet); });
    on(kiv::opcode::FICONEX, [](StatementIo& io, StatementHost& host) { execMenuToolbar(io, host, Layer::Fixed); });
    on(kiv::opcode::CASE, [](StatementIo& io, StatementHost& host) { execChoice(io, host, ChoiceKind::CheckBox, Layer::Sheet); });
    on(kiv::opcode::FCASE, [](StatementIo& io, StatementHost& host) { execChoice(io, host, ChoiceKind::CheckBox, Layer::Fixed); });
    on(kiv::opcode::OPTION, [](StatementIo& io, StatementHost& host) { execChoice(io, host, ChoiceKind::OptionButton, Layer::Sheet); });
    on(kiv::opcode::FOPTION, [](StatementIo& io, StatementHost& host) { execChoice(io, host, ChoiceKind::OptionButton, Layer::Fixed); });
}

void registerButtonEvents(ControlEventHandlers& handlers)
{
    handlers.on(kind::Toolb, toolbarEvent);
    handlers.on(kind::fToolb, toolbarEvent);
    handlers.on(kind::LToolb, menuToolbarEvent);
    handlers.on(kind::LLToolb, menuToolbarEvent);
    for (int kind = 0; kind < controlKindCount; ++kind)
        if (controlKindInfo(kind)->controlClass == ControlClass::TabStrip)
            handlers.on(kind, tabStripEvent);
}

}
