#include "kiv/statements/data/data_cursors.h"

#include "kiv/engine/engine.h"

#include <memory>

namespace kiv {

namespace {
constexpr int opcodeTampon = 112;
constexpr int opcodeCollecter = 113;
}

void registerDataStatements(Engine& engine)
{
    auto cursors = std::make_shared<DataCursors>();
    engine.registerStatement(opcodeTampon, [cursors](Engine& e) { execTampon(e, *cursors); });
    engine.registerStatement(opcodeCollecter, [cursors](Engine& e) { execCollecter(e, *cursors); });
    engine.registerRunResource({ [cursors] { *cursors = {}; }, nullptr, nullptr });
}

}
