/*
 * Holds two replaceable hooks as statics made on first use, so they can be set even during
 * start-up. Without a pump, pumpEvents does nothing; without a replacement, pause puts the calling
 * thread to sleep.
 */
#include "disc/waiting.h"

#include <chrono>
#include <thread>

namespace disc {

namespace {

std::function<void()>& eventPump()
{
    static std::function<void()> pump;
    return pump;
}

std::function<void(int)>& pauseFunction()
{
    static std::function<void(int)> function;
    return function;
}

}

void setEventPump(std::function<void()> pump)
{
    eventPump() = std::move(pump);
}

void pumpEvents()
{
    if (eventPump())
        eventPump()();
}

void setPause(std::function<void(int)> function)
{
    pauseFunction() = std::move(function);
}

void pause(int milliseconds)
{
    if (pauseFunction())
        pauseFunction()(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}
