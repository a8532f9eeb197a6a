// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/images/images_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/images/bitmap_statement.h"
#include "runwindow/statements/images/imagedc_statement.h"
#include "runwindow/statements/images/imagedx_statement.h"
#include "runwindow/statements/images/objet_statement.h"

namespace runwindow {

// Gives the engine one entry per image statement. Each wrapper forwards the io and host it is
// called with, so no state is kept here.
void registerImageStatements(kiv::Engine& engine)
{
    // Holds the engine by reference and is used only inside this call; the lambdas passed on
    // capture nothing, so they can outlive it.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::IMAGEDX, [](StatementIo& io, StatementHost& host) { execImageDx(io, host); });
    on(kiv::opcode::OBJET, [](StatementIo& io, StatementHost& host) { execObjet(io, host); });
    on(kiv::opcode::IMAGEDC, [](StatementIo& io, StatementHost& host) { execImageDc(io, host); });
    on(kiv::opcode::BITMAP, [](StatementIo& io, StatementHost& host) { execBitmap(io, host); });
}

}
