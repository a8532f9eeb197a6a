#pragma once

// The page-layout statements PAO, DIRECTPAO, PAGEPAO, ACTIVEPAO and BANQUEPAO
// on one layout state per engine: the frame list and banks live for a run,
// the pages shown on the boxes and the hidden layers for the whole process.

namespace kiv {
class Engine;
}

namespace layout {
struct LayoutState;
}

namespace runwindow {

class StatementHost;
class StatementIo;

void execPao(StatementIo& io, StatementHost& host, layout::LayoutState& state);
void execDirectPao(StatementIo& io, StatementHost& host, layout::LayoutState& state);
// The three without a window.
void execPagePao(StatementIo& io, layout::LayoutState& state);
void execActivePao(StatementIo& io, layout::LayoutState& state);
void execBanquePao(StatementIo& io, layout::LayoutState& state);

// Registers the five; PAO and DIRECTPAO fail with ScriptError 1 without a run window.
void registerLayoutStatements(kiv::Engine& engine);

}
