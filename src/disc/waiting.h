#pragma once

// Long disc work runs on the interface thread and lets pending events run
// while it waits. The interface layer installs the pump; tests may replace the
// pause so that waits of seconds take none.

#include <functional>

namespace disc {

void setEventPump(std::function<void()> pump);
void pumpEvents();

void setPause(std::function<void(int milliseconds)> pause);
void pause(int milliseconds);

}
