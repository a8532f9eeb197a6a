// GFICHIER: folders made and removed, files renamed, copied, moved and
// deleted one by one or by pattern, copies that never overwrite.

#include "kiv/statements/files/file_statements.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/files/file_lookup.h"
#include "kiv/statements/files/files_state.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/package_folder.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/text.h"


namespace kiv {

namespace {

namespace fs = std::filesystem;
using files::Filter;

// "jpg" selects "*.jpg"; a pattern that begins with "*." stays as it is.
base::Text normalisedPattern(base::TextView pattern)
{
    // Trimmed first, so that leading blanks do not hide a "*." from the test below.
    const base::Text mask = base::trimBlanks(base::Text(pattern));
    return base::lowerCase(mask.substr(0, 2)) == "*." ? mask : "*." + mask;
}

// The first free name folder/Db-n-name beside a target that exists.
base::Text freeTarget(const Engine& engine, const base::Text& target)
{
    // A target that is not taken is used unchanged; the "Db-" names come in only on a clash.
    if (!files::found(engine, target, Filter::Normal))
        return target;
    const auto slash = target.find_last_of("/\\");
    // Without a separator there is no folder to build names in; the empty result makes the caller
    // store 0.
    if (slash == base::Text::npos)
        return {};
    const base::Text folder = base::trimBlanks(target.substr(0, slash));
    const base::Text name = base::trimBlanks(target.substr(slash + 1));
    // For a taken "out/a.txt" this tries "out/Db-0-a.txt", then "out/Db-1-a.txt", until one is not
    // found.
    for (long n = 0;; ++n) {
        base::Text candidate = folder + "/Db-" + base::TextView(std::to_string(n)) + "-" + name;
        if (!files::found(engine, candidate, Filter::Normal))
            return candidate;
    }
}

// Carries out one GFICHIER statement. run() reads the operands in their written order through
// m_in, and the options that work on a pattern go on to byPattern(). Once the operands are read,
// each option ends the directory search in progress before it touches a file.
class FileManagement {
public:
    FileManagement(Engine& engine, FilesState& state)
        : m_engine(engine)
        , m_state(state)
        , m_in(engine)
    {
    }

    void run(char option);

private:
    // The paths the statement reaches; empty when the text names no file it may reach.
    fs::path reachable(base::TextView text) const { return scriptPath(m_engine, text); }
    // Answers only entries that exist, and a mask gives its first match. reachable() merely turns
    // a text into a path, which is why targets that are still to be made go through that one.
    fs::path found(base::TextView text, Filter filter) const { return files::lookup(m_engine, text, filter); }

    // The source is deleted only after a complete copy. If the deletion fails, both files remain
    // and the answer is false.
    bool move(const fs::path& from, const fs::path& to) const
    {
        return files::copyFile(m_engine, from, to) && files::deleteFile(m_engine, from);
    }
    // The names of folder that match pattern, listed before anything is done to them.
    std::vector<base::Text> collect(const base::Text& folder, base::TextView pattern);
    void byPattern(char option);

