// MICROBASE: the table of micro databases, whole arrays and single records.

#include "kiv/statements/tables/micro_bases.h"
#include "kiv/statements/tables/table_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/held_texts.h"
#include "kiv/statements/shared/operand_reader.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace kiv {

namespace micro {

// Element 0 of the table is unused, so a vector of four elements holds bases 1 to 3.
int baseCount(const std::vector<database::MicroBase>& bases)
{
    return bases.empty() ? 0 : static_cast<int>(bases.size()) - 1;
}

// The pointer leads into the vector, so it must not be kept across a call that adds or removes
// bases.
database::MicroBase* baseAt(std::vector<database::MicroBase>& bases, std::int64_t n)
{
    if (n < 1 || n > baseCount(bases))
        return nullptr;
    return &bases[static_cast<std::size_t>(n)];
}

bool isTextArray(int array)
{
    return array < 3;
}

// The caller must have checked that array is 0 to 2; the index is used as it comes.
std::vector<std::string>& texts(database::MicroBase& base, int array)
{
    return base.texts[static_cast<std::size_t>(array)];
}

std::vector<double>& numbers(database::MicroBase& base, int array)
{
    // Arrays 3 to 5 lie at indexes 0 to 2 of the numbers, so array 5 is numbers[2].
    return base.numbers[static_cast<std::size_t>(array - 3)];
}

std::int64_t recordCount(database::MicroBase& base, int array)
{
    return isTextArray(array) ? recordCount(texts(base, array)) : recordCount(numbers(base, array));
}

} // namespace micro

namespace {

using namespace micro;

// The most records one array can be given at once; a larger size cannot be had.
constexpr std::int64_t maxRecords = 1 << 20;

// What an array costs in the texts' budget: its storage and, for texts, their own.
template <typename T>
std::size_t arrayCost(const std::vector<T>& records)
{
    if constexpr (std::is_same_v<T, std::string>)
        return heldCost(records);
    else
        return base::listCost<T>(records.capacity());
}

// An array of size records (and the unused element 0), or none past the largest size; the
// memory it needs is taken from the texts' budget first.
template <typename T>
void recreate(Engine& engine, HeldTexts& held, std::vector<T>& records, std::int64_t size)
{
    // A size of 1048576 still gives 1048577 elements; one more gives an array without records.
    const std::size_t elements = size <= maxRecords ? static_cast<std::size_t>(size) + 1 : 0;
    held.replace(engine, base::listCost<T>(elements), arrayCost(records));
    // Emptied before the resize so that every element starts as an empty text or 0 instead of
    // keeping an old record.
    records = {};
    records.resize(elements);
}

// One record more; the room it grows by is taken from the texts' budget first.
template <typename T>
void addRecord(Engine& engine, HeldTexts& held, std::vector<T>& records)
{
    // The first record needs two elements, the unused one and record 1.
    const std::size_t size = records.empty() ? 2 : records.size() + 1;
    // Room at least doubles when it runs out: with 4 elements in a capacity of 4, size is 5 and
    // room 8, and the next three additions fit without growing.
    const std::size_t room = records.capacity() >= size ? records.capacity() : std::max(size, 2 * records.capacity());
    // Only the list's storage is exchanged in the budget, because the texts already in it keep
    // their own cost.
    held.replace(engine, base::listCost<T>(room), base::listCost<T>(records.capacity()));
    records.reserve(room);
    records.resize(size);
}

template <typename T>
void emptyArray(Engine& engine, HeldTexts& held, std::vector<T>& records)
{
    held.replace(engine, 0, arrayCost(records));
    records = {};
}

// Later records move down by one number. A record past the end, which includes any record of an
// empty array, is ignored.
template <typename T>
void removeRecord(std::vector<T>& records, std::int64_t record)
{
    const std::int64_t n = recordCount(records);
    if (record > n)
        return;
    // Removing the last record takes the unused element 0 with it, so an array without records is
    // again an empty vector.
    if (n == 1)
        records.clear();
    else
        records.erase(records.begin() + record);
}

// The base stays in the table without records, so the numbers of the other bases do not change.
void emptyBase(database::MicroBase& base)
{
    base = database::MicroBase {};
}

} // namespace

