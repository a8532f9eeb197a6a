/*
 * Keeps sprites on an off-screen stage bitmap and moves, draws and tests them by option letter.
 * Option A creates the stage over a picture target, C loads sprites into numbered entries and
 * needs that stage, and the remaining options work on a loaded sprite or on the stage as a whole.
 * Drawing changes the stage only; the target shows it after B with 1, or for a single sprite after
 * J or K. Moves through X and Y go to moveObject, which applies the snap, bounds and collision
 * settings shared with INTERRUPTION. The sprites outlive the call because the SpriteFamily belongs
 * to the host.
 */
#include "runwindow/statements/sprites/sprite_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sprites/mover.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "base/install_folder.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace runwindow {

namespace {

QSize screenSize()
{
    // Without a primary screen the size is a null QSize.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

struct SpriteStatement {
    StatementIo& io;
    StatementHost& host;
    SpriteFamily& family;

    // Stores the values in order, stopping at a failed store.
    void store(std::initializer_list<double> values)
    {
        for (const double v : values)
            if (!io.storeNumber(v))
                return;
    }

    void makeStage()
    {
        const auto t = io.number();
        if (!t)
            return;
        const int n = kiv::wholeInRange(*t, 0, 25);
        forms::PictureBox* target = pictureTarget(host, n);
        // AutoSize goes off before the picture is emptied, so that a frame keeps the size that the
        // stage copies below. Target 25 is left out of this.
        if (n < 25)
            target->setProperty("AutoSize", false);
        target->setPicture(QImage());
        target->setProperty("AutoRedraw", true);
        family.stage = std::make_unique<gfx::MemoryBitmap>();
        family.stageWidth = target->surface().width();
        family.stageHeight = target->surface().height();
        family.stage->createAtSize(family.stageWidth, family.stageHeight);
        // Stored one higher than the operand, so that 0 can mean no stage; load and the timer tick
        // test for that.
        family.stageTarget = n + 1;
        family.target = target;
        // All-zero limits switch the sprite bounds off, so a new stage starts without those of the
        // previous one.
        setMoveBounds(host, 1, 0, 0, 0, 0);
    }

    // X and Y: a move of sprite n that always tests the other sprites.
    void move(bool commit, int n, int dx, int dy)
    {
        gfx::Sprite* s = family.usable(n);
        // An unusable or inactive sprite answers 0, the same as a move without obstacle; option Q
        // tells whether the sprite is active.
        io.storeNumber(s && s->active() ? moveObject(host, true, 3, commit, n, dx, dy) : 0);
    }

    void load()
    {
        const auto v = io.numbers(4, true);
        if (!v)
            return;
        const auto text = io.text();
        if (!text)
            return;
        // Tested after both operands are read, so the statement has consumed its numbers and its
        // text even when it answers 0.
        if (family.stageTarget == 0) {
            io.storeNumber(0);
            return;
        }
        const int n = kiv::wholeInRange((*v)[0], 1, 255);
        // Entry 0 stays unused, so sprite 5 needs six entries. The list only grows here, and the
        // reference below is taken after the resize because growing can move the entries.
        if (n >= static_cast<int>(family.entries.size()))
            family.entries.resize(static_cast<std::size_t>(n) + 1);
        SpriteSlot& slot = family.entries[static_cast<std::size_t>(n)];
        // The entry is emptied before the file is checked, so a failed load also removes the
        // sprite that had this number.
        slot = SpriteSlot {};
        const base::Text name = kiv::trimSpaces(*text);
        std::filesystem::path path = io.filePath(name);
        std::error_code ignored;
        // The error_code overload reports trouble with the path as "not a regular file" instead of
        // throwing.
        if (name.empty() || !std::filesystem::is_regular_file(path, ignored)) {
            io.storeNumber(0);
            return;
        }
        const int across = toInt32((*v)[1]), down = toInt32((*v)[2]);
        slot.sheet = std::make_shared<gfx::SpriteSheet>();
        slot.sheet->createFromFile(path, across, down, {}, static_cast<gfx::Rgb>(toInt32((*v)[3])));
        slot.sprite = std::make_unique<gfx::Sprite>(screenSize());
        slot.sprite->setSheet(slot.sheet);
        slot.sprite->create();
        slot.loaded = true;
        // The sheet is a grid, so 4 cells across and 3 down give 12. This count limits the cells
        // that can be chosen later.
        slot.cellCount = across * down;
        io.storeNumber(1);
    }

    // The sprite of a leading number operand and the operands after it; null sprite when not usable.
    std::optional<std::pair<gfx::Sprite*, std::vector<double>>> sprite(int count)
    {
        // No value means the operands could not be read, and the callers then store nothing. A
        // null sprite means they were read, and the querying options still store their zeros. The
        // sprite number stays at index 0 of the vector.
        const auto v = io.numbers(count, true);
        if (!v)
            return std::nullopt;
        const int n = kiv::wholeInRange((*v)[0], 1, 255);
        return std::pair(family.usable(n), *v);
    }

    void restore(gfx::Sprite& s) { s.restoreBackground(family.stage->image()); }
    void storeUnder(gfx::Sprite& s) { s.storeBackground(family.stage->image(), s.x(), s.y()); }
    void draw(gfx::Sprite& s) { s.transparentDraw(family.stage->image(), s.x(), s.y(), s.cell(), false); }
    void toScreen(gfx::Sprite& s)
    {
        if (!family.target)
            return;
        s.stageToScreen(family.target->surface().image(), family.stage->image());
    }

    void run(char option)
    {
        switch (option) {
        case 'A': makeStage(); return;
        case 'B':
            if (const auto m = io.number()) {
                // With 1 the stage is shown; with 0 the sprite family is cleared and its bounds
                // are switched off.
                if (kiv::wholeInRange(*m, 0, 1) == 1)
                    family.renderStage();
                else {
                    family.clear();
                    setMoveBounds(host, 1, 0, 0, 0, 0);
                }
            }
            return;
        case 'C': load(); return;
        case 'D':
            if (auto s = sprite(3); s && s->first) {
                gfx::Sprite& sp = *s->first;
                // The range lets a sprite leave the stage completely on either side: width 32 on a
                // stage of 320 allows -32 to 352. Only the position changes; nothing is redrawn.
                sp.setX(kiv::wholeInRange(s->second[1], -sp.width(), family.stageWidth + sp.width()));
                sp.setY(kiv::wholeInRange(s->second[2], -sp.height(), family.stageHeight + sp.height()));
            }
            return;
        case 'E':
            if (auto s = sprite(2); s && s->first) {
                const int count = family.entries[static_cast<std::size_t>(kiv::wholeInRange(s->second[0], 1, 255))].cellCount;
                s->first->setCell(kiv::wholeInRange(s->second[1], 1, std::max(count, 1)));
            }
            return;
        case 'F':
            if (auto s = sprite(2); s && s->first)
                s->first->setActive(kiv::wholeInRange(s->second[1], 0, 1) == 1);
            return;
        // These are the single drawing steps, for scripts that order them on their own. An
        // inactive sprite skips them.
        case 'G': case 'H': case 'I': case 'J':
            if (auto s = sprite(1); s && s->first && s->first->active()) {
                gfx::Sprite& sp = *s->first;
                if (option == 'G') restore(sp);
                else if (option == 'H') storeUnder(sp);
                else if (option == 'I') draw(sp);
                else toScreen(sp);
            }
            return;
        case 'K':
            if (auto s = sprite(4); s && s->first) {
                gfx::Sprite& sp = *s->first;
                sp.setX(pixelCoordinate(s->second[2]));
                sp.setY(pixelCoordinate(s->second[3]));
                // The old background goes back before the new one is saved, since otherwise the
                // sprite's earlier image would be taken for background. The new position must be
                // set first because storeUnder and draw read it from the sprite.
                restore(sp);
                storeUnder(sp);
                draw(sp);
                if (kiv::wholeInRange(s->second[1], 0, 1) == 1 && sp.active())
                    toScreen(sp);
            }
            return;
        case 'L':
            if (auto s = sprite(3); s && s->first) {
                s->first->setXDir(kiv::wholeInRange(s->second[1], -100, 100));
                s->first->setYDir(kiv::wholeInRange(s->second[2], -100, 100));
            }
            return;
        case 'M':
            if (auto s = sprite(1); s && s->first) {
                // Steps by the direction set with L without calling moveObject, so snap, bounds
                // and collision tests do not apply and no result is stored. The step shows on the
                // target only after a later copy to the screen.
                restore(*s->first);
                s->first->incrementPosition();
                storeUnder(*s->first);
                draw(*s->first);
            }
            return;
        case 'N':
            if (auto s = sprite(1)) {
                const gfx::Sprite* sp = s->first;
                store({ sp ? double(sp->width()) : 0, sp ? double(sp->height()) : 0, sp ? double(sp->cell()) : 0 });
            }
            return;
        case 'O': case 'P': case 'S':
            if (auto s = sprite(1)) {
                const gfx::Sprite* sp = s->first;
                // Both zeros are stored so that an unusable sprite fills as many results as a
                // usable one.
                if (!sp) store({ 0, 0 });
                else if (option == 'O') store({ double(sp->x()), double(sp->y()) });
                else if (option == 'P') store({ double(sp->xDir()), double(sp->yDir()) });
                else store({ double(sp->previousX()), double(sp->previousY()) });
            }
            return;
        case 'Q':
            if (auto s = sprite(1))
                io.storeNumber(s->first && s->first->active() ? 1 : 0);
            return;
        case 'R':
            if (auto s = sprite(1))
                io.storeNumber(s->first ? family.entries[static_cast<std::size_t>(kiv::wholeInRange(s->second[0], 1, 255))].cellCount : 0);
            return;
        case 'T':
            if (auto s = sprite(3); s && s->first) {
                // The second operand selects the tag, 0 for the first and 1 for the second; U
                // reads them by the same rule.
                if (kiv::wholeInRange(s->second[1], 0, 1) == 1)
                    s->first->setTag2(toInt32(s->second[2]));
                else
                    s->first->setTag1(toInt32(s->second[2]));
            }
            return;
        case 'U':
            if (auto s = sprite(2))
                io.storeNumber(!s->first ? 0 : kiv::wholeInRange(s->second[1], 0, 1) == 1 ? s->first->tag2() : s->first->tag1());
            return;
        case 'V':
            if (auto s = sprite(3))
                io.storeNumber(s->first ? family.overlapping(kiv::wholeInRange(s->second[0], 1, 255), pixelCoordinate(s->second[1]),
                                              pixelCoordinate(s->second[2]))
                                        : 0);
            return;
        case 'W':
            if (auto s = sprite(1)) {
                const gfx::Sprite* sp = s->first;
                // Tests the place one step ahead. Unlike a trial move with Y, it ignores the grid
                // and the bounds.
                io.storeNumber(sp ? family.overlapping(kiv::wholeInRange(s->second[0], 1, 255), sp->x() + sp->xDir(), sp->y() + sp->yDir()) : 0);
            }
            return;
        case 'X':
            // The first operand decides between a real move with 1 and a trial with 0, which
            // stores the same kind of result but leaves the sprite in place.
            if (const auto v = io.numbers(4, true))
                move(kiv::wholeInRange((*v)[0], 0, 1) == 1, kiv::wholeInRange((*v)[1], 1, 255), toInt32((*v)[2]), toInt32((*v)[3]));
            return;
        case 'Y':
            if (const auto v = io.numbers(2, true)) {
                const int n = kiv::wholeInRange((*v)[1], 1, 255);
                const gfx::Sprite* s = family.usable(n);
                move(kiv::wholeInRange((*v)[0], 0, 1) == 1, n, s ? s->xDir() : 0, s ? s->yDir() : 0);
            }
            return;
        case 'Z': {
            MoveSettings& m = moveSettings(host);
            // The hit record is shared with control moves, whose codes are 1 to 3. Both codes must
            // be 4, or a control's index would be reported as a sprite number.
            const bool sprites = m[MoverCode] == 4 && m[HitCode] == 4;
            store({ sprites ? double(m[MoverIndex]) : 0, sprites ? double(m[HitIndex]) : 0 });
            return;
        }
        default: return;
        }
    }
};

}

void execSprite(StatementIo& io, StatementHost& host)
{
    SpriteStatement { io, host, spriteFamily(host) }.run(io.option());
}

}
