#include "kiv/statements/packages/package_statements.h"

#include "kiv/engine/engine.h"

#include <memory>

namespace kiv {

namespace {
constexpr int opcodeRlc = 38;
constexpr int opcodeEscript = 46;
constexpr int opcodeDscript = 52;
constexpr int opcodeRla = 183;
}

void registerPackageStatements(Engine& engine)
{
    const auto state = std::make_shared<PackagesState>();
    const auto handler = [state](void (*exec)(Engine&, PackagesState&)) {
        return [state, exec](Engine& e) { exec(e, *state); };
    };
    engine.registerStatement(opcodeRlc, handler(execRlc));
    engine.registerStatement(opcodeEscript, handler(execEscript));
    engine.registerStatement(opcodeDscript, handler(execDscript));
    engine.registerStatement(opcodeRla, execRla);
    engine.registerRunResource({ [state] { *state = PackagesState {}; }, {}, {} });
}

} // namespace kiv
