#pragma once

// SPRITE: the sprite stage, sprites loaded from sheet files, their steps on the stage and their
// overlap tests.

namespace runwindow {

class RunWindow;
class StatementIo;

constexpr int opcodeSPRITE = 150;

void execSprite(StatementIo& io, RunWindow& window);

}
