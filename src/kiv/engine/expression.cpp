// Compiled expressions: no operator precedence, only brackets group.

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/operand_order.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kiv {

namespace {

// Level 0 plus up to 20 operators or separators waiting above it; raiseLevel refuses one more with
// an error.
constexpr int LevelCount = 21;
// Functions and array references each get a stack of this depth. Entry 0 stays unused, so a top of
// 0 means that none is open.
constexpr int NestingLimit = 10;

// One operand that is still waiting. op is the operator that follows value and joins it to the
// level above; groups counts the brackets opened on this level and not yet closed. While groups is
// above 0 or marker is set to an index or separator mark, the level must not be folded into the
// one below.
struct Level {
    double value = 0;
    std::uint8_t op = 0;
    std::int16_t groups = 0;
    std::uint8_t marker = 0; // 0, ED (index list), EF (separator)
};

// A group opened by AE E1, negated when its ")" brings the level's count of
// open groups back below groups.
struct NegatedGroup {
    int level = 0;
    std::int16_t groups = 0;
};

// A function whose argument is being read. depth is the bracket depth before its byte, so the
// function is due when a ")" brings the running depth back to that number; level is where its
// first argument and later its result stand.
struct FunctionEntry {
    std::uint8_t byte = 0;
    int depth = 0;
    int level = 0;
    int order = 0;
    bool negate = false;
};

struct ArrayEntry {
    // While the list is read: indices still to come, the current one included. collectIndices sets
    // it anew and counts it down to 0.
    int expected = 0;
    int startLevel = 0;
    Address descriptor = 0;
    // Taken from the counter shared with FunctionEntry, so the larger number tells which of the
    // two opened last.
    int order = 0;
    bool negate = false;
    bool text = false;
    // The mark of the level the index list opened on, back once it is collected.
    std::uint8_t outerMarker = 0;
};

bool isComparison(std::uint8_t b)
{
    return b == op::Equal || b == op::NotEqual || (b >= op::Less && b <= op::GreaterOrEqual);
}

// Evaluates one expression in a single pass over the bytes at ProgramCounter. An operator is
// stored on the current level and opens the next; an operand fills the top level and is folded
// into the one below at once unless a bracket or index list holds it back. So 2+3*4 gives 20, and
// 2*(3+4) gives 14. Folding, closing brackets, functions and indices meet in carryOut, which may
// also consume a separator or a whole index list end. Results pass through the engine's
// NumAccumulator, and the first ScriptError ends the run. The stacks belong to one run, so each
// object serves for a single call of run.
class Evaluator {
public:
    explicit Evaluator(Engine& engine) : e(engine), mem(engine.blocks()) {}

    void run();

private:
    bool failed() const { return e.ScriptError != 0; }
    void error() { e.fail(error::BadExpression); }
    bool raiseLevel();
    void combineLoop();
    void carryOut();
    void pendingCheck();
    void applyFunction();
    void collectIndices();
    // Decides who owns the next separator: in an index that contains a two-argument function it
    // belongs to the function, in an argument that contains an array element to the index list.
    bool arrayIsInnermost() const
    {
        return arrayTop > 0 && (functionTop == 0 || arrays[arrayTop].order > functions[functionTop].order);
    }

    Engine& e;
    MemoryBlocks& mem;
    std::array<Level, LevelCount> levels {};
    std::array<FunctionEntry, NestingLimit + 1> functions {};
    std::array<ArrayEntry, NestingLimit + 1> arrays {};
    std::vector<NegatedGroup> negatedGroups;
    int L = 0;
    int functionTop = 0;
    int arrayTop = 0;
    int depth = 0;
    int order = 0;
    std::uint8_t comparison = 0;
    double leftOfComparison = 0;
    bool textArrayMet = false;
    int pendingMinus = 0; // 1 before a function byte, 2 before E1
    bool negateNextArray = false;
    bool closing = false;
    // The level on which the latest ")" lowered groups, or -1. It keeps applyFunction from taking
    // the same bracket off twice.
    int closedLevel = -1;
    bool finished = false; // a text array element ended the expression
};

bool Evaluator::raiseLevel()
{
    if (L + 1 >= LevelCount) {
        error();
        return false;
    }
    ++L;
    levels[L] = Level {};
    return true;
}

// Folds the top level downwards until level 0, an open bracket or an index or separator mark stops
// it. The operator comes from the lower level, which is why that level's op is cleared afterwards:
// the joined value has no operator of its own yet.
void Evaluator::combineLoop()
{
    while (L > 0 && levels[L].groups == 0 && levels[L].marker != op::IndexOpen && levels[L].marker != op::Separator) {
        const double left = levels[L - 1].value;
        const double right = levels[L].value;
        double result;
        switch (levels[L - 1].op) {
        case op::Add: result = added(left, right); break;
        case op::Subtract: result = left - right; break;
        case op::Multiply: result = multiplied(left, right); break;
        case op::Divide: result = left / right; break;
        // Without an operator below, or with Bar, the left value is dropped and the right one
        // takes its place.
        case op::Bar:
        case 0: result = right; break;
        default: error(); return;
        }
        levels[L - 1].value = result;
        e.NumAccumulator = result;
        levels[L] = Level {};
        --L;
        levels[L].op = 0;
    }
}

// Does what has become due after an operand, a ")" or a list mark. The order matters: fold inside
// the bracket, take the bracket off, fold outwards, then look at the next byte for an index list,
// and last serve a function or its separator. The innermost array comes before functions because
// its list must be complete before an enclosing function can use the element.
void Evaluator::carryOut()
{
    combineLoop();
    if (failed())
        return;
    closedLevel = -1;
    if (closing) {
        closing = false;
        if (levels[L].groups > 0) {
            --levels[L].groups;
            closedLevel = L;
            // Only the bracket that the minus opened may negate. In -((2)+3) the entry holds
            // groups 1; the inner ")" leaves 1 open and changes nothing, the outer one leaves 0
            // and turns 5 into -5.
            if (!negatedGroups.empty() && negatedGroups.back().level == L && negatedGroups.back().groups > levels[L].groups) {
                negatedGroups.pop_back();
                levels[L].value = -levels[L].value;
                e.NumAccumulator = levels[L].value;
            }
        }
        // If this ")" ends a function's arguments, the value must stay on its level until the
        // function has used it. Folding first would turn 2*sin(x) into sin(2*x).
        if (!(functionTop > 0 && functions[functionTop].depth == depth)) {
            combineLoop();
            if (failed())
                return;
        }
    }
    if (arrayIsInnermost()) {
        const std::uint8_t b = mem.peekByte(e.ProgramCounter);
        if (b == op::IndexClose) {
            collectIndices();
            return;
        }
        if (b == op::Separator) {
            if (arrays[arrayTop].expected <= 1) {
                error();
                return;
            }
            // The finished index stays on its level and the next one gets a fresh level, whose
            // mark keeps combineLoop from joining the two.
            --arrays[arrayTop].expected;
            if (!raiseLevel())
                return;
            levels[L].marker = op::Separator;
            ++e.ProgramCounter;
            return;
        }
    }
    if (functionTop > 0 && functions[functionTop].depth == depth) {
        applyFunction();
        return;
    }
    // A separator outside an index list can only part the arguments of an open function. The first
    // argument waits one level below the second.
    if (mem.peekByte(e.ProgramCounter) == op::Separator) {
        if (functionTop == 0) {
            error();
            return;
        }
        if (!raiseLevel())
            return;
        levels[L].marker = op::Separator;
        ++e.ProgramCounter;
    }
}

// Called once a value has been put on the top level. Folding is due only when nothing holds that
// level back and an operator waits below; otherwise the value stays until a bracket, mark or end
// byte arrives.
void Evaluator::pendingCheck()
{
    if (L > 0 && levels[L].groups == 0 && levels[L].marker != op::IndexOpen && levels[L].marker != op::Separator
        && levels[L - 1].op >= op::Add && levels[L - 1].op <= op::Bar)
        carryOut();
}

// Replaces the arguments of the innermost function by its result. With two arguments the first
// lies one level below the second, so that level is dropped and the result lands where the
// function began.
void Evaluator::applyFunction()
{
    const FunctionEntry fn = functions[functionTop];
    const int index = fn.byte - operand::FunctionBase;
    const bool twoArguments = index >= operand::FirstTwoArgumentFunction;
    double first = 0;
    if (twoArguments) {
        if (L == 0) {
            error();
            return;
        }
        first = levels[L - 1].value;
    }
    const double x = levels[L].value;
    if (index >= operand::FunctionCount) {
        error();
        return;
    }
    double result = e.evalFunction(index, first, x);
    if (failed())
        return;
    if (twoArguments) {
        levels[L] = Level {};
        --L;
    }
    if (fn.negate)
        result = -result;
    levels[L].op = 0;
    // Close the argument group, unless its E2 already closed it on this level.
    if (closedLevel != fn.level && levels[fn.level].groups > 0)
        --levels[fn.level].groups;
    closedLevel = -1;
    // The minus before the name is applied to the result, not to the argument.
    levels[L].value = result;
    e.NumAccumulator = result;
    --functionTop;
    // The result is now an operand like any other: an operator waiting before the function, or an
    // index list around it, may be due at once.
    carryOut();
}

// Ends the innermost index list, with ProgramCounter on the EE. Walks down from the last index to
// the first, checks them against the bounds and loads the element, or sets the slot of a text
// element. carryOut can get here straight after an operand, so the count is taken from the
// descriptor again.
void Evaluator::collectIndices()
{
    ArrayEntry& ref = arrays[arrayTop];
    const int dimensions = mem.peekByte(ref.descriptor);
    ref.expected = dimensions - 1;
    std::array<double, 3> collected {};
    int count = 0;
    for (int round = 0; round < 3; ++round) {
        if (levels[L].marker != op::Separator && levels[L].marker != op::IndexOpen) {
            combineLoop();
            if (failed())
                return;
        }
        const std::uint8_t marker = levels[L].marker;
        // Fractions are cut towards zero: 2.9 selects element 2, and -0.5 still selects element 0.
        collected[count++] = std::trunc(levels[L].value);
        levels[L].marker = marker == op::IndexOpen ? ref.outerMarker : 0;
        if (ref.expected == 0)
            break;
        --ref.expected;
        if (L == 0) {
            error();
            return;
        }
        --L;
    }
    // The walk must end on the level where the reference began. With too few indices it runs below
    // that level and is refused here, or at level 0 above.
    if (ref.expected != 0 || L != ref.startLevel || dimensions < 1 || dimensions > 3) {
        error();
        return;
    }
    // Collected last to first: for (1,2) collected holds 2, 1 and is turned round here. Dimensions
    // the array lacks keep index 0.
    std::array<double, 3> index {};
    for (int i = 0; i < count; ++i)
        index[i] = collected[count - 1 - i];
    e.ExprArrayAddr = ref.descriptor;

    std::array<double, 3> bound {};
    Address block = 0;
    int firstSlot = 0;
    if (ref.text) {
        firstSlot = mem.peekInt16(ref.descriptor + 2);
        e.StrSlotIndex = firstSlot;
        for (int d = 0; d < 3; ++d)
            bound[d] = mem.peekInt16(ref.descriptor + 4 + 2 * d);
    } else {
        // A numeric array keeps its bounds at the start of its block, three 16-bit numbers, with
        // the 8-byte elements behind them; a text array keeps them in the descriptor.
        block = mem.peekInt32(ref.descriptor + 8);
        for (int d = 0; d < 3; ++d)
            bound[d] = mem.peekInt16(block + 2 * d);
    }
    if (failed())
        return;
    for (int d = 0; d < 3; ++d) {
        if (!(index[d] >= 0 && index[d] <= bound[d])) { // NaN included
            error();
            return;
        }
    }
    // The last index runs fastest, and bounds are inclusive, hence the + 1. With bounds 4 and 9,
    // element (2,3) is 10*2+3 = 23, and a numeric one starts at offset 6+8*23 = 190. Computed in
    // double, so that large bounds cannot overflow an integer before the range checks.
    double k = index[0];
    if (dimensions == 2)
        k = (bound[1] + 1) * index[0] + index[1];
    else if (dimensions == 3)
        k = (bound[1] + 1) * (bound[2] + 1) * index[0] + (bound[2] + 1) * index[1] + index[2];

    // A text element must be the whole rest of the expression: the end byte has to follow
    // directly. The answer is the slot in ExprStrSlot, not a number, and finished makes run return
    // without its closing steps.
    if (ref.text) {
        e.OperandAddr = ref.descriptor;
        ++e.ProgramCounter; // past EE
        if (mem.peekByte(e.ProgramCounter) != operand::EndInArguments) {
            error();
            return;
        }
        ++e.ProgramCounter;
        const double slot = firstSlot + k;
        if (slot < 1 || slot >= string_slots::Count) {
            error();
            return;
        }
        e.ExprStrSlot = static_cast<int>(slot);
        --arrayTop;
        finished = true;
        return;
    }
    const double offset = 6 + 8 * k;
    // Compared before the cast to Address, while the offset is still exact.
    if (offset + 8 > TableHeapUsed) {
        error();
        return;
    }
    const Address element = block + static_cast<Address>(offset);
    // The address is kept along with the value, so that an element on the left of "=" can be
    // located after the run.
    e.StoreTargetAddr = element;
    e.OperandAddr = element;
    double value = mem.peekDouble(element);
    if (failed())
        return;
    if (ref.negate)
        value = -value;
    e.NumAccumulator = value;
    levels[L].value = value;
    levels[L].op = 0;
    ++e.ProgramCounter; // past EE
    --arrayTop;
    pendingCheck();
}

void Evaluator::run()
{
    // Cleared first, so that an address from an earlier expression is not taken for one found in
    // this run.
    e.StoreTargetAddr = 0;
    e.ExprArrayAddr = 0;

    for (;;) {
        if (failed() || finished)
            return;
        const Address before = e.ProgramCounter;
        const std::uint8_t b = mem.peekByte(e.ProgramCounter);
        if (failed())
            return;

        if (b == operand::ArrayElement) {
            ++e.ProgramCounter;
            if (arrayTop == NestingLimit || mem.peekByte(e.ProgramCounter) != operand::Variable) {
                error();
                return;
            }
            e.EvalOperand(5);
            if (failed())
                return;
            const Address descriptor = e.OperandAddr;
            // The kind and the text flag lie in the two bytes before the descriptor; its first
            // byte is the number of dimensions.
            const std::uint8_t kind = mem.peekByte(descriptor - 2);
            if (kind != variable::KindNumericArray && kind != variable::KindTextArray) {
                error();
                return;
            }
            const bool text = mem.peekByte(descriptor - 1) == 1;
            if (text) {
                if (textArrayMet) {
                    error();
                    return;
                }
                textArrayMet = true;
            }
            arrays[++arrayTop] = ArrayEntry { mem.peekByte(descriptor), L, descriptor, ++order, negateNextArray, text };
            negateNextArray = false;
        } else if (b == operand::EndInArguments || b == operand::EndInAssignment) {
            ++e.ProgramCounter;
            // The end byte also closes brackets still open on the top level, so 2*(3 gives 6.
            // Brackets open further down still block the folding and end in an error.
            levels[L].op = 0;
            levels[L].groups = 0;
            levels[L].marker = 0;
            break;
        } else if (b == operand::Minus) {
            const std::uint8_t next = mem.peekByte(e.ProgramCounter + 1);
            if (next == op::Open) {
                ++e.ProgramCounter; // past the AE; the E1 follows
                ++levels[L].groups;
                // Stored after the count was raised, so the entry names exactly this bracket.
                negatedGroups.push_back({ L, levels[L].groups });
                ++depth;
                pendingMinus = 0;
                ++e.ProgramCounter;
            } else if (next == operand::ArrayElement) {
                ++e.ProgramCounter;
                negateNextArray = true;
            } else if (next >= operand::FunctionBase && next <= 0xDF) {
                ++e.ProgramCounter;
                pendingMinus = 1;
            } else {
                // ProgramCounter still stands on the minus, so EvalOperand reads it with the
                // operand and nothing is negated here.
                e.EvalOperand(2);
                if (failed())
                    return;
                levels[L].value = e.NumAccumulator;
                pendingCheck();
            }
        } else if (b == operand::Local || b >= operand::Variable) {
            if (b == operand::Local && mem.peekByte(e.ProgramCounter + 1) >= operand::TextLocalBase) {
                e.fail(error::BadArgument);
                return;
            }
            if (b == operand::Expression) {
                error(); // expressions do not nest
                return;
            }
            e.EvalOperand(2);
            if (failed())
                return;
            levels[L].value = e.NumAccumulator;
            pendingCheck();
        } else if (isComparison(b)) {
            if (comparison != 0) {
                error();
                return;
            }
            ++e.ProgramCounter;
            // In an assignment the first "=" ends the target. ProgramCounter already stands behind
            // it, ready for the value; elsewhere the same byte is a comparison.
            if (b == op::Equal && e.AssignmentActive == 1) {
                levels[L].op = 0;
                levels[L].groups = 0;
                levels[L].marker = 0;
                break;
            }
            // A comparison is allowed once and only outside pending operations. The left result is
            // put aside and level 0 starts again for the right side, so 1+2<2+2 compares 3 with 4.
            if (L != 0) {
                error();
                return;
            }
            comparison = b;
            leftOfComparison = e.NumAccumulator;
            levels[0].op = 0;
            levels[0].groups = 0;
            levels[0].marker = 0;
            negatedGroups.clear();
        } else if (b >= operand::FunctionBase && b <= 0xDF) {
            if (functionTop == NestingLimit) {
                error();
                return;
            }
            // The function byte itself counts as the opening bracket, so depth is noted before it
            // is raised and one ")" closes the call.
            functions[++functionTop] = FunctionEntry { b, depth, L, ++order, pendingMinus == 1 };
            ++depth;
            ++levels[L].groups;
            ++e.ProgramCounter;
            pendingMinus = 0;
        } else if (b == op::Open) {
            ++levels[L].groups;
            ++depth;
            pendingMinus = 0;
            ++e.ProgramCounter;
        } else if (b == op::Close) {
            closing = true;
            ++e.ProgramCounter;
            --depth;
            carryOut();
        } else if (b == op::IndexClose) {
            if (arrayTop == 0 || arrays[arrayTop].expected != 1) {
                error();
                return;
            }
            // One index was still expected, the one just read; carryOut then finds the EE and
            // collects the list.
            arrays[arrayTop].expected = 0;
            carryOut();
        } else if (b == op::Separator) {
            carryOut();
        } else if (b == op::IndexOpen) {
            if (arrayTop > 0)
                arrays[arrayTop].outerMarker = levels[L].marker;
            levels[L].marker = op::IndexOpen;
            ++e.ProgramCounter;
        } else {
            // Any other byte is stored as an operator; an unknown one is refused by combineLoop
            // when it comes to fold.
            levels[L].op = b;
            if (!raiseLevel())
                return;
            ++e.ProgramCounter;
        }
        if (!failed() && !finished && e.ProgramCounter == before) {
            error(); // no progress: malformed bytes
            return;
        }
    }

    combineLoop();
    if (failed())
        return;
    // Something left over here means an operand held back by a bracket, a function without its end
    // or an index list without its EE.
    if (L != 0 || functionTop != 0 || arrayTop != 0) {
        error();
        return;
    }
    e.NumAccumulator = levels[0].value;
    if (comparison != 0) {
        const double left = leftOfComparison;
        const double right = e.NumAccumulator;
        bool holds = false;
        switch (comparison) {
        case op::Equal: holds = left == right; break;
        case op::NotEqual: holds = left != right; break;
        case op::Less: holds = left < right; break;
        case op::Greater: holds = left > right; break;
        case op::LessOrEqual: holds = left <= right; break;
        case op::GreaterOrEqual: holds = left >= right; break;
        }
        e.NumAccumulator = holds ? 1 : 0;
    }
}

} // namespace

// Runs one expression from ProgramCounter with FixArgsFlag at 0. The flag gets its old value back
// only on success; after an error it stays 0.
void Engine::EvalExpression()
{
    const std::int16_t savedFix = FixArgsFlag;
    FixArgsFlag = 0;
    Evaluator evaluator(*this);
    evaluator.run();
    if (ScriptError == 0)
        FixArgsFlag = savedFix;
}

// Reads one little-endian cell of the current bank, numbered from 1. A wrong bank or kind, or a
// cell that reaches past the end, reads as 0. The bytes FE FF give 254 as kind 0, which is
// unsigned, and -2 as kind 1, which is signed.
double Engine::memoryCell(std::int64_t offset, int kind) const
{
    const int bank = MemoryBanks.currentBank;
    if (bank < 1 || bank > 10)
        return 0;
    const auto& bytes = MemoryBanks.banks[bank - 1].bytes;
    static constexpr int widths[] = { 1, 2, 4, 8 };
    if (kind < 0 || kind > 3)
        return 0;
    const int width = widths[kind];
    if (offset < 0 || offset + width > static_cast<std::int64_t>(bytes.size()))
        return 0;
    std::uint64_t raw = 0;
    for (int i = 0; i < width; ++i)
        raw |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    switch (kind) {
    case 0: return static_cast<std::uint8_t>(raw);
    case 1: return static_cast<std::int16_t>(raw);
    case 2: return static_cast<std::int32_t>(raw);
    default: {
        double d;
        std::memcpy(&d, &raw, sizeof d);
        return d;
    }
    }
}

// x is the last argument and a the first of two, 0 for functions with one. What plainFunction
// answers never reaches the switch.
double Engine::evalFunction(int index, double a, double x)
{
    if (double result; plainFunction(index, a, x, result))
        return result;
    const double pi = 4 * std::atan(1.0);
    const double f = AngleToRadians;
    switch (index) {
    case 2: return x * 180 / pi;
    case 3: return std::exp(x);
    case 5: {
        const double offset = std::trunc(x);
        // Written so that NaN fails too; converting it or a huge value to an integer would be
        // undefined.
        if (!(offset >= 0 && offset < 1e15))
            return 0;
        return memoryCell(static_cast<std::int64_t>(offset), MemoryBanks.cellKind);
    }
    case 6: return std::atan(x * f);
    case 7: {
        const auto r = roundToInt32(x);
        // Bitwise NOT by arithmetic: 5 gives -6. A number that does not fit 32 bits gives 0.
        return r ? -static_cast<double>(*r) - 1 : 0;
    }
    case 8: {
        const double y = x * f;
        // Arc cosine of y by way of the arc tangent: -y/sqrt(1-y*y), then a quarter turn added.
        // For y = 0 that leaves pi/2; beyond 1 or -1 the root makes it NaN.
        return std::atan(-y / std::sqrt(1 - y * y)) + 2 * std::atan(1.0);
    }
    case 9: {
        const int bank = MemoryBanks.currentBank;
        // An empty bank must leave here, since the clamp below would get an upper limit of -1
        // under its lower limit 0.
        if (bank < 1 || bank > 10 || MemoryBanks.banks[bank - 1].bytes.empty())
            return 0;
        auto& b = MemoryBanks.banks[bank - 1];
        const int kind = static_cast<int>(clampedWhole(x, 0, 3));
        const double value = memoryCell(b.readPosition, kind);
        static constexpr int widths[] = { 1, 2, 4, 8 };
        // Each read moves the position on by the cell's width, at most to the last byte. In a bank
        // of 10 bytes, a 4-byte read at 8 answers 0 and leaves the position at 9.
        b.readPosition = std::clamp<std::int64_t>(b.readPosition + widths[kind], 0, static_cast<std::int64_t>(b.bytes.size()) - 1);
        return value;
    }
    case 10: return x * pi / 180;
    case 11: {
        // A number outside the table, NaN and the infinities too, answers 0.
        const int n = wholeInRange(x, -1, 129);
        if (n < 0 || n > 128 || FormulaTable[n].formula.empty())
            return 0;
        return EvalFormula(FormulaTable[n].formula, 1);
    }
    case 12: return std::log(x);
    case 13: {
        // Reseeded from x, then x times the next value in [0, 1).
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        std::uint64_t z = bits + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The upper 53 bits divided by 2^53. No state is kept between calls, so the same x gives
        // the same result again.
        return x * (static_cast<double>(z >> 11) / 9007199254740992.0);
    }
    case 16: {
        const double y = x * f;
        return std::atan(y / std::sqrt(1 - y * y));
    }
    case 17: return std::cos(x * f);
    case 18: return std::sin(x * f);
    case 19: return std::tan(x * f);
    case 20: {
        if (x != std::trunc(x) || x < 0 || x > 2147483647.0)
            return 0;
        const auto n = static_cast<std::int64_t>(x);
        // Trial division up to the root; the + 1 makes up for rounding in sqrt, and d < n keeps 2
        // from being divided by itself. 49 falls at d = 7.
        const auto last = static_cast<std::int64_t>(std::floor(std::sqrt(x))) + 1;
        for (std::int64_t d = 2; d <= last && d < n; ++d)
            if (n % d == 0)
                return 0;
        return 1;
    }
    case 25: return std::log(a) / std::log(x);
    case 27: {
        const double s = a > x ? a : x;
        const double t = a > x ? x : a;
        const auto rt = roundToInt32(t);
        if (!rt || *rt == 0 || s == 0)
            return 0;
        // Least common multiple: tries multiples of the larger number until the smaller divides
        // one. For 4 and 6 it tests 6, then 12, and answers 12. Leaving the 32-bit range, or the
        // step limit, ends the search with 0.
        for (int k = 1; k <= 1000000; ++k) {
            const auto multiple = roundToInt32(k * s);
            if (!multiple)
                return 0;
            if (static_cast<std::int64_t>(*multiple) % *rt == 0)
                return k * s;
        }
        return 0;
    }
    case 28: {
        auto ra = roundToInt32(std::fabs(a));
        auto rb = roundToInt32(std::fabs(x));
        if (!ra || !rb)
            return 0;
        std::int64_t p = *ra;
        std::int64_t q = *rb;
        if (q == 0)
            return static_cast<double>(p);
        // Euclid's algorithm on the rounded absolute values: 12 and 18 leave the remainders 12, 6,
        // 0, so 6 is the greatest common divisor.
        std::int64_t r = p % q;
        while (r > 0) {
            p = q;
            q = r;
            r = p % q;
        }
        return static_cast<double>(q);
    }
    case 29: return std::pow(a, x);
    // The x-th root of a: 27 and 3 give 3. A negative a with a fractional exponent gives NaN.
    case 30: return std::pow(a, 1 / x);
    default:
        fail(error::BadExpression);
        return 0;
    }
}

} // namespace kiv
