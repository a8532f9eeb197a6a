// PROCEDURE: calls a member of a class, its parameters going into the locals
// of the member's procedure.

#include "kiv/statements/classes/class_table.h"

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/shared/descriptor.h"
#include "kiv/statements/shared/operand_reader.h"

#include <algorithm>

namespace kiv {

namespace {

// Writes the parameters the fields ask for; false after an error.
bool takeParameters(Engine& engine, const std::vector<base::Text>& fields, int key)
{
    const Address header = engine.procedureAddress(key);
    if (header == 0) {
        engine.fail(error::BadArgument);
        return false;
    }
    // Ten keys share one group of text slots: 120 to 129 give 365, so the texts go into 366, 367
    // and on. Key 640 gives 885, whose last slot, 894, lies just below those of the text arrays.
    const int textBase = key / 10 * 10 + 245;
    StatementOperands operands(engine);
    // Both counts start at 1, so the first double at LocalsOffset is left alone; the ninth
    // parameter of a kind brings its count to 10 and ends in an error.
    int numbers = 1;
    int texts = 1;
    // Fields 0 to 2 are the letter, key and argument, and the last element of the split is left
    // out too. A field other than 0 or 1 reads no operand.
    for (std::size_t f = 3; f + 1 < fields.size(); ++f) {
        if (fields[f] == "0") {
            const auto value = operands.number();
            if (!value)
                return false;
            engine.blocks().pokeDouble(header + header::LocalsOffset + 8 * numbers, *value);
            if (++numbers == 10) {
                engine.fail(error::BadArgument);
                return false;
            }
        } else if (fields[f] == "1") {
            auto text = operands.text();
            if (!text)
                return false;
            erase(*text, '"');
            engine.storeText(textBase + texts, *text);
            if (++texts == 10) {
                engine.fail(error::BadArgument);
                return false;
            }
        }
    }
    return true;
}

}

void execProcedure(Engine& engine, ClassTable& table)
{
    StatementOperands operands(engine);
    const auto name = operands.text();
    if (!name)
        return;
    const auto letter = operands.text();
    if (!letter)
        return;
    const base::Text className = base::upperCase(trimSpaces(*name));
    const auto member = memberNumber(*letter);
    // An empty name would match a free slot, so it is not looked up.
    ClassSlot* slot = className.empty() ? nullptr : findClass(table, className);
    base::Text descriptor = slot && member ? trimSpaces((*slot)[*member]) : base::Text();
    const std::vector<base::Text> fields = SplitDescriptor(descriptor);
    const std::size_t n = fields.empty() ? 0 : fields.size() - 1;
    // An unknown class, an invalid letter and an undefined member all arrive here with an empty
    // descriptor and share this error.
    if (n == 0) {
        engine.fail(error::BadArgument);
        return;
    }
    const int key = n > 1 ? descriptorInteger(fields[1]) : 0;
    const int argument = n > 2 ? descriptorInteger(fields[2]) : 0;
    if (n > 3 && !takeParameters(engine, fields, key))
        return;
    // Checked after the parameters are written, so an extra operand stops the call but leaves the
    // new values in the locals.
    if (!atStatementEnd(engine)) {
        engine.fail(error::BadArgument);
        return;
    }
    callProcedure(engine, key, argument);
}

}
