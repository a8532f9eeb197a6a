#pragma once

// Starting programs from an argument list; no shell ever reads a command.

#include <filesystem>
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
bool startDetached(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder = {});

struct ProcessOutput {
    bool finished = false; // ran to its end within the time allowed
    int exitCode = -1;
    std::string output;    // what it wrote to its standard output
};

// Runs a program and waits for it at most timeoutMs; a program still running
// then is killed.
ProcessOutput runProgram(const std::vector<std::string>& arguments, int timeoutMs);

}
