#include "kiv/statements/database/read_names.h"

#include "base/number_text.h"
#include "kiv/statements/shared/operand_reader.h"

namespace kiv::database_statements {

bool readNames(StatementOperands& in, std::initializer_list<base::Text*> places)
{
    for (base::Text* place : places) {
        auto value = in.name();
        if (!value)
            return false;
        *place = std::move(*value);
    }
    return true;
}

bool readTrimmed(StatementOperands& in, base::Text& place)
{
    const auto value = in.text();
    if (!value)
        return false;
    place = trimSpaces(*value);
    return true;
}

}
