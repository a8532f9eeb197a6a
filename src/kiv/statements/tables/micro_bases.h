#pragma once
// The micro databases of a run (Engine::MicroBases) as MICROBASE reads them:
// bases 1 to count, each with arrays 0 to 2 of texts and 3 to 5 of numbers,
// records numbered from 1.

#include "database/micro_base.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kiv {

class Engine;
class HeldTexts;

namespace micro {

// The highest base number a program can name.
constexpr std::int64_t lastBase = 255;
// A record number that stands for every record.
constexpr std::int64_t anyRecord = std::numeric_limits<std::int32_t>::max();

int baseCount(const std::vector<database::MicroBase>& bases);
// The base numbered n, or nothing when n is not 1 to count.
database::MicroBase* baseAt(std::vector<database::MicroBase>& bases, std::int64_t n);

bool isTextArray(int array);
std::vector<std::string>& texts(database::MicroBase& base, int array);
std::vector<double>& numbers(database::MicroBase& base, int array);

// Records of any array: element 0 is unused, an empty vector has no records.
template <typename T>
std::int64_t recordCount(const std::vector<T>& records)
{
    return records.empty() ? 0 : static_cast<std::int64_t>(records.size()) - 1;
}
std::int64_t recordCount(database::MicroBase& base, int array);

} // namespace micro

// The options that sort, search and copy (O, P, Q, R, S) and those of the
// files and text compression (M, N, U).
// The texts of the bases count in held.
void execMicrobaseSearch(Engine& engine, HeldTexts& held, char option);
void execMicrobaseFiles(Engine& engine, HeldTexts& held, char option);

} // namespace kiv
