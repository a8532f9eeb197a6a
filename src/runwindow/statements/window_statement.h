#pragma once

// The registration of a statement of the run window: the engine runs it with the statement's
// operands and the host of the window the program runs in; without a run window the statement
// fails with error 1.
//
//   registerWindowStatement(engine, kiv::opcode::LABEL, [](StatementIo& io, StatementHost& host) { execLabel(io, host, Layer::Sheet); });

namespace kiv {
class Engine;
}

namespace runwindow {

class StatementHost;
class StatementIo;

using WindowStatement = void (*)(StatementIo& io, StatementHost& host);

void registerWindowStatement(kiv::Engine& engine, int opcode, WindowStatement run);

}
