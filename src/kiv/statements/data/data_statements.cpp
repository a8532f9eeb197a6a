#include "kiv/statements/data/data_cursors.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"

#include <memory>

namespace kiv {

namespace {
}

void registerDataStatements(Engine& engine)
{
    auto cursors = std::make_shared<DataCursors>();
    engine.registerStatement(opcode::TAMPON, [cursors](Engine& e) { execTampon(e, *cursors); });
    engine.registerStatement(opcode::COLLECTER, [cursors](Engine& e) { execCollecter(e, *cursors); });
    engine.registerRunResource({ [cursors] { *cursors = {}; }, nullptr, nullptr });
}

}
