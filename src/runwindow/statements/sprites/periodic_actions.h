#pragma once

// The 32 periodic-action slots of INTERRUPTION, run on every tick of the
// run window's interruption timer, and the cell animations of sprites 1..31.

#include <array>
#include <cstdint>

namespace runwindow {

class StatementHost;

enum SlotField : int {
    SlotEnabled, TargetKind, TargetIndex, StepX, StepY, StopAction, SlotProcedureKey, SlotProcedureArgument,
    AlternateFlag, TickDivider, TickCounter, FirstCell, LastCell, CurrentCell, CellMode,
};

constexpr int slotCount = 33;

struct PeriodicActions {
    std::array<std::array<std::int32_t, 15>, slotCount> fields {};
    int currentSlot = -1;
    bool tickBusy = false;
    bool timerHooked = false;

    std::int32_t& at(int slot, SlotField f) { return fields[static_cast<std::size_t>(slot)][static_cast<std::size_t>(f)]; }
};

// The window's slots; the first use hooks the ticks of its interruption timer.
PeriodicActions& periodicActions(StatementHost& host);

// One tick: every enabled slot moves its object, then the sprite stage goes to the screen.
void runInterruptionTick(StatementHost& host);

// The next cell of sprite n's animation (slot n), called by committed sprite moves.
void advanceCellAnimation(StatementHost& host, int n);

}
