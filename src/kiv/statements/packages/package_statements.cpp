#include "kiv/statements/packages/package_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"

#include <memory>

namespace kiv {

namespace {
}

void registerPackageStatements(Engine& engine)
{
    const auto state = std::make_shared<PackagesState>();
    const auto handler = [state](void (*exec)(Engine&, PackagesState&)) {
        return [state, exec](Engine& e) { exec(e, *state); };
    };
    engine.registerStatement(opcode::RLC, handler(execRlc));
    engine.registerStatement(opcode::ESCRIPT, handler(execEscript));
    engine.registerStatement(opcode::DSCRIPT, handler(execDscript));
    engine.registerStatement(opcode::RLA, execRla);
    engine.registerRunResource({ [state] { *state = PackagesState {}; }, {}, {} });
}

} // namespace kiv
