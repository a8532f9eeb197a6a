#pragma once

// What the test drivers share: their options, the install folder a run sees,
// and the report of a run (ScriptError and every global variable, one a line).

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace kiv {
class Engine;
struct ProgramText;
}

namespace kivdriver {

struct Options {
    std::filesystem::path program;
    std::filesystem::path installFolder; // empty: a new temporary one
    int answer = 1;                      // the button that answers every dialog
    bool answerGiven = false;            // --answer was given
    std::string capture;                 // kivrun-window: a PNG of the window
    bool play = false;                   // kivrun-window: press the run's keys and buttons
    bool listStatements = false;         // kivrun-window: the statements built
    bool restricted = false;             // the run is in restricted mode
};

// Reads the options; nothing (and a message on standard error) when they are wrong.
std::optional<Options> parseOptions(int argc, char** argv, const char* driver, bool windowOptions);

// The install folder a run sees: the one named, or a new "Données Élève/qaros" in a
// new temporary folder, with the data folders, removed when this goes.
class RunFolder {
public:
    explicit RunFolder(const std::filesystem::path& named);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_temporaryTop;
};

// The program of a .kiv (the expanded text of a program file), .bin file or
// .kivs file (plain source: a line beginning with "!" after one that does not starts a block).
std::optional<kiv::ProgramText> readProgram(const std::filesystem::path& file, const char* driver);

// The line a dialog leaves in the output.
std::string dialogLine(const std::string& text);

// ScriptError, CompileErrorLine and every global variable, one a line, written as they are read:
// no copy of the program's texts is made, so the report adds nothing to what the run holds.
void writeRunReport(std::ostream& out, kiv::Engine& engine, int compileErrorLine = 0);
// The same report as a text, for a run whose texts are small.
std::string runReport(kiv::Engine& engine, int compileErrorLine = 0);

}
