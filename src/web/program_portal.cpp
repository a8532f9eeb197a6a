#include "web/program_portal.h"

#include "base/confined_path.h"
#include "base/file_operations.h"
#include "base/replacing_file.h"
#include "base/text.h"
#include "common/window_shape.h"
#include "editor/program_engine.h"
#include "editor/program_runner.h"
#include "kiv/compiler/keyword_tokens.h"
#include "kiv/compiler/program_file.h"
#include "kiv/engine/download_service.h"

namespace web {

namespace fs = std::filesystem;

namespace {

// The temp folder, made when missing and opened beneath the install folder:
// the download is written, read and removed in it, and a folder swapped for a
// link leading outside is never followed.
base::ConfinedFolder holdTemp(const fs::path& installFolder)
{
    const base::ConfinedFolder install(installFolder);
    const fs::path temp = installFolder / "temp";
    install.makeFolderOnDisk(temp);
    return base::ConfinedFolder(install.openOnDisk(temp, base::OpenFor::Facts, base::IfMissing::Fail), temp);
}

// Downloads address into target, written beside it and renamed; false when
// nothing (or an empty file) arrived or it could not be written.
bool downloadInto(kiv::DownloadService& downloads, const base::ConfinedFolder& temp, base::TextView address, const fs::path& target)
{
    std::string bytes;
    return downloads.downloadBytes(address.bytes(), bytes) && !bytes.empty() && base::writeWholeFile(temp.entryOnDisk(target), bytes);
}

// The downloaded file, read through the file opened in the temp folder.
kiv::ProgramFileResult readDownloaded(const base::ConfinedFolder& temp, const fs::path& target)
{
    const base::FileDescriptor held = temp.openOnDisk(target, base::OpenFor::Reading, base::IfMissing::Fail);
    return kiv::readProgramFile(base::heldFilePath(held));
}

// The package folder and packed package the program may have unpacked beside its file.
void removePackage(const base::ConfinedFolder& temp)
{
    const base::ConfinedEntry folder = temp.entryOnDisk(temp.root() / "kiv-rla");
    if (folder.folder)
        base::removeFolderTree(folder.folder, folder.name);
    temp.removeFileOnDisk(temp.root() / "kiv-rla.bin");
}

}

base::Text portalProgramAddress(base::TextView pageAddress, base::TextView listedName)
{
    base::Text name = base::lowerCase(base::trimBlanks(base::Text(listedName)));
    for (char& c : name)
        if (c == ' ')
            c = '_';
    // The page's folder keeps its case: the server's names are case-sensitive.
    base::Text folder(pageAddress);
    const auto cut = folder.find_last_of("/\\");
    if (cut != base::Text::npos)
        folder.resize(cut + 1);
    folder = base::trimBlanks(folder);
    if (!folder.ends_with('/'))
        folder += '/';
    base::Text address = folder + name + ".bin";
    for (char& c : address)
        if (c == '\\')
            c = '/';
    return address;
}

PortalRun runPortalProgram(const PortalServices& services, base::TextView pageAddress, base::TextView listedName, int restrictedSwitch)
{
    PortalRun run;
    const base::Text name = base::trimBlanks(base::Text(listedName));
    if (name.empty() || pageAddress.empty())
        return run;
    auto& engine = *services.engine;
    auto giveUp = [&](int text) {
        services.showBusy(false);
        services.showText(text);
        run.text = text;
        return run;
    };

    const base::ConfinedFolder temp = holdTemp(services.installFolder);
    const fs::path target = temp.root() / "kiv.bin";
    engine.reset();
    services.showBusy(true);

    const base::Text address = portalProgramAddress(pageAddress, name);
    if (!downloadInto(*services.downloads, temp, address, target)) {
        temp.removeFileOnDisk(target);
        return giveUp(DownloadFailedText);
    }

    // A truncated or foreign file, or counts and lengths that leave the file,
    // are refused before anything of it is compiled.
    const kiv::ProgramFileResult file = readDownloaded(temp, target);
    temp.removeFileOnDisk(target);
    if (!file || file.program.blockCount < 1 || file.program.blockCount > kiv::MaxProgramBlocks)
        return giveUp(LoadFailedText);

    engine.reset();
    engine.setCompiledProcedureCount(0);
    for (std::size_t k = 0; k < file.program.blocks.size(); ++k) {
        std::string source = file.program.blocks[k];
        kiv::keywordNumbersToNames(source, *services.keywords);
        engine.setLastProcedureKey(0);
        const auto outcome = engine.compile(std::move(source), 0, static_cast<int>(k));
        if (outcome.error != 0 || outcome.blockFull || !outcome.installed) {
            engine.reset();
            const bool memoryFull = outcome.error == 2 || outcome.blockFull;
            return giveUp(file.program.version != kiv::ProgramFileVersion ? VersionText
                    : memoryFull                                         ? MemoryFullText
                                                                         : ProgramErrorText);
        }
    }

    run.restricted = restrictedSwitch != 0 || !services.isLocalSite || !services.isLocalSite(pageAddress.bytes());
    editor::RunRequest request;
    request.programPath = target;
    request.webAddress = address;
    request.originCode = 0;
    request.restrictedMode = run.restricted ? 1 : 0;
    if (services.languageText)
        request.captionNote = services.languageText(run.restricted ? RestrictedOnText : RestrictedOffText);
    request.windowLoaded = [&services] { services.showBusy(false); };
    engine.setLastProcedureKey(10);
    if (services.runner) {
        run.runError = services.runner->runModal(request);
        run.ran = true;
    }
    common::SetToolbarClassBackground(common::ToolbarBackColor);
    services.showBusy(false);
    // The runner has shown the run's error with its place and reason.
    if (run.runError != 0)
        run.text = ProgramErrorText;
    removePackage(temp);
    return run;
}

}
