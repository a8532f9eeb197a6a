// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/values/values_registration.h"

#include "base/opcodes.h"
#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/values/date_statements.h"
#include "runwindow/statements/values/drawn_bar_statements.h"
#include "runwindow/statements/values/gauge_statements.h"
#include "runwindow/statements/values/scroll_bar_statements.h"
#include "runwindow/statements/values/slider_statements.h"
#include "runwindow/statements/values/up_down_statements.h"

namespace runwindow {

// Binds eighteen opcodes to the functions that run them. The opcodes come in pairs, the one with
// the leading F passing Layer::Fixed and its partner Layer::Sheet, so one function serves both
// layers.
void registerValueStatements(kiv::Engine& engine)
{
    // Shortens the calls below. It holds engine by reference, which is fine because it is used
    // only inside this function.
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    // The lambdas capture nothing, so what is registered does not depend on a local of this
    // function after it returns.
    on(kiv::opcode::JAUGE2, [](StatementIo& io, StatementHost& host) { execDrawnBar(io, host, Layer::Sheet); });
    on(kiv::opcode::FJAUGE2, [](StatementIo& io, StatementHost& host) { execDrawnBar(io, host, Layer::Fixed); });
    // Each lambda has the two-parameter form that registration takes and supplies the remaining
    // arguments itself, here orientation and layer.
    on(kiv::opcode::SCROLLH, [](StatementIo& io, StatementHost& host) { execScrollBar(io, host, Qt::Horizontal, Layer::Sheet); });
    on(kiv::opcode::SCROLLV, [](StatementIo& io, StatementHost& host) { execScrollBar(io, host, Qt::Vertical, Layer::Sheet); });
    on(kiv::opcode::FSCROLLH, [](StatementIo& io, StatementHost& host) { execScrollBar(io, host, Qt::Horizontal, Layer::Fixed); });
    on(kiv::opcode::FSCROLLV, [](StatementIo& io, StatementHost& host) { execScrollBar(io, host, Qt::Vertical, Layer::Fixed); });
    // The H opcodes take a width operand and the V opcodes do not. Swapping the family would shift
    // the operands that follow the place.
    on(kiv::opcode::BOUTONH, [](StatementIo& io, StatementHost& host) { execUpDown(io, host, UpDownFamily::WithWidth, Layer::Sheet); });
    on(kiv::opcode::FBOUTONH, [](StatementIo& io, StatementHost& host) { execUpDown(io, host, UpDownFamily::WithWidth, Layer::Fixed); });
    on(kiv::opcode::BOUTONV, [](StatementIo& io, StatementHost& host) { execUpDown(io, host, UpDownFamily::HeightOnly, Layer::Sheet); });
    on(kiv::opcode::FBOUTONV, [](StatementIo& io, StatementHost& host) { execUpDown(io, host, UpDownFamily::HeightOnly, Layer::Fixed); });
    on(kiv::opcode::JAUGE, [](StatementIo& io, StatementHost& host) { execGauge(io, host, Layer::Sheet); });
    on(kiv::opcode::FJAUGE, [](StatementIo& io, StatementHost& host) { execGauge(io, host, Layer::Fixed); });
    on(kiv::opcode::SLIDER, [](StatementIo& io, StatementHost& host) { execSlider(io, host, Layer::Sheet); });
    on(kiv::opcode::FSLIDER, [](StatementIo& io, StatementHost& host) { execSlider(io, host, Layer::Fixed); });
    // Calendar and picker share execDate and are told apart by the DateKind alone.
    on(kiv::opcode::CALENDRIER, [](StatementIo& io, StatementHost& host) { execDate(io, host, DateKind::Calendar, Layer::Sheet); });
    on(kiv::opcode::FCALENDRIER, [](StatementIo& io, StatementHost& host) { execDate(io, host, DateKind::Calendar, Layer::Fixed); });
    on(kiv::opcode::DATE, [](StatementIo& io, StatementHost& host) { execDate(io, host, DateKind::Picker, Layer::Sheet); });
    on(kiv::opcode::FDATE, [](StatementIo& io, StatementHost& host) { execDate(io, host, DateKind::Picker, Layer::Fixed); });
}

}
