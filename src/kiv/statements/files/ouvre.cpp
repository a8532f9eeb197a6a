// OUVRE: opens a file on a channel.

#include "kiv/statements/files/file_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/files/files_state.h"

namespace kiv {

// Channels run from 0 to 20. A file already open on the chosen one is closed before the path is
// read, so a statement that stops at its path leaves the channel closed. Option A stores a result;
// B, which opens for random access with records of 1 to 65535, stores none.
void execOuvre(Engine& engine, FilesState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    if (option == 'A') {
        const auto channel = in.whole(0, 20);
        const auto mode = in.whole(0, 3);
        if (!mode)
            return;
        state.channels.close(static_cast<int>(*channel));
        const auto path = in.trimmedText();
        if (!path)
            return;
        const bool restricted = engine.RestrictedMode == 1;
        // Modes 0 and 1 are refused in restricted mode, after the channel was closed; mode 3 goes
        // on but tells opening about the restriction.
        if (*mode <= 1 && refusedInRestrictedMode(engine))
            return;
        const auto channelMode = static_cast<ChannelMode>(*mode);
        const auto opening = FileChannels::opening(channelMode, restricted && *mode == 3);
        auto file = openScriptFile(engine, *path, opening.use, opening.missing);
        // Asked before the open, which takes the file over by move. The result is 1 only when both
        // hold, so a channel opened on a file not found stores 0.
        const bool found = scriptFileExists(file, *path);
        const bool opened = state.channels.open(static_cast<int>(*channel), channelMode, std::move(file));
        in.storeNumber(opened && found ? 1 : 0);
    } else if (option == 'B') {
        const auto channel = in.whole(0, 20);
        const auto recordLength = in.whole(1, 65535);
        if (!recordLength)
            return;
        state.channels.close(static_cast<int>(*channel));
        const auto path = in.trimmedText();
        if (!path)
            return;
        const auto opening = FileChannels::opening(ChannelMode::Random, engine.RestrictedMode == 1);
        state.channels.openRandom(static_cast<int>(*channel), static_cast<int>(*recordLength),
            openScriptFile(engine, *path, opening.use, opening.missing));
    }
}

} // namespace kiv
