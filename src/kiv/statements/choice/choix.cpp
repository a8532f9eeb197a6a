/*
 * Runs CHOIX, which picks one entry from a list of up to 32 and stores it or its position. Letter
 * A picks a text by position, B a number by position, C and D compare with one number, E and F
 * with a range, and G draws at random. For numbers the target stands before the list, so execChoix
 * notes its address, reads on to the end and goes back to store. Positions count from 0.
 */
#include "kiv/statements/choice/choix.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <utility>

namespace kiv {

namespace {
constexpr std::size_t maxValues = 32;

// The defaults are the answer when no value fits: value 0 and position -1.
struct Choice {
    double value = 0;
    int position = -1;
};

// The comparison rules against x.
Choice byComparison(int k, double x, std::span<const double> values)
{
    Choice c;
    const auto take = [&](double v, int i) { c.value = v; c.position = i; };
    const int count = static_cast<int>(values.size());
    double best = x;
    switch (k) {
    case 0:
        // Rule 0 takes the smallest value below x; the strict comparison lets the first of equal
        // values win.
        for (int i = 0; i < count; ++i)
            if (values[i] < best)
                take(best = values[i], i);
        break;
    case 1:
    case 4: {
        // Rules 1 and 4 seek the value closest to x from below or above. This pass finds the
        // farthest one, and the next moves toward x: for x = 10 and 3, 8, 12, 6, rule 1 goes from
        // 3 to 8, position 1.
        for (int i = 0; i < count; ++i)
            if (k == 1 ? values[i] < best : values[i] > best)
                take(best = values[i], i);
        if (c.position < 0)
            break;
        for (int i = 0; i < count; ++i)
            if (k == 1 ? (values[i] < x && values[i] > best) : (values[i] > x && values[i] < best))
                take(best = values[i], i);
        break;
    }
    case 2:
        for (int i = 0; i < count; ++i)
            if (values[i] == x) {
                take(values[i], i);
                break;
            }
        break;
    case 3:
        // The distance is measured to the absolute value and must be below x: for x = 10, -9 is at
        // distance 1 and is taken, while 25 at distance 15 is not.
        for (int i = 0; i < count; ++i)
            if (const double d = std::fabs(x - std::fabs(values[i])); d < best) {
                best = d;
                take(values[i], i);
            }
        break;
    default:
        for (int i = 0; i < count; ++i)
            if (values[i] > best)
                take(best = values[i], i);
        break;
    }
    return c;
}

// The range rules between a and b (a < b).
Choice byRange(int k, double a, double b, std::span<const double> values)
{
    Choice c;
    const auto take = [&](double v, int i) { c.value = v; c.position = i; };
    const int count = static_cast<int>(values.size());
    switch (k) {
    case 0: {
        double best = b;
        // Both bounds are excluded, here for the smallest value inside the range and in rule 1 for
        // the largest.
        for (int i = 0; i < count; ++i)
            if (values[i] < best && values[i] > a)
                take(best = values[i], i);
        break;
    }
    case 1: {
        double best = a;
        for (int i = 0; i < count; ++i)
            if (values[i] < b && values[i] > best)
                take(best = values[i], i);
        break;
    }
    case 2:
        for (int i = 0; i < count; ++i)
            if (values[i] == a || values[i] == b) {
                take(values[i], i);
                break;
            }
        break;
    default: {
        // The middle of the range: 4 and 10 give 7, so among 5 and 8 the second wins with distance
        // 1.
        const double m = (b - a) / 2 + a;
        double best = m;
        for (int i = 0; i < count; ++i)
            if (const double d = std::fabs(m - std::fabs(values[i])); d < best) {
                best = d;
                take(values[i], i);
            }
        break;
    }
    }
    return c;
}

// Reads the list of 1 to 32 texts; false (error 1 when the list is empty or too long) on an error.
template<typename Read>
bool readList(Engine& engine, Read read)
{
    if (atStatementEnd(engine)) {
        engine.fail(error::BadArgument);
        return false;
    }
    for (std::size_t count = 1;; ++count) {
        if (!read())
            return false;
        if (atStatementEnd(engine))
            return true;
        // The 32nd entry was just read and the statement goes on, so the list is too long.
        if (count == maxValues) {
            engine.fail(error::BadArgument);
            return false;
        }
    }
}

// Reads the list of 1 to 32 numbers into values, those with a decoded form at
// once; the count, 0 on an error (error 1 when the list is empty or too long).
std::size_t readNumberList(Engine& engine, StatementOperands& in, std::array<double, maxValues>& values)
{
    if (atStatementEnd(engine)) {
        engine.fail(error::BadArgument);
        return 0;
    }
    // Decoded numbers fill the front of the array; the loop reads what remains one by one.
    std::size_t count = static_cast<std::size_t>(in.decodedNumbers(values.data(), static_cast<int>(maxValues)));
    for (;;) {
        if (count != 0 && atStatementEnd(engine))
            return count;
        if (count == maxValues) {
            engine.fail(error::BadArgument);
            return 0;
        }
        const auto value = in.number();
        if (!value)
            return 0;
        values[count++] = *value;
    }
}

void execChoix(Engine& engine, std::mt19937& random)
{
    StatementOperands in(engine);
    engine.FixArgsFlag = 0;
    const std::uint8_t letter = engine.ReadOptionLetter();
    // The numbers are read from their decoded form: a CHOIX that runs again and again reads no bytes.
    in.decodeNumbers();
    int first = 0;
    if (letter != 'G') {
        const auto n = in.number();
        if (!n)
            return;
        first = wholeInRange(*n, 0, 31);
    }
    if (letter == 'A') {
        const auto variable = in.textVariable();
        if (!variable)
            return;
        // Every text is read; only the chosen one is kept.
        base::Text chosen;
        // Counts the texts passed; if the list ends before the wanted position, chosen stays empty
        // and the variable receives an empty text.
        int position = 0;
        if (!readList(engine, [&] {
                if (position++ != first)
                    return in.skipText();
                auto text = in.text();
                if (text)
                    chosen = std::move(*text);
                return text.has_value();
            }))
            return;
        engine.SetStrVar(variable->slot, variable->alias, chosen);
        return;
    }

    std::array<double, 2> bounds {};
    const int boundCount = letter == 'C' || letter == 'D' ? 1 : letter == 'E' || letter == 'F' ? 2 : 0;
    for (int i = 0; i < boundCount; ++i) {
        const auto bound = in.number();
        if (!bound)
            return;
        bounds[i] = *bound;
    }
    const Address target = engine.ProgramCounter;
    const bool stores = letter >= 'B' && letter <= 'G';
    // Reading the target as a number only moves past it to the list; the value is dropped.
    if (stores && !in.number())
        return;
    std::array<double, maxValues> list;
    const std::size_t count = readNumberList(engine, in, list);
    if (count == 0 || !stores)
        return;

    const std::span<const double> values(list.data(), count);
    double result = 0;
    const int last = static_cast<int>(count) - 1;
    if (letter == 'B') {
        result = first <= last ? values[first] : 0;
    } else if (letter == 'C' || letter == 'D') {
        const Choice c = byComparison(std::min(first, 5), bounds[0], values);
        result = letter == 'C' ? c.value : c.position;
    } else if (letter == 'E' || letter == 'F') {
        // byRange needs a < b, so equal or reversed bounds yield the default choice.
        const Choice c = bounds[0] < bounds[1] ? byRange(std::min(first, 3), bounds[0], bounds[1], values) : Choice {};
        result = letter == 'E' ? c.value : c.position;
    } else {
        // Skips as many draws as the list has values before the one that decides.
        random.discard(static_cast<unsigned long long>(last) + 1);
        result = values[std::uniform_int_distribution<int>(0, last)(random)];
    }
    // The store needs the counter on the target; afterwards it returns to the end of the list,
    // where the run goes on.
    const Address end = engine.ProgramCounter;
    engine.ProgramCounter = target;
    engine.StoreNumResult(result);
    engine.ProgramCounter = end;
}

}

void registerChoiceStatements(Engine& engine)
{
    // Seeded once at registration and kept by the handler, so successive statements continue one
    // random sequence.
    auto random = std::make_shared<std::mt19937>(std::random_device {}());
    engine.registerStatement(opcode::CHOIX, [random](Engine& e) { execChoix(e, *random); });
}

}
