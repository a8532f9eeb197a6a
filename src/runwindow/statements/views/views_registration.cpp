// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/views/views_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/views/grid_statements.h"
#include "runwindow/statements/views/icon_view_statements.h"
#include "runwindow/statements/views/list_view_statements.h"
#include "runwindow/statements/views/toolbox_bar_statements.h"
#include "runwindow/statements/views/tree_statements.h"

namespace runwindow {

void registerViewStatements(kiv::Engine& engine)
{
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

}
