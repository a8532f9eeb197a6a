#pragma once

// The session bus, reached on another thread as soon as the application
// exists. The first text the splash shows sets up accessibility, which asks
// for the session bus and waits for it. Asked for ahead, the answer is there
// by then, and the splash measures its fonts meanwhile. The connection is the
// process's one session bus either way.
//
// With no bus address, no bus in the user's runtime folder and no launcher
// installed, the bus library would still fork a child process only to find the
// launcher missing. That fork holds the whole address space while it copies
// it, and every page the start writes afterwards then faults once. For that
// one connection the library is given an address that fails at once, with the
// same outcome: no session bus.

#include <filesystem>
#include <future>

namespace app {

struct SessionBusFacts {
    const char* address = nullptr; // the bus address variable, when set
    const char* runtimeFolder = nullptr; // the user's runtime folder, when set
    const char* searchPath = nullptr; // the program search path, when set
    std::filesystem::path launcherFolder = "/usr/bin"; // where the bus library looks for its launcher first
};

// True when asking the bus library for the session bus can only fail, after
// forking a child that cannot start the launcher.
bool sessionBusOutOfReach(const SessionBusFacts& facts);

// The environment's facts.
SessionBusFacts currentSessionBusFacts();

class SessionBus {
public:
    // Before any other thread starts: the environment is changed only then.
    explicit SessionBus(const SessionBusFacts& facts = currentSessionBusFacts());
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;
    ~SessionBus();

    // Once the application exists: reaches the bus on another thread, which
    // the returned future joins.
    std::future<void> connectAhead() const;
    // Once the threads started so far read the environment only through Qt,
    // which locks it: waits for an attempt that can only fail and takes the
    // stand-in address back out of the environment.
    void settle(const std::future<void>& connection);

private:
    void takeBackStandIn();

    bool m_standInAddress = false;
};

}
