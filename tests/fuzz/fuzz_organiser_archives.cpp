// The organiser's archives on any bytes: a description reads back as written, and an archive
// installed over a folder or a program replaces it only when it unpacks whole, with nothing
// written outside it; a damaged archive leaves everything as it was.

#include "organiser/desktop_archives.h"

#include "base/file_operations.h"
#include "base/install_folder.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "base/zim_archive.h"
#include "fuzz_files.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

namespace fs = std::filesystem;

// Every file below folder by its Windows-1252 path there, "\" between folders, lower case.
std::set<std::string> filesBelow(const fs::path& folder)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::string name;
            for (const fs::path& part : fs::relative(entry.path(), folder))
                name += (name.empty() ? "" : "\\") + base::fileNameText(part).bytes();
            files.insert(base::lowerCase(name));
        }
    return files;
}

// The archive's entries by the same form of their names.
std::set<std::string> entryNames(const fs::path& archive)
{
    std::set<std::string> names;
    if (const auto index = base::zim::readIndex(archive))
        for (const auto& entry : index->entries) {
            std::string name;
            for (const std::string& part : base::relativeNameParts(entry.name).value_or(std::vector<std::string> {}))
                name += (name.empty() ? "" : "\\") + part;
            names.insert(base::lowerCase(name));
        }
    return names;
}

void checkDescription(const fuzz::ScratchFolder& folder, const std::uint8_t* data, std::size_t size)
{
    const fs::path archive = folder.path() / "log-essai.kkg";
    folder.write("log-essai.txt", data, size);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto read = organiser::readDescription(archive);
    if (read.has_value() != (size >= 2) || (read && *read != bytes.substr(0, size - 2)))
        std::abort();
    if (!organiser::writeDescription(archive, bytes) || organiser::readDescription(archive) != base::trimBlanks(base::TextView(bytes)).bytes())
        std::abort();
}

// Nothing but the archive and the folder it went into is left beside them.
void checkNothingBeside(const fuzz::ScratchFolder& folder, const std::string& target)
{
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        if (name != "archive.kkg" && name != target)
            std::abort();
    }
}

void checkFolderInstall(const fuzz::ScratchFolder& folder, const std::uint8_t* data, std::size_t size)
{
    const fs::path archive = folder.write("archive.kkg", data, size);
    const fs::path target = folder.path() / "theme";
    fs::create_directory(target);
    folder.write("theme/ancien.txt", data, 0);
    const std::set<std::string> before = filesBelow(target);
    if (organiser::installFolderArchive(archive, target)) {
        if (filesBelow(target) != entryNames(archive))
            std::abort();
    } else if (filesBelow(target) != before) {
        std::abort();
    }
    checkNothingBeside(folder, "theme");
}

void checkProgramInstall(const fuzz::ScratchFolder& folder, const std::uint8_t* data, std::size_t size)
{
    const fs::path archive = folder.write("archive.kkg", data, size);
    const fs::path theme = folder.path() / "jeux";
    fs::create_directory(theme);
    for (const char* part : { "jeux/Quiz.bin", "jeux/quiz-rla.bin", "jeux/autre.bin" })
        folder.write(part, data, 0);
    const std::set<std::string> before = filesBelow(theme);
    if (organiser::installProgramArchive(archive, theme, "quiz")) {
        // The archive's files, and what of the theme was not the program's.
        std::set<std::string> expected = entryNames(archive);
        if (!expected.contains("autre.bin") && !std::any_of(expected.begin(), expected.end(), [](const std::string& name) {
                return name.starts_with("autre.bin\\");
            }))
            expected.insert("autre.bin");
        if (filesBelow(theme) != expected)
            std::abort();
    } else if (filesBelow(theme) != before) {
        std::abort();
    }
    checkNothingBeside(folder, "jeux");
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const fuzz::ScratchFolder folder;
    // The folder stands for the install folder, inside which work folders may be removed.
    base::setDeletableRoots({ folder.path() });
    folder.clear();
    switch (data[0] % 3) {
    case 0: checkDescription(folder, data + 1, size - 1); break;
    case 1: checkFolderInstall(folder, data + 1, size - 1); break;
    default: checkProgramInstall(folder, data + 1, size - 1); break;
    }
    return 0;
}
