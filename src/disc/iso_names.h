#pragma once

// ISO 9660 level 1 names: upper-case d-characters (A-Z, 0-9, _), at most
// eight characters, a file's extension at most three, and names made unique
// within their directory.

#include <set>
#include <string>
#include <string_view>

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
};

// Orders identifiers as ISO 9660 sorts directory records: by the name part,
// then the extension, then the version, each padded with spaces.
bool IsoIdentifierLess(const std::string& a, const std::string& b);

}
