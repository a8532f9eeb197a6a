// The files of micro databases (".mic"), their arrays and variable tables (".vat") on any
// bytes: what is read holds no more items than the file has lines, and once written reads
// back to the same bytes.

#include "database/micro_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::size_t lineCount(const std::string& bytes)
{
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
}

// A number past the doubles ("1D999") reads as infinite, which prints as a text that reads as 0.
bool finite(const std::vector<double>& numbers)
{
    return std::all_of(numbers.begin(), numbers.end(), [](double x) { return std::isfinite(x); });
}

std::string basesBytes(const database::MicroBasesFile& file)
{
    // The writer takes the bases by number, first + 1 on.
    std::vector<database::MicroBase> numbered(static_cast<std::size_t>(file.first) + 1);
    numbered.insert(numbered.end(), file.bases.begin(), file.bases.end());
    return database::microBasesBytes(file.flag, file.first, file.first + static_cast<int>(file.bases.size()), numbered);
}

void checkBases(const std::string& bytes)
{
    const auto file = database::readMicroBases(bytes);
    if (!file)
        return;
    if (file->bases.size() > lineCount(bytes) || file->first < 0 || file->first > 255 || file->count < 0 || file->count > 255)
        std::abort();
    for (const auto& base : file->bases)
        for (const auto& numbers : base.numbers)
            if (!finite(numbers))
                return;
    const std::string once = basesBytes(*file);
    const auto again = database::readMicroBases(once);
    if (!again || again->bases.size() != file->bases.size() || basesBytes(*again) != once)
        std::abort();
}

std::string arrayBytes(const database::MicroArrayFile& file)
{
    return file.kind == 2 ? database::textArrayBytes(file.texts) : database::numberArrayBytes(file.numbers);
}

void checkArray(const std::string& bytes)
{
    const database::MicroArrayFile file = database::readMicroArray(bytes);
    if (file.texts.size() > lineCount(bytes) + 1 || file.numbers.size() > lineCount(bytes) + 1)
        std::abort();
    if ((file.texts.empty() && file.numbers.empty()) || !finite(file.numbers))
        return;
    const std::string once = arrayBytes(file);
    const database::MicroArrayFile again = database::readMicroArray(once);
    if (again.kind != file.kind || arrayBytes(again) != once)
        std::abort();
}

void checkVarTable(const std::string& bytes)
{
    const std::vector<std::string> lines = database::readVarTable(bytes);
    if (lines.size() > lineCount(bytes))
        std::abort();
    const std::string once = database::varTableBytes(lines);
    if (database::varTableBytes(database::readVarTable(once)) != once)
        std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: checkBases(bytes); break;
    case 1: checkArray(bytes); break;
    default: checkVarTable(bytes); break;
    }
    return 0;
}
