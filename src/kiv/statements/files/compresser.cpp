// COMPRESSER: single files compressed and expanded, folder archives written,
// unpacked and listed, and the archive progress bar.

#include "kiv/statements/files/file_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/files/files_state.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/compression.h"
#include "base/number_text.h"
#include "base/replacing_file.h"
#include "base/zim_archive.h"

#include <limits>

namespace kiv {

namespace {

// A single expanded file may be as large as a file of the system can be.
constexpr std::uintmax_t maxExpandedFile = std::numeric_limits<std::int64_t>::max();

// Moves the run window's archive progress bar while it is visible.
base::zim::Progress archiveProgress(Engine& engine)
{
    // The window and the bar's visibility are looked up at each report, so a bar hidden during the
    // work is no longer moved. The engine is captured by reference and must outlive the returned
    // function.
    return [&engine](int value, int maximum) {
        if (engine.RunWindow && engine.RunWindow->archiveProgressVisible())
            engine.RunWindow->setArchiveProgress(value, maximum);
    };
}

// The file a program's text names, opened beneath the install folder to be read.
base::FileDescriptor openSource(const Engine& engine, base::TextView text)
{
    // A missing file is not created; callers test the descriptor or hand it on to the archive
    // functions.
    return openScriptFile(engine, text, base::OpenFor::Reading, base::IfMissing::Fail);
}

// These are the options that work on files, together with H, which hands out names gathered from
// an archive. Moving the progress bar (E, F) and clearing the list (I) stay available. A new
// option that reaches files belongs in this list.
bool isRefused(char option)
{
    switch (option) {
    case 'A': case 'B': case 'C': case 'D': case 'G': case 'H': case 'J':
        return true;
    default:
        return false;
    }
}

} // namespace

void execCompresser(Engine& engine, FilesState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    // The refusal comes before any operand is read, and a refused option stores no result here.
    if (isRefused(option) && refusedInRestrictedMode(engine))
        return;
    switch (option) {
    case 'A': case 'B': {
        const auto source = in.trimmedText();
        const auto target = in.trimmedText();
        if (!target)
            return;
        // The source is opened and checked before the target is prepared, so a missing source
        // gives 0 and leaves the target alone.
        auto from = openSource(engine, *source);
        if (!scriptFileExists(from, *source)) {
            in.storeNumber(0);
            return;
        }
        const auto to = replaceScriptFile(engine, *target);
        const auto done = option == 'A' ? base::compressOpenFile(std::move(from), *to)
                                        : base::expandOpenFile(std::move(from), *to, maxExpandedFile);
        // The target is looked up again after the work: the result is 1 only if the operation
        // succeeded and the file is there.
        const auto written = openScriptFile(engine, *target, base::OpenFor::Facts, base::IfMissing::Fail);
        in.storeNumber(done && scriptFileExists(written, *target) ? 1 : 0);
        break;
    }
    case 'C': {
        const auto folder = in.trimmedText();
        const auto archive = in.trimmedText();
        if (!archive)
            return;
        if (folder->empty() || archive->empty()) {
            in.storeNumber(0);
            return;
        }
        // Writing an archive also drops the names gathered by option G, so H gives empty texts
        // until G runs again.
        state.collectedFiles.clear();
        const auto out = replaceScriptFile(engine, *archive);
        in.storeNumber(base::zim::writeArchive(scriptRoot(engine), scriptPath(engine, *folder), *out, archiveProgress(engine)).written);
        break;
    }
    case 'D': {
        const auto archive = in.trimmedText();
        const auto folder = in.trimmedText();
        if (!folder)
            return;
        if (archive->empty() || folder->empty()) {
            in.storeNumber(0);
            return;
        }
        const auto target = scriptPath(engine, *folder);
        // The folder is created first, because extraction needs it open. If it still cannot be
        // opened the result is 0; otherwise it is the unpacked figure reported by the extraction.
        scriptRoot(engine).makeFolderOnDisk(target);
        const auto into = openFoundFolder(engine, target);
        if (!into) {
            in.storeNumber(0);
            return;
        }
        in.storeNumber(base::zim::extractArchive(openSource(engine, *archive), *archive, into, target, archiveProgress(engine)).unpacked);
        break;
    }
    case 'E': {
        if (!in.numbers(9, true))
            return;
        const auto& v = engine.ArgValues;
        // Places and codes in the int range, colours as 32-bit values (-1 is 0xFFFFFFFF).
        const auto whole = [&v](int i) { return wholeInRange(v[i], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); };
        // The range runs from the lowest signed to the highest unsigned 32-bit value, so a colour
        // may come in either form: -16777216 and 4278190080 both become 0xFF000000.
        const auto colour = [&v](int i) {
            return static_cast<std::uint32_t>(clampedWhole(v[i], std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max()));
        };
        // The nine numbers have been read by now, so without a window the statement still takes
        // its operands and simply shows nothing.
        if (engine.RunWindow)
            engine.RunWindow->showArchiveProgress({ whole(0), whole(1), whole(2), whole(3), whole(4), whole(5), whole(6), colour(7), colour(8) });
        break;
    }
    case 'F':
        if (engine.RunWindow)
            engine.RunWindow->hideArchiveProgress();
        break;
    case 'G': {
        const auto archive = in.trimmedText();
        if (!archive)
            return;
        // The old names go before the archive is opened, so a missing or unreadable archive leaves
        // an empty list and a result of 0 instead of the names of the previous one.
        state.collectedFiles.clear();
        const auto file = openSource(engine, *archive);
        const auto index = scriptFileExists(file, *archive) ? base::zim::readIndex(file, *archive) : std::nullopt;
        if (index)
            for (const auto& entry : index->entries)
                state.collectedFiles.push_back(base::Text(entry.name));
        in.storeNumber(static_cast<double>(state.collectedFiles.size()));
        break;
    }
    case 'H': {
        const auto index = in.whole(0, 65535);
        const auto target = in.textVariable();
        if (!target)
            return;
        const auto k = static_cast<std::size_t>(*index);
        // Positions count from 0: after G found three names, 0 to 2 give them and 3 gives empty
        // text.
        in.storeText(*target, k < state.collectedFiles.size() ? state.collectedFiles[k] : base::Text());
        break;
    }
    case 'I':
        state.collectedFiles.clear();
        break;
    case 'J': {
        const auto archive = in.trimmedText();
        const auto target = in.trimmedText();
        const auto name = in.trimmedText();
        if (!name)
            return;
        // This test comes before the target is prepared, so an empty operand gives 0 without
        // touching any file.
        if (archive->empty() || target->empty() || name->empty()) {
            in.storeNumber(0);
            return;
        }
        // The target is replaced only by the whole entry; without one it stays as it was.
        const auto to = replaceScriptFile(engine, *target);
        in.storeNumber(base::zim::extractEntry(openSource(engine, *archive), name->bytes(), *to) ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
