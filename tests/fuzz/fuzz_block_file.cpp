// The block files of the CODE statement on any bytes: a file reads within the format's bound,
// its keywords then named, and a text stored in one reads back the same.

#include "kiv/statements/code/code_statement.h"

#include "base/keyword_table.h"
#include "kiv/compiler/keyword_tokens.h"

#include <cstdlib>
#include <string>

namespace {

// A block file holds the source of one procedure, at most this long.
constexpr std::size_t maxBlockText = std::size_t { 1 } << 22;

void checkReading(const std::string& bytes)
{
    static const base::KeywordTable keywords;
    auto text = kiv::blockFileText(bytes);
    if (!text)
        return;
    if (text->size() > maxBlockText)
        std::abort();
    kiv::keywordNumbersToNames(*text, keywords);
}

void checkStoring(const std::string& text)
{
    if (kiv::blockFileText(kiv::blockFileBytes(text)) != text)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        checkReading(bytes);
    else
        checkStoring(bytes);
    return 0;
}
