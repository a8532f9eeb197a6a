// CONDITION K to T: a number or a text chosen by one or two comparisons.

#include "kiv/statements/conditions/condition_statement.h"

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/condition.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

#include <optional>

namespace kiv {

namespace {

bool compareNumbers(int code, double a, double b)
{
    switch (code) {
    case 0: return a < b;
    case 1: return a <= b;
    case 2: return a == b;
    case 3: return a != b;
    case 4: return a >= b;
    default: return a > b;
    }
}

bool compareTexts(int code, const std::string& a, const std::string& b)
{
    if (code == 0)
        return a != b;
    if (code == 1)
        return a == b;
    return a.find(b) != std::string::npos && !a.empty();
}

std::optional<base::Text> lowerText(Engine& engine)
{
    StatementOperands in(engine);
    auto text = in.text();
    if (text)
        *text = base::lowerCase(*text);
    return text;
}

std::optional<int> code(Engine& engine, int high)
{
    StatementOperands in(engine);
    const auto n = in.number();
    if (!n)
        return std::nullopt;
    return wholeInRange(*n, 0, high);
}

// Two lowered texts and the code 0..2 that compares them, read as a, code, b.
struct TextComparison {
    std::string a;
    int code = 0;
    std::string b;
};

std::optional<TextComparison> textComparison(Engine& engine)
{
    auto a = lowerText(engine);
    if (!a)
        return std::nullopt;
    const auto c = code(engine, 2);
    if (!c)
        return std::nullopt;
    auto b = lowerText(engine);
    if (!b)
        return std::nullopt;
    return TextComparison { std::move(*a).bytes(), *c, std::move(*b).bytes() };
}

// The operator code of two comparisons joined by link.
int operatorCode(double link, int first, int second) { return 100 * wholeInRange(link, 0, 1) + 10 * (1 + first) + second; }

// Stores then or else: numbers by StoreNumResult, texts straight into the variable's slot.
void storeChoice(Engine& engine, StatementOperands& in, bool textResult, bool holds)
{
    if (!textResult) {
        if (in.numbers(2, false))
            in.storeNumber(holds ? engine.ArgValues[0] : engine.ArgValues[1]);
        return;
    }
    const auto then = in.text();
    if (!then)
        return;
    const auto otherwise = in.text();
    if (!otherwise)
        return;
    if (const auto variable = in.textVariable())
        engine.storeText(variable->slot, holds ? *then : *otherwise);
}

void runChoice(Engine& engine, std::uint8_t letter)
{
    StatementOperands in(engine);
    // The numbers are read from their decoded form: a CONDITION that runs again and again reads no bytes.
    in.decodeNumbers();
    const bool textResult = letter == 'L' || letter == 'N' || letter == 'P' || letter == 'R' || letter == 'T';
    bool holds = false;
    switch (letter) {
    case 'K':
    case 'L': {
        // K reads its two values with the comparison, at once.
        if (!in.numbers(textResult ? 3 : 5, false))
            return;
        const auto& v = engine.ArgValues;
        holds = compareNumbers(wholeInRange(v[1], 0, 5), v[0], v[2]);
        if (!textResult) {
            in.storeNumber(holds ? v[3] : v[4]);
            return;
        }
        break;
    }
    case 'M':
    case 'N': {
        const auto t = textComparison(engine);
        if (!t)
            return;
        holds = compareTexts(t->code, t->a, t->b);
        break;
    }
    case 'O':
    case 'P': {
        // O reads its two values with the comparisons, at once.
        if (!in.numbers(textResult ? 7 : 9, false))
            return;
        const auto& v = engine.ArgValues;
        const int op = operatorCode(v[3], wholeInRange(v[1], 0, 5), wholeInRange(v[5], 0, 5));
        holds = ConditionTestNumNum(op, v[0], v[2], v[4], v[6]) == 1;
        if (!textResult) {
            in.storeNumber(holds ? v[7] : v[8]);
            return;
        }
        break;
    }
    case 'Q':
    case 'R': {
        const auto t = textComparison(engine);
        if (!t)
            return;
        if (!in.numbers(4, false))
            return;
        const auto& v = engine.ArgValues;
        holds = ConditionTestStrNum(operatorCode(v[0], t->code, wholeInRange(v[2], 0, 5)), t->a, t->b, v[1], v[3]) == 1;
        break;
    }
    default: { // S, T
        const auto first = textComparison(engine);
        if (!first)
            return;
        const auto link = in.number();
        if (!link)
            return;
        const auto second = textComparison(engine);
        if (!second)
            return;
        holds = ConditionTestStrStr(operatorCode(*link, first->code, second->code), first->a, first->b, second->a, second->b) == 1;
        break;
    }
    }
    storeChoice(engine, in, textResult, holds);
}

// The handler of a choice's statement form: its letter, as the form keeps
// it while its bytes stay, then the choice.
void choiceFromForm(Engine& engine)
{
    engine.FixArgsFlag = 1;
    ++engine.ProgramCounter;
    runChoice(engine, engine.runningStatementForm()->letter);
}

}

void inlineCondition(Engine& engine, std::uint8_t letter)
{
    const DecodedExpression* form = engine.runningStatementForm();
    if (form && form->start + statement::PayloadOffset + 1 == engine.ProgramCounter)
        engine.setRunningFormHandler(choiceFromForm);
    runChoice(engine, letter);
}

}
