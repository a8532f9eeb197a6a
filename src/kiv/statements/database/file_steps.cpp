#include "kiv/statements/database/file_steps.h"

#include "database/database.h"

#include "base/bare_name.h"
#include "base/file_operations.h"
#include "base/replacing_file.h"
#include "base/text_encoding.h"

namespace kiv::database_statements {

bool pathName(const std::string& name)
{
    return !name.empty() && base::isBareName(name) && name.find_first_of(",\"") == std::string::npos;
}

bool pathExists(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool isFolder(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool isFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && !base::fileNameText(path.filename()).starts_with('.');
}

void removeFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool copyFile(const database::Database& db, const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::string bytes;
    return db.readFile(from, bytes) && db.writeFile(to, bytes);
}

void removeTree(const std::filesystem::path& folder)
{
    if (!isFolder(folder))
        return;
    base::emptyFolder(folder);
    if (isFolder(folder))
        base::removeFolderTree(folder);
}

void ensureFolder(const std::filesystem::path& folder)
{
    std::error_code ignored;
    if (!std::filesystem::is_directory(folder, ignored))
        std::filesystem::create_directory(folder, ignored);
}

}
