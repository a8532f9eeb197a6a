// VARTABLE: the ten string tables and the slot table.

#include "kiv/statements/tables/table_statements.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/tables/tables_state.h"

#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace kiv {

namespace {

// The entry an index names, or nothing past the last entry; below 0 is entry 0.
std::string* entryAt(TextList& table, double index)
{
    const double whole = std::trunc(index);
    if (std::isnan(whole) || upperBound(table) == 0)
        return nullptr;
    const double k = std::max(0.0, whole);
    if (k > upperBound(table) - 1)
        return nullptr;
    return &table[static_cast<std::size_t>(k)];
}

void resize(TextList& table, std::size_t size, bool keep)
{
    if (!keep)
        table.assign(size + 1, std::string());
    else
        table.resize(size + 1);
}

// Finding a text (E, P): the first entry from start that equals or contains it.
int findText(const TextList& table, std::int64_t start, bool equal, const std::string& search)
{
    const std::string wanted = base::lowerCase(search);
    for (std::int64_t k = start; k < upperBound(table); ++k) {
        const std::string entry = base::lowerCase(table[static_cast<std::size_t>(k)]);
        if (equal ? entry == wanted : entry.find(wanted) != std::string::npos)
            return static_cast<int>(k);
    }
    return -1;
}

bool passes(int comparison, double v, double x)
{
    switch (comparison) {
    case 0: return v == x;
    case 1: return v != x;
    case 2: return v > x;
    case 3: return v < x;
    case 4: return v >= x;
    default: return v <= x;
    }
}

double statistics(const TextList& table, int mode)
{
    const int u = upperBound(table);
    if (u == 0)
        return -1;
    double result = mode == 2 ? 0 : base::leadingNumber(base::TextView(table[0]), TextNumber);
    for (int k = 0; k < u; ++k) {
        const double v = base::leadingNumber(base::TextView(table[k]), TextNumber);
        result = mode == 0 ? std::min(result, v) : mode == 1 ? std::max(result, v) : result + v;
    }
    return mode == 2 ? result / u : result;
}

// Table file (N): lines into the existing entries, or the entries to the file.
void tableFile(Engine& engine, StatementOperands& in, HeldTexts& held, TextList& table, int mode, const base::Text& pathText)
{
    if (mode != 0 && refusedInRestrictedMode(engine))
        return;
    if (mode == 0) {
        auto lines = readTextLines(engine, pathText);
        if (lines) {
            const std::size_t count = std::min(lines->size(), static_cast<std::size_t>(upperBound(table)));
            lines->resize(count);
            held.replace(engine, base::textHeapCost(*lines), base::textHeapCost(std::span(table.data(), count)));
            std::move(lines->begin(), lines->end(), table.begin());
        }
        in.storeNumber(lines ? 1 : 0);
        return;
    }
    const std::vector<std::string> entries(table.begin(), table.begin() + upperBound(table));
    const bool written = writeTextLines(engine, pathText, entries, mode == 1);
    in.storeNumber(written ? 1 : 0);
}

// Slot file (U): a count line " n " then slots 0 to n.
void slotFile(Engine& engine, StatementOperands& in, HeldTexts& held, TextList& slots, int mode, const base::Text& pathText)
{
    if (mode == 1 && refusedInRestrictedMode(engine))
        return;
    if (mode == 0) {
        const auto lines = readTextLines(engine, pathText);
        if (!lines || lines->empty()) {
            in.storeNumber(0);
            return;
        }
        // The count line names the last slot written; the slot table gets one slot more, so every slot comes back.
        const auto last = static_cast<std::size_t>(clampedWhole(base::leadingNumber(base::TextView((*lines)[0]), TextNumber), 0, 255));
        TextList read(last + 2);
        for (std::size_t k = 0; k <= last && k + 1 < lines->size(); ++k)
            read[k] = (*lines)[k + 1];
        held.replace(engine, heldCost(read), heldCost(slots));
        slots = std::move(read);
        in.storeNumber(1);
        return;
    }
    if (upperBound(slots) == 0) {
        in.storeNumber(0);
        return;
    }
    std::vector<std::string> lines { numberToText(upperBound(slots) - 1) + " " };
    lines.insert(lines.end(), slots.begin(), slots.begin() + upperBound(slots));
    in.storeNumber(writeTextLines(engine, pathText, lines, false) ? 1 : 0);
}

} // namespace

