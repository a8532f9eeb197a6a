// RFICHIER: questions to the file system (sizes, dates, attributes, listings,
// folder trees, disks and path parts).

#include "kiv/statements/files/file_statements.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/files/file_lookup.h"
#include "kiv/statements/files/files_state.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/file_operations.h"
#include "base/folder_walk.h"
#include "base/install_folder.h"
#include "base/text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <sys/stat.h>

namespace kiv {

namespace {

namespace fs = std::filesystem;
using files::Filter;

// "txt" and ".txt" become "*.txt", "*" becomes "*.*", an empty pattern "*.".
base::Text normalisedPattern(base::TextView pattern)
{
    // The prefix goes on even before a leading dot: ".txt" becomes "*..txt", and the last step
    // folds the double dot to give "*.txt". A mask such as "*.tar.gz" passes unchanged.
    base::Text mask = base::trimBlanks(pattern);
    if (!mask.starts_with("*."))
        mask = "*." + mask;
    return replaceAll(mask, "..", ".");
}

// The date and time of the last change as the short date and the time ("17/12/2026 09:05:00");
// a time of exactly midnight gives the date alone.
base::Text changeDateText(const Engine& engine, const fs::path& path)
{
    // A file whose facts cannot be read gives an empty text, which option B then splits into empty
    // parts.
    struct stat facts {};
    if (!files::statusOf(engine, path, facts))
        return {};
    const std::time_t t = facts.st_mtime;
    std::tm local {};
    localtime_r(&t, &local);
    char text[80]; // room for any int the fields may hold
    if (local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    else
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900,
            local.tm_hour, local.tm_min, local.tm_sec);
    return base::Text(text);
}

// The three parts of a text split at its first and second separator.
std::array<base::Text, 3> threeParts(const base::Text& text, char separator)
{
    // "17/12/2026" gives "17", "12" and "2026". Parts without a separator before them stay empty,
    // and a third separator stays inside the last part.
    const auto first = text.find(separator);
    if (first == base::Text::npos)
        return { text, {}, {} };
    const auto second = text.find(separator, first + 1);
    if (second == base::Text::npos)
        return { text.substr(0, first), text.substr(first + 1), {} };
    return { text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1) };
}

// The bytes of the regular files of the tree, hidden ones too; a folder that cannot be read counts nothing.
std::uintmax_t treeSize(const base::FileDescriptor& folder)
{
    // Goes down the tree by recursion, opening each sub-folder by name from its parent's
    // descriptor. Entries that are neither regular files nor folders add nothing.
    std::uintmax_t total = 0;
    for (const base::HeldEntry& entry : base::entriesOf(folder)) {
        if (S_ISREG(entry.facts.st_mode))
            total += static_cast<std::uintmax_t>(entry.facts.st_size);
        else if (S_ISDIR(entry.facts.st_mode))
            total += treeSize(base::openSubfolder(folder, entry.name));
    }
    return total;
}

// The visible sub-folders of folder that the listings count.
std::vector<base::Text> plainSubfolders(const Engine& engine, const base::Text& folder)
{
    std::vector<base::Text> names;
    const auto path = scriptPath(engine, folder);
    for (const auto& name : files::listEntries(engine, path, "*", Filter::Folder))
        if (files::isPlainFolder(engine, path / base::fileNamePath(name)))
            names.push_back(name);
    return names;
}

// The next entry of the listing in progress, or nothing once it has ended.
std::optional<base::Text> nextListed(const Engine& engine, FilesState& state)
{
    // Serves both kinds of listing. F clears listedFolder, so its names are handed out as they
    // are; G sets it, so names that are not plain folders are passed over. The position moves on
    // before the test, so a name passed over is not met again. At the end the folder is cleared
    // with the search.
    auto& search = state.search;
    while (search.next < search.names.size()) {
        const base::Text& name = search.names[search.next++];
        if (state.listedFolder.empty() || files::isPlainFolder(engine, scriptPath(engine, state.listedFolder) / base::fileNamePath(name)))
            return name;
    }
    search.end();
    state.listedFolder.clear();
    return std::nullopt;
}

// The entry and its found flag; false once ScriptError is set.
void storeFound(StatementOperands& in, const TextTarget& target, const std::optional<base::Text>& name)
{
    in.storeText(target, name.value_or(base::Text()));
    in.storeNumber(name ? 1 : 0);
}

} // namespace

