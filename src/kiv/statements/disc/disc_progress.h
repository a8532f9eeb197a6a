#pragma once
// The progress of disc jobs on the bar the program chose, and the events of
// the window that run while a job works.

#include <cstdint>

namespace kiv {

class Engine;
struct DiscState;

// Sets the chosen bar's value to 0 and its maximum to 100 before a job.
void resetDiscProgressBar(Engine& engine, const DiscState& state);
// Shows a percentage on the chosen bar when it is visible, then lets pending
// window messages run.
void showDiscProgress(Engine& engine, const DiscState& state, double percent);
// value x (100 / maximum), rounded half to even; 0 for a maximum of 0.
double percentOfMaximum(std::int64_t maximum, std::int64_t value);

// Lets the disc services run the window's pending messages while a job waits.
class DiscEventPump {
public:
    explicit DiscEventPump(Engine& engine);
    ~DiscEventPump();
    DiscEventPump(const DiscEventPump&) = delete;
    DiscEventPump& operator=(const DiscEventPump&) = delete;
};

} // namespace kiv
