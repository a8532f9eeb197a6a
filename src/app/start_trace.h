#pragma once

// The start-up trace: with QAROS_TRACE_START=1 in the environment, each step
// of the start goes to the standard error as "qaros start: <ms> ms <step>",
// the milliseconds counted from the program's first step, "main".

#include <string_view>

namespace app {

bool startTraced();
void traceStart(std::string_view step);

}
