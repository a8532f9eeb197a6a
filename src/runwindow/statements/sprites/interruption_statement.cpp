/*
 * Edits and reads back the slot table that the interruption timer plays. One call handles one
 * option letter: run takes the operands from the StatementIo, limits them to their ranges, and
 * then changes a slot, the timer or the shared MoveSettings, or stores numbers as results. No
 * object changes place here; the steps wait in their slot until runInterruptionTick hands them to
 * moveObject. A slot is set up with G, which leaves it disabled, may get an animation with T,
 * which needs the sprite that G named, and is started with H, while A starts the timer itself.
 */
#include "runwindow/statements/sprites/interruption_statement.h"

#include "base/number_text.h"
#include "runwindow/input/script_timers.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sprites/mover.h"
#include "runwindow/statements/sprites/periodic_actions.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "forms/timer.h"

#include <algorithm>

namespace runwindow {

namespace {

struct Interruption {
    StatementIo& io;
    StatementHost& host;
    PeriodicActions& p;

    forms::Timer& timer() { return host.timers().interruptions(); }

    void store(std::initializer_list<double> values)
    {
        for (const double v : values)
            if (!io.storeNumber(v))
                return;
    }

    // The slot of a leading slot operand and the operands after it.
    std::optional<std::pair<int, std::vector<double>>> slot(int count)
    {
        // The returned vector still holds the raw slot number at index 0, so the callers find
        // their own operands from index 1 on and count includes the slot.
        const auto v = io.numbers(count, true);
        if (!v)
            return std::nullopt;
        return std::pair(kiv::wholeInRange((*v)[0], 0, 31), *v);
    }

    // The sprite of slot s when the slot moves a usable sprite.
    gfx::Sprite* slotSprite(int s)
    {
        // Kinds 0 to 2 are controls without cells, so for their slots the animation options change
        // nothing or answer 0.
        if (p.at(s, TargetKind) != 3)
            return nullptr;
        return spriteFamily(host).usable(p.at(s, TargetIndex));
    }

    void define()
    {
        const auto v = slot(8);
        if (!v)
            return;
        const auto& [s, a] = *v;
        // The slot is switched off before its fields change and stays off until option H enables
        // it. TickDivider, TickCounter and the cell fields are not touched, so they carry over
        // from an earlier definition unless E or F cleared the slot.
        p.at(s, SlotEnabled) = 0;
        p.at(s, AlternateFlag) = 0;
        const int kind = kiv::wholeInRange(a[1], 0, 3);
        p.at(s, TargetKind) = kind;
        if (kind == 3) {
            const int n = kiv::wholeInRange(a[2], 1, 255);
            if (n > objectCount(host, 3))
                return;
            p.at(s, TargetIndex) = n;
        } else {
            // Control indexes start at 0 while sprite numbers start at 1. The inner max keeps the
            // range valid when the family has no elements: a count of 0 would otherwise give an
            // upper limit of -1.
            p.at(s, TargetIndex) = kiv::wholeInRange(a[2], 0, kind == 1 ? 24 : std::max(objectCount(host, kind) - 1, 0));
        }
        p.at(s, StepX) = toInt32(a[3]);
        p.at(s, StepY) = toInt32(a[4]);
        p.at(s, StopAction) = kiv::wholeInRange(a[5], 0, 6);
        p.at(s, SlotProcedureKey) = toInt32(a[6]);
        p.at(s, SlotProcedureArgument) = toInt32(a[7]);
    }

    void setAnimation()
    {
        const auto v = slot(4);
        if (!v)
            return;
        const auto& [s, a] = *v;
        gfx::Sprite* sprite = slotSprite(s);
        if (!sprite)
            return;
        const int count = spriteFamily(host).entries[static_cast<std::size_t>(p.at(s, TargetIndex))].cellCount;
        const int first = kiv::wholeInRange(a[1], 0, count);
        const int last = kiv::wholeInRange(a[2], first, std::max(first, count));
        // A range of one cell means no animation: the zeros clear the old one, and the sprite just
        // shows that cell.
        if (first == last) {
            p.at(s, FirstCell) = p.at(s, LastCell) = p.at(s, CurrentCell) = p.at(s, CellMode) = 0;
        } else {
            // Cells are stored one higher than given, because 0 in FirstCell marks a slot without
            // animation. Operands 2 and 5 are kept as 3 and 6, while setCell below still gets 2.
            p.at(s, FirstCell) = first + 1;
            p.at(s, LastCell) = last + 1;
            p.at(s, CurrentCell) = first + 1;
            p.at(s, CellMode) = kiv::wholeInRange(a[3], 0, 1);
        }
        sprite->setCell(first);
    }