    Engine& m_engine;
    FilesState& m_state;
    StatementOperands m_in;
};

std::vector<base::Text> FileManagement::collect(const base::Text& folder, base::TextView pattern)
{
    m_state.collectedFiles.clear();
    const auto path = reachable(folder);
    if (!path.empty())
        m_state.collectedFiles = files::listEntries(m_engine, path, pattern, Filter::Normal);
    // The names are handed over and the shared list is left empty, so nothing from this statement
    // shows up in later listings.
    std::vector<base::Text> names = std::move(m_state.collectedFiles);
    m_state.collectedFiles.clear();
    return names;
}

void FileManagement::byPattern(char option)
{
    const auto folder = m_in.trimmedText();
    const auto second = m_in.trimmedText();
    // Deletion has two operands, folder and pattern, so its second one serves as the pattern; the
    // other options read a third.
    const auto third = option == 'L' ? second : m_in.trimmedText();
    // This one test covers all operands: folder and second are dereferenced below on the
    // understanding that a failed read also fails those after it.
    if (!third)
        return;
    m_state.search.end();
    const base::Text source = files::withClosingSeparator(*folder);
    const base::Text pattern = normalisedPattern(*third);
    // The list is complete before the first change, so files that the loop makes or removes do not
    // alter what it works through.
    const auto names = collect(source, pattern);
    const auto from = reachable(source);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto file = from / base::fileNamePath(names[i]);
        if (option == 'L') {
            files::deleteFile(m_engine, file);
            continue;
        }
        if (option == 'M') {
            // The extension is the pattern without its stars: "*.jpg" leaves ".jpg". With "img" as
            // the second operand the files become "img0.jpg", "img1.jpg" and so on in name order,
            // within the source folder.
            const base::Text extension(base::trimBlanks(replaceAll(pattern, "*", "")));
            const auto to = reachable(source + *second + base::TextView(std::to_string(i)) + extension);
            if (!to.empty())
                scriptRoot(m_engine).renameOnDisk(file, to);
            continue;
        }
        // Copies and moves keep each file's name and change only the folder.
        const auto to = reachable(files::withClosingSeparator(*second) + names[i]);
        if (to.empty())
            continue;
        if (option == 'K')
            files::copyFile(m_engine, file, to);
        else
            move(file, to);
    }
    // The number stored is that of the names the pattern matched.
    m_in.storeNumber(static_cast<double>(names.size()));
}

void FileManagement::run(char option)
{
    switch (option) {
    case 'A': case 'F': {
        const auto path = m_in.trimmedText();
        if (!path)
            return;
        m_state.search.end();
        // The folder filter also lets files through, so for A the test for a plain folder below
        // decides.
        const auto p = found(*path, option == 'A' ? Filter::Folder : Filter::Normal);
        bool result = false;
        // F tests the path as written and not the entry found, because a text ending in a
        // separator finds a file inside the folder it names.
        if (!p.empty())
            result = option == 'A' ? files::isPlainFolder(m_engine, p) : !(files::attributes(m_engine, reachable(*path)) & 16);
        m_in.storeNumber(result ? 1 : 0);
        break;
    }
    case 'B': case 'G': {
        const auto from = m_in.trimmedText();
        const auto to = m_in.trimmedText();
        if (!to)
            return;
        m_state.search.end();
        const auto source = reachable(*from);
        const auto target = reachable(*to);
        // A name already taken by a visible entry is refused, so that the rename does not replace
        // it: B looks for files and folders, G for files only. Only B tests for empty texts
        // itself.
        const bool refused = (option == 'B' && (from->empty() || to->empty()))
            || files::found(m_engine, *to, option == 'B' ? Filter::Folder : Filter::Normal) || source.empty() || target.empty();
        if (!refused)
            scriptRoot(m_engine).renameOnDisk(source, target);
        m_in.storeNumber(refused ? 0 : 1);
        break;
    }
    case 'C': {
        const auto source = m_in.trimmedText();
        const auto target = m_in.trimmedText();
        if (!target)
            return;
        m_state.search.end();
        // The source may be a file, a folder or the first match of a mask; the target only has to
        // be a path that can be reached.
        const auto from = found(*source, Filter::Folder);
        const auto to = reachable(*target);
        const bool copied = !source->empty() && !target->empty() && !from.empty() && !to.empty();
        if (copied)
            base::copyIntoHeld(scriptRoot(m_engine).entryOnDisk(from), scriptRoot(m_engine).entryOnDisk(to));
        m_in.storeNumber(copied ? 1 : 0);
        break;
    }
    case 'D': {
        const auto path = m_in.trimmedText();
        if (!path)
            return;
        m_state.search.end();
        const auto folder = reachable(*path);
        // Nothing is made where a visible file or folder already has the name. This option stores
        // no number.
        if (!path->empty() && !folder.empty() && !files::found(m_engine, *path, Filter::Folder))
            scriptRoot(m_engine).makeFolderOnDisk(folder);
        break;
    }
    case 'E': {
        const auto folder = m_in.trimmedText();
        if (!folder)
            return;
        m_state.search.end();
        // The closing separator has to go: lookup() takes "docs/" as the first entry inside docs,
        // and that entry would be removed in place of the folder.
        const auto path = folder->empty() ? fs::path() : found(files::withoutClosingSeparator(*folder), Filter::Folder);
        m_in.storeNumber(!path.empty() && removeWholeFolder(m_engine, path) ? 1 : 0);
        break;
    }
    case 'H': case 'I': case 'J': {
        const auto source = m_in.trimmedText();
        // A deletion has a single operand, and letting it stand in for the target lets the test
        // below serve all three options.
        const auto target = option == 'J' ? source : m_in.trimmedText();
        if (!target)
            return;
        m_state.search.end();
        // A mask in the source selects one file, its first match; the pattern options are the ones
        // that handle several.
        const auto from = found(*source, Filter::Normal);
        const auto to = option == 'J' ? from : reachable(*target);
        if (from.empty() || to.empty()) {
            m_in.storeNumber(0);
            return;
        }
        // A copy, move or deletion the file system refuses (a read-only folder) fails.
        const bool done = option == 'H' ? files::copyFile(m_engine, from, to) : option == 'I' ? move(from, to) : files::deleteFile(m_engine, from);
        m_in.storeNumber(done ? 1 : 0);
        break;
    }
    case 'K': case 'L': case 'M': case 'N':
        byPattern(option);
        break;
    case 'O': case 'P': {
        const auto source = m_in.trimmedText();
        const auto target = m_in.trimmedText();
        if (!target)
            return;
        m_state.search.end();
        const auto from = found(*source, Filter::Normal);
        // A free name is searched for only when there is a source to copy or move.
        const base::Text free = from.empty() ? base::Text() : freeTarget(m_engine, *target);
        const auto to = free.empty() ? fs::path() : reachable(free);
        if (to.empty()) {
            m_in.storeNumber(0);
            return;
        }
        if (option == 'O')
            files::copyFile(m_engine, from, to);
        else
            move(from, to);
        m_in.storeNumber(1);
        break;
    }
    default:
        break;
    }
}

} // namespace

void execGfichier(Engine& engine, FilesState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    // A and F only ask questions and stay available in restricted mode; the other letters up to P
    // change files and are refused there. Letters beyond P go on to run(), which does nothing for
    // them.
    if (option != 'A' && option != 'F' && option >= 'A' && option <= 'P' && refusedInRestrictedMode(engine))
        return;
    FileManagement(engine, state).run(option);
}

} // namespace kiv
