// FERME: closes a channel.

#include "kiv/statements/files/file_statements.h"

#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/files/files_state.h"

namespace kiv {

void execFerme(Engine& engine, FilesState& state)
{
    StatementOperands in(engine);
    if (in.option() != 'A')
        return;
    // The bounds 0 to 20 keep the number inside the 21-entry channel array, which close() indexes
    // without a check of its own.
    if (const auto channel = in.whole(0, 20))
        state.channels.close(static_cast<int>(*channel));
}

} // namespace kiv