// Cases with several operands test a later one and then dereference the earlier ones, which relies
// on the reader failing all operands after the first failure. Changes that affect memory must also
// be reported to held, or its budget drifts from what the bases really use.
void execMicrobase(Engine& engine)
{
    HeldTexts& held = engine.MicroBaseTexts;
    StatementOperands in(engine);
    const char option = in.option();
    auto& bases = engine.MicroBases;
    switch (option) {
    case 'A': {
        const auto n = in.whole(0, lastBase);
        if (!n)
            return;
        // 0 drops the whole table and its cost; another number empties that one base in place.
        if (*n == 0) {
            bases.clear();
            held.settle(0);
        } else if (auto* base = baseAt(bases, *n)) {
            held.replace(engine, 0, heldCost(*base));
            emptyBase(*base);
        }
        break;
    }
    case 'B':
        in.storeNumber(baseCount(bases));
        break;
    case 'C':
        if (const auto n = in.whole(1, lastBase)) {
            // One element more than asked for, because of the unused element 0. The old bases are
            // all replaced by empty ones, so the held cost starts again from 0.
            bases.assign(static_cast<std::size_t>(*n) + 1, database::MicroBase {});
            held.settle(0);
        }
        break;
    case 'D':
        // An empty table goes straight to two elements, which makes base 1. At 255 bases the
        // statement does nothing, as no operand could name another.
        if (baseCount(bases) < lastBase)
            bases.resize(bases.empty() ? 2 : bases.size() + 1);
        break;
    case 'V': {
        const auto n = in.whole(1, lastBase);
        if (!n || !baseAt(bases, *n))
            return;
        // The cost is worked out while the base still exists; after the erase its place holds the
        // next base.
        held.replace(engine, 0, heldCost(*baseAt(bases, *n)));
        if (baseCount(bases) == 1)
            bases.clear();
        else
            bases.erase(bases.begin() + *n);
        break;
    }
    case 'E': case 'F': case 'G': case 'H': {
        const auto n = in.whole(1, lastBase);
        const auto array = in.whole(0, 5);
        // Only G has a size operand. The others reuse array here, so that one test below serves
        // them all.
        const auto size = option == 'G' ? in.whole(1, std::numeric_limits<std::int64_t>::max()) : array;
        if (!array || !size)
            return;
        auto* base = baseAt(bases, *n);
        const int a = static_cast<int>(*array);
        // F answers 0 for a missing base, whereas E, G and H then leave everything as it is.
        if (option == 'F') {
            in.storeNumber(base ? static_cast<double>(recordCount(*base, a)) : 0);
            return;
        }
        if (!base)
            return;
        if (option == 'E') {
            isTextArray(a) ? emptyArray(engine, held, texts(*base, a)) : emptyArray(engine, held, numbers(*base, a));
        } else if (option == 'G') {
            isTextArray(a) ? recreate(engine, held, texts(*base, a), *size) : recreate(engine, held, numbers(*base, a), *size);
        } else {
            isTextArray(a) ? addRecord(engine, held, texts(*base, a)) : addRecord(engine, held, numbers(*base, a));
        }
        break;
    }
    case 'I': case 'J': {
        const auto n = in.whole(1, lastBase);
        const auto array = in.whole(0, 2);
        const auto record = in.whole(1, anyRecord);
        if (!record)
            return;
        auto* base = baseAt(bases, *n);
        auto* records = base ? &texts(*base, static_cast<int>(*array)) : nullptr;
        // False for a missing base as well as for a record past the end; the accesses below depend
        // on it.
        const bool inside = records && *record <= recordCount(*records);
        if (option == 'I') {
            // The value is read before inside is tested, so a statement aimed at a missing record
            // still reads its last operand.
            const auto value = in.text();
            if (!value || !inside)
                return;
            std::string& kept = (*records)[static_cast<std::size_t>(*record)];
            // The budget swaps the old text's cost for the new one's before the text is replaced,
            // while the old cost can still be measured.
            held.replace(engine, base::textHeapCost(value->size()), base::textHeapCost(kept));
            base::keepText(kept, *value);
        } else if (const auto target = in.textVariable()) {
            in.storeText(*target, base::TextView(inside ? (*records)[static_cast<std::size_t>(*record)] : std::string()));
        }
        break;
    }
    case 'K': case 'L': {
        const auto n = in.whole(1, lastBase);
        const auto array = in.whole(0, 2);
        const auto record = in.whole(1, anyRecord);
        if (!record)
            return;
        auto* base = baseAt(bases, *n);
        // The operand counts number arrays from 0, so 1 means array 4.
        auto* records = base ? &numbers(*base, static_cast<int>(*array) + 3) : nullptr;
        const bool inside = records && *record <= recordCount(*records);
        // A number is overwritten in its place and takes no further memory, so the budget is not
        // touched.
        if (option == 'K') {
            const auto value = in.number();
            if (value && inside)
                (*records)[static_cast<std::size_t>(*record)] = *value;
        } else {
            in.storeNumber(inside ? (*records)[static_cast<std::size_t>(*record)] : 0);
        }
        break;
    }
    case 'T': {
        const auto n = in.whole(1, lastBase);
        const auto array = in.whole(0, 5);
        const auto record = in.whole(1, std::numeric_limits<std::int64_t>::max());
        if (!record)
            return;
        if (auto* base = baseAt(bases, *n)) {
            const int a = static_cast<int>(*array);
            // The removed text's own cost is given back before the removal, since afterwards that
            // index holds another record or none. The list keeps its capacity, so its storage
            // stays charged.
            if (isTextArray(a) && *record <= recordCount(texts(*base, a)))
                held.replace(engine, 0, base::textHeapCost(texts(*base, a)[static_cast<std::size_t>(*record)]));
            isTextArray(a) ? removeRecord(texts(*base, a), *record) : removeRecord(numbers(*base, a), *record);
        }
        break;
    }
    case 'O': case 'P': case 'Q': case 'R': case 'S':
        execMicrobaseSearch(engine, held, option);
        break;
    case 'M': case 'N': case 'U':
        execMicrobaseFiles(engine, held, option);
        break;
    default:
        break;
    }
}

} // namespace kiv
