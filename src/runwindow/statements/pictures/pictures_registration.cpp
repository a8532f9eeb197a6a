// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/pictures/pictures_registration.h"

#include "base/opcodes.h"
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
    on(kiv::opcode::IMAGE, [](StatementIo& io, StatementHost& w) { execImage(io, w); });
    on(kiv::opcode::OBJETX, [](StatementIo& io, StatementHost& w) { execObjetX(io, w); });
    on(kiv::opcode::IMAGEX, [](StatementIo& io, StatementHost& w) { execImageX(io, w); });
    on(kiv::opcode::VIGNETTE, [](StatementIo& io, StatementHost& w) { execVignette(io, w); });
    on(kiv::opcode::STRIMAGE, [](StatementIo& io, StatementHost& w) { execStrImage(io, w, false); });
    on(kiv::opcode::FSTRIMAGE, [](StatementIo& io, StatementHost& w) { execStrImage(io, w, true); });
    on(kiv::opcode::ALBUM, [](StatementIo& io, StatementHost& w) { execAlbum(io, w, false); });
    on(kiv::opcode::FALBUM, [](StatementIo& io, StatementHost& w) { execAlbum(io, w, true); });
    on(kiv::opcode::ANIMEGIF, [](StatementIo& io, StatementHost& w) { execAnimeGif(io, w, false); });
    on(kiv::opcode::FANIMEGIF, [](StatementIo& io, StatementHost& w) { execAnimeGif(io, w, true); });
    on(kiv::opcode::ANIMATION, [](StatementIo& io, StatementHost& w) { execAnimation(io, w, false); });
    on(kiv::opcode::FANIMATION, [](StatementIo& io, StatementHost& w) { execAnimation(io, w, true); });
    on(kiv::opcode::VIDEO, [](StatementIo& io, StatementHost& w) { execVideo(io, w); });
    on(kiv::opcode::TRANSIMG, [](StatementIo& io, StatementHost& w) { execTransimg(io, w); });
    engine.registerRunResource({ [] { transimgJpegQuality() = 75; }, {}, {} });
    on(kiv::opcode::IMPRIMER, [](StatementIo& io, StatementHost& w) { execImprimer(io, w); });
    on(kiv::opcode::CARTES, [](StatementIo& io, StatementHost& w) { execCartes(io, w); });
    engine.registerRunResource({ [] { cardGame().reset(); }, {}, {} });
    on(kiv::opcode::IMAGEBASE, [](StatementIo& io, StatementHost& w) { execImageBase(io, w); });
}

}
