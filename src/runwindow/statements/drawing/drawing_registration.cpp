// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/drawing/drawing_registration.h"

#include "base/opcodes.h"
#include "gfx/fractal_renderer.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/statement_host.h"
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

#include "forms/control.h"

namespace runwindow {

namespace {

// A point of a chart selected; a chart's other events run nothing.
bool chartEvent(StatementHost& host, forms::Control& chart, int, const forms::Event& event)
{
    // The size is tested first because both arguments are read by position; a selection event
    // carrying fewer than two is passed over like any other event.
    if (event.name == "PointSelected" && event.args.size() >= 2)
        chartPointSelected(host, chart, event.args[0].toInt(), event.args[1].toInt());
    // The answer is the same for a handled selection and for an event that was ignored.
    return true;
}

}

// Binds each drawing opcode to the function that runs it. The functions take different arguments,
// so each lambda brings one to the common shape of an io and a host, and captures nothing. An
// opcode left out here gets no handler from this function, however complete its statement may be.
void registerDrawingStatements(kiv::Engine& engine)
{
    // Holds the engine by reference, which is sound because the helper is used up within this call
    // and is not stored.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    // LIGNE and FLIGNE share execLine, as CADRE and FCADRE share execShape below; the layer
    // argument alone tells them apart, so a change in the shared function reaches both opcodes.
    on(kiv::opcode::LIGNE, [](StatementIo& io, StatementHost& host) { execLine(io, host, Layer::Sheet); });
    on(kiv::opcode::FLIGNE, [](StatementIo& io, StatementHost& host) { execLine(io, host, Layer::Fixed); });
    on(kiv::opcode::CADRE, [](StatementIo& io, StatementHost& host) { execShape(io, host, Layer::Sheet); });
    on(kiv::opcode::FCADRE, [](StatementIo& io, StatementHost& host) { execShape(io, host, Layer::Fixed); });
    on(kiv::opcode::DESSINE, [](StatementIo& io, StatementHost& host) { execDessine(io, host); });
    on(kiv::opcode::POLYGONE, [](StatementIo& io, StatementHost& host) { execPolygone(io, host); });
    on(kiv::opcode::DEGRADE, [](StatementIo& io, StatementHost& host) { execDegrade(io, host); });
    on(kiv::opcode::COULEUR, [](StatementIo& io, StatementHost& host) { execCouleur(io, host); });
    on(kiv::opcode::MODECOORD, [](StatementIo& io, StatementHost& host) { execModeCoord(io, host); });
    on(kiv::opcode::QUADRILLAGE, [](StatementIo& io, StatementHost& host) { execQuadrillage(io, host); });
    on(kiv::opcode::ECRIRE, [](StatementIo& io, StatementHost& host) { execEcrire(io, host); });
    on(kiv::opcode::GDICOORD, [](StatementIo& io, StatementHost& host) { execGdiCoord(io, host); });
    on(kiv::opcode::GDIPLUS, [](StatementIo& io, StatementHost& host) { execGdiPlus(io, host); });
    on(kiv::opcode::FRACTALE, [](StatementIo& io, StatementHost& host) { execFractale(io, host); });
    // The fractal parameters are reached without a host, so they are not part of the run's
    // DrawingState and need resetting by hooks of their own. Two of the three slots do the same
    // reset; the third is left empty.
    engine.registerRunResource({ [] { fractalParams().resetDefaults(); }, [] { fractalParams().resetDefaults(); }, {} });
    on(kiv::opcode::JAUGEX, [](StatementIo& io, StatementHost& host) { execJaugex(io, host); });
    on(kiv::opcode::CLIPBOARD, [](StatementIo& io, StatementHost& host) { execClipboard(io, host); });
    on(kiv::opcode::SOURIS, [](StatementIo& io, StatementHost& host) { execSouris(io, host); });
    on(kiv::opcode::FILTRE, [](StatementIo& io, StatementHost& host) { execFiltre(io, host); });
    on(kiv::opcode::GRAPHIQUE, [](StatementIo& io, StatementHost& host) { execGraphique(io, host); });
    on(kiv::opcode::VIRTUEL, [](StatementIo& io, StatementHost& host) { execVirtuel(io, host); });
    // Puts back the caption font alone; whatever else framedCaptions() holds is not touched by
    // this hook.
    engine.registerRunResource({ [] { framedCaptions().font = CaptionFont {}; }, {}, {} });
}

// Selects by control class instead of naming kinds, so another kind whose class is Chart gets the
// handler without a change here. Kinds of other classes are left as they were.
void registerDrawingEvents(ControlEventHandlers& handlers)
{
    for (int kind = 0; kind < controlKindCount; ++kind)
        if (controlKindInfo(kind)->controlClass == ControlClass::Chart)
            handlers.on(kind, chartEvent);
}

}
