// APACHE: whether the system serves its pages itself, whether its local web
// server runs, and starting or stopping it.

#include "kiv/statements/system/system_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/statements/shared/operand_reader.h"

namespace kiv {

void execApache(Engine& engine)
{
    StatementOperands in(engine);
    const char option = in.option();
    engine.FixArgsFlag = 1;
    WebServerService* server = engine.WebServer;
    const bool own = server && server->ownServer();
    switch (option) {
    case 'A':
        in.storeNumber(own ? 1 : 0);
        break;
    case 'B':
        in.storeNumber(own && server->running() ? 1 : 0);
        break;
    case 'C': {
        if (refusedInRestrictedMode(engine))
            return;
        const auto command = in.whole(0, 1);
        if (!command || !own)
            return;
        if (*command == 0 && server->running())
            server->stop();
        else if (*command == 1 && !server->running())
            server->start();
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
