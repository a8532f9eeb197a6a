#pragma once

// The C compiler runner's work on files: the compiler is Debian's tcc, run
// from an argument list in the compile folder with its output captured.
// Sources "name.c" and the programs built from them ("name.exe", Linux
// executables under the name the workshop has always used) lie in the
// program's "code-ext" folder.

#include "base/text_encoding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace workshop {

// tcc of the install folder's "ressources/compile", else tcc on PATH.
std::optional<std::filesystem::path> findCCompiler(const std::filesystem::path& installFolder);

// The compile folder and its header folder.
std::filesystem::path compileFolder(const std::filesystem::path& installFolder);
std::filesystem::path includeFolder(const std::filesystem::path& installFolder);

// The compiler's own header folder ("include" in the folder it reports as
// its install folder); empty when it reports none.
std::filesystem::path ownHeaderFolder(const std::filesystem::path& compiler);

// A missing header folder is made and given the headers of ownHeaders, so a
// new install offers the compiler's own headers; an existing one is kept.
void prepareIncludeFolder(const std::filesystem::path& installFolder, const std::filesystem::path& ownHeaders);

// Runs a program in workingFolder and returns what it printed, each piece
// read preceded by CR LF, and a CR LF at the end: a program that printed
// nothing gives exactly CR LF, one that could not be started nothing;
// nullopt when no pipe can be made.
std::optional<std::string> runAndCaptureOutput(const std::vector<std::string>& arguments, const std::filesystem::path& workingFolder);

// The source a new C source starts with.
std::string newCSourceText();

struct CompileResult {
    enum class Outcome {
        Built,        // the program is in the source folder
        CompilerSaid, // the compiler printed something: output holds it
        NotBuilt,     // silent, yet no program came out
        NotRun,       // no pipe could be made for the compiler's output
    };
    Outcome outcome = Outcome::NotBuilt;
    base::Text output;
};

// Copies source into the compile folder, compiles it there and moves the
// program into sourceFolder, replacing an older one. Any output, warnings
// included, counts as a failure.
CompileResult compileCSource(const std::filesystem::path& source, const std::filesystem::path& sourceFolder,
    const std::filesystem::path& compileFolder, const std::optional<std::filesystem::path>& compiler);

// A file shown in a viewer: 2 to 65000 bytes, less its closing line end;
// nothing for a file of another size or one that cannot be read.
std::optional<std::string> readViewedFile(const std::filesystem::path& file);

}
