/*
 * Connects the file statements to the engine and gives them one shared FilesState, so a channel
 * opened by one statement can be used or closed by another. The same state is registered as a run
 * resource, whose first function empties everything and whose other two close only the channels.
 */
#include "kiv/statements/files/file_statements.h"

#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/files/files_state.h"

#include <memory>

namespace kiv {

namespace {

void emptyState(FilesState& state)
{
    // Brings every member back to the value it has in a new FilesState, including the "*.*" mask;
    // a member added there needs a line here too.
    state.channels.closeAll();
    state.collectedFiles.clear();
    state.folderWalkList.clear();
    state.fileWalkMask = base::Text("*.*");
    state.search.end();
    state.listedFolder.clear();
}

} // namespace

void registerFileStatements(Engine& engine)
{
    const auto state = std::make_shared<FilesState>();
    // Each handler holds its own share of the state, which therefore lives as long as the engine
    // keeps a handler.
    const auto handler = [state](void (*exec)(Engine&, FilesState&)) {
        return [state, exec](Engine& e) { exec(e, *state); };
    };
    engine.registerStatement(opcode::OUVRE, handler(execOuvre));
    engine.registerStatement(opcode::STOCKE, handler(execStocke));
    engine.registerStatement(opcode::CHARGE, handler(execCharge));
    engine.registerStatement(opcode::FERME, handler(execFerme));
    engine.registerStatement(opcode::COMPRESSER, handler(execCompresser));
    // Takes no state, so it is registered without the wrapper.
    engine.registerStatement(opcode::CRYPTER, execCrypter);
    engine.registerStatement(opcode::RFICHIER, handler(execRfichier));
    engine.registerStatement(opcode::GFICHIER, handler(execGfichier));
    // The channels' files are closed by every reset, so none stays open behind a run.
    engine.registerRunResource({ [state] { emptyState(*state); }, [state] { state->channels.closeAll(); },
        [state] { state->channels.closeAll(); } });
}

} // namespace kiv
