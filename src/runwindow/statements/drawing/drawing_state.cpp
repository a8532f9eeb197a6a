#include "runwindow/statements/drawing/drawing_state.h"

#include "runwindow/run_window.h"
#include "runwindow/statements/family_state.h"

namespace runwindow {

gfx::GradientTable& DrawingState::gradients()
{
    if (!gradientTable)
        gradientTable = std::make_unique<gfx::GradientTable>();
    return *gradientTable;
}

DrawingState& drawingState(RunWindow& window)
{
    return window.familyStates().get<DrawingState>();
}

}
