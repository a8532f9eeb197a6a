#pragma once

// LOCAL: the numeric and text locals of any installed procedure, with a save
// area of one copy per local.

namespace kiv {

class Engine;

void registerLocalStatements(Engine& engine);

}