// Options share the listing in state.search: F and G start it, H goes on with it, and A, B, C, N,
// O, P, U, V and K with a folder end it, so a script that asks for a file size between two H loses
// its place. Two other lists live on between statements: K fills collectedFiles for L and M
// empties it; P fills folderWalkList for Q and S and R empties it. Before using its operands an
// option mostly tests the last one read, relying on reads that go on failing after a first
// failure.
void execRfichier(Engine& engine, FilesState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    // E changes permissions and O opens a window; both are refused before their operands are read.
    if ((option == 'E' || option == 'O') && refusedInRestrictedMode(engine))
        return;
    switch (option) {
    case 'A': case 'U': {
        const auto path = in.trimmedText();
        if (!path)
            return;
        state.search.end();
        if (option == 'U') {
            const auto p = scriptPath(engine, *path);
            // U gives the attributes as a number, and 0 for an empty path.
            in.storeNumber(!path->empty() && !p.empty() ? files::attributes(engine, p) : 0);
            return;
        }
        const auto file = files::lookup(engine, *path, Filter::Normal);
        struct stat facts {};
        // Only a regular file has a size here: a missing file and a folder give 0, the same answer
        // as an empty file.
        const bool sized = !file.empty() && files::statusOf(engine, file, facts) && S_ISREG(facts.st_mode);
        in.storeNumber(sized ? static_cast<double>(facts.st_size) : 0);
        break;
    }
    case 'B': {
        const auto part = in.whole(0, 1);
        const auto path = in.trimmedText();
        std::array<TextTarget, 4> targets;
        // The four variables are read before the file is looked up, so a statement that fails on
        // one of them has changed none.
        for (auto& target : targets) {
            const auto t = in.textVariable();
            if (!t)
                return;
            target = *t;
        }
        state.search.end();
        const auto file = files::lookup(engine, *path, Filter::Normal);
        if (file.empty()) {
            for (const auto& target : targets)
                in.storeText(target, base::TextView());
            return;
        }
        const base::Text whole = changeDateText(engine, file);
        // "17/12/2026 09:05:00" splits at its blank into "17/12/2026" and "09:05:00". A change at
        // exactly midnight has no blank: the date is then the whole text and the time is empty, so
        // part 0 leaves its three variables empty.
        const auto blank = whole.find(' ');
        const base::Text date = base::trimBlanks(whole.substr(0, blank));
        const base::Text time = blank == base::Text::npos ? base::Text() : base::trimBlanks(whole.substr(blank + 1));
        // Part 1 gives day, month and year, part 0 hours, minutes and seconds; the first variable
        // takes the whole text either way.
        const auto parts = *part == 1 ? threeParts(date, '/') : threeParts(time, ':');
        in.storeText(targets[0], whole);
        for (int i = 0; i < 3; ++i)
            in.storeText(targets[static_cast<std::size_t>(i + 1)], parts[static_cast<std::size_t>(i)]);
        break;
    }
    case 'C': {
        const auto folder = in.trimmedText();
        const auto pattern = in.trimmedText();
        if (!pattern)
            return;
        state.search.end();
        // A folder that is not found counts 0 files, like one in which nothing matches the
        // pattern.
        const auto path = files::lookup(engine, files::withoutClosingSeparator(*folder), Filter::Folder);
        double count = 0;
        if (!path.empty())
            count = static_cast<double>(files::listEntries(engine, path, normalisedPattern(*pattern), Filter::Normal).size());
        in.storeNumber(count);
        break;
    }
    case 'D': {
        const auto path = in.text();
        if (!path)
            return;
        const auto p = scriptPath(engine, *path);
        static constexpr std::pair<int, int> classes[] = { { 1, 0 }, { 2, 1 }, { 4, 2 }, { 32, 3 } };
        // The attributes must equal a class exactly, not merely contain its bits: 2 gives 1, but
        // 3, which is 1 and 2 together, gives 4. An empty path keeps the 4 too.
        int result = 4;
        if (!path->empty() && !p.empty())
            for (const auto& [bits, kind] : classes)
                if (files::attributes(engine, p) == bits)
                    result = kind;
        in.storeNumber(result);
        break;
    }
    case 'E': {
        const auto path = in.trimmedText();
        const auto attribute = in.whole(0, 3);
        if (!attribute)
            return;
        const auto p = scriptPath(engine, *path);
        if (path->empty() || p.empty())
            return;
        // Read-only takes the write permissions away; every other attribute gives the owner's back.
        files::changeWritable(engine, p, *attribute != 0);
        break;
    }
    case 'F': {
        const auto folder = in.trimmedText();
        const auto pattern = in.trimmedText();
        if (!pattern)
            return;
        // A folder left over from G would make nextListed test these files as sub-folders and pass
        // them over.
        state.listedFolder.clear();
        const base::Text f = files::withoutClosingSeparator(*folder);
        const auto target = in.textVariable();
        if (!target)
            return;
        const auto path = files::lookup(engine, f, Filter::Folder);
        if (path.empty() || !(files::attributes(engine, path) & 16)) {
            state.search.end();
            storeFound(in, *target, std::nullopt);
            return;
        }
        // The names are gathered here in one go and H only steps through them, so files created
        // later do not appear in the listing.
        state.search.start(files::listEntries(engine, path, normalisedPattern(*pattern), Filter::Normal));
        storeFound(in, *target, nextListed(engine, state));
        break;
    }
    case 'G': {
        const auto folder = in.trimmedText();
        const auto target = in.textVariable();
        if (!target)
            return;
        const base::Text f = files::withClosingSeparator(*folder);
        const auto path = scriptPath(engine, f);
        // A path that cannot be resolved starts an empty listing, which nextListed ends at once:
        // the variable gets an empty text and the flag 0.
        state.search.start(!path.empty() ? files::listEntries(engine, path, "*", Filter::Folder) : std::vector<base::Text>());
        // Set before the first nextListed, which needs it to build the path of each name it tests.
        state.listedFolder = f;
        storeFound(in, *target, nextListed(engine, state));
        break;
    }
    case 'H': {
        const auto target = in.textVariable();
        if (!target)
            return;
        storeFound(in, *target, nextListed(engine, state));
        break;
    }
    case 'I': {
        const auto unit = in.whole(0, 2);
        const auto folder = in.trimmedText();
        if (!folder)
            return;
        const auto path = folder->empty() ? fs::path() : scriptPath(engine, files::withoutClosingSeparator(*folder));
        // An empty path or a folder that cannot be opened gives size 0.
        const std::uintmax_t size = treeSize(openFoundFolder(engine, path, base::OpenFor::Reading));
        static constexpr std::uintmax_t divisors[] = { 1, 1024, 1048576 };
        // Whole division rounds down: 1500000 bytes are 1464 in unit 1 and 1 in unit 2, and a tree
        // under 1048576 bytes gives 0 in unit 2.
        in.storeNumber(static_cast<double>(size / divisors[*unit]));
        break;
    }
    case 'J': {
        const auto path = in.trimmedText();
        if (!path)
            return;
        if (path->empty()) {
            // Read only to get past the operand; the variable keeps its value.
            in.textVariable();
            return;
        }
        const base::Text folder = files::folderPart(*path);
        if (!folder.empty()) {
            // The current folder, which later statements may depend on, changes only when the
            // folder part exists as a folder. The variable gets the folder part in either case,
            // and is read after the change, so a failure there does not undo it.
            const auto p = scriptPath(engine, folder);
            if (!p.empty() && (files::attributes(engine, p) & 16))
                engine.CurrentFolder = p;
        }
        if (const auto target = in.textVariable())
            in.storeText(*target, folder);
        break;
    }
    case 'K': {
        const auto folder = in.trimmedText();
        const auto name = in.trimmedText();
        const auto extension = in.trimmedText();
        if (!extension)
            return;
        if (folder->empty()) {
            in.storeNumber(0); // the list stays as it was
            return;
        }
        state.search.end();
        // An empty name or extension stands for "*". The extension may come with its dot: "a" and
        // ".txt" make "a..txt", folded to "a.txt".
        const base::Text mask = (name->empty() ? base::Text("*") : *name) + "." + (extension->empty() ? base::Text("*") : *extension);
        state.fileWalkMask = base::trimBlanks(replaceAll(mask, "..", "."));
        state.collectedFiles.clear();
        const auto root = scriptPath(engine, *folder);
        // The walk gives paths that start with root. For a root of /data, /data/sub/a.txt is cut
        // to sub/a.txt and put behind the folder as the script wrote it, so the script gets back
        // paths in its own terms.
        std::vector<fs::path> found;
        if (const auto opened = openFoundFolder(engine, root, base::OpenFor::Reading))
            base::collectFiles(opened, root, state.fileWalkMask, found);
        // The folder as given, then the path below it as the names on disk are written.
        const base::Text prefix = files::withClosingSeparator(*folder);
        for (const auto& file : found)
            state.collectedFiles.push_back(prefix + base::TextView(pathText(file.lexically_relative(root))));
        in.storeNumber(static_cast<double>(state.collectedFiles.size()));
        break;
    }
    case 'L': {
        const auto index = in.number();
        const auto target = in.textVariable();
        if (!target)
            return;
        // Entries count from 0 and fractions are dropped, so 2.9 reads entry 2. The bounds are
        // tested on the double, before the cast, since casting a negative or huge value to an
        // index is undefined; outside them, or for NaN, the text is empty.
        const double k = std::trunc(*index);
        const bool inList = k >= 0 && k < static_cast<double>(state.collectedFiles.size());
        in.storeText(*target, inList ? state.collectedFiles[static_cast<std::size_t>(k)] : base::Text());
        break;
    }
    case 'M':
        state.collectedFiles.clear();
        break;
    case 'N': {
        const auto folder = in.trimmedText();
        if (!folder)
            return;
        state.search.end();
        const base::Text f = files::withClosingSeparator(*folder);
        // The count uses the same plain-folder test as G and H, so it agrees with the names they
        // hand out as long as the folder does not change.
        in.storeNumber(!folder->empty() && !scriptPath(engine, f).empty() ? static_cast<double>(plainSubfolders(engine, f).size()) : 0);
        break;
    }
    case 'O': {
        // The file's facts in a window of our own: Linux has no shared properties window.
        const auto path = in.trimmedText();
        if (!path)
            return;
        state.search.end();
        const auto file = files::lookup(engine, *path, Filter::Normal);
        // Without a run window, or when the file is not found, the option does nothing.
        if (!file.empty() && engine.RunWindow)
            engine.RunWindow->showFileFacts(file);
        break;
    }
    case 'P': {
        // Emptied before the operand is read, so a statement that fails leaves no list from an
        // earlier walk for Q and S.
        state.folderWalkList.clear();
        const auto folder = in.trimmedText();
        if (!folder)
            return;
        state.search.end();
        const auto path = files::lookup(engine, files::withoutClosingSeparator(*folder), Filter::Folder);
        if (const auto opened = openFoundFolder(engine, path, base::OpenFor::Reading)) {
            std::vector<fs::path> folders;
            base::collectSubfolders(opened, path, folders);
            // A relative folder gives relative paths, from the folder relative paths start at.
            const bool relative = !folder->starts_with('/') && !folder->starts_with('\\');
            // With a script folder of /home/s, a relative folder lists /home/s/data/old as
            // data/old; an absolute one keeps the full path.
            for (const auto& f : folders)
                state.folderWalkList.push_back(base::Text(pathText(relative ? f.lexically_relative(scriptFolder(engine)) : f)));
        }
        in.storeNumber(static_cast<double>(state.folderWalkList.size()));
        break;
    }
    case 'Q': {
        const auto index = in.number();
        const auto target = in.textVariable();
        if (!target)
            return;
        const auto& list = state.folderWalkList;
        base::Text entry;
        // Unlike L, an index outside the list still gives one of its entries. The empty list is
        // kept apart because its upper bound would be -1.
        if (!list.empty())
            entry = list[static_cast<std::size_t>(wholeInRange(*index, 0, static_cast<int>(list.size()) - 1))];
        in.storeText(*target, entry);
        break;
    }
    case 'R':
        state.folderWalkList.clear();
        break;
    case 'S':
        in.storeNumber(static_cast<double>(state.folderWalkList.size()));
        break;
    case 'T': {
        const auto drive = in.text();
        const auto target = in.textVariable();
        if (!target)
            return;
        const int text = base::driveTypeTextNumber(*drive);
        // Without a host there is no language text to ask for, and the variable gets an empty
        // text.
        in.storeText(*target, base::TextView(engine.host() ? engine.host()->languageText(text) : std::string()));
        break;
    }
    case 'V': {
        const auto path = in.trimmedText();
        const auto target = in.textVariable();
        if (!target)
            return;
        state.search.end();
        // An empty path asks for the label of the root's volume.
        in.storeText(*target, files::volumeLabel(scriptDiskPath(engine, path->empty() ? base::Text("/") : *path)));
        break;
    }
    case 'W': {
        const auto path = in.trimmedText();
        if (!path)
            return;
        std::error_code error;
        // The overload with an error code is used so that a disk that cannot be asked gives zeros
        // instead of an exception. An empty path sets no error, hence its own test in the next
        // step.
        const auto space = path->empty() ? fs::space_info {} : fs::space(scriptDiskPath(engine, *path), error);
        const bool known = !path->empty() && !error;
        // Two results are stored, the capacity and then the free space, the second only if the
        // first went through. The free figure includes blocks that may be reserved for the
        // superuser.
        if (in.storeNumber(known ? static_cast<double>(space.capacity) : 0))
            in.storeNumber(known ? static_cast<double>(space.free) : 0);
        break;
    }
    case 'X': {
        const auto path = in.trimmedText();
        const auto part = in.whole(0, 2);
        const auto target = in.textVariable();
        if (!target)
            return;
        // For "docs/a.tar.gz" part 0 gives "docs", part 1 "a.tar.gz" and part 2 "gz". Both slashes
        // count as separators, and a path without the separator sought gives an empty text.
        const auto separator = *part == 2 ? path->rfind('.') : path->find_last_of("/\\");
        base::Text result;
        if (separator != base::Text::npos)
            result = *part == 0 ? path->substr(0, separator) : path->substr(separator + 1);
        in.storeText(*target, base::trimBlanks(result));
        break;
    }
    case 'Y': {
        const auto folder = in.trimmedText();
        const auto file = in.trimmedText();
        const auto target = in.textVariable();
        if (!target)
            return;
        // The script names the folder first and the file second; the call takes them the other way
        // round.
        in.storeText(*target, base::findAssociatedProgram(*file, files::withoutClosingSeparator(*folder)));
        break;
    }
    case 'Z': {
        const auto path = in.trimmedText();
        if (path)
            in.storeNumber(files::isDriveListed(engine, *path) ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
