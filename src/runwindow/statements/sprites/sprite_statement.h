#pragma once

// SPRITE: the sprite stage, sprites loaded from sheet files, their steps on the stage and their
// overlap tests.

namespace runwindow {

class StatementHost;
class StatementIo;

void execSprite(StatementIo& io, StatementHost& host);

}
