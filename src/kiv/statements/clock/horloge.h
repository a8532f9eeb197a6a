#pragma once

// HORLOGE: waits while the interface stays alive, the time and the date as
// texts, seconds as minutes and seconds, and the five timers of the run window.

#include <string>

namespace kiv {

class Engine;

// Seconds as minutes, ":" and seconds, each of at least two characters (125 gives "02:05").
std::string minutesAndSeconds(long long seconds);

void registerClockStatements(Engine& engine);

}