void execVartable(Engine& engine, TablesState& state)
{
    StatementOperands in(engine);
    auto& tables = engine.VarTables;
    const auto table = [&]() -> TextList* {
        const auto n = in.whole(0, 9);
        return n ? &tables[static_cast<std::size_t>(*n)] : nullptr;
    };
    TextList& slots = state.slots;
    HeldTexts& held = engine.VarTableTexts;
    HeldTexts& slotsHeld = state.slotTexts;
    // After texts were dropped or a table resized.
    const auto settle = [&] {
        engine.settleVarTableTexts();
        slotsHeld.settle(heldCost(slots));
    };
    const char option = in.option();
    switch (option) {
    case 'A':
        if (const auto n = in.whole(0, 10)) {
            if (*n == 10)
                for (auto& t : tables)
                    t.clear();
            else
                tables[static_cast<std::size_t>(*n)].clear();
        }
        settle();
        break;
    case 'B':
        if (TextList* t = table())
            in.storeNumber(upperBound(*t));
        break;
    case 'C': {
        TextList* t = table();
        const auto keep = in.whole(0, 1);
        const auto size = in.whole(1, 65535);
        if (size)
            resize(*t, static_cast<std::size_t>(*size), *keep == 1);
        settle();
        break;
    }
    case 'D': {
        TextList* t = table();
        if (const auto direction = in.whole(0, 1))
            sortEntries(*t, *direction == 1);
        break;
    }
    case 'E': case 'P': {
        TextList* t = table();
        std::optional<std::int64_t> mode, start;
        if (option == 'E') {
            mode = in.whole(0, 1);
            start = in.whole(0, 65535);
        } else {
            start = in.whole(0, 65535);
            mode = in.whole(0, 5);
        }
        const auto search = in.text();
        if (search)
            in.storeNumber(findText(*t, *start, *mode == 0, search->bytes()));
        break;
    }
    case 'F': {
        TextList* t = table();
        if (const auto target = in.textVariable())
            in.storeText(*target, base::TextView(joinEntries(*t)));
        break;
    }
    case 'G': {
        const auto text = in.text();
        TextList* t = text ? table() : nullptr;
        if (!t)
            return;
        if (!text->empty()) {
            TextList fields = splitFields(text->bytes());
            held.replace(engine, heldCost(fields), heldCost(*t));
            *t = std::move(fields);
        }
        in.storeNumber(text->empty() ? 0 : upperBound(*t));
        break;
    }
    case 'H': {
        TextList* t = table();
        const auto index = in.number();
        const auto value = in.number();
        if (!value)
            return;
        if (std::string* entry = entryAt(*t, *index)) {
            const std::string number = numberTextRoundedTo(*value, engine.NumberTextDecimals);
            held.replace(engine, base::textHeapCost(number.size()), base::textHeapCost(*entry));
            base::keepText(*entry, base::TextView(number));
        }
        break;
    }
    case 'I': {
        TextList* t = table();
        const auto index = in.number();
        if (!index)
            return;
        const std::string* entry = entryAt(*t, *index);
        in.storeNumber(entry ? base::leadingNumber(base::TextView(*entry), TextNumber) : 0);
        break;
    }
    case 'J': {
        TextList* t = table();
        const auto start = in.whole(0, 65535);
        const auto comparison = in.whole(0, 5);
        const auto value = in.number();
        if (!value)
            return;
        int found = -1;
        for (std::int64_t k = *start; k < upperBound(*t) && found < 0; ++k)
            if (passes(static_cast<int>(*comparison), base::leadingNumber(base::TextView((*t)[static_cast<std::size_t>(k)]), TextNumber), *value))
                found = static_cast<int>(k);
        in.storeNumber(found);
        break;
    }
    case 'K': case 'L': {
        const bool replace = option == 'K';
        TextList* t = table();
        const auto index = in.number();
        const auto text = in.text();
        if (!text)
            return;
        if (std::string* entry = entryAt(*t, *index)) {
            const base::Text value = replace ? *text : base::Text(*entry) + *text;
            held.replace(engine, base::textHeapCost(value.size()), base::textHeapCost(*entry));
            base::keepText(*entry, value);
        }
        break;
    }
    case 'M': {
        TextList* t = table();
        const auto index = in.number();
        const auto target = in.textVariable();
        if (!target)
            return;
        const std::string* entry = entryAt(*t, *index);
        in.storeText(*target, base::TextView(entry ? *entry : std::string()));
        break;
    }
    case 'N': {
        TextList* t = table();
        const auto mode = in.whole(0, 2);
        const auto path = in.trimmedText();
        if (path)
            tableFile(engine, in, held, *t, static_cast<int>(*mode), *path);
        break;
    }
    case 'O': {
        TextList* t = table();
        const auto index = in.whole(0, 65535);
        if (!index)
            return;
        const int u = upperBound(*t);
        if (u == 0 || *index > u - 1) {
            in.storeNumber(0);
            return;
        }
        held.replace(engine, 0, base::textHeapCost((*t)[static_cast<std::size_t>(*index)]));
        t->erase(t->begin() + *index);
        t->back().clear();
        in.storeNumber(1);
        break;
    }
    case 'Q': {
        TextList* t = table();
        if (const auto mode = in.whole(0, 2))
            in.storeNumber(statistics(*t, static_cast<int>(*mode)));
        break;
    }
    case 'R':
        if (const auto size = in.whole(0, 255)) {
            if (*size == 0)
                slots.clear();
            else
                resize(slots, static_cast<std::size_t>(*size), upperBound(slots) > 0);
            settle();
        }
        break;
    case 'S':
        in.storeNumber(upperBound(slots));
        break;
    case 'T': {
        const auto slot = in.whole(0, 255);
        TextList* t = table();
        const auto direction = in.whole(0, 1);
        if (!direction)
            return;
        if (slots.empty() || *slot > upperBound(slots)) {
            in.storeNumber(0);
            return;
        }
        std::string& text = slots[static_cast<std::size_t>(*slot)];
        if (*direction == 1) {
            if (upperBound(*t) > 0) {
                std::string joined = joinEntries(*t);
                slotsHeld.replace(engine, base::textHeapCost(joined.size()), base::textHeapCost(text));
                base::keepText(text, base::TextView(joined));
            }
        } else {
            TextList fields = splitFields(text);
            held.replace(engine, heldCost(fields), heldCost(*t));
            *t = std::move(fields);
        }
        in.storeNumber(1);
        break;
    }
    case 'U': {
        const auto mode = in.whole(0, 1);
        const auto path = in.trimmedText();
        if (path)
            slotFile(engine, in, slotsHeld, slots, static_cast<int>(*mode), *path);
        break;
    }
    case 'V': {
        const auto destination = in.whole(0, 255);
        const auto source = in.whole(0, 255);
        if (!source)
            return;
        const int u = upperBound(slots);
        if (u == 0 || *destination > u - 1 || *source > u - 1 || *destination == *source)
            return;
        std::string& to = slots[static_cast<std::size_t>(*destination)];
        std::string& from = slots[static_cast<std::size_t>(*source)];
        if (from.empty())
            return;
        const std::string joined = to.empty() ? from : to + "|" + from;
        slotsHeld.replace(engine, base::textHeapCost(joined.size()), base::textHeapCost(to) + base::textHeapCost(from));
        base::keepText(to, base::TextView(joined));
        base::keepText(from, {});
        break;
    }
    case 'W': {
        const auto slot = in.whole(0, 255);
        const auto target = in.textVariable();
        if (!target)
            return;
        in.storeText(*target, base::TextView(*slot < upperBound(slots) ? slots[static_cast<std::size_t>(*slot)] : std::string()));
        break;
    }
    case 'X': {
        const auto slot = in.whole(0, 255);
        const auto text = in.trimmedText();
        if (!text || *slot >= upperBound(slots))
            return;
        std::string& kept = slots[static_cast<std::size_t>(*slot)];
        slotsHeld.replace(engine, base::textHeapCost(text->size()), base::textHeapCost(kept));
        base::keepText(kept, *text);
        break;
    }
    case 'Y': {
        int found = -1;
        for (int k = 0; k < upperBound(slots) && found < 0; ++k)
            if (slots[k].empty())
                found = k;
        in.storeNumber(found);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
