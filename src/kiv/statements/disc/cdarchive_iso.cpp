// CDARCHIVE N to X: an ISO project built from files of the machine, written
// as an image or burned, and ISO images opened, listed and copied out of.

#include "kiv/statements/disc/disc_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/disc/disc_progress.h"
#include "kiv/statements/disc/disc_state.h"
#include "kiv/statements/shared/operand_reader.h"

#include "base/confined_path.h"
#include "disc/drive_info.h"
#include "disc/drive_manager.h"

#include <filesystem>

namespace kiv {

namespace {

namespace fs = std::filesystem;

void pumpOnce(Engine& engine)
{
    if (engine.RunWindow)
        engine.RunWindow->pumpMessages();
}

std::string folderOperand(const std::string& path)
{
    return path.empty() ? "\\" : path;
}

// A file added to the project, opened for reading beneath the install folder held open; only
// a regular file is opened, so that the open never waits (on a named pipe, say).
base::FileDescriptor openAddedFile(const Engine& engine, const std::string& local)
{
    return base::reopenForReading(openFoundFile(engine, fs::path(local), base::OpenFor::Facts));
}

void forwardProjectProgress(Engine& engine, DiscState& state)
{
    state.cISO->Progress = [&engine, &state](std::int64_t maximum, std::int64_t value) {
        showDiscProgress(engine, state, percentOfMaximum(maximum, value));
    };
}

double burnProject(Engine& engine, DiscState& state, const std::string& drive, bool test)
{
    pumpOnce(engine);
    if (!state.cISO || drive.empty())
        return 0;
    disc::FL_DriveInfo info;
    if (!info.GetInfo(drive))
        return 0;
    if (!state.discInfo)
        state.discInfo = std::make_unique<disc::FL_CDInfo>();
    if (!state.discInfo->GetInfo(drive))
        return 0;
    state.cISOCD = std::make_unique<disc::FL_CDDataWriter>();
    disc::FL_Manager().SetCDRomSpeed(drive, info.ReadSpeedMax, 65535);
    resetDiscProgressBar(engine, state);
    disc::FL_CDDataWriter& writer = *state.cISOCD;
    writer.ISOProgress = [&engine, &state](std::int32_t maximum, std::int32_t value) {
        showDiscProgress(engine, state, percentOfMaximum(maximum, value));
    };
    writer.WriteProgress = [&engine, &state](std::int16_t percent) { showDiscProgress(engine, state, percent); };
    writer.ISOClass = state.cISO;
    const fs::path temporary = engine.InstallFolder / "temp";
    makeFoundFolder(engine, temporary);
    const base::FileDescriptor workFolder = openFoundFolder(engine, temporary);
    if (!workFolder)
        return 0;
    // The work image is written in the temp folder held open, named through it.
    writer.setTempDir(base::pathUtf8(base::heldFilePath(workFolder)).bytes());
    writer.TestMode = test;
    writer.NextSessionAllowed = false;
    writer.EjectAfterWrite = true;
    writer.OnTheFly = false;
    pumpOnce(engine);
    const std::int32_t code = writer.WriteISOtoCD(drive);
    writer.ISOClass.reset();
    state.cISOCD.reset();
    return code == disc::WriteSucceeded ? 1 : 0;
}

} // namespace

void execCdarchiveIso(Engine& engine, DiscState& state, char option)
{
    StatementOperands in(engine);
    switch (option) {
    case 'N': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        state.cISO = std::make_shared<disc::FL_ISO9660Writer>();
        // Each added file is measured and read beneath the install folder held open.
        state.cISO->OpenLocalFile = [&engine](const std::string& local) { return openAddedFile(engine, local); };
        state.cISO->ClearDirsFiles();
        state.cISO->setVolumeID(name->empty() ? "RACINE" : name->bytes());
        state.cISO->setSystemID("WIN32");
        state.cISO->setPublisherID("QAROS");
        state.cISO->setAppID("KIV");
        break;
    }
    case 'O': {
        const auto file = in.trimmedText();
        if (!file)
            return;
        in.storeNumber(!file->empty() && state.cISO && state.cISO->AddFile(base::pathUtf8(scriptPath(engine, *file)).bytes(), "\\") ? 1 : 0);
        break;
    }
    case 'P':
        in.storeNumber(state.cISO ? double(state.cISO->ISOSize() / 1048576) : 0);
        break;
    case 'Q': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        resetDiscProgressBar(engine, state);
        bool written = false;
        if (state.cISO) {
            forwardProjectProgress(engine, state);
            written = state.cISO->CreateISO(*replaceScriptFile(engine, withIsoExtension(*name)), false);
            state.cISO->Progress = nullptr;
        }
        in.storeNumber(written ? 1 : 0);
        break;
    }
    case 'R': {
        const auto text = in.text();
        const auto test = text ? in.whole(0, 1) : std::nullopt;
        if (!test)
            return;
        in.storeNumber(burnProject(engine, state, findOpticalDrive(*text), *test == 1));
        scriptRoot(engine).removeFileOnDisk(engine.InstallFolder / "temp" / "temp.iso");
        pumpOnce(engine);
        break;
    }
    case 'S': {
        const auto name = in.trimmedText();
        if (!name)
            return;
        const auto image = openScriptFile(engine, *name, base::OpenFor::Reading, base::IfMissing::Fail);
        std::int32_t folders = 0, files = 0;
        if (hasExtension(*name, ".iso") && scriptFileExists(image, *name)) {
            state.isoFileList = { std::string() };
            state.isoFolderList = { std::string() };
            if (!state.cRISO)
                state.cRISO = std::make_unique<disc::IsoReader>();
            state.cRISO->ReadProgress = [&engine, &state](std::int16_t percent) { showDiscProgress(engine, state, percent); };
            if (state.cRISO->ReadISO(base::pathUtf8(base::heldFilePath(image)).bytes())) {
                folders = state.cRISO->Dirscount();
                files = state.cRISO->Filescount();
            }
        }
        if (in.storeNumber(folders))
            in.storeNumber(files);
        break;
    }
    case 'T': {
        const auto path = in.trimmedText();
        if (!path)
            return;
        const std::string folder = folderOperand(path->bytes());
        const bool dirs = state.cRISO && state.cRISO->HasSubDirs(folder);
        const bool files = state.cRISO && state.cRISO->HasSubFiles(folder);
        if (in.storeNumber(dirs ? 1 : 0))
            in.storeNumber(files ? 1 : 0);
        break;
    }
    case 'U': {
        const auto kind = in.whole(0, 1);
        const auto path = kind ? in.trimmedText() : std::nullopt;
        if (!path)
            return;
        double listed = 0;
        if (state.cRISO) {
            const std::string folder = folderOperand(path->bytes());
            std::vector<std::string>& list = *kind == 1 ? state.isoFileList : state.isoFolderList;
            list = { std::string() };
            const bool any = *kind == 1 ? state.cRISO->Filescount() > 0 : state.cRISO->Dirscount() > 0;
            if (any) {
                std::vector<std::string> found = *kind == 1 ? state.cRISO->GetSubFiles(folder) : state.cRISO->GetSubDirs(folder);
                if (!found.empty())
                    list = std::move(found);
                listed = double(list.size() - 1);
            }
        }
        in.storeNumber(listed);
        break;
    }
    case 'V': {
        const auto kind = in.whole(0, 1);
        const auto index = kind ? in.whole(1, 65535) : std::nullopt;
        const auto target = index ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        const std::vector<std::string>& list = *kind == 1 ? state.isoFileList : state.isoFolderList;
        const bool there = state.cRISO && std::size_t(*index) < list.size();
        in.storeText(*target, base::TextView(there ? list[std::size_t(*index)] : std::string()));
        break;
    }
    case 'W': {
        const auto path = in.trimmedText();
        if (!path)
            return;
        in.storeNumber(!path->empty() && state.cRISO ? state.cRISO->GetFilesize(path->bytes()) : 0);
        break;
    }
    case 'X': {
        const auto path = in.trimmedText();
        const auto targetName = path ? in.trimmedText() : std::nullopt;
        if (!targetName)
            return;
        if (path->empty() || targetName->empty()) {
            in.storeNumber(0);
            return;
        }
        // The target is replaced only by the whole entry: a missing entry leaves it as it was.
        const auto target = replaceScriptFile(engine, *targetName);
        pumpOnce(engine);
        resetDiscProgressBar(engine, state);
        in.storeNumber(state.cRISO && state.cRISO->ReadFileToFile(path->bytes(), *target) ? 1 : 0);
        break;
    }
    default:
        break;
    }
}

} // namespace kiv
