// The files the workshop reads, on any bytes: the interface texts ("lang.dat") as start-up and
// the translation editor read them, the statement names ("kiv.dat") with a program compiled
// under them, and the files its viewers show (source models, resources, C sources). What is
// read writes back to a file that reads the same, where the format can hold it.

#include "workshop/c_compiler.h"

#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "base/language_table.h"
#include "base/replacing_file.h"
#include "base/start_writes.h"
#include "base/text.h"
#include "fuzz_files.h"
#include "kiv/compiler/program.h"
#include "kiv/engine/engine.h"

#include <cstdlib>

namespace {

void checkLanguageFile(const fuzz::ScratchFolder& folder, const std::string& bytes)
{
    const auto stored = folder.write("lang.dat", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    base::LanguageTable lines;
    if (lines.readLines(bytes) == bytes.empty())
        std::abort();
    // Start-up reads the file as the translation editor does.
    base::LanguageTable start;
    const base::InstallFolder install(folder.path());
    base::StartWrites writes;
    const auto source = start.load(install, "French", writes);
    if (source != (bytes.empty() ? base::LanguageSource::BuiltIn : base::LanguageSource::LanguageFile))
        std::abort();
    for (int n = 1; n <= base::LanguageTextCount; ++n)
        if (start.text(n) != lines.text(n))
            std::abort();
    // Each text reads back, less the blanks at its ends that a built-in text may have.
    base::LanguageTable again;
    if (!start.save(stored) || again.load(install, "French", writes) != base::LanguageSource::LanguageFile)
        std::abort();
    for (int n = 1; n <= base::LanguageTextCount; ++n)
        if (again.text(n) != base::trimBlanks(base::TextView(start.text(n))).bytes())
            std::abort();
}

void checkKeywordFile(const fuzz::ScratchFolder& folder, const std::string& bytes)
{
    base::StartWrites writes;
    static kiv::Engine engine;
    const auto file = folder.write("kiv.dat", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    base::KeywordTable keywords;
    if (keywords.loadOrCreate(file, writes) != base::KeywordFileResult::Read)
        std::abort();
    std::string program;
    for (int n = base::FirstStatementKeyword; n <= base::LastStatementKeyword; ++n) {
        const std::string& name = keywords.name(n);
        // A name is never empty; it may be another statement's (the built-in name that replaces
        // a repeated one can be the one before it).
        if (name.empty())
            std::abort();
        if (n < base::FirstStatementKeyword + 40)
            program += name + "(1)\r\n";
    }
    // The compiler reads a program under these names.
    kiv::Compiler compiler(engine.memory(), keywords);
    engine.ResetScriptMemory();
    (void)kiv::compileProgram(compiler, engine.memory(), keywords, { program });

    base::KeywordTable again;
    if (!keywords.save(file) || again.loadOrCreate(file, writes) != base::KeywordFileResult::Read)
        std::abort();
    for (int n = base::FirstStatementKeyword; n <= base::LastStatementKeyword; ++n)
        if (again.name(n) != keywords.name(n))
            std::abort();
}

void checkViewedFile(const fuzz::ScratchFolder& folder, const std::string& bytes)
{
    const auto file = folder.write("modele.txt", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const auto shown = workshop::readViewedFile(file);
    if (shown.has_value() != (bytes.size() >= 2 && bytes.size() <= 65000))
        std::abort();
    if (shown && (shown->size() > bytes.size() || bytes.compare(0, shown->size(), *shown) != 0))
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const fuzz::ScratchFolder folder;
    folder.clear();
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: checkLanguageFile(folder, bytes); break;
    case 1: checkKeywordFile(folder, bytes); break;
    default: checkViewedFile(folder, bytes); break;
    }
    return 0;
}
