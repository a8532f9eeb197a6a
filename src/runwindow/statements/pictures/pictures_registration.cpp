// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/pictures/pictures_registration.h"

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
#include "runwindow/statements/pictures/strimage_statement.h"
#include "runwindow/statements/pictures/transimg_statement.h"
#include "runwindow/statements/pictures/video_statement.h"
#include "runwindow/statements/pictures/vignette_statement.h"

namespace runwindow {

void registerPictureStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(opcodeIMAGE, [](StatementIo& io, StatementHost& w) { execImage(io, w); });
    on(opcodeOBJETX, [](StatementIo& io, StatementHost& w) { execObjetX(io, w); });
    on(opcodeIMAGEX, [](StatementIo& io, StatementHost& w) { execImageX(io, w); });
    on(opcodeVIGNETTE, [](StatementIo& io, StatementHost& w) { execVignette(io, w); });
    on(opcodeSTRIMAGE, [](StatementIo& io, StatementHost& w) { execStrImage(io, w, false); });
    on(opcodeFSTRIMAGE, [](StatementIo& io, StatementHost& w) { execStrImage(io, w, true); });
    on(opcodeALBUM, [](StatementIo& io, StatementHost& w) { execAlbum(io, w, false); });
    on(opcodeFALBUM, [](StatementIo& io, StatementHost& w) { execAlbum(io, w, true); });
    on(opcodeANIMEGIF, [](StatementIo& io, StatementHost& w) { execAnimeGif(io, w, false); });
    on(opcodeFANIMEGIF, [](StatementIo& io, StatementHost& w) { execAnimeGif(io, w, true); });
    on(opcodeANIMATION, [](StatementIo& io, StatementHost& w) { execAnimation(io, w, false); });
    on(opcodeFANIMATION, [](StatementIo& io, StatementHost& w) { execAnimation(io, w, true); });
    on(opcodeVIDEO, [](StatementIo& io, StatementHost& w) { execVideo(io, w); });
    on(opcodeTRANSIMG, [](StatementIo& io, StatementHost& w) { execTransimg(io, w); });
    engine.registerRunResource({ [] { transimgJpegQuality() = 75; }, {}, {} });
    on(opcodeIMPRIMER, [](StatementIo& io, StatementHost& w) { execImprimer(io, w); });
    on(opcodeCARTES, [](StatementIo& io, StatementHost& w) { execCartes(io, w); });
    engine.registerRunResource({ [] { cardGame().reset(); }, {}, {} });
    on(opcodeIMAGEBASE, [](StatementIo& io, StatementHost& w) { execImageBase(io, w); });
}

}
