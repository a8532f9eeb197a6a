// EXECUTE: runs a command with its output captured, starts a program, opens a
// document, runs a program of the running program's package.

#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/file_operations.h"
#include "base/process.h"
#include "base/text.h"
#include "base/text_encoding.h"

#include <algorithm>
#include <array>
#include <system_error>

#include <unistd.h>

namespace kiv {

namespace {

constexpr int cannotRunText = 80;

// The control arrays that show a command's output, by target kind 1 to 6.
constexpr std::array<const char*, 7> outputArrays { "", "TextBox", "FTextBox", "Text", "FText", "Saisie", "SSaisie" };

// A program gets its arguments in the locale's encoding, UTF-8, not in the texts' own.
std::vector<std::string> inLocaleEncoding(std::vector<std::string> arguments)
{
    for (std::string& argument : arguments)
        argument = base::toUtf8(base::TextView(argument)).bytes();
    return arguments;
}

std::string runCaptured(Engine& engine, const std::vector<std::string>& arguments, int kind, int element, int heldProgram = -1)
{
    std::string output;
    const auto show = [&](std::string_view shown) {
        if (kind > 0 && engine.RunWindow)
            engine.RunWindow->setControlText(outputArrays[static_cast<std::size_t>(kind)], element, "Text", shown);
    };
    // The output comes in pieces that may split a character.
    base::Utf8Stream decoder;
    base::RunSettings settings;
    settings.heldProgram = heldProgram;
    const auto run = base::runProgram(arguments, settings, [&](std::string_view bytes) {
        const std::string piece = decoder.decode(bytes);
        output += piece;
        show(kind <= 4 ? std::string_view(output) : std::string_view(piece));
    });
    if (!run.pipeMade)
        return engine.host() ? engine.host()->languageText(cannotRunText) : std::string();
    if (!run.started)
        return {};
    output += decoder.finish();
    show(kind <= 4 ? std::string_view(output) : std::string_view());
    return output;
}

} // namespace

void execExecute(Engine& engine)
{
    if (refusedInRestrictedMode(engine))
        return;
    StatementOperands in(engine);
    const char option = in.option();
    switch (option) {
    case 'A': case 'D': {
        const auto kind = in.whole(0, 6);
        const auto element = in.whole(0, 32767);
        const auto command = in.trimmedText();
        auto parameters = option == 'D' ? in.trimmedText() : std::optional<base::Text>(base::Text());
        const auto target = parameters ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        const int k = static_cast<int>(*kind);
        // Held to the highest element loaded so far: output aimed past it shows in the last one.
        const int highest = k == 0 || !engine.RunWindow
            ? 0
            : std::max(0, engine.RunWindow->controlUpperBound(outputArrays[static_cast<std::size_t>(k)]));
        const int e = std::min(static_cast<int>(*element), highest);
        if (option == 'A') {
            in.storeText(*target, base::TextView(runCaptured(engine, inLocaleEncoding(base::splitCommandLine(command->bytes())), k, e)));
            return;
        }
        // A program of the package's "code-ext" folder, run from that folder.
        base::Text name = *command;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        // The name the workshop's C compiler gives its programs.
        if (!base::lowerCase(name).ends_with(".exe"))
            name += ".exe";
        const base::Text running = base::trimBlanks(base::TextView(engine.RunningProgramPath));
        const auto folder = scriptPath(engine, running.substr(0, running.size() >= 4 ? running.size() - 4 : 0) + "-rla/code-ext");
        const auto program = scriptPath(engine, base::Text(pathText(folder)) + "/" + name);
        // The name is one file of that folder, never a path leading elsewhere; the folder
        // and the file are opened beneath the install folder, and the file opened is run.
        const bool named = running.size() >= 4 && !command->empty() && !name.contains('/') && !name.contains('\\');
        const auto into = named ? openFoundFolder(engine, folder) : base::FileDescriptor();
        const auto file = into ? openFoundFile(engine, program, base::OpenFor::Facts) : base::FileDescriptor();
        if (!scriptFileExists(file, name) || ::fchdir(into.get()) != 0) {
            in.storeText(*target, base::TextView());
            return;
        }
        std::vector<std::string> arguments { base::pathUtf8(program).bytes() };
        for (auto& argument : inLocaleEncoding(base::splitCommandLine(parameters->bytes())))
            arguments.push_back(std::move(argument));
        in.storeText(*target, base::TextView(runCaptured(engine, arguments, k, e, file.get())));
        break;
    }
    case 'B': {
        const auto path = in.trimmedText();
        if (!path)
            return;
        const auto program = scriptPath(engine, *path);
        // The file found and opened beneath the install folder, never a program of the same
        // name on the search path.
        const auto file = openFoundFile(engine, program, base::OpenFor::Facts);
        std::error_code error;
        if (scriptFileExists(file, *path))
            base::startDetached({ base::pathUtf8(std::filesystem::absolute(program, error)).bytes() }, {}, file.get());
        break;
    }
    case 'C': {
        const auto document = in.trimmedText();
        if (document && !document->empty())
            base::startDetached({ "xdg-open", base::pathUtf8(scriptPath(engine, *document)).bytes() });
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
