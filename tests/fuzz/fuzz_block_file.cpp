// The block files of the CODE statement on any bytes: a file reads within the format's bound,
// its keywords then named, and a text stored in one reads back the same.

#include "kiv/statements/code/code_statement.h"

#include "base/keyword_table.h"
#include "fuzz_files.h"
#include "kiv/compiler/keyword_tokens.h"

#include <cstdlib>
#include <string>

namespace {

// A block file holds the source of one procedure, at most this long.
constexpr std::size_t maxBlockText = std::size_t { 1 } << 22;

void checkReading(const std::filesystem::path& file)
{
    static const base::KeywordTable keywords;
    auto text = kiv::readBlockFile(file);
    if (!text)
        return;
    if (text->size() > maxBlockText)
        std::abort();
    kiv::keywordNumbersToNames(*text, keywords);
}

void checkStoring(const std::filesystem::path& file, const std::string& text)
{
    if (!kiv::writeBlockFile(file, text) || kiv::readBlockFile(file) != text)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const fuzz::ScratchFolder folder;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        checkReading(folder.write("bloc.dat", data + 1, size - 1));
    else
        checkStoring(folder.path() / "stocke.dat", bytes);
    return 0;
}
