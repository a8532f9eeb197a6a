/*
 * Times the steps of the start from one steady clock reading, taken while static objects are
 * initialised.
 */
#include "app/start_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {

const auto processStart = std::chrono::steady_clock::now();

}

bool startTraced()
{
    // The variable is read on the first call only; the answer then holds for the whole run.
    static const bool traced = [] {
        const char* value = std::getenv("QAROS_TRACE_START");
        return value && std::strcmp(value, "1") == 0;
    }();
    return traced;
}

void traceStart(std::string_view step)
{
    if (!startTraced())
        return;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - processStart;
    std::fprintf(stderr, "qaros start: %.1f ms %.*s\n", elapsed.count(), static_cast<int>(step.size()), step.data());
    std::fflush(stderr);
}

}
