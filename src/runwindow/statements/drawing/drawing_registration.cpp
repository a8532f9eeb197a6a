// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/drawing/drawing_registration.h"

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
    on(opcodeLIGNE, [](StatementIo& io, StatementHost& w) { execLine(io, w, Layer::Sheet); });
    on(opcodeFLIGNE, [](StatementIo& io, StatementHost& w) { execLine(io, w, Layer::Fixed); });
    on(opcodeCADRE, [](StatementIo& io, StatementHost& w) { execShape(io, w, Layer::Sheet); });
    on(opcodeFCADRE, [](StatementIo& io, StatementHost& w) { execShape(io, w, Layer::Fixed); });
    on(opcodeDESSINE, [](StatementIo& io, StatementHost& w) { execDessine(io, w); });
    on(opcodePOLYGONE, [](StatementIo& io, StatementHost& w) { execPolygone(io, w); });
    on(opcodeDEGRADE, [](StatementIo& io, StatementHost& w) { execDegrade(io, w); });
    on(opcodeCOULEUR, [](StatementIo& io, StatementHost& w) { execCouleur(io, w); });
    on(opcodeMODECOORD, [](StatementIo& io, StatementHost& w) { execModeCoord(io, w); });
    on(opcodeQUADRILLAGE, [](StatementIo& io, StatementHost& w) { execQuadrillage(io, w); });
    on(opcodeECRIRE, [](StatementIo& io, StatementHost& w) { execEcrire(io, w); });
    on(opcodeGDICOORD, [](StatementIo& io, StatementHost& w) { execGdiCoord(io, w); });
    on(opcodeGDIPLUS, [](StatementIo& io, StatementHost& w) { execGdiPlus(io, w); });
    on(opcodeFRACTALE, [](StatementIo& io, StatementHost& w) { execFractale(io, w); });
    engine.registerRunResource({ [] { fractalParams().resetDefaults(); }, [] { fractalParams().resetDefaults(); }, {} });
    on(opcodeJAUGEX, [](StatementIo& io, StatementHost& w) { execJaugex(io, w); });
    on(opcodeCLIPBOARD, [](StatementIo& io, StatementHost& w) { execClipboard(io, w); });
    on(opcodeSOURIS, [](StatementIo& io, StatementHost& w) { execSouris(io, w); });
    on(opcodeFILTRE, [](StatementIo& io, StatementHost& w) { execFiltre(io, w); });
    on(opcodeGRAPHIQUE, [](StatementIo& io, StatementHost& w) { execGraphique(io, w); });
    on(opcodeVIRTUEL, [](StatementIo& io, StatementHost& w) { execVirtuel(io, w); });
    engine.registerRunResource({ [] { framedCaptions().font = CaptionFont {}; }, {}, {} });
}

}
