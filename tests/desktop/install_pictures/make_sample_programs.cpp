// Writes the sample programs of resources/install as program files.
// Run: qaros_make_sample_programs resources/install

#include "sample_programs.h"

#include "base/keyword_table.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: qaros_make_sample_programs FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const base::KeywordTable keywords;
    for (const auto& program : pictures::samplePrograms()) {
        std::vector<std::string> blocks;
        // The block is taken by value because the conversion rewrites it in place; the shared list
        // keeps its readable keyword names.
        for (auto text : program.blocks) {
            kiv::keywordNamesToNumbers(text, keywords);
            blocks.push_back(std::move(text));
        }
        const auto file = folder / program.file;
        // Sample paths carry subfolders such as projets/Bank-A, which opening a file for writing
        // would not create. Folders that already exist are no error.
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        // The first failure ends the run with 1; program files written before it stay on disk.
        if (!kiv::writeProgramFile(file, blocks, &error)) {
            std::cerr << file << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}
