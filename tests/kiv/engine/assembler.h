#pragma once
// A small assembler for hand-written Kiv bytecode in tests, and a machine
// that installs it and declares variables the way the compiler would.

#include "kiv/engine/bytecode.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::test {

struct Code {
    std::vector<std::uint8_t> bytes;

    Code() = default;
    Code(std::initializer_list<Code> parts);
    static Code of(std::initializer_list<int> raw);

    Code& operator+=(const Code& other);
    Code& int16(int value);
    Code& int32(std::int32_t value);
    Code& float64(double value);
    std::size_t size() const { return bytes.size(); }
};
Code operator+(Code a, const Code& b);

// Operands.
Code N(double value);            // F1 number
Code T(std::string_view text);   // F6 text 00
Code V(int number);              // F0 global variable
Code L(int local);               // AF numeric local 0..9
Code LT(int local);              // AF text local V0$..V9$
Code Minus();                    // AE
Code Fn(int index);              // C0 + i
Code Elem(int number, std::initializer_list<Code> indices); // F7 F0 n ED i EF j EE

// Operator and bracket bytes.
extern const Code Add, Sub, Mul, Div, Bar, Open, Close, Sep;
extern const Code Eq, Ne, Lt, Gt, Le, Ge;

// An expression in statement arguments: F8 items F9.
Code Expr(std::initializer_list<Code> items);
// The same items with the end byte only (an expression starting with an array element).
Code ElemExpr(std::initializer_list<Code> items);

// Statement records.
Code Statement(int opcode, char letter, const Code& operands);
Code StatementNoLetter(int opcode, const Code& payload);
Code NumAssign(const Code& target, std::initializer_list<Code> rhs); // F3 len target E7 rhs F4
Code TextAssign(const Code& target, char letter, const Code& operands); // F3 len FC target F2 letter ops
Code Indent(int tabs);
Code Comment(std::string_view text);

class FakeHost : public EngineHost {
public:
    std::string languageText(int number) const override;
    std::string defaultCipherKey() const override { return "BRODIK"; }
    void tellScriptNotAllowed() const override { ++notAllowedNotices; }
    mutable int notAllowedNotices = 0;
};

// An engine with procedures installed back to back in key order.
class Machine {
public:
    Machine();

    // Installs procedures (key -> statements); each gets its header and end byte.
    void install(const std::map<int, Code>& procedures);
    void run(int key = 10, int argument = 0);
    // Notes every byte of the statements of procedure key as code that does
    // not compile, as the engine notes it: the interpreter then runs them all.
    void interpretOnly(int key = 10);

    int numberVariable(const std::string& name);
    int textVariable(const std::string& name);
    // A numeric array with the given upper bounds (1 to 3 of them).
    int numericArray(const std::string& name, std::initializer_list<int> upperBounds);
    int textArray(const std::string& name, std::initializer_list<int> upperBounds);

    double number(int variable);
    void setNumber(int variable, double value);
    base::Text& text(int variable);
    double local(int key, int n);
    void setLocal(int key, int n, double value);
    Address elementAddress(int array, int flatIndex);

    // Runs the bytes as the statements of procedure 10.
    void runStatements(const Code& statements);

    FakeHost host;
    Engine engine;

private:
    int declare(const std::string& name, std::uint8_t kind);
    int m_nextSlot = 1;
};

} // namespace kiv::test
