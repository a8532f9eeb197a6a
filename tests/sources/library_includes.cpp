/*
 * Finds the includes that the links between libraries do not cover. readLibraries turns the
 * build's facts into lookup tables, librariesOf places a file or header in its libraries, and
 * reachedFrom walks the links to see what a library may include. strayIncludes joins them: it
 * places both ends of an include and keeps the include when no library of the file reaches a
 * library of the header.
 */
#include "library_includes.h"

#include <filesystem>
#include <sstream>

namespace sources {

namespace {

namespace fs = std::filesystem;

// The libraries that link or load library.
std::vector<std::string> holdersOf(const Libraries& libraries, const std::string& library)
{
    // Holders are sought among the keys of links, so a library that loads a module but links
    // nothing is found through the empty entry its "library" fact makes.
    std::vector<std::string> holders;
    for (const auto& [holder, links] : libraries.links) {
        const auto loads = libraries.loads.find(holder);
        if (links.contains(library) || (loads != libraries.loads.end() && loads->second.contains(library)))
            holders.push_back(holder);
    }
    return holders;
}

// The libraries whose headers the files of library may include: itself and what it links, directly
// or through others; for a shared library or module also what its holders reach.
std::set<std::string> reachedFrom(const Libraries& libraries, const std::string& library)
{
    // The first walk climbs from a shared library to its holders, and goes on above a holder only
    // if that one is shared too. If window loads the shared charts and is not shared itself,
    // starts ends as charts and window.
    std::set<std::string> starts { library };
    for (std::vector<std::string> open { library }; !open.empty();) {
        const std::string next = open.back();
        open.pop_back();
        if (libraries.shared.contains(next))
            for (const std::string& holder : holdersOf(libraries, next))
                if (starts.insert(holder).second)
                    open.push_back(holder);
    }
    // The second walk goes down the links from all the starts. A library is queued only when
    // insert finds it new, so libraries that link each other do not keep the walk going.
    std::set<std::string> reached = starts;
    for (std::vector<std::string> open(starts.begin(), starts.end()); !open.empty();) {
        const std::string next = open.back();
        open.pop_back();
        if (const auto links = libraries.links.find(next); links != libraries.links.end())
            for (const std::string& linked : links->second)
                if (reached.insert(linked).second)
                    open.push_back(linked);
    }
    return reached;
}

}

// The facts may come in any order, since each line fills its own table entry. A line with an
// unknown first word is ignored.
Libraries readLibraries(std::istream& facts)
{
    Libraries libraries;
    std::string line;
    while (std::getline(facts, line)) {
        std::istringstream words(line);
        std::string fact, library, other;
        words >> fact >> library >> other;
        if (fact == "library")
            libraries.links[library];
        else if (fact == "source")
            libraries.libraryOf[other] = library;
        else if (fact == "links")
            libraries.links[library].insert(other);
        else if (fact == "shared")
            libraries.shared.insert(library);
        else if (fact == "loads")
            libraries.loads[library].insert(other);
    }
    return libraries;
}

std::set<std::string> librariesOf(const Libraries& libraries, const std::string& file)
{
    const fs::path path(file);
    // The exact path comes first, then the same path ending in .cpp, so lists/combo.h belongs to
    // the library that compiles lists/combo.cpp.
    for (const fs::path& own : { path, fs::path(path).replace_extension(".cpp") })
        if (const auto found = libraries.libraryOf.find(own.generic_string()); found != libraries.libraryOf.end())
            return { found->second };
    // The climb counts only sources lying directly in the folder, and stops at the first folder
    // that has some or at the empty path above the topmost one. The file must therefore be
    // relative, as the parents of an absolute path end at the root.
    for (fs::path folder = path.parent_path();; folder = folder.parent_path()) {
        std::set<std::string> inFolder;
        for (const auto& [source, library] : libraries.libraryOf)
            if (fs::path(source).parent_path() == folder)
                inFolder.insert(library);
        if (!inFolder.empty() || folder.empty())
            return inFolder;
    }
}

std::vector<StrayInclude> strayIncludes(const Libraries& libraries,
    const std::vector<std::pair<Line, std::string>>& lineAndHeader)
{
    // Many lines come from the same library, so its reach is worked out once. The references
    // handed out stay valid because a map does not move its entries when it grows.
    std::map<std::string, std::set<std::string>> reachCache;
    const auto reach = [&](const std::string& library) -> const std::set<std::string>& {
        auto found = reachCache.find(library);
        if (found == reachCache.end())
            found = reachCache.emplace(library, reachedFrom(libraries, library)).first;
        return found->second;
    };
    std::vector<StrayInclude> stray;
    for (const auto& [line, header] : lineAndHeader) {
        const auto from = librariesOf(libraries, line.file.generic_string());
        const auto to = librariesOf(libraries, header);
        // Without a library on both sides there is no link to judge.
        if (from.empty() || to.empty())
            continue;
        // One fitting pair is enough when a folder is shared by several libraries. For a stray
        // include the first library by name stands in the report.
        bool reached = false;
        for (const std::string& library : from)
            for (const std::string& target : to)
                reached = reached || reach(library).contains(target);
        if (!reached)
            stray.push_back({ *from.begin(), header, line });
    }
    return stray;
}

std::string listed(const std::vector<StrayInclude>& includes)
{
    std::string text;
    for (const StrayInclude& include : includes)
        text += include.line.file.generic_string() + ":" + std::to_string(include.line.number) + ": " + include.library
            + " does not link " + include.header + ": " + include.line.text + "\n";
    return text;
}

}
