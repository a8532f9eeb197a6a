/*
 * Reads and changes the move settings that the host keeps between statements, and moves objects by
 * a step, once or until blocked. moveObject() does the moving and reports the outcome; the code
 * here prepares its operands, repeats the step and decides whether another statement should run
 * afterwards. The struct lives for one call and works on the shared settings by reference.
 */
#include "runwindow/statements/sprites/deplacex_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sprites/mover.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace runwindow {

namespace {

struct Deplacex {
    StatementIo& io;
    StatementHost& host;
    MoveSettings& m;

    void store(std::initializer_list<double> values)
    {
        for (const double v : values)
            if (!io.storeNumber(v))
                return;
    }

    // M and N: commit, kind, index, dx, dy, [delay,] key, argument.
    void move(bool repeated)
    {
        const auto v = io.numbers(repeated ? 8 : 7, true);
        if (!v)
            return;
        const auto& a = *v;
        const bool commit = kiv::wholeInRange(a[0], 0, 1) == 1;
        const int kind = kiv::wholeInRange(a[1], 0, 2);
        // Five objects allow 0 to 4. With none, the inner max keeps the upper limit at 0 and not
        // -1. Kind 1 has a fixed range of 0 to 24.
        const int index = kiv::wholeInRange(a[2], 0, kind == 1 ? 24 : std::max(objectCount(host, kind) - 1, 0));
        const int dx = toInt32(a[3]), dy = toInt32(a[4]);
        // In the repeated form the delay takes place 5 and pushes the key and its argument one
        // place on.
        const std::size_t k = repeated ? 6 : 5;
        // Integer division rounds down to a multiple of ten: 637 gives 630, and 1 to 9 give 0,
        // which below means that nothing follows.
        const int key = kiv::wholeInRange(a[k], 0, 640) / 10 * 10;
        const int argument = kiv::wholeInRange(a[k + 1], 0, 65535);
        int result = moveObject(host, false, kind, commit, index, dx, dy);
        if (repeated) {
            const int delay = kiv::wholeInRange(a[5], 1, 1000);
            // Until a move is blocked, or the run has ended meanwhile.
            while (result == 0 && !host.runFailedOrStopped()) {
                // Pumping before each sleep keeps the window alive and lets a stop take effect,
                // which the loop's test then sees.
                host.pumpMessages();
                QThread::msleep(static_cast<unsigned long>(delay));
                result = moveObject(host, false, kind, commit, index, dx, dy);
            }
        }
        if (!io.storeNumber(result))
            return;
        // Something follows only a non-zero result, so a repeat ended by a stopped run, its result
        // still 0, starts nothing. The cast wraps large arguments: 40000 is passed as -25536.
        if (result != 0 && key != 0 && argument != 0)
            io.runAfterStatement(static_cast<std::int16_t>(key), static_cast<std::int16_t>(argument));
    }

    void direction()
    {
        const auto v = io.numbers(4, true);
        if (!v)
            return;
        const double x1 = (*v)[0], y1 = (*v)[1], x2 = (*v)[2], y2 = (*v)[3];
        // Equal points have no direction; without this test the minimum of 1 below would turn them
        // into a step of 1, 1.
        if (x1 == x2 && y1 == y2) {
            store({ 0, 0 });
            return;
        }
        // Differences below 1 count as 1, so an axis with equal coordinates still gets a small
        // share: (0, 0) and (100, 0) give dY 1 and sy 0.01.
        const double dX = std::max(std::abs(x1 - x2), 1.0), dY = std::max(std::abs(y1 - y2), 1.0);
        // A step of one pixel along the longer axis.
        double sx = dX >= dY ? 1 : dX / dY;
        double sy = dY >= dX ? 1 : dY / dX;
        // The step leads from the second point towards the first: (10, 20) and (110, 70) give -1
        // and -0.5.
        if (x1 < x2) sx = -sx;
        if (y1 < y2) sy = -sy;
        store({ sx, sy });
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto on = io.number())
                m.dragEnabled = kiv::wholeInRange(*on, 0, 1);
            return;
        case 'B': io.storeNumber(m.dragEnabled); return;
        case 'C':
            if (const auto mode = io.number())
                m.dragMode = kiv::wholeInRange(*mode, 0, 2);
            return;
        case 'D': io.storeNumber(m.dragMode); return;
        case 'E':
            if (const auto v = io.numbers(5, true))
                setMoveBounds(host, kiv::wholeInRange((*v)[0], 0, 1), toInt32((*v)[1]), toInt32((*v)[2]), toInt32((*v)[3]), toInt32((*v)[4]));
            return;
        case 'F':
            if (const auto which = io.number()) {
                const bool sprites = kiv::wholeInRange(*which, 0, 1) == 1;
                // The general bounds are stored with the page's offset in x, which is taken off
                // again for the program: a stored left of 900 with an offset of 800 reads as 100.
                // Sprite bounds carry none.
                const int offset = sprites ? 0 : host.pages().pageOffset;
                const DragSetting first = sprites ? SpriteBoundsLeft : BoundsLeft;
                // Relies on the four bounds of each set standing next to each other in
                // DragSetting; reordering that enumeration would break it.
                const auto at = [&](int i) { return double(m.values[static_cast<std::size_t>(first) + static_cast<std::size_t>(i)]); };
                store({ at(0) - offset, at(1), at(2) - offset, at(3) });
            }
            return;
        case 'G':
            if (const auto v = io.numbers(2, true)) {
                m[SnapX] = toInt32((*v)[0]);
                m[SnapY] = toInt32((*v)[1]);
            }
            return;
        case 'H': store({ double(m[SnapX]), double(m[SnapY]) }); return;
        case 'I':
            if (const auto mode = io.number())
                m[CollisionMode] = kiv::wholeInRange(*mode, 0, 2);
            return;
        case 'J': io.storeNumber(m[CollisionMode]); return;
        case 'K': store({ double(m[LastMovedCode]), double(m[LastMovedIndex]) }); return;
        case 'L': store({ double(m[MoverCode]), double(m[MoverIndex]), double(m[HitCode]), double(m[HitIndex]), double(m[HitTag]) }); return;
        case 'M': move(false); return;
        case 'N': move(true); return;
        case 'O': direction(); return;
        default: return;
        }
    }
};

}

void execDeplacex(StatementIo& io, StatementHost& host)
{
    Deplacex { io, host, moveSettings(host) }.run(io.option());
}

}
