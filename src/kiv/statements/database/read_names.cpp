#include "kiv/statements/database/read_names.h"

#include "base/number_text.h"
#include "kiv/statements/shared/operand_reader.h"

namespace kiv::database_statements {

bool readNames(StatementOperands& in, std::initializer_list<std::string*> places)
{
    for (std::string* place : places) {
        auto value = in.name();
        if (!value)
            return false;
        *place = std::move(*value).bytes();
    }
    return true;
}

bool readTrimmed(StatementOperands& in, std::string& place)
{
    const auto value = in.text();
    if (!value)
        return false;
    place = trimSpaces(value->bytes());
    return true;
}

}
