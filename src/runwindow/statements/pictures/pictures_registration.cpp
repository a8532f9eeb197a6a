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
    on(opcodeIMAGE, [](StatementIo& io, RunWindow& w) { execImage(io, w); });
    on(opcodeOBJETX, [](StatementIo& io, RunWindow& w) { execObjetX(io, w); });
    on(opcodeIMAGEX, [](StatementIo& io, RunWindow& w) { execImageX(io, w); });
    on(opcodeVIGNETTE, [](StatementIo& io, RunWindow& w) { execVignette(io, w); });
    on(opcodeSTRIMAGE, [](StatementIo& io, RunWindow& w) { execStrImage(io, w, false); });
    on(opcodeFSTRIMAGE, [](StatementIo& io, RunWindow& w) { execStrImage(io, w, true); });
    on(opcodeALBUM, [](StatementIo& io, RunWindow& w) { execAlbum(io, w, false); });
    on(opcodeFALBUM, [](StatementIo& io, RunWindow& w) { execAlbum(io, w, true); });
    on(opcodeANIMEGIF, [](StatementIo& io, RunWindow& w) { execAnimeGif(io, w, false); });
    on(opcodeFANIMEGIF, [](StatementIo& io, RunWindow& w) { execAnimeGif(io, w, true); });
    on(opcodeANIMATION, [](StatementIo& io, RunWindow& w) { execAnimation(io, w, false); });
    on(opcodeFANIMATION, [](StatementIo& io, RunWindow& w) { execAnimation(io, w, true); });
    on(opcodeVIDEO, [](StatementIo& io, RunWindow& w) { execVideo(io, w); });
    on(opcodeTRANSIMG, [](StatementIo& io, RunWindow& w) { execTransimg(io, w); });
    engine.registerRunResource({ [] { transimgJpegQuality() = 75; }, {}, {} });
    on(opcodeIMPRIMER, [](StatementIo& io, RunWindow& w) { execImprimer(io, w); });
    on(opcodeCARTES, [](StatementIo& io, RunWindow& w) { execCartes(io, w); });
    engine.registerRunResource({ [] { cardGame().reset(); }, {}, {} });
    on(opcodeIMAGEBASE, [](StatementIo& io, RunWindow& w) { execImageBase(io, w); });
}

}
