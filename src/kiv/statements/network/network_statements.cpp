/*
 * Binds the FTP statement to one NetworkState and to the start and end of each run.
 */
#include "kiv/statements/network/network_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/network/network_state.h"

#include <memory>

namespace kiv {

namespace {
}

void registerNetworkStatements(Engine& engine)
{
    // The lambdas share ownership, which keeps the state alive after this function returns. endRun
    // leaves ftpPort alone, so a port set by one run serves the next.
    const auto state = std::make_shared<NetworkState>();
    engine.registerStatement(opcode::FTP, [state](Engine& e) { execFtp(e, *state); });
    const auto endRun = [state, &engine] {
        state->ftp.connection.close();
        state->ftp.emptyListing();
        engine.InternetSessionOpen = 0;
    };
    engine.registerRunResource({ [state] { state->ftp.emptyListing(); }, {}, endRun });
}

} // namespace kiv
