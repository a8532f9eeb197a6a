// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/views/views_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/views/grid_statements.h"
#include "runwindow/statements/views/icon_view_statements.h"
#include "runwindow/statements/views/list_view_statements.h"
#include "runwindow/statements/views/toolbox_bar_statements.h"
#include "runwindow/statements/views/tree_statements.h"

#include "forms/control.h"

namespace runwindow {

namespace {

// A click on a tree runs the tree's or its selected node's procedure; a click on a toolbox bar's
// bar or item runs its procedure. Their other events run nothing.
bool treeEvent(StatementHost& host, forms::Control& tree, int kind, const forms::Event& event)
{
    // The tag is worked out when the click arrives, so the node tag mode and the selection that
    // count are those of that moment.
    if (event.name == "Click")
        host.runTagProcedure(treeClickTag(host, kind, tree));
    // Also returned for the events that ran nothing.
    return true;
}

bool toolboxBarEvent(StatementHost& host, forms::Control& bar, int kind, const forms::Event& event)
{
    // Both names go to one function with the whole event, from which it can tell a click on the
    // bar from one on an item.
    if (event.name == "BarClick" || event.name == "ItemClick")
        toolboxBarClicked(host, kind, bar, event);
    return true;
}

}

// Ties each opcode to a function that runs its statement. A statement and its F twin share one
// exec function and differ in the layer passed: Sheet for the plain name, Fixed for the F name. A
// new pair needs both lines, as nothing derives one from the other.
void registerViewStatements(kiv::Engine& engine)
{
    // This helper holds the engine by reference and lives for this call alone. The lambdas given
    // to it capture nothing: the io and host they work on arrive anew with each statement.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::COLLECTION, [](StatementIo& io, StatementHost& host) { execTreeView(io, host, Layer::Sheet); });
    on(kiv::opcode::FCOLLECTION, [](StatementIo& io, StatementHost& host) { execTreeView(io, host, Layer::Fixed); });
    on(kiv::opcode::CLASSEUR, [](StatementIo& io, StatementHost& host) { execListView(io, host, Layer::Sheet); });
    on(kiv::opcode::BARRE, [](StatementIo& io, StatementHost& host) { execToolboxBar(io, host, Layer::Sheet); });
    on(kiv::opcode::FBARRE, [](StatementIo& io, StatementHost& host) { execToolboxBar(io, host, Layer::Fixed); });
    on(kiv::opcode::FCLASSEUR, [](StatementIo& io, StatementHost& host) { execListView(io, host, Layer::Fixed); });
    on(kiv::opcode::BUREAU, [](StatementIo& io, StatementHost& host) { execIconView(io, host, Layer::Sheet); });
    on(kiv::opcode::FBUREAU, [](StatementIo& io, StatementHost& host) { execIconView(io, host, Layer::Fixed); });
    on(kiv::opcode::GRILLE, [](StatementIo& io, StatementHost& host) { execGrid(io, host, Layer::Sheet); });
    on(kiv::opcode::FGRILLE, [](StatementIo& io, StatementHost& host) { execGrid(io, host, Layer::Fixed); });
}

// One handler serves both kinds of a pair, because the kind comes in as a parameter; treeEvent
// passes it on so that the tag mode is read from the right side array.
void registerViewEvents(ControlEventHandlers& handlers)
{
    handlers.on(kind::Tree, treeEvent);
    handlers.on(kind::FTree, treeEvent);
    handlers.on(kind::ListB, toolboxBarEvent);
    handlers.on(kind::FlistB, toolboxBarEvent);
}

}
