/*
 * Gives the handlers short file and folder steps on top of the Database's own calls. pathName vets
 * a name before it becomes part of a path; the other steps take the finished path, and copying and
 * tree removal combine several lower calls.
 */
#include "kiv/statements/database/file_steps.h"

#include "database/database.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/text_encoding.h"

namespace kiv::database_statements {

bool pathName(base::TextView name)
{
    const std::string_view bytes = name.bytes();
    return !bytes.empty() && base::isBareName(bytes) && bytes.find_first_of(",\"") == std::string_view::npos;
}

bool pathExists(const database::Database& db, const std::filesystem::path& path)
{
    return db.exists(path);
}

bool isFolder(const database::Database& db, const std::filesystem::path& path)
{
    return db.isFolder(path);
}

bool isFile(const database::Database& db, const std::filesystem::path& path)
{
    // A file whose name starts with a dot is not reported here, though pathExists does not make
    // that exception.
    return db.isFile(path) && !base::fileNameText(path.filename()).starts_with('.');
}

void removeFile(const database::Database& db, const std::filesystem::path& path)
{
    db.removeFile(path);
}

bool copyFile(const database::Database& db, const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::string bytes;
    // The whole file passes through memory, and a failed read stops before the target is touched.
    return db.readFile(from, bytes) && db.writeFile(to, bytes);
}

void removeTree(const database::Database& db, const std::filesystem::path& folder)
{
    const base::ConfinedEntry entry = db.entryOf(folder);
    // The content goes first, then the folder itself, both through the same held parent.
    base::emptyFolder(entry.folder, entry.name);
    base::removeFolderTree(entry.folder, entry.name);
}

void ensureFolder(const database::Database& db, const std::filesystem::path& folder)
{
    if (!db.isFolder(folder))
        db.makeFolder(folder);
}

}
