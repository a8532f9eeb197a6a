#pragma once

// The network statements that need no window: FTP.

namespace kiv {

class Engine;
struct NetworkState;

void registerNetworkStatements(Engine& engine);

void execFtp(Engine& engine, NetworkState& state);

} // namespace kiv
