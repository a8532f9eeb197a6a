/*
 * Finds a C compiler, gives it a header folder, builds one source at a time and reads small files
 * for display. compileCSource works on a copy in the compile folder: the compiler runs there
 * through runAndCaptureOutput, its output decides first whether the build failed, and only a
 * silent run leads to the program being copied next to the source. File operations report through
 * error codes that are mostly dropped, so success is judged by whether the expected file exists
 * afterwards. Nothing is kept between calls; each function works from the paths it is given.
 */
#include "workshop/c_compiler.h"

#include "base/number_text.h"
#include "base/process.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/path_checks.h"
#include "base/text_encoding.h"

#include <system_error>

namespace workshop {

namespace fs = std::filesystem;

namespace {

constexpr int CompileTimeoutMs = 60000;
// This limit is inclusive: a file of exactly 65000 bytes is still read.
constexpr std::uintmax_t LargestViewedFile = 65000;

void removeFile(const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
}

}

fs::path compileFolder(const fs::path& installFolder)
{
    return installFolder / "ressources" / "compile";
}

fs::path includeFolder(const fs::path& installFolder)
{
    return compileFolder(installFolder) / "include";
}

std::optional<fs::path> findCCompiler(const fs::path& installFolder)
{
    // A compiler in the install folder wins over one on PATH.
    if (auto own = base::findProgram(base::pathUtf8(compileFolder(installFolder) / "tcc").bytes()))
        return own;
    return base::findProgram("tcc");
}

fs::path ownHeaderFolder(const fs::path& compiler)
{
    const std::string output = base::runProgram({ base::pathUtf8(compiler).bytes(), "-print-search-dirs" },
        { {}, CompileTimeoutMs, false }).output;
    constexpr std::string_view installLine = "install: ";
    const auto at = output.find(installLine);
    if (at == std::string::npos)
        return {};
    const auto end = output.find('\n', at);
    // The rest of the line after the label is the folder: "install: /usr/lib/tcc" gives
    // "/usr/lib/tcc/include". A last line without a line feed is read to the end of the output.
    const std::string folder = kiv::trimSpaces(base::TextView(output.substr(at + installLine.size(), end == std::string::npos ? std::string::npos : end - at - installLine.size()))).bytes();
    return folder.empty() ? fs::path() : fs::path(folder) / "include";
}

void prepareIncludeFolder(const fs::path& installFolder, const fs::path& ownHeaders)
{
    const fs::path folder = includeFolder(installFolder);
    std::error_code error;
    // symlink_status doesn't follow links, so even a dangling link counts as an existing folder
    // and is left alone. The folder is made before ownHeaders is tested, so it exists even when
    // there is nothing to copy.
    if (fs::exists(fs::symlink_status(folder, error)) || !fs::create_directories(folder, error) || ownHeaders.empty())
        return;
    // An error while walking ends the loop, but a failed copy goes into its own error code, so one
    // unreadable header doesn't hold back the others.
    for (fs::directory_iterator it(ownHeaders, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) && it->path().extension() == ".h")
            fs::copy_file(it->path(), folder / it->path().filename(), ignored);
    }
}

std::optional<std::string> runAndCaptureOutput(const std::vector<std::string>& arguments, const fs::path& workingFolder)
{
    std::string output;
    // The pieces "a" and "b" come back as CR LF, a, CR LF, b, CR LF.
    const auto run = base::runProgram(arguments, { workingFolder, CompileTimeoutMs, true }, [&output](std::string_view piece) {
        output += "\r\n";
        output += piece;
    });
    if (!run.pipeMade)
        return std::nullopt;
    if (!run.started)
        return std::string();
    return output + "\r\n";
}

std::string newCSourceText()
{
    return "#include <stdio.h>\r\nint main(void)\r\n{\r\nreturn 0;\r\n}";
}

CompileResult compileCSource(const fs::path& source, const fs::path& sourceFolder, const fs::path& folder,
    const std::optional<fs::path>& compiler)
{
    CompileResult result;
    // The copy and the program get lower-case names without blanks: "My Prog.c" is compiled as
    // "my_prog.c" into "my_prog.exe".
    base::Text name = base::lowerCase(base::fileNameText(source.filename()));
    for (char& c : name)
        if (c == ' ')
            c = '_';
    const fs::path copy = folder / base::fileNamePath(name);
    std::error_code error;
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing, error);
    // The extension is cut only when something stands before it, so a file named just ".c" gives
    // ".c.exe" and not ".exe".
    const base::Text program = (name.size() > 2 && name.ends_with(".c") ? name.substr(0, name.size() - 2) : name) + ".exe";
    base::Text output;
    if (compiler) {
        const auto captured = runAndCaptureOutput({ base::pathUtf8(*compiler).bytes(), "-o", base::toUtf8(program).bytes(), base::toUtf8(name).bytes() }, folder);
        if (!captured) {
            removeFile(copy);
            result.outcome = CompileResult::Outcome::NotRun;
            return result;
        }
        output = base::fromUtf8(*captured);
    }
    // A silent compiler still yields the two characters CR LF, so anything shorter than three
    // characters counts as no output.
    output = kiv::trimSpaces(output);
    if (output.size() < 3)
        output.clear();
    removeFile(copy);
    if (!output.empty()) {
        result.outcome = CompileResult::Outcome::CompilerSaid;
        result.output = output;
        return result;
    }
    const fs::path built = folder / base::fileNamePath(program);
    // The outcome is still its default, NotBuilt, when the compiler was silent but left no
    // program.
    if (!base::isFile(built))
        return result;
    const fs::path target = sourceFolder / base::fileNamePath(program);
    removeFile(target);
    fs::copy_file(built, target, fs::copy_options::overwrite_existing, error);
    removeFile(built);
    result.outcome = base::isFile(target) ? CompileResult::Outcome::Built : CompileResult::Outcome::NotBuilt;
    return result;
}

std::optional<std::string> readViewedFile(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size < 2 || size > LargestViewedFile)
        return std::nullopt;
    std::string bytes;
    if (!base::readWholeFile(file, bytes))
        return std::nullopt;
    // Just one line end is taken off, so blank lines before it stay. A file holding only CR LF
    // gives an empty string, not nullopt.
    if (bytes.ends_with("\r\n"))
        bytes.resize(bytes.size() - 2);
    else if (bytes.ends_with('\n'))
        bytes.pop_back();
    return bytes;
}

}
