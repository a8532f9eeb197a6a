#pragma once

// The libraries of src/ as CMake holds them, and the includes that lie outside what the including
// file's library links: a file may include the headers of its own library and of the libraries
// that library links, directly or through others. A shared library or a module may also include
// what the libraries that link or load it reach: the process that holds it has them.

#include "source_files.h"

#include <istream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sources {

struct Libraries {
    std::map<std::string, std::set<std::string>> links; // the libraries each library links directly
    std::map<std::string, std::string> libraryOf;       // each source file (relative to src/) and its library
    std::set<std::string> shared;                       // the shared libraries and modules
    std::map<std::string, std::set<std::string>> loads; // the modules each library loads
};

// Reads the facts the build writes, one a line: "library NAME", "source NAME FILE", "links NAME LIBRARY",
// "shared NAME", "loads NAME MODULE".
Libraries readLibraries(std::istream& facts);

// The libraries a file of src/ belongs to: the one that compiles it or, for a header, its .cpp;
// else every library with a source in its folder, or else in the nearest folder around it.
std::set<std::string> librariesOf(const Libraries& libraries, const std::string& file);

// An include of a header whose libraries the including file's library does not link.
struct StrayInclude {
    std::string library;
    std::string header;
    Line line;
};

// The stray includes among lines and the headers they include (relative to src/).
std::vector<StrayInclude> strayIncludes(const Libraries& libraries,
    const std::vector<std::pair<Line, std::string>>& lineAndHeader);

// "file:line: library does not link header: text" for each include, one a line.
std::string listed(const std::vector<StrayInclude>& includes);

}
