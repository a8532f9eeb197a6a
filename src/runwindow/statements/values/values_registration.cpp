// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"

#include "runwindow/statements/values/values_registration.h"

#include "runwindow/statements/window_statement.h"
#include "runwindow/statements/values/date_statements.h"
#include "runwindow/statements/values/drawn_bar_statements.h"
#include "runwindow/statements/values/gauge_statements.h"
#include "runwindow/statements/values/scroll_bar_statements.h"
#include "runwindow/statements/values/slider_statements.h"
#include "runwindow/statements/values/up_down_statements.h"

namespace runwindow {

void registerValueStatements(kiv::Engine& engine)
{
    const auto on = [&engine](int opcode, WindowStatement run) { registerWindowStatement(engine, opcode, run); };
    on(opcodeJAUGE2, [](StatementIo& io, StatementHost& w) { execDrawnBar(io, w, Layer::Sheet); });
    on(opcodeFJAUGE2, [](StatementIo& io, StatementHost& w) { execDrawnBar(io, w, Layer::Fixed); });
    on(opcodeSCROLLH, [](StatementIo& io, StatementHost& w) { execScrollBar(io, w, Qt::Horizontal, Layer::Sheet); });
    on(opcodeSCROLLV, [](StatementIo& io, StatementHost& w) { execScrollBar(io, w, Qt::Vertical, Layer::Sheet); });
    on(opcodeFSCROLLH, [](StatementIo& io, StatementHost& w) { execScrollBar(io, w, Qt::Horizontal, Layer::Fixed); });
    on(opcodeFSCROLLV, [](StatementIo& io, StatementHost& w) { execScrollBar(io, w, Qt::Vertical, Layer::Fixed); });
    on(opcodeBOUTONH, [](StatementIo& io, StatementHost& w) { execUpDown(io, w, UpDownFamily::WithWidth, Layer::Sheet); });
    on(opcodeFBOUTONH, [](StatementIo& io, StatementHost& w) { execUpDown(io, w, UpDownFamily::WithWidth, Layer::Fixed); });
    on(opcodeBOUTONV, [](StatementIo& io, StatementHost& w) { execUpDown(io, w, UpDownFamily::HeightOnly, Layer::Sheet); });
    on(opcodeFBOUTONV, [](StatementIo& io, StatementHost& w) { execUpDown(io, w, UpDownFamily::HeightOnly, Layer::Fixed); });
    on(opcodeJAUGE, [](StatementIo& io, StatementHost& w) { execGauge(io, w, Layer::Sheet); });
    on(opcodeFJAUGE, [](StatementIo& io, StatementHost& w) { execGauge(io, w, Layer::Fixed); });
    on(opcodeSLIDER, [](StatementIo& io, StatementHost& w) { execSlider(io, w, Layer::Sheet); });
    on(opcodeFSLIDER, [](StatementIo& io, StatementHost& w) { execSlider(io, w, Layer::Fixed); });
    on(opcodeCALENDRIER, [](StatementIo& io, StatementHost& w) { execDate(io, w, DateKind::Calendar, Layer::Sheet); });
    on(opcodeFCALENDRIER, [](StatementIo& io, StatementHost& w) { execDate(io, w, DateKind::Calendar, Layer::Fixed); });
    on(opcodeDATE, [](StatementIo& io, StatementHost& w) { execDate(io, w, DateKind::Picker, Layer::Sheet); });
    on(opcodeFDATE, [](StatementIo& io, StatementHost& w) { execDate(io, w, DateKind::Picker, Layer::Fixed); });
}

}
