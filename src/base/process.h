#pragma once

// Starting programs from an argument list; no shell ever reads a command.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Splits a command line into arguments: blanks separate them, double quotes
// group blanks into one argument and are dropped, "" inside quotes is a quote.
std::vector<std::string> splitCommandLine(std::string_view commandLine);

// The program file of a name: the name itself when it holds a "/", else the
// first executable of that name on PATH.
std::optional<std::filesystem::path> findProgram(std::string_view name);

// Starts arguments[0] with the rest as its arguments, in its own session, and
// returns without waiting for it. False when the program could not be run.
// With a program file held open (any descriptor, O_PATH too), that file runs
// in place of the one arguments[0] names, which stays its name.
bool startDetached(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder = {},
    int heldProgram = -1);

constexpr int NoTimeLimit = -1;

struct RunSettings {
    std::filesystem::path workingFolder; // empty: this process's current folder
    int timeoutMs = NoTimeLimit;         // a program still running then is killed
    bool errorsToo = true;               // standard error on the pipe too, else dropped
    int heldProgram = -1;                // a program file held open, run in place of arguments[0]'s
};

struct ProgramRun {
    bool pipeMade = false; // false: no pipe could be made and nothing ran
    bool started = false;
    bool finished = false; // ended within the time allowed
    int exitCode = -1;
    std::string output;    // what it wrote, when no onOutput took it
};

// Runs a program found on PATH with its standard output on a pipe (this
// process keeps its own current folder) until the pipe ends: the program and
// every process that inherited the pipe have closed it, or the time allowed
// has passed. Every piece read (at most 256 bytes) goes to onOutput when one
// is given, else into output.
ProgramRun runProgram(const std::vector<std::string>& arguments, const RunSettings& settings,
    const std::function<void(std::string_view)>& onOutput = {});

// A program run as a child of this process that ends with it: stopped when
// the owner goes, and sent SIGTERM by the system when this process ends in
// any way, a kill included. It runs in a session of its own, its input is
// /dev/null and it keeps none of this process's other files. Start it from
// a thread that lives as long as the child: the system ties it to that thread.
class TiedChild {
public:
    TiedChild() = default;
    ~TiedChild() { stop(); }
    TiedChild(const TiedChild&) = delete;
    TiedChild& operator=(const TiedChild&) = delete;

    // False when a child still runs or the program could not be started.
    bool start(const std::vector<std::string>& arguments);
    // True while the child has not ended.
    bool running();
    // Sends SIGTERM and waits at most timeoutMs for the end, then kills it.
    void stop(int timeoutMs = 10000);

private:
    int m_pid = 0;
};

}