    void run(char option)
    {
        switch (option) {
        case 'A':
            if (const auto on = io.number())
                timer().setProperty("Enabled", kiv::wholeInRange(*on, 0, 1) == 1);
            return;
        case 'B': io.storeNumber(timer().property("Enabled").toBool() ? 1 : 0); return;
        case 'C':
            if (const auto ms = io.number())
                timer().setProperty("Interval", kiv::wholeInRange(*ms, 1, 1000));
            return;
        case 'D': io.storeNumber(timer().interval()); return;
        case 'E':
            // The timer stops before the slots are wiped, so it does not go on ticking over an
            // empty table; option A has to start it again.
            timer().setProperty("Enabled", false);
            for (int s = 0; s < 32; ++s)
                p.fields[static_cast<std::size_t>(s)] = {};
            return;
        case 'F':
            if (const auto v = slot(1))
                p.fields[static_cast<std::size_t>(v->first)] = {};
            return;
        case 'G': define(); return;
        case 'H':
            if (const auto v = slot(2))
                p.at(v->first, SlotEnabled) = kiv::wholeInRange(v->second[1], 0, 1);
            return;
        case 'I':
            if (const auto v = slot(3)) {
                p.at(v->first, StepX) = toInt32(v->second[1]);
                p.at(v->first, StepY) = toInt32(v->second[2]);
            }
            return;
        case 'J':
            if (const auto v = slot(1))
                store({ double(p.at(v->first, StepX)), double(p.at(v->first, StepY)) });
            return;
        case 'K':
            if (const auto v = slot(3)) {
                p.at(v->first, SlotProcedureKey) = toInt32(v->second[1]);
                p.at(v->first, SlotProcedureArgument) = toInt32(v->second[2]);
            }
            return;
        case 'L':
            if (const auto v = slot(1))
                store({ double(p.at(v->first, SlotProcedureKey)), double(p.at(v->first, SlotProcedureArgument)) });
            return;
        case 'M':
            if (const auto v = slot(2))
                p.at(v->first, StopAction) = kiv::wholeInRange(v->second[1], 0, 6);
            return;
        case 'N':
            if (const auto v = slot(1))
                io.storeNumber(p.at(v->first, StopAction));
            return;
        case 'O':
            // The divider is the number of ticks skipped between two moves: 0 moves on every tick,
            // 2 on every third.
            if (const auto v = slot(2))
                p.at(v->first, TickDivider) = kiv::wholeInRange(v->second[1], 0, 1000);
            return;
        case 'P':
            if (const auto v = slot(1))
                io.storeNumber(p.at(v->first, TickDivider));
            return;
        case 'Q': {
            MoveSettings& m = moveSettings(host);
            // The codes are the object kind plus one, so 1 to 3 name controls, 4 a sprite and 0
            // nothing. They describe the last recorded collision and go back to 0 with the next
            // committed move that succeeds.
            store({ double(m[MoverCode]), double(m[MoverIndex]), double(m[HitCode]), double(m[HitIndex]), double(m[HitTag]) });
            return;
        }
        // This is -1 except while a procedure called by a slot is running, which lets one
        // procedure serve several slots.
        case 'R': io.storeNumber(p.currentSlot); return;
        case 'S':
            if (const auto v = slot(1))
                store({ double(p.at(v->first, TargetKind)), double(p.at(v->first, TargetIndex)) });
            return;
        case 'T': setAnimation(); return;
        case 'U':
            if (const auto v = slot(1)) {
                const bool usable = slotSprite(v->first) != nullptr;
                const int s = v->first;
                // The stored cells go back to the numbering of the operands, so a usable sprite
                // without animation answers -1 three times.
                store({ usable ? p.at(s, FirstCell) - 1.0 : 0, usable ? p.at(s, LastCell) - 1.0 : 0, usable ? p.at(s, CurrentCell) - 1.0 : 0 });
            }
            return;
        case 'V':
            if (const auto v = slot(1); v && slotSprite(v->first)) {
                auto& mode = p.at(v->first, CellMode);
                // Resumes a halted animation by undoing the pairing made by W: 2 returns to 1 and
                // 3 to 0. A running mode is left as it is.
                mode = mode == 2 ? 1 : mode == 3 ? 0 : mode;
            }
            return;
        case 'W':
            if (const auto v = slot(1)) {
                const int s = v->first;
                if (gfx::Sprite* sprite = slotSprite(s)) {
                    auto& mode = p.at(s, CellMode);
                    // Only a running animation can be halted, so a second W changes nothing.
                    // CurrentCell is kept: a loop halted at stored cell 5 of 3 to 6 shows its
                    // first cell meanwhile and goes on with 6 after V.
                    if (mode == 0 || mode == 1) {
                        mode = mode == 0 ? 3 : 2;
                        sprite->setCell(p.at(s, FirstCell) - 1);
                    }
                }
            }
            return;
        case 'X':
            if (const auto v = slot(1))
                io.storeNumber(slotSprite(v->first) ? p.at(v->first, CellMode) : 0);
            return;
        case 'Y':
            if (const auto v = io.numbers(5, true))
                setMoveBounds(host, kiv::wholeInRange((*v)[0], 0, 1), toInt32((*v)[1]), toInt32((*v)[2]), toInt32((*v)[3]), toInt32((*v)[4]));
            return;
        case 'Z':
            // For controls, 0 tests nothing, 1 tests the mover's own family and 2 all three
            // control families. For sprites, 1 and 2 both test the other sprites.
            if (const auto mode = io.number())
                moveSettings(host)[CollisionMode] = kiv::wholeInRange(*mode, 0, 2);
            return;
        default: return;
        }
    }
};

}

// Fetching the slots through periodicActions also hooks the timer's ticks, so whichever option
// comes first makes the slots live.
void execInterruption(StatementIo& io, StatementHost& host)
{
    Interruption { io, host, periodicActions(host) }.run(io.option());
}

}
