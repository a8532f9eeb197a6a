// RLA: the running program's package folder and its packed form, made,
// emptied, packed, unpacked and fetched over HTTP.

#include "kiv/statements/packages/package_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/shared/package_folder.h"

#include "base/replacing_file.h"
#include "base/text.h"
#include "base/zim_archive.h"

#include <cmath>

namespace kiv {

namespace {

namespace fs = std::filesystem;

bool rlaOptionIsRefused(char option)
{
    return option == 'A' || option == 'B' || option == 'D' || option == 'G' || option == 'H';
}

// The package's archive opened beneath the install folder, when it is one the statements see.
base::FileDescriptor openArchive(const Engine& engine, const fs::path& archive)
{
    auto file = openFoundFile(engine, archive);
    return scriptFileExists(file, base::TextView(pathText(archive))) ? std::move(file) : base::FileDescriptor();
}

// Downloads address into bytes; false when nothing (or nothing but an empty file) arrived.
bool download(Engine& engine, const std::string& address, std::string& bytes)
{
    return engine.Downloads && engine.Downloads->downloadBytes(address, bytes) && !bytes.empty();
}

} // namespace

void execRla(Engine& engine)
{
    StatementOperands in(engine);
    const char option = in.option();
    if (rlaOptionIsRefused(option) && refusedInRestrictedMode(engine))
        return;
    // Without a program file no package exists: nothing is made, removed or changed.
    const auto folder = packageFolder(engine);
    const auto archive = folder ? std::optional<fs::path>(scriptPath(engine, base::TextView(pathText(*folder) + ".bin"))) : std::nullopt;
    const auto& root = scriptRoot(engine);
    switch (option) {
    case 'A':
        if (folder)
            makeFoundFolder(engine, *folder);
        break;
    case 'B':
        if (folder) {
            removeWholeFolder(engine, *folder);
            makeFoundFolder(engine, *folder);
        }
        break;
    case 'C':
        if (const auto target = in.textVariable())
            in.storeText(*target, packageFolderText(engine).value_or(base::Text()));
        break;
    case 'D': {
        const auto mode = in.number();
        if (!mode)
            return;
        int count = 0;
        if (!folder) {
        } else if (std::trunc(*mode) < 1) {
            if (engine.ProgramWebAddress.empty() && openFoundFolder(engine, *folder)) {
                root.removeFileOnDisk(*archive);
                auto place = root.entryOnDisk(*archive);
                base::ReplacingFile out(std::move(place.folder), std::move(place.name), place.path);
                count = base::zim::writeArchive(root, *folder, out).written;
            }
        } else if (const auto held = openArchive(engine, *archive)) {
            removeWholeFolder(engine, *folder);
            makeFoundFolder(engine, *folder);
            if (const auto into = openFoundFolder(engine, *folder))
                count = base::zim::extractArchive(held, base::TextView(pathText(*archive)), into, *folder).unpacked;
        }
        in.storeNumber(count);
        break;
    }
    case 'E': {
        const auto mode = in.number();
        if (!mode)
            return;
        const bool found = folder && (std::trunc(*mode) < 1 ? openFoundFolder(engine, *folder) : openArchive(engine, *archive));
        in.storeNumber(found ? 1 : 0);
        break;
    }
    case 'F':
        in.storeNumber(engine.ProgramWebAddress.empty() ? 0 : 1);
        break;
    case 'G': {
        bool fetched = false;
        if (folder && !engine.ProgramWebAddress.empty()) {
            removeWholeFolder(engine, *folder);
            root.removeFileOnDisk(*archive);
            const std::string& web = engine.ProgramWebAddress;
            const std::string address = base::lowerCase(web.substr(0, web.size() >= 4 ? web.size() - 4 : 0) + "-rla.bin");
            std::string bytes;
            fetched = download(engine, address, bytes) && writeFoundFile(engine, *archive, bytes);
        }
        in.storeNumber(fetched ? 1 : 0);
        break;
    }
    case 'H': {
        const auto text = in.trimmedText();
        if (!text)
            return;
        base::Text address = base::lowerCase(*text);
        bool installed = false;
        if (folder && address.starts_with("http://")) {
            if (!address.ends_with(".bin"))
                address += ".bin";
            std::string bytes;
            if (download(engine, address.bytes(), bytes)) {
                removeWholeFolder(engine, *folder);
                root.removeFileOnDisk(*archive);
                installed = writeFoundFile(engine, *archive, bytes);
            }
        }
        in.storeNumber(installed ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
