#include "kiv/statements/disc/disc_progress.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/disc/disc_state.h"

#include "disc/waiting.h"

#include <cmath>
#include <string>

namespace kiv {

namespace {

const char* arrayOf(const DiscState& state)
{
    return state.bar.array == 1 ? "Cpbar2" : "Cpbar";
}

std::string numberText(double value)
{
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return std::to_string(static_cast<long long>(value));
    return std::to_string(value);
}

} // namespace

void resetDiscProgressBar(Engine& engine, const DiscState& state)
{
    if (state.bar.element <= 0 || !engine.RunWindow)
        return;
    const int element = state.bar.element - 1;
    engine.RunWindow->setControlText(arrayOf(state), element, "Value", "0");
    engine.RunWindow->setControlText(arrayOf(state), element, "max", "100");
}

void showDiscProgress(Engine& engine, const DiscState& state, double percent)
{
    if (!engine.RunWindow)
        return;
    if (state.bar.element > 0) {
        const int element = state.bar.element - 1;
        const auto visible = engine.RunWindow->controlText(arrayOf(state), element, "Visible");
        if (visible && *visible == "True")
            engine.RunWindow->setControlText(arrayOf(state), element, "Value", numberText(percent));
    }
    engine.RunWindow->pumpMessages();
}

double percentOfMaximum(std::int64_t maximum, std::int64_t value)
{
    if (maximum == 0)
        return 0;
    return std::nearbyint(double(value) * (100.0 / double(maximum)));
}

DiscEventPump::DiscEventPump(Engine& engine)
{
    ScriptWindow* window = engine.RunWindow;
    disc::setEventPump([window] {
        if (window)
            window->pumpMessages();
    });
}

DiscEventPump::~DiscEventPump()
{
    disc::setEventPump(nullptr);
}

} // namespace kiv
