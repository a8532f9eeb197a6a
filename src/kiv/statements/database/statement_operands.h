#pragma once
// The database statements' view of the shared operand reader: names trimmed
// and in lower case, each read into a place, results stored at the end.

#include "kiv/statements/shared/operand_reader.h"

#include <cstdint>
#include <string>

namespace database {
class Database;
}

namespace kiv {

class Engine;

namespace database_statements {

class Operands {
public:
    explicit Operands(Engine& engine);

    // Each read answers false once ScriptError is set; the handler then returns.
    bool name(std::string& target);                  // trimmed, lower case
    bool trimmed(std::string& target);               // trimmed, case kept
    bool text(std::string& target);                  // as given
    bool number(double& target);
    bool whole(std::int64_t& target, std::int64_t low, std::int64_t high); // truncated, clamped
    // count numbers into ArgValues, truncated when fix is true.
    bool numbers(int count, bool fix);
    double arg(int index) const;

    // A text result into the next operand: a literal text there sets
    // ScriptError 1 and stores nothing. False when nothing was stored.
    bool storeText(const std::string& value);
    bool storeNumber(double value);

    Engine& engine() { return m_reader.engine(); }

private:
    StatementOperands m_reader;
};

}
}
