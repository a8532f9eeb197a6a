/*
 * Works out where a step would take a control or a sprite, tests that place, and only then moves
 * the object. moveObject chooses moveControl or moveSprite by kind; both snap the new position to
 * the grid, check it against the bounds one axis at a time, and look for overlaps if asked to.
 * With commit false the result is computed but the object stays where it is. The settings, the
 * last moved object and the last hit live in one MoveSettings reached through the host, so a hit
 * recorded by one statement can be read by another.
 */
#include "runwindow/statements/sprites/mover.h"

#include "runwindow/control_kind.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sprites/periodic_actions.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "forms/picture_box.h"

#include <algorithm>
#include <optional>

namespace runwindow {

namespace {


struct Rect {
    int left, top, width, height;
    bool overlaps(const Rect& o) const
    {
        // The comparisons are strict, so objects that merely touch do not collide: one at left 0
        // with width 10 does not overlap one at left 10.
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
};

forms::Control* controlOf(StatementHost& host, int kind, int index)
{
    if (kind == 1)
        return pictureFrame(host, index);
    return host.element(kind == 0 ? kind::Vignette : kind::Obimage, index);
}

int familySize(StatementHost& host, int kind)
{
    if (kind == 1)
        return pictureFrameCount;
    const int arrayKind = kind == 0 ? kind::Vignette : kind::Obimage;
    int n = 0;
    // Counts up to the first index without an element, so elements behind a gap are neither
    // counted nor tested for collisions.
    while (host.element(arrayKind, n))
        ++n;
    return n;
}

Rect rectOf(const forms::Control& c)
{
    return { c.property("Left").toInt(), c.property("Top").toInt(), c.property("Width").toInt(), c.property("Height").toInt() };
}

int snapped(int v, int step)
{
    // Division truncates toward zero: with step 5, 17 becomes 15 and -7 becomes -5. A step smaller
    // than the grid can therefore vanish, as 10 + 3 snaps back to 10.
    return step > 1 ? v / step * step : v;
}

// Bounds test of one axis: result low or high (high wins), position kept when blocked.
int bounded(int& next, int current, int size, int low, int high, int lowResult, int highResult)
{
    // An axis with both limits at 0 or below is unbounded. Otherwise, with limits 0 and 200, size
    // 50 and next 160, the far edge lands on 210, so highResult is returned and next falls back to
    // current.
    if (low <= 0 && high <= 0)
        return 0;
    int result = 0;
    if (next < low)
        result = lowResult;
    if (next + size > high)
        result = highResult;
    if (result)
        next = current;
    return result;
}

int moveControl(StatementHost& host, MoveSettings& m, int kind, bool commit, int index, int dx, int dy)
{
    forms::Control* c = controlOf(host, kind, index);
    if (!c)
        return 0;
    // Recorded before the tests, so a blocked or colliding object also counts as the last one
    // moved.
    if (commit) {
        m[LastMovedCode] = kind + 1;
        m[LastMovedIndex] = index;
    }
    const Rect r = rectOf(*c);
    int left = snapped(r.left + dx, m[SnapX]);
    int result = bounded(left, r.left, r.width, m[BoundsLeft], m[BoundsRight], 2, 3);
    int top = snapped(r.top + dy, m[SnapY]);
    // A vertical block replaces a horizontal one in the result, though left has already been held
    // back as well.
    if (const int v = bounded(top, r.top, r.height, m[BoundsTop], m[BoundsBottom], 4, 5))
        result = v;
    auto moveIt = [&] {
        if (!commit)
            return;
        m.clearHit();
        c->setProperty("Left", left);
        c->setProperty("Top", top);
    };
    // Without collision tests, an object blocked on one axis still slides along the other. With
    // them, a block on either axis stops the whole move and leaves the earlier hit record alone.
    if (m[CollisionMode] == 0) {
        moveIt();
        return result;
    }
    if (result != 0)
        return result;
    // Each row is the search order for one mover kind, its own family first; mode 1 stops after
    // that first entry. The first overlap found ends the search, so the order decides which object
    // is reported.
    static constexpr int order[3][3] = { { 0, 1, 2 }, { 1, 0, 2 }, { 2, 1, 0 } };
    const Rect mover { left, top, r.width, r.height };
    for (int f = 0; f < (m[CollisionMode] == 2 ? 3 : 1); ++f) {
        const int family = order[kind][f];
        for (int i = 0; i < familySize(host, family); ++i) {
            if (family == kind && i == index)
                continue;
            const forms::Control* other = controlOf(host, family, i);
            if (!other || !other->isShownFlag() || !mover.overlaps(rectOf(*other)))
                continue;
            if (commit) {
                m[MoverCode] = kind + 1;
                m[MoverIndex] = index;
                m[HitCode] = family + 1;
                m[HitIndex] = i;
                m[HitTag] = family == 2 ? static_cast<std::int32_t>(readHandlerTag(other).key) : 0;
            }
            return 1;
        }
    }
    moveIt();
    return 0;
}

int moveSprite(StatementHost& host, MoveSettings& m, bool forceTest, bool commit, int n, int dx, int dy)
{
    SpriteFamily& family = spriteFamily(host);
    gfx::Sprite* s = family.usable(n);
    // The hit record is cleared here even in a trial run, so readers see no old collision for a
    // sprite that cannot move.
    if (!s || !s->active()) {
        m.clearHit();
        return 0;
    }
    if (commit) {
        m[LastMovedCode] = 4;
        m[LastMovedIndex] = n;
    }
    int x = snapped(s->x() + dx, m[SnapX]);
    int result = bounded(x, s->x(), s->width(), m[SpriteBoundsLeft], m[SpriteBoundsRight], 2, 3);
    int y = snapped(s->y() + dy, m[SnapY]);
    if (const int v = bounded(y, s->y(), s->height(), m[SpriteBoundsTop], m[SpriteBoundsBottom], 4, 5))
        result = v;
    if (m[CollisionMode] > 0 || forceTest) {
        if (result != 0)
            return result;
        // The overlap test answers with the number of the sprite hit. Numbers start at 1, so 0 can
        // mean none.
        if (const int hit = family.overlapping(n, x, y)) {
            if (commit) {
                m[MoverCode] = 4;
                m[MoverIndex] = n;
                m[HitCode] = 4;
                m[HitIndex] = hit;
                m[HitTag] = 0;
            }
            return 1;
        }
    }
    if (commit && family.stage) {
        m.clearHit();
        QImage& stage = family.stage->image();
        // The old background must return before the new one is saved, or the sprite's own image
        // would be saved as background. The cell advances before the draw so that the new cell
        // appears at the new place.
        s->restoreBackground(stage);
        advanceCellAnimation(host, n);
        s->setX(x);
        s->setY(y);
        s->storeBackground(stage, x, y);
        s->transparentDraw(stage, x, y, s->cell(), false);
    }
    return result;
}

}

int objectCount(StatementHost& host, int kind)
{
    // Entry 0 is no sprite, so six entries mean a highest number of 5; max covers an empty list.
    if (kind == 3)
        return std::max(0, static_cast<int>(spriteFamily(host).entries.size()) - 1);
    return familySize(host, kind);
}

void setMoveBounds(StatementHost& host, int which, int x1, int y1, int x2, int y2)
{
    MoveSettings& m = moveSettings(host);
    const int offset = which == 1 ? 0 : host.pages().pageOffset;
    // The four limits are written by counting up from the first, so left, top, right and bottom
    // must stay adjacent and in this order in DragSetting.
    const DragSetting first = which == 1 ? SpriteBoundsLeft : BoundsLeft;
    m.values[static_cast<std::size_t>(first)] = x1 + offset;
    m.values[static_cast<std::size_t>(first) + 1] = y1;
    m.values[static_cast<std::size_t>(first) + 2] = x2 + offset;
    m.values[static_cast<std::size_t>(first) + 3] = y2;
}

MoveSettings& moveSettings(StatementHost& host)
{
    return host.familyStates().get<MoveSettings>();
}

int moveObject(StatementHost& host, bool forceSpriteTest, int kind, bool commit, int index, int dx, int dy)
{
    MoveSettings& m = moveSettings(host);
    // forceSpriteTest has no effect on controls, and an unknown kind answers 0 as if nothing had
    // to be done.
    if (kind >= 0 && kind <= 2)
        return moveControl(host, m, kind, commit, index, dx, dy);
    if (kind == 3)
        return moveSprite(host, m, forceSpriteTest, commit, index, dx, dy);
    return 0;
}

}
