/*
 * Ties CDARCHIVE to one DiscState and supplies the drive lookup and file name helpers. The handler
 * and the run resource share that state through a shared pointer, so what one option leaves there
 * serves later ones until a callback clears it.
 */
#include "kiv/statements/disc/disc_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/disc/disc_state.h"

#include "base/text.h"
#include "disc/drive_manager.h"

#include <memory>

namespace kiv {

namespace {
}

void registerDiscStatements(Engine& engine)
{
    const auto state = std::make_shared<DiscState>();
    engine.registerStatement(opcode::CDARCHIVE, [state](Engine& e) { execCdarchive(e, *state); });
    engine.registerRunResource({ [state] { state->bar = {}; }, {}, [state] { state->endOfRun(); } });
}

std::string findOpticalDrive(base::TextView text)
{
    const base::Text wanted = base::trimBlanks(text);
    disc::FL_Manager manager;
    const std::vector<std::string> drives = manager.GetCDVDROMs();
    for (std::size_t i = 0; i + 1 < drives.size(); ++i) {
        if (!wanted.empty() && base::equalsIgnoringCase(base::TextView(drives[i]), wanted))
            return drives[i];
    }
    return {};
}

bool hasExtension(base::TextView name, base::TextView extension)
{
    // The size test comes first because the subtraction would wrap for a shorter name. The
    // extension must be passed in lower case, four characters with its dot: "A.ISO" matches
    // ".iso".
    return name.size() >= 4 && base::lowerCase(base::Text(name.substr(name.size() - 4))) == extension;
}

base::Text withIsoExtension(base::TextView name)
{
    return hasExtension(name, ".iso") ? base::Text(name) : base::Text(name) + ".iso";
}

} // namespace kiv
