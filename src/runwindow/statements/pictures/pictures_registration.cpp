// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/pictures/pictures_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/control_event_handlers.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/pictures/album_statement.h"
#include "runwindow/statements/pictures/animation_statement.h"
#include "runwindow/statements/pictures/animegif_statement.h"
#include "runwindow/statements/pictures/card_game.h"
#include "runwindow/statements/pictures/cartes_statement.h"
#include "runwindow/statements/pictures/image_statement.h"
#include "runwindow/statements/pictures/imagebase_statement.h"
#include "runwindow/statements/pictures/imagex_statement.h"
#include "runwindow/statements/pictures/imprimer_statement.h"
#include "runwindow/statements/pictures/objetx_statement.h"
#include "runwindow/statements/pictures/picture_events.h"
#include "runwindow/statements/pictures/strimage_statement.h"
#include "runwindow/statements/pictures/transimg_statement.h"
#include "runwindow/statements/pictures/video_statement.h"
#include "runwindow/statements/pictures/vignette_statement.h"

namespace runwindow {

// Ties each picture opcode to the function that carries it out. The small lambdas bring these
// functions to one shape, fixing the extra flag where one function serves two opcodes. Two run
// resources reset the JPEG quality and the card game.
void registerPictureStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(kiv::opcode::IMAGE, [](StatementIo& io, StatementHost& host) { execImage(io, host); });
    on(kiv::opcode::OBJETX, [](StatementIo& io, StatementHost& host) { execObjetX(io, host); });
    on(kiv::opcode::IMAGEX, [](StatementIo& io, StatementHost& host) { execImageX(io, host); });
    on(kiv::opcode::VIGNETTE, [](StatementIo& io, StatementHost& host) { execVignette(io, host); });
    // The flag is StrImage's fixed: false reads a viewer number as the first operand and shifts
    // places by the page offset, true takes viewer 0 and does neither.
    on(kiv::opcode::STRIMAGE, [](StatementIo& io, StatementHost& host) { execStrImage(io, host, false); });
    on(kiv::opcode::FSTRIMAGE, [](StatementIo& io, StatementHost& host) { execStrImage(io, host, true); });
    on(kiv::opcode::ALBUM, [](StatementIo& io, StatementHost& host) { execAlbum(io, host, false); });
    on(kiv::opcode::FALBUM, [](StatementIo& io, StatementHost& host) { execAlbum(io, host, true); });
    on(kiv::opcode::ANIMEGIF, [](StatementIo& io, StatementHost& host) { execAnimeGif(io, host, false); });
    on(kiv::opcode::FANIMEGIF, [](StatementIo& io, StatementHost& host) { execAnimeGif(io, host, true); });
    on(kiv::opcode::ANIMATION, [](StatementIo& io, StatementHost& host) { execAnimation(io, host, false); });
    on(kiv::opcode::FANIMATION, [](StatementIo& io, StatementHost& host) { execAnimation(io, host, true); });
    on(kiv::opcode::VIDEO, [](StatementIo& io, StatementHost& host) { execVideo(io, host); });
    on(kiv::opcode::TRANSIMG, [](StatementIo& io, StatementHost& host) { execTransimg(io, host); });
    // The quality is kept outside the statement, so without this reset to 75 it would hold its
    // last value from run to run.
    engine.registerRunResource({ [] { transimgJpegQuality() = 75; }, {}, {} });
    // No reset goes with this one, as the lines kept by printerWrapLines() are to outlive the run.
    on(kiv::opcode::IMPRIMER, [](StatementIo& io, StatementHost& host) { execImprimer(io, host); });
    on(kiv::opcode::CARTES, [](StatementIo& io, StatementHost& host) { execCartes(io, host); });
    // cardGame() likewise holds its state outside any single statement, so it gets a reset of its
    // own.
    engine.registerRunResource({ [] { cardGame().reset(); }, {}, {} });
    on(kiv::opcode::IMAGEBASE, [](StatementIo& io, StatementHost& host) { execImageBase(io, host); });
}

// The two control handlers answer differently: imageObjectEvent returns false for events other
// than a move or a release, leaving them to the object's class, while thumbnailEvent returns true
// for every event.
void registerPictureEvents(ControlEventHandlers& handlers)
{
    handlers.on(kind::Obimage, imageObjectEvent);
    handlers.on(kind::Vignette, thumbnailEvent);
    // One handler serves frames, sheet and window; the target number passed with the event tells
    // them apart.
    handlers.onMouse(surfaceMouseEvent);
}

}
