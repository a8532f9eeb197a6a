#include "kiv/statements/files/file_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/statements/files/files_state.h"

#include <memory>

namespace kiv {

namespace {

constexpr int opcodeCharge = 39;
constexpr int opcodeStocke = 40;
constexpr int opcodeOuvre = 62;
constexpr int opcodeFerme = 63;
constexpr int opcodeCompresser = 75;
constexpr int opcodeCrypter = 95;
constexpr int opcodeRfichier = 119;
constexpr int opcodeGfichier = 166;

void emptyState(FilesState& state)
{
    state.channels.closeAll();
    state.collectedFiles.clear();
    state.folderWalkList.clear();
    state.fileWalkMask = "*.*";
    state.search.end();
    state.listedFolder.clear();
}

} // namespace

void registerFileStatements(Engine& engine)
{
    const auto state = std::make_shared<FilesState>();
    const auto handler = [state](void (*exec)(Engine&, FilesState&)) {
        return [state, exec](Engine& e) { exec(e, *state); };
    };
    engine.registerStatement(opcodeOuvre, handler(execOuvre));
    engine.registerStatement(opcodeStocke, handler(execStocke));
    engine.registerStatement(opcodeCharge, handler(execCharge));
    engine.registerStatement(opcodeFerme, handler(execFerme));
    engine.registerStatement(opcodeCompresser, handler(execCompresser));
    engine.registerStatement(opcodeCrypter, execCrypter);
    engine.registerStatement(opcodeRfichier, handler(execRfichier));
    engine.registerStatement(opcodeGfichier, handler(execGfichier));
    // The channels' files are closed by every reset, so none stays open behind a run.
    engine.registerRunResource({ [state] { emptyState(*state); }, [state] { state->channels.closeAll(); },
        [state] { state->channels.closeAll(); } });
}

} // namespace kiv
