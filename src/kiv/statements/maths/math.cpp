/*
 * Carries out the MATH options: number settings, constants, rounding, number tests, numbers in
 * words, distances, bit operations and hexadecimal conversion. execMath reads the option letter,
 * then its operands, and stores the result through the engine; the longer options go to inWords
 * and bits. Two settings outlive a statement, the decimals of number texts and the angle factor,
 * both kept in the engine and set to their defaults by the run resource. readsAsNumber needs no
 * engine and can be called from elsewhere.
 */
#include "kiv/statements/maths/math.h"

#include "base/leading_number.h"
#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/french_words.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cctype>
#include <cmath>
#include <cstdint>

namespace kiv {

namespace {
constexpr int minusWord = 78;
constexpr int zeroWord = 45;

double pi() { return 4 * std::atan(1.0); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Without a host there are no language texts, so each word comes back empty.
std::string languageText(const Engine& engine, int n)
{
    return engine.host() ? engine.host()->languageText(n) : std::string();
}

// Ties go to the even digit: 0.125 at two decimals scales to 12.5, rounds to 12 and gives 0.12.
// When scaling overflows, as for 1e300 at 15 decimals, the value is returned unrounded.
double roundTo(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = v * scale;
    return std::isfinite(scaled) ? roundHalfEven(scaled) / scale : v;
}

// The value of the hexadecimal digits a text starts with: up to FFFF as a
// signed 16-bit number, up to FFFFFFFF as a signed 32-bit number.
double hexValue(base::TextView text)
{
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = isDigit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0)
            break;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // A number beyond 32 bits gives 0.
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    // The sign depends on the value, not on the count of digits: FFFF gives -1, 10000 gives 65536
    // and FFFFFFFF gives -1 again. Reading stops at the first other character, so 1G gives 1, and
    // a text with no leading digit gives 0.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int64_t bitOperation(int op, std::int64_t p, std::int64_t q)
{
    return op == 0 ? (p & q) : op == 1 ? (p | q) : (p ^ q);
}

// Writes the whole part and the decimals of a number in words to two variables. The decimals are
// read as a whole number of their own: 3.25 at two decimals gives the words for 3 and for 25.
void inWords(Engine& engine)
{
    StatementOperands in(engine);
    if (!in.numbers(2, false))
        return;
    double v = engine.ArgValues[0];
    const int d = wholeInRange(engine.ArgValues[1], 0, 15);
    double fraction = 0;
    if (d == 0) {
        v = std::trunc(v);
    } else {
        // Rounding comes before the split, so a carry reaches the whole part: 2.999 at two
        // decimals becomes 3 and has no fraction left.
        v = roundTo(v, d);
        if (v != std::trunc(v)) {
            std::string digits = numberTextWithDecimals(std::fabs(v) - std::trunc(std::fabs(v)), d);
            const auto point = digits.find('.');
            // The digits after the point become the fraction. A text with an exponent has no
            // usable digits there and counts as 0.
            fraction = point == std::string::npos || digits.find('E') != std::string::npos ? 0 : base::leadingNumber(std::string_view(digits).substr(point + 1), TextNumber);
        }
    }
    const double whole = std::fabs(std::trunc(v));
    // The minus word goes before the whole part only, and is left out when both parts come to
    // zero. With -0.5 at one decimal it still appears, in front of the word for zero.
    std::string prefix = v < 0 && !(whole == 0 && fraction == 0) ? languageText(engine, minusWord) + " " : std::string();
    const auto texts = [&engine](int n) { return languageText(engine, n); };

    // The whole part's variable, then the fraction's, which StoreStrResult fills last.
    const auto variable = in.textVariable();
    if (!variable || !in.textVariable())
        return;
    // Zero has its own language text and does not go through NumberToWords.
    const base::Text wholeWords = whole != 0 ? trimSpaces(base::TextView(NumberToWords(whole, texts))) : base::Text(languageText(engine, zeroWord));
    engine.SetStrVar(variable->slot, variable->alias, base::TextView(prefix) + wholeWords);
    engine.StoreStrResult(fraction != 0 ? trimSpaces(base::TextView(NumberToWords(fraction, texts))) : base::Text());
}

void bits(Engine& engine, std::uint8_t letter)
{
    if (!StatementOperands(engine).numbers(3, true))
        return;
    const int op = wholeInRange(engine.ArgValues[0], 0, 2);
    const double p = engine.ArgValues[1];
    const double q = engine.ArgValues[2];
    double result = 0;
    if (letter == 'I') {
        result = static_cast<double>(bitOperation(op, wholeInRange(p, -128, 255) & 0xFF, wholeInRange(q, 0, 255)));
    } else if (letter == 'J') {
        // Signed and unsigned 16-bit inputs are both accepted and brought to the same signed
        // pattern: 65535 and -1 are equal here. The result is signed, so 65535 OR 0 gives -1.
        const auto narrow = [](double x) { return static_cast<std::int64_t>(static_cast<std::int16_t>(static_cast<std::uint16_t>(wholeInRange(x, -32767, 65535)))); };
        result = static_cast<std::int16_t>(static_cast<std::uint16_t>(bitOperation(op, narrow(p), narrow(q)) & 0xFFFF));
    } else {
        // K and L differ only for an operand that has no 32-bit value. K counts that operand as 0
        // and still combines it with the other, while L gives 0 as the whole result.
        const auto p32 = truncateToInt32(p);
        const auto q32 = truncateToInt32(q);
        if (letter == 'K')
            result = static_cast<double>(bitOperation(op, p32.value_or(0), q32.value_or(0)));
        else if (p32 && q32)
            result = static_cast<double>(bitOperation(op, *p32, *q32));
    }
    engine.StoreNumResult(result);
}

void execMath(Engine& engine)
{
    StatementOperands in(engine);
    switch (const std::uint8_t letter = engine.ReadOptionLetter()) {
    case 'A':
        if (const auto p = in.number())
            engine.NumberTextDecimals = static_cast<std::int16_t>(wholeInRange(*p, 0, 15));
        return;
    case 'B':
        if (const auto u = in.number())
            engine.AngleToRadians = wholeInRange(*u, 0, 1) == 1 ? pi() / 180 : 1;
        return;
    case 'C':
        // The unit is not stored by itself: a factor other than 1 means degrees.
        engine.StoreNumResult(engine.AngleToRadians != 1 ? 1 : 0);
        return;
    case 'D':
        if (const auto k = in.number()) {
            const int which = wholeInRange(*k, 0, 2);
            engine.StoreNumResult(which == 0 ? pi() : which == 1 ? pi() / 180 : 180 / pi());
        }
        return;
    case 'E':
        if (in.numbers(2, false))
            engine.StoreNumResult(roundTo(engine.ArgValues[0], wholeInRange(engine.ArgValues[1], 1, 15)));
        return;
    case 'F':
        if (const auto t = in.text())
            engine.StoreNumResult(readsAsNumber(trimSpaces(*t)) ? 1 : 0);
        return;
    case 'G':
        inWords(engine);
        return;
    case 'H':
        if (in.numbers(4, false))
            engine.StoreNumResult(std::hypot(engine.ArgValues[2] - engine.ArgValues[0], engine.ArgValues[3] - engine.ArgValues[1]));
        return;
    case 'I':
    case 'J':
    case 'K':
    case 'L':
        bits(engine, letter);
        return;
    case 'M':
        if (const auto v = in.number())
            in.storeTextResult(base::TextView(hexText(*v).value_or(std::string())));
        return;
    case 'N':
        if (const auto t = in.text())
            engine.StoreNumResult(hexValue(trimSpaces(*t)));
        return;
    default:
        return;
    }
}

}

// Does not trim, so a space at either end makes the answer false; option F trims first. The whole
// text has to be used up, unlike hexValue, which accepts a valid start.
bool readsAsNumber(base::TextView text)
{
    std::size_t i = 0;
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
        i = 2;
        const std::size_t start = i;
        while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])))
            ++i;
        // "&H" alone is not a number, and neither is "&H1G".
        return i > start && i == text.size();
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits = true;
        else if ((text[i] == '.' || text[i] == ',') && !point)
            point = true;
        else
            break;
    }
    // One digit on either side of the separator is enough: ",5" and "1." pass, a lone "." or "-"
    // does not.
    if (!digits)
        return false;
    // D is accepted as an exponent letter like E. An exponent needs digits of its own, so "1.5D+3"
    // passes and "1E+" fails.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == start)
            return false;
    }
    return i == text.size();
}

void registerMathStatements(Engine& engine)
{
    engine.registerStatement(opcode::MATH, execMath);
    // The reset callback takes no argument, so it keeps the engine's address; the engine has to
    // outlive it.
    Engine* owner = &engine;
    engine.registerRunResource({ [owner] {
        owner->NumberTextDecimals = 9;
        owner->AngleToRadians = pi() / 180;
    }, nullptr, nullptr });
}

}
