/*
 * Turns the names a program writes, and paths found earlier, into open files, folders and writes.
 * Each open, write and folder creation goes through the folder that scriptRoot keeps in the
 * engine. Functions that take a program's text resolve it against CurrentFolder, while the Found
 * functions take a path on disk.
 */
#include "kiv/engine/script_path.h"

#include "kiv/engine/engine.h"

#include "base/confined_path.h"
#include "base/install_folder.h"

#include <system_error>

#include <sys/stat.h>

namespace kiv {

// The install folder, opened once and held while the engine's install folder stays the same.
const base::ConfinedFolder& scriptRoot(const Engine& engine)
{
    // A folder that did not open is tried again at the next call. The reference returned is to the
    // engine's own member, which a call after a change of InstallFolder assigns anew.
    if (engine.HeldInstallFolder.root() != engine.InstallFolder || !engine.HeldInstallFolder.isOpen())
        engine.HeldInstallFolder = base::ConfinedFolder(engine.InstallFolder);
    return engine.HeldInstallFolder;
}

base::FileDescriptor openFoundFile(const Engine& engine, const std::filesystem::path& path, base::OpenFor use)
{
    // With Fail, a found path that has since vanished gives no descriptor instead of a new file.
    return scriptRoot(engine).openOnDisk(path, use, base::IfMissing::Fail);
}

base::FileDescriptor openFoundFolder(const Engine& engine, const std::filesystem::path& path, base::OpenFor use)
{
    auto folder = path.empty() ? base::FileDescriptor() : openFoundFile(engine, path, use);
    struct stat status {};
    // The kind is asked of the open descriptor, not of the path, so the answer holds for the very
    // folder returned.
    return folder && ::fstat(folder.get(), &status) == 0 && S_ISDIR(status.st_mode) ? std::move(folder) : base::FileDescriptor();
}

void makeFoundFolder(const Engine& engine, const std::filesystem::path& path)
{
    const auto& root = scriptRoot(engine);
    const auto relative = path.lexically_relative(root.root());
    // The comparison is by text alone: beneath /a/b, the path /a/c becomes ../c and is dropped,
    // while /a/b/x/y becomes x/y.
    if (relative.empty() || *relative.begin() == "..")
        return;
    std::filesystem::path made = root.root();
    // Parents come first: for x/y, x is made before x/y.
    for (const auto& part : relative)
        root.makeFolderOnDisk(made /= part);
}

std::filesystem::path scriptPath(const Engine& engine, base::TextView text)
{
    return scriptRoot(engine).path(engine.CurrentFolder, text);
}

base::FileDescriptor openScriptFile(const Engine& engine, base::TextView text, base::OpenFor use, base::IfMissing missing)
{
    return scriptRoot(engine).open(engine.CurrentFolder, text, use, missing);
}

bool readScriptFile(const Engine& engine, base::TextView text, std::string& bytes, std::size_t mostBytes)
{
    const auto file = openScriptFile(engine, text, base::OpenFor::Reading);
    return scriptFileExists(file, text.bytes()) && base::readOpenFile(file, bytes, mostBytes);
}

std::unique_ptr<base::ReplacingFile> replaceScriptFile(const Engine& engine, base::TextView text)
{
    return std::make_unique<base::ReplacingFile>(scriptRoot(engine).openEntry(engine.CurrentFolder, text));
}

bool writeScriptFile(const Engine& engine, base::TextView text, std::string_view bytes)
{
    const auto file = replaceScriptFile(engine, text);
    return file->write(bytes) && file->commit();
}

bool writeFoundFile(const Engine& engine, const std::filesystem::path& path, std::string_view bytes)
{
    return base::writeWholeFile(scriptRoot(engine).entryOnDisk(path), bytes);
}

std::filesystem::path scriptFolder(const Engine& engine)
{
    return engine.CurrentFolder.empty() ? engine.InstallFolder : engine.CurrentFolder;
}

std::filesystem::path scriptDiskPath(const Engine& engine, base::TextView text)
{
    return base::confinedPath("/", scriptFolder(engine), text);
}

bool scriptFileExists(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code form does not throw; a missing or unreadable path counts as no file.
    return !base::fileNameText(path.filename()).starts_with('.') && std::filesystem::is_regular_file(path, error);
}

bool scriptFileExists(const base::FileDescriptor& file, base::TextView text)
{
    struct stat status {};
    const std::string_view written = text.bytes();
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole text is
    // the name; "docs\.x" gives ".x", which is hidden.
    const std::string_view name = written.substr(written.find_last_of("\\/") + 1);
    return file && !name.starts_with('.') && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string pathText(const std::filesystem::path& path)
{
    return base::fileNameText(path).bytes();
}

} // namespace kiv
