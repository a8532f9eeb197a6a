// MICROBASE O, P, Q, R, S: sorting, searching and copying whole arrays.

#include "kiv/statements/tables/micro_bases.h"

#include "database/micro_search.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/held_texts.h"
#include "kiv/engine/mode_comparison.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/text.h"

#include <algorithm>
#include <limits>

namespace kiv {

namespace {

using namespace micro;


// Records 1 to n in order; equal records keep their order in both directions.
void sortTexts(std::vector<std::string>& records, bool descending)
{
    // Each key is lower-cased once, up front, so the sort compares plain strings and does not fold
    // both sides at every comparison.
    std::vector<std::pair<std::string, std::string>> keyed;
    // Slot 0 is not a record and stays where it is, which is why this loop starts at 1 and the
    // write-back below adds 1.
    for (std::size_t i = 1; i < records.size(); ++i)
        keyed.emplace_back(base::lowerCase(records[i]), std::move(records[i]));
    // Only the key is compared, strictly in either direction, so records that differ only in case
    // count as equal. Records b, A, a become A, a, b ascending and b, A, a descending; reversing
    // the ascending result would give b, a, A.
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        return descending ? a.first > b.first : a.first < b.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        records[i + 1] = std::move(keyed[i].second);
}

void sortNumbers(std::vector<double>& records, bool descending)
{
    // Needs slot 0 to exist, or begin() + 1 would pass the end; option O returns before this for
    // an array of fewer than two records.
    std::stable_sort(records.begin() + 1, records.end(), [descending](double a, double b) {
        return descending ? a > b : a < b;
    });
}

// Copies records 1 to n of source into target, in place of its records or after them.
template <typename T>
bool copyRecords(const std::vector<T>* source, std::vector<T>* target, bool append)
{
    // A missing base arrives here as a null pointer. In each of these cases the target is left
    // untouched, so an empty source does not wipe it.
    if (!source || !target || source == target || recordCount(*source) == 0)
        return false;
    const std::vector<T> work(source->begin() + 1, source->end());
    // Lays down the blank slot 0, so that the copied records start at 1; an append needs it too
    // when the target vector has no slots yet. Source records 5 and target records 7, 8 give 5
    // when replacing and 7, 8, 5 when appending.
    if (!append || target->empty())
        target->assign(1, T {});
    target->insert(target->end(), work.begin(), work.end());
    return true;
}

} // namespace

// Operands are read strictly in the order the statement gives them. Each option tests only the
// last one it read and then dereferences the earlier ones, so it relies on the reader yielding
// nothing more once an operand has failed.
void execMicrobaseSearch(Engine& engine, HeldTexts& held, char option)
{
    StatementOperands in(engine);
    auto& bases = engine.MicroBases;
    switch (option) {
    case 'O': {
        const auto n = in.whole(1, lastBase);
        const auto array = in.whole(0, 5);
        const auto direction = in.whole(0, 1);
        if (!direction)
            return;
        auto* base = baseAt(bases, *n);
        const int a = static_cast<int>(*array);
        if (!base || recordCount(*base, a) < 2)
            return;
        isTextArray(a) ? sortTexts(texts(*base, a), *direction == 1) : sortNumbers(numbers(*base, a), *direction == 1);
        break;
    }
    case 'P': case 'Q': {
        const auto n = in.whole(1, lastBase);
        // The operand counts 0 to 2 within one kind of array. P uses it as it is for texts, while
        // Q adds 3 to reach the number arrays.
        const auto array = in.whole(0, 2);
        const auto start = in.whole(1, anyRecord);
        const auto mode = in.whole(0, option == 'P' ? 2 : 5);
        if (!mode)
            return;
        auto* base = baseAt(bases, *n);
        std::int64_t found = 0;
        if (option == 'P') {
            // Read before the base is looked at, so the operand is consumed even when the base
            // does not exist and the result is 0.
            const auto search = in.text();
            if (!search)
                return;
            if (base)
                found = database::findMicroText(texts(*base, static_cast<int>(*array)), *start, static_cast<database::TextMatch>(*mode), *search);
        } else {
            const auto value = in.number();
            if (!value)
                return;
            auto* records = base ? &numbers(*base, static_cast<int>(*array) + 3) : nullptr;
            // Stops at the first match. Records start at 1, so 0 is free to mean no match, which
            // is also the result for a missing base or a start beyond the last record.
            for (std::int64_t r = *start; records && !found && r <= recordCount(*records); ++r)
                if (compareByMode(static_cast<int>(*mode), (*records)[static_cast<std::size_t>(r)], *value))
                    found = r;
        }
        in.storeNumber(static_cast<double>(found));
        break;
    }
    case 'R': case 'S': {
        const auto mode = in.whole(0, 1);
        const auto sourceBase = in.whole(1, lastBase);
        const auto sourceArray = in.whole(0, 2);
        const auto targetBase = in.whole(1, lastBase);
        const auto targetArray = in.whole(0, 2);
        if (!targetArray)
            return;
        auto* from = baseAt(bases, *sourceBase);
        auto* to = baseAt(bases, *targetBase);
        const int first = option == 'R' ? 0 : 3;
        const int s = static_cast<int>(*sourceArray) + first;
        const int t = static_cast<int>(*targetArray) + first;
        // The null tests must come first, since texts() is given the dereferenced bases. Copying
        // an array onto itself changes nothing and is left out of the accounting.
        if (option == 'R' && from && to && &texts(*from, s) != &texts(*to, t)) {
            const auto& source = texts(*from, s);
            const auto& target = texts(*to, t);
            // Passes the cost after the copy, then the cost before it. With a source of 40 and a
            // target of 100 that is 40 and 100 when replacing, but 140 and 100 when appending,
            // because the target's own texts stay.
            held.replace(engine, heldCost(source) + (*mode == 1 ? heldCost(target) : 0), heldCost(target));
        } else if (option == 'S' && from && to && &numbers(*from, s) != &numbers(*to, t)) {
            const auto& source = numbers(*from, s);
            const auto& target = numbers(*to, t);
            held.replace(engine, base::listCost<double>(source.size() + (*mode == 1 ? target.size() : 0)),
                base::listCost<double>(target.capacity()));
        }
        const bool copied = option == 'R'
            ? copyRecords(from ? &texts(*from, s) : nullptr, to ? &texts(*to, t) : nullptr, *mode == 1)
            : copyRecords(from ? &numbers(*from, s) : nullptr, to ? &numbers(*to, t) : nullptr, *mode == 1);
        in.storeNumber(copied ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
