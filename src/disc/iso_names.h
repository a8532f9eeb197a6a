#pragma once

// ISO 9660 level 1 names: upper-case d-characters (A-Z, 0-9, _), at most
// eight characters, a file's extension at most three, and names made unique
// within their directory.

#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace disc {

// A directory's identifier, e.g. "MES_DOCU" for "mes documents".
std::string Level1DirectoryName(std::string_view name);

// Hands out identifiers unique within one directory, files with their
// version ("README.TXT;1", "MAKEFILE.;1"): a taken one gets its last
// characters replaced by a number ("LONGFI01.TXT;1").
class Level1NameSpace {
public:
    std::string directory(std::string_view name);
    std::string file(std::string_view name);

private:
    std::string unique(std::string base, const std::string& tail);
    std::set<std::string> m_taken;
    // For each name numbered before, the last number it was given: every
    // lower number was taken then, and taken names stay taken.
    std::unordered_map<std::string, int> m_lastNumber;
};

// Orders identifiers as ISO 9660 sorts directory records: by the name part,
// then the extension, then the version, each padded with spaces.
bool IsoIdentifierLess(const std::string& a, const std::string& b);

// The key IsoIdentifierLess compares, for sorting many identifiers.
using IsoSortKey = std::tuple<std::string, std::string, std::string>;
IsoSortKey IsoIdentifierSortKey(const std::string& identifier);

}
