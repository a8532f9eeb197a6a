// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/drawing/drawing_registration.h"

#include "base/opcodes.h"
#include "gfx/fractal_renderer.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/drawing/clipboard_statement.h"
#include "runwindow/statements/drawing/coordinate_statements.h"
#include "runwindow/statements/drawing/couleur_statement.h"
#include "runwindow/statements/drawing/degrade_statement.h"
#include "runwindow/statements/drawing/dessine_statement.h"
#include "runwindow/statements/drawing/ecrire_statement.h"
#include "runwindow/statements/drawing/filtre_statement.h"
#include "runwindow/statements/drawing/fractale_statement.h"
#include "runwindow/statements/drawing/framed_caption_statement.h"
#include "runwindow/statements/drawing/gdicoord_statement.h"
#include "runwindow/statements/drawing/gdiplus_statement.h"
#include "runwindow/statements/drawing/graphique_statement.h"
#include "runwindow/statements/drawing/jaugex_statement.h"
#include "runwindow/statements/drawing/line_statements.h"
#include "runwindow/statements/drawing/polygone_statement.h"
#include "runwindow/statements/drawing/shape_statements.h"
#include "runwindow/statements/drawing/souris_statement.h"

namespace runwindow {

void registerDrawingStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::LIGNE, [](StatementIo& io, StatementHost& w) { execLine(io, w, Layer::Sheet); });
    on(kiv::opcode::FLIGNE, [](StatementIo& io, StatementHost& w) { execLine(io, w, Layer::Fixed); });
    on(kiv::opcode::CADRE, [](StatementIo& io, StatementHost& w) { execShape(io, w, Layer::Sheet); });
    on(kiv::opcode::FCADRE, [](StatementIo& io, StatementHost& w) { execShape(io, w, Layer::Fixed); });
    on(kiv::opcode::DESSINE, [](StatementIo& io, StatementHost& w) { execDessine(io, w); });
    on(kiv::opcode::POLYGONE, [](StatementIo& io, StatementHost& w) { execPolygone(io, w); });
    on(kiv::opcode::DEGRADE, [](StatementIo& io, StatementHost& w) { execDegrade(io, w); });
    on(kiv::opcode::COULEUR, [](StatementIo& io, StatementHost& w) { execCouleur(io, w); });
    on(kiv::opcode::MODECOORD, [](StatementIo& io, StatementHost& w) { execModeCoord(io, w); });
    on(kiv::opcode::QUADRILLAGE, [](StatementIo& io, StatementHost& w) { execQuadrillage(io, w); });
    on(kiv::opcode::ECRIRE, [](StatementIo& io, StatementHost& w) { execEcrire(io, w); });
    on(kiv::opcode::GDICOORD, [](StatementIo& io, StatementHost& w) { execGdiCoord(io, w); });
    on(kiv::opcode::GDIPLUS, [](StatementIo& io, StatementHost& w) { execGdiPlus(io, w); });
    on(kiv::opcode::FRACTALE, [](StatementIo& io, StatementHost& w) { execFractale(io, w); });
    engine.registerRunResource({ [] { fractalParams().resetDefaults(); }, [] { fractalParams().resetDefaults(); }, {} });
    on(kiv::opcode::JAUGEX, [](StatementIo& io, StatementHost& w) { execJaugex(io, w); });
    on(kiv::opcode::CLIPBOARD, [](StatementIo& io, StatementHost& w) { execClipboard(io, w); });
    on(kiv::opcode::SOURIS, [](StatementIo& io, StatementHost& w) { execSouris(io, w); });
    on(kiv::opcode::FILTRE, [](StatementIo& io, StatementHost& w) { execFiltre(io, w); });
    on(kiv::opcode::GRAPHIQUE, [](StatementIo& io, StatementHost& w) { execGraphique(io, w); });
    on(kiv::opcode::VIRTUEL, [](StatementIo& io, StatementHost& w) { execVirtuel(io, w); });
    engine.registerRunResource({ [] { framedCaptions().font = CaptionFont {}; }, {}, {} });
}

}
