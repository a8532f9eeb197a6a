/*
 * Hands out the run's drawing state from the host's family states, and builds its gradient table
 * at the first request.
 */
#include "runwindow/statements/drawing/drawing_state.h"

#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/family_state.h"

namespace runwindow {

gfx::GradientTable& DrawingState::gradients()
{
    if (!gradientTable)
        gradientTable = std::make_unique<gfx::GradientTable>();
    return *gradientTable;
}

DrawingState& drawingState(StatementHost& host)
{
    return host.familyStates().get<DrawingState>();
}

}
