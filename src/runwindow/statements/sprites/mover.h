#pragma once

// MoveObject: moves a Vignette (kind 0), an OPicture frame (1), an Obimage (2)
// or a sprite (3) by a step, with grid snap, bounds and collision tests, and
// records what moved and what it hit. The settings are shared by DEPLACEX,
// SPRITE X and Y and the animation timer.

#include <array>
#include <cstdint>

namespace runwindow {

class StatementHost;

enum DragSetting : int {
    BoundsLeft, BoundsTop, BoundsRight, BoundsBottom, SnapX, SnapY, CollisionMode, LastMovedCode, LastMovedIndex,
    HitCode, HitIndex, MoverCode, MoverIndex, HitTag, SpriteBoundsLeft, SpriteBoundsTop, SpriteBoundsRight,
    SpriteBoundsBottom,
};

struct MoveSettings {
    std::array<std::int32_t, 18> values {};
    int dragEnabled = 0;
    int dragMode = 0;

    std::int32_t& operator[](DragSetting s) { return values[static_cast<std::size_t>(s)]; }
    void clearHit()
    {
        for (const DragSetting s : { HitCode, HitIndex, MoverCode, MoverIndex, HitTag })
            (*this)[s] = 0;
    }
};

MoveSettings& moveSettings(StatementHost& host);

// Elements of a control family (kinds 0..2); the highest sprite number N for kind 3.
int objectCount(StatementHost& host, int kind);

// Bounds of control moves (which 0, x given without the page offset) or of sprite moves (1).
void setMoveBounds(StatementHost& host, int which, int x1, int y1, int x2, int y2);

// 0 moved or nothing done, 1 collision, 2..5 blocked at the left, right, top, bottom bound.
int moveObject(StatementHost& host, bool forceSpriteTest, int kind, bool commit, int index, int dx, int dy);

}
