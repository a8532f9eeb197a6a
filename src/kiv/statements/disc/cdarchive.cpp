// CDARCHIVE A to M: the CD/DVD drives, their discs, erasing, copying a data
// track to an image, burning an image and converting a raw image.

#include "kiv/statements/disc/disc_statements.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/disc/disc_progress.h"
#include "kiv/statements/disc/disc_state.h"
#include "kiv/statements/shared/operand_reader.h"

#include "disc/drive_info.h"
#include "disc/drive_manager.h"
#include "disc/mmc_commands.h"
#include "disc/waiting.h"

#include <array>
#include <filesystem>

#include <sys/stat.h>

namespace kiv {

namespace {

constexpr int unknownText = 81;
// After an erase the drive is asked every half second, for ten minutes at most, whether it is ready again.
constexpr int eraseWaitAttempts = 1200;
constexpr int eraseWaitPause = 500;

bool isRefused(char option)
{
    switch (option) {
    case 'J': case 'K': case 'L': case 'M': case 'Q': case 'R': case 'X':
        return true;
    default:
        return false;
    }
}

std::string mediaTypeName(const Engine& engine, std::int32_t code)
{
    static constexpr std::array<const char*, 10> names { "CD-ROM", "CD-R", "CD-RW", "CD-R CD-RW", "DVD-ROM", "DVD-R",
        "DVD-RW", "DVD-RAM", "DVD+R", "DVD+RW" };
    if (code >= 0 && code < std::int32_t(names.size()))
        return names[std::size_t(code)];
    return engine.host() ? engine.host()->languageText(unknownText) : std::string();
}

disc::FL_CDInfo& discInfo(DiscState& state)
{
    if (!state.discInfo)
        state.discInfo = std::make_unique<disc::FL_CDInfo>();
    return *state.discInfo;
}

// The drive operand; nothing once ScriptError is set.
std::optional<std::string> driveOperand(StatementOperands& in)
{
    const auto text = in.text();
    if (!text)
        return std::nullopt;
    return findOpticalDrive(*text);
}

bool waitUntilReady(const std::string& drive)
{
    for (int attempt = 0; attempt < eraseWaitAttempts; ++attempt) {
        if (disc::TestUnitReadyWait(drive))
            return true;
        disc::pumpEvents();
        disc::pause(eraseWaitPause);
    }
    return false;
}

double erase(DiscState& state, const std::string& drive, bool whole)
{
    disc::FL_DriveInfo info;
    if (drive.empty() || !info.GetInfo(drive) || !discInfo(state).GetInfo(drive) || !state.discInfo->Erasable)
        return 0;
    disc::FL_Manager manager;
    manager.SetCDRomSpeed(drive, info.ReadSpeedMax, 65535);
    if (!disc::BlankDisc(drive, whole ? 0 : 1, false))
        return 0;
    return waitUntilReady(drive) ? 1 : 0;
}

double copyDataTrack(Engine& engine, DiscState& state, const std::string& drive, base::TextView name)
{
    disc::FL_DriveInfo info;
    disc::FL_TrackInfo track;
    if (drive.empty() || !info.GetInfo(drive) || !discInfo(state).GetInfo(drive) || !track.GetInfo(drive, 1)
        || track.mode() != 1)
        return 0;
    state.cGrab = std::make_unique<disc::FL_TrackGrabber>();
    state.cGrab->Progress = [&engine, &state](std::int16_t percent, std::int16_t, std::int32_t, std::int32_t, bool& cancel) {
        showDiscProgress(engine, state, percent);
        cancel = false;
    };
    resetDiscProgressBar(engine, state);
    disc::FL_Manager().SetCDRomSpeed(drive, info.ReadSpeedMax, 65535);
    const auto image = replaceScriptFile(engine, withIsoExtension(name));
    const std::int32_t code = state.cGrab->DataTrackToISO(drive, 1, *image);
    state.cGrab.reset();
    return code == disc::FL_TrackGrabber::Copied ? 1 : 0;
}

double burnImage(Engine& engine, DiscState& state, const std::string& drive, bool test, base::TextView name)
{
    const auto image = openScriptFile(engine, name, base::OpenFor::Reading, base::IfMissing::Fail);
    struct stat status {};
    if (!hasExtension(name, ".iso") || !scriptFileExists(image, name) || drive.empty() || ::fstat(image.get(), &status) != 0)
        return 0;
    disc::FL_DriveInfo info;
    if (!info.GetInfo(drive) || !discInfo(state).GetInfo(drive))
        return 0;
    if (double(status.st_size) >= double(state.discInfo->Capacity))
        return 0;
    state.cISOCD2 = std::make_unique<disc::FL_CDISOWriter>();
    state.cISOCD2->Progress = [&engine, &state](std::int16_t percent) { showDiscProgress(engine, state, percent); };
    resetDiscProgressBar(engine, state);
    disc::FL_Manager().SetCDRomSpeed(drive, info.WriteSpeedMax, 65535);
    state.cISOCD2->ISOFile = base::pathUtf8(base::heldFilePath(image)).bytes();
    state.cISOCD2->EjectAfterWrite = true;
    state.cISOCD2->NextSessionAllowed = false;
    state.cISOCD2->TestMode = test;
    const std::int32_t code = state.cISOCD2->WriteISOtoCD(drive);
    state.cISOCD2.reset();
    return code == disc::WriteSucceeded ? 1 : code == disc::DiscNotBlank ? 2 : 0;
}

double convertRawImage(Engine& engine, DiscState& state, base::TextView binName, base::TextView isoName)
{
    const auto source = openScriptFile(engine, binName, base::OpenFor::Reading, base::IfMissing::Fail);
    if (!hasExtension(binName, ".bin") || !scriptFileExists(source, binName))
        return 0;
    state.cConv = std::make_unique<disc::FL_ImageConverter>();
    state.cConv->Progress = [&engine, &state](std::int16_t percent, bool& cancel) {
        showDiscProgress(engine, state, percent);
        cancel = false;
    };
    resetDiscProgressBar(engine, state);
    const auto target = replaceScriptFile(engine, withIsoExtension(isoName));
    const std::int32_t code = state.cConv->ConvertBINtoISO(base::pathUtf8(base::heldFilePath(source)).bytes(), *target);
    return code == disc::FL_ImageConverter::Converted ? 1 : 0;
}

} // namespace

void execCdarchive(Engine& engine, DiscState& state)
{
    StatementOperands in(engine);
    const char option = in.option();
    engine.FixArgsFlag = 1;
    if (isRefused(option) && refusedInRestrictedMode(engine))
        return;
    const DiscEventPump pump(engine);
    disc::FL_Manager manager;
    switch (option) {
    case 'A':
        in.storeNumber(double(manager.GetCDVDROMs().size() - 1));
        break;
    case 'B': {
        const auto index = in.whole(0, 65535);
        if (!index)
            return;
        const std::vector<std::string> drives = manager.GetCDVDROMs();
        std::array<std::string, 4> texts;
        if (std::size_t(*index) + 1 < drives.size()) {
            disc::FL_DriveInfo info;
            info.GetInfo(manager.DrvChr2DrvID(drives[std::size_t(*index)]));
            texts = { drives[std::size_t(*index)], info.Vendor, info.Product, info.Revision };
        }
        for (const std::string& text : texts) {
            const auto target = in.textVariable();
            if (!target)
                return;
            in.storeText(*target, base::TextView(text));
        }
        break;
    }
    case 'C': {
        const auto drive = driveOperand(in);
        if (!drive)
            return;
        disc::FL_DriveInfo info;
        in.storeNumber(!drive->empty() && info.GetInfo(*drive) && (info.WriteCapabilities & 2) ? 1 : 0);
        break;
    }
    case 'D': {
        const auto drive = driveOperand(in);
        const auto query = drive ? in.whole(0, 1) : std::nullopt;
        if (!query)
            return;
        disc::FL_DriveInfo info;
        if (drive->empty() || !info.GetInfo(*drive))
            in.storeNumber(1);
        else
            in.storeNumber(*query == 0 ? (info.DriveClosed ? 0 : 1) : (info.DriveLocked ? 1 : 0));
        break;
    }
    case 'E': {
        const auto drive = driveOperand(in);
        const auto a = drive ? in.whole(0, 1) : std::nullopt;
        const auto b = a ? in.whole(0, 1) : std::nullopt;
        if (!b)
            return;
        disc::FL_DriveInfo info;
        if (drive->empty() || !info.GetInfo(*drive))
            return;
        if (*a == 0 && *b == 1 && info.DriveClosed)
            manager.UnLoadDrive(*drive);
        else if (*a == 0 && *b == 0 && !info.DriveClosed)
            manager.LoadDrive(*drive);
        else if (*a == 1 && *b == 1 && !info.DriveLocked)
            manager.LockDrive(*drive);
        else if (*a == 1 && *b == 0 && info.DriveLocked)
            manager.UnLockDrive(*drive);
        break;
    }
    case 'F': {
        const auto bar = in.whole(0, 1);
        const auto element = bar ? in.whole(0, 65535) : std::nullopt;
        if (!element)
            return;
        const int highest = engine.RunWindow ? engine.RunWindow->controlUpperBound(*bar == 1 ? "Cpbar2" : "Cpbar") : 0;
        state.bar = { std::int16_t(std::min<std::int64_t>(*element, highest) + 1), std::int16_t(*bar) };
        break;
    }
    case 'G': {
        const auto drive = driveOperand(in);
        const auto target = drive ? in.textVariable() : std::nullopt;
        if (!target)
            return;
        const bool known = !drive->empty() && discInfo(state).GetInfo(*drive);
        in.storeText(*target, base::TextView(known ? mediaTypeName(engine, state.discInfo->MediaType) : std::string()));
        in.storeNumber(known ? state.discInfo->MediaType + 1 : 0);
        break;
    }
    case 'H': {
        const auto drive = driveOperand(in);
        if (!drive)
            return;
        in.storeNumber(!drive->empty() && discInfo(state).GetInfo(*drive) && state.discInfo->Erasable ? 1 : 0);
        break;
    }
    case 'I': {
        const auto drive = driveOperand(in);
        const auto unit = drive ? in.whole(0, 1) : std::nullopt;
        if (!unit)
            return;
        std::int32_t capacity = 0, used = 0;
        if (!drive->empty() && discInfo(state).GetInfo(*drive)) {
            capacity = state.discInfo->Capacity / 1048576;
            used = state.discInfo->Size / 1048576;
            if (*unit == 0) {
                capacity *= 1024;
                used *= 1024;
            }
        }
        if (in.storeNumber(capacity))
            in.storeNumber(used);
        break;
    }
    case 'J': {
        const auto drive = driveOperand(in);
        const auto whole = drive ? in.whole(0, 1) : std::nullopt;
        if (!whole)
            return;
        in.storeNumber(erase(state, *drive, *whole == 1));
        break;
    }
    case 'K': {
        const auto drive = driveOperand(in);
        const auto name = drive ? in.trimmedText() : std::nullopt;
        if (!name)
            return;
        in.storeNumber(copyDataTrack(engine, state, *drive, *name));
        break;
    }
    case 'L': {
        const auto drive = driveOperand(in);
        const auto test = drive ? in.whole(0, 1) : std::nullopt;
        const auto name = test ? in.trimmedText() : std::nullopt;
        if (!name)
            return;
        in.storeNumber(burnImage(engine, state, *drive, *test == 1, *name));
        break;
    }
    case 'M': {
        const auto binName = in.trimmedText();
        const auto isoName = binName ? in.trimmedText() : std::nullopt;
        if (!isoName)
            return;
        in.storeNumber(convertRawImage(engine, state, *binName, *isoName));
        state.cConv.reset();
        break;
    }
    default:
        if (option >= 'N' && option <= 'X')
            execCdarchiveIso(engine, state, option);
        break;
    }
}

} // namespace kiv
