/*
 * Plays the slot table each time the interruption timer fires. periodicActions hooks the timer
 * once, and runInterruptionTick then moves each due slot's object and answers a block or collision
 * by changing the slot's steps or calling its procedure. Cell animation runs from the other side:
 * a committed sprite move in the mover calls advanceCellAnimation, which reads the same table.
 */
#include "runwindow/statements/sprites/periodic_actions.h"

#include "runwindow/input/script_timers.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/input/joystick_poll.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/sprites/mover.h"
#include "runwindow/statements/surfaces/sprite_family.h"

#include "forms/timer.h"

#include <cstdlib>

namespace runwindow {

namespace {

// What a blocked move (result 2..5) or a collision (1) does to the slot's steps.
void applyStopAction(PeriodicActions& p, int s, int result)
{
    // These are references into the slot, so a changed direction lasts for the following ticks.
    // Action 4 turns the axes in turn: steps 3, 2 become -3, 2, then -3, -2, then 3, -2.
    auto& x = p.at(s, StepX);
    auto& y = p.at(s, StepY);
    switch (static_cast<std::int16_t>(p.at(s, StopAction))) {
    case 0: p.at(s, SlotEnabled) = 0; break;
    case 1: x = -x; break;
    case 2: y = -y; break;
    case 3: x = -x; y = -y; break;
    case 4:
        if (p.at(s, AlternateFlag) == 0) { p.at(s, AlternateFlag) = 1; x = -x; }
        else { p.at(s, AlternateFlag) = 0; y = -y; }
        break;
    case 5:
        // Points the step away from the edge that was hit instead of flipping it, so a second
        // block at the left edge keeps StepX at 4 rather than returning it to -4.
        if (result == 2) x = std::abs(x);
        else if (result == 3) x = -std::abs(x);
        else if (result == 4) y = std::abs(y);
        else if (result == 5) y = -std::abs(y);
        else { x = -x; y = -y; }
        break;
    default: break;
    }
}

void callSlotProcedure(StatementHost& host, PeriodicActions& p, int s)
{
    // The last digit of the key is dropped: 127 calls 120, and 7 gives 0 and calls nothing.
    const int key = static_cast<std::int16_t>(p.at(s, SlotProcedureKey)) / 10 * 10;
    if (key <= 0)
        return;
    p.currentSlot = s;
    host.runEventProcedure(key, static_cast<std::int16_t>(p.at(s, SlotProcedureArgument)));
    p.currentSlot = -1;
}

}

PeriodicActions& periodicActions(StatementHost& host)
{
    PeriodicActions& p = host.familyStates().get<PeriodicActions>();
    // Without the flag, each access would add another handler, and the slots would move several
    // times per tick.
    if (!p.timerHooked) {
        p.timerHooked = true;
        host.timers().interruptions().on("Timer", [&host](forms::Event&) { runInterruptionTick(host); });
    }
    return p;
}

void runInterruptionTick(StatementHost& host)
{
    PeriodicActions& p = periodicActions(host);
    // A tick that arrives while a slot's procedure is still running is dropped, not queued.
    if (p.tickBusy)
        return;
    p.tickBusy = true;
    // The joystick poll waits while a tick runs.
    host.joystick().busy = true;
    for (int s = 0; s < 32; ++s) {
        if (p.at(s, SlotEnabled) <= 0)
            continue;
        if (p.at(s, TickDivider) > 0) {
            // With a divider of 2 the counter goes 0, 1, 2, and the third tick resets it and
            // moves.
            if (p.at(s, TickCounter) < p.at(s, TickDivider)) {
                ++p.at(s, TickCounter);
                continue;
            }
            p.at(s, TickCounter) = 0;
        }
        const int r = moveObject(host, false, static_cast<std::int16_t>(p.at(s, TargetKind)), true,
            static_cast<std::int16_t>(p.at(s, TargetIndex)), p.at(s, StepX), p.at(s, StepY));
        if (r >= 2) {
            if (p.at(s, StopAction) == 6)
                callSlotProcedure(host, p, s);
            else
                applyStopAction(p, s, r);
        } else if (r == 1) {
            // On a collision the procedure takes precedence over the stop action; at a bound it is
            // called only for action 6.
            if (static_cast<std::int16_t>(p.at(s, SlotProcedureKey)) / 10 * 10 > 0)
                callSlotProcedure(host, p, s);
            else if (p.at(s, StopAction) != 6)
                applyStopAction(p, s, r);
        }
    }
    // Drawn once after all the slots, so the sprites' moves reach the screen together.
    SpriteFamily& sprites = spriteFamily(host);
    if (sprites.stageTarget != 0)
        sprites.renderStage();
    host.joystick().busy = false;
    p.tickBusy = false;
}

void advanceCellAnimation(StatementHost& host, int n)
{
    // The sprite number doubles as the slot index here, so sprites from 32 up have no animation.
    if (n < 0 || n >= 32)
        return;
    PeriodicActions& p = periodicActions(host);
    gfx::Sprite* sprite = spriteFamily(host).usable(n);
    if (!sprite || p.at(n, FirstCell) == 0)
        return;
    auto& current = p.at(n, CurrentCell);
    switch (p.at(n, CellMode)) {
    case 0:
        // With stored cells 3 to 6, current 6 becomes 7 and wraps to 3, which setCell receives as
        // 2.
        if (++current > p.at(n, LastCell))
            current = p.at(n, FirstCell);
        sprite->setCell(current - 1);
        break;
    case 1:
        // Mode 1 plays once: past the last cell it shows the first again and rests in mode 2.
        if (current == p.at(n, LastCell)) {
            p.at(n, CellMode) = 2;
            sprite->setCell(p.at(n, FirstCell) - 1);
        } else {
            ++current;
            sprite->setCell(current - 1);
        }
        break;
    default: break;
    }
}

}
