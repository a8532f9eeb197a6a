#pragma once

// ALIAS: global text variables bound to the Caption or Text of a control of
// the run window. CONTROLE: the clamping and truncation of every formula and
// numeric assignment. ACTIVE: the run window's input on and off.

namespace kiv {

class Engine;

void execAlias(Engine& engine);
void execControle(Engine& engine);
void execActive(Engine& engine);

void registerBindingStatements(Engine& engine);

}
