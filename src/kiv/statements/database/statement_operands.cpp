#include "kiv/statements/database/statement_operands.h"

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"

namespace kiv::database_statements {

namespace {

template<typename T>
bool into(std::optional<T> value, T& target)
{
    if (!value)
        return false;
    target = std::move(*value);
    return true;
}

}

Operands::Operands(Engine& engine)
    : m_reader(engine)
{
}

bool Operands::text(std::string& target)
{
    return into(m_reader.text(), target);
}

bool Operands::trimmed(std::string& target)
{
    if (!text(target))
        return false;
    target = trimSpaces(target);
    return true;
}

bool Operands::name(std::string& target)
{
    if (!trimmed(target))
        return false;
    target = base::lowerCase(target);
    return true;
}

bool Operands::number(double& target)
{
    return into(m_reader.number(), target);
}

bool Operands::whole(std::int64_t& target, std::int64_t low, std::int64_t high)
{
    return into(m_reader.whole(low, high), target);
}

bool Operands::numbers(int count, bool fix)
{
    return m_reader.numbers(count, fix);
}

double Operands::arg(int index) const
{
    return m_reader.arg(index);
}

bool Operands::storeText(const std::string& value)
{
    return m_reader.storeTextResult(value);
}

bool Operands::storeNumber(double value)
{
    return m_reader.storeNumber(value);
}

}
